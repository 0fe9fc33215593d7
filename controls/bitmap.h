// Loading, measuring and drawing the program's own bitmap resources. The
// operations report failure only through their result and the toolkit's
// last-error code; the callers choose the words.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

// The low 16 bits hold the windowing system's bitmap handle; 0 is none.
using bitmap_handle = std::uint32_t;

// 0 with last-error TK_ERR_BAD_ARG for a number of 0 or less, 0 with
// TK_ERR_NOT_FOUND when the resources hold no such bitmap.
bitmap_handle bitmap_load_resource(std::int16_t resource_id);

// Fills r with top 0, left 0, bottom the height, right the width; returns
// r, or null (TK_ERR_BAD_ARG for a zero handle or null r, TK_ERR_NOT_FOUND
// when the bitmap cannot be measured).
rect* bitmap_get_rect(bitmap_handle bitmap, rect* r);

// Draws the bitmap at its natural size with its top-left corner at (x, y),
// clipped by the window. 1 when drawn, 0 otherwise.
std::int16_t bitmap_draw_at(win_id win, bitmap_handle bitmap, std::int16_t x, std::int16_t y);
