// The status bar's private model, kept by the control framework for each
// bar; only the bar's own files (and its tests) read it.
#pragma once

#include "controls/statbar.h"
#include "toolkit/tk_types.h"

#include <cstdint>

struct statbar_model {
    win_id owner;
    char text[STATBAR_TEXT_MAX + 1];         // a tab splits the left field from the right
    char default_text[STATBAR_TEXT_MAX + 1]; // shown when an empty text is set
    font_desc font;
    std::int16_t autosized; // only chooses the creation trace line
    std::int16_t plain;     // flat: no bevels, no field separator
    std::int16_t debug;
    std::int16_t height;    // of a docked bar
    std::int16_t left_offset;  // from a field's left edge to its text
    std::int16_t field_offset; // added to the right field's text width
    color fill_color;
    color text_color;
    rect client_rect;
};
