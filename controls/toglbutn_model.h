// The toggle button's private model, kept by the control framework for
// each button; only the button's own files (and its tests) read it.
#pragma once

#include "controls/bitmap.h"
#include "controls/toglbutn.h"
#include "toolkit/tk_types.h"

#include <cstdint>

struct toglbutn_model {
    std::int16_t state;
    // The state to return to: before the press in progress, or before
    // toglbutn_toggle_disabled disabled the button.
    std::int16_t prev_state;
    std::int16_t stretch; // the bitmap fills the face
    std::int16_t toggle;  // 0: springs back after every click
    std::int16_t debug;   // a double-click cycles the state
    char desc[TOGLBUTN_TEXT_MAX + 1];
    char title[TOGLBUTN_TEXT_MAX + 1]; // "#n" names bitmap resource n
    font_desc font;
    std::uint32_t justify;
    std::int16_t resource_id;
    bitmap_handle bitmap; // released when replaced and with the button
    std::int16_t use_parent_back; // back_color follows the parent at every repaint
    color back_color;             // of the four corner pixels
    color fill_color;
    std::int16_t tracking; // a press is in progress, the pointer is captured
    rect client_rect;
};
