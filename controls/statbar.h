// The status bar: a strip docked along the bottom of a window that shows one
// text, or a left field and a right-aligned field split by a tab, and falls
// back to its default text when an empty text is set. Any window within two
// levels below the bar's owner can reach it by its own handle.
#pragma once

#include "cm/cm_types.h"
#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr int STATBAR_TEXT_MAX = 100;
inline constexpr int STATBAR_TABLE_SIZE = 20;
inline constexpr std::int16_t STATBAR_HEIGHT = 28;

// Creates a status bar under `parent`, docked along its bottom unless the
// placement properties say otherwise. 0 when refused: a second bar for the
// task window (silently), a full statbar_table (with a note box), or a
// window that cannot be made.
win_id statbar_create(std::int16_t id, std::int16_t left, std::int16_t top, std::int16_t right,
                      std::int16_t bottom, std::int16_t prop_count, prop_list props,
                      win_id parent, std::int16_t reserved16, std::int32_t reserved32,
                      const char* creator);
void statbar_set_creation_args(creation_args* args);

// The status bar serving `win`: the bar itself, the bar owned by `win`, by
// its parent or by its grandparent, in that order; 0 when none.
win_id statbar_find(win_id win);

// The operations below take any window that statbar_find resolves and do
// nothing, returning null, when it resolves to no status bar.

// Shows `text` (cut to 100 characters), or the default text for a null or
// empty one; repaints only when the shown text changes. Returns the text in
// force.
const char* statbar_set_title(win_id win, const char* text);
// Copies at most size - 1 characters of the shown text, tab included.
char* statbar_get_title(win_id win, char* buf, std::int16_t size);
// Changes what the next empty text brings back, not what is shown.
const char* statbar_set_default_text(win_id win, const char* text);
const font_desc* statbar_set_font(win_id win, const font_desc* font);
font_desc* statbar_get_font(win_id win, font_desc* font);
// Docks the bar along the bottom of its owner's client area.
void statbar_autosize(win_id win);

std::int32_t statbar_eh(win_id win, event* ev);
void statbar_draw(win_id win);
// Solid one-pixel lines; the end point is not painted.
void statbar_hline(win_id win, std::int16_t y, std::int16_t x1, std::int16_t x2, color c);
void statbar_vline(win_id win, std::int16_t x, std::int16_t y1, std::int16_t y2, color c);
