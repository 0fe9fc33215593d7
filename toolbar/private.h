// What the toolbar's own files share beneath its public operations.
#pragma once

#include "toolbar/toolbar.h"
#include "toolkit/tk_winapi.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct toolbar_model {
    std::array<std::int16_t, TOOLBAR_MAX_CONTROLS> ctl_ids;
    std::array<win_id, TOOLBAR_MAX_CONTROLS> ctl_wins;
    std::array<std::int16_t, TOOLBAR_MAX_CONTROLS> ctl_types;
    std::int16_t ctl_count;
    // Where the next control starts along the bar: x of a horizontal bar, y
    // of a vertical one, in the toolbar's client pixels.
    std::int16_t next_pos;
    char title[TOOLBAR_TITLE_MAX + 1];
    color fill_color;
    color text_color;
    std::int16_t height;      // of a horizontal bar
    std::int16_t top_offset;  // between a horizontal bar's edges and its controls
    std::int16_t left_start;  // next_pos of a horizontal bar before its first control
    std::int16_t width;       // of a vertical bar
    std::int16_t left_offset; // between a vertical bar's edges and its controls
    std::int16_t top_start;   // next_pos of a vertical bar before its first control
    std::int16_t vertical;
    std::int16_t autosized;
    std::int16_t scaled;
    std::int16_t translated;
    std::int16_t plain;
    std::int16_t task_win;
    std::int16_t debug;
    rect client_rect; // follows every E_SIZE; the controls do not
};

// The first toolbar made on the task window; a second one is refused. It
// keeps its value when that toolbar is destroyed.
extern win_id task_toolbar;

// Definition values are taken within what a bar on a screen can use (the
// far edge, toolbar.h), and no bar is thicker than 256.
inline constexpr std::int16_t TOOLBAR_THICKNESS_MAX = 256;

// A definition entry written out again from its values (NAME=value,
// POS=h,v) to be named in a note: a name cut to 20 characters and two
// 16-bit numbers fit.
inline constexpr std::size_t TOOLBAR_NOTE_ENTRY_MAX = 48;

// `value` cut into [lo, hi]. A cut is reported in the note box, naming the
// definition entry that gave the value, unless `entry` is null.
std::int16_t toolbar_bound(const char* entry, std::int16_t value, std::int16_t lo,
                           std::int16_t hi);
// XVTCM_get_prop_short, the value then cut into [lo, hi]; a cut is named
// as NAME=value when `report`.
bool toolbar_get_bounded(std::int16_t count, prop_list props, const char* name,
                         std::int16_t* out, std::int16_t lo, std::int16_t hi, bool report);

// The toolbar's model, never created here; null for a window that is no
// toolbar, so that no other control's model is taken for one.
toolbar_model* toolbar_model_of(win_id win);

// E_CREATE: the model from the definition list, then the controls.
void toolbar_build(win_id win, toolbar_model* m);

// The definition scanners. toolbar_parse_string copies the text argument
// at `text` (quoted: up to the closing quote; unquoted: up to a comma or
// space) into buffer, cut to size - 1 characters, and returns the start of
// the next argument; toolbar_skip_arg returns the position after the first
// comma. Both return null, with a note, for a missing text or buffer.
const char* toolbar_parse_string(const char* text, char* buffer, std::size_t size);
const char* toolbar_skip_arg(const char* text);

// Whether the entry begins with one of the seven control keywords.
bool toolbar_is_control_entry(const char* entry);
// Builds the control of one entry; false when the entry is so broken that
// the rest of the list must not be read.
bool toolbar_parse_entry(win_id toolbar, const char* entry);

// The bold fonts of a toolbar's list controls, which outlive the controls
// and go with the toolbar. False when there is no memory to keep one.
bool toolbar_list_font_add(win_id toolbar, win_handle font);
void toolbar_list_fonts_release(win_id toolbar);

// Where the bar starts its first control.
inline std::int16_t toolbar_start_pos(const toolbar_model* m)
{
    return m->vertical ? m->top_start : m->left_start;
}
