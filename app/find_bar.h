// A document window's find bar: Ctrl+F opens it below the toolbar; the word
// typed is found as it is typed, from where the reader is, letter case
// aside, with every place in view marked; Return and F3 find the next,
// with Shift the one before, round the end of the text with a note saying
// so; Escape closes the bar, leaving the match selected and the keyboard in
// the text.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

// Commands a document window gets from its keys.
enum : std::int16_t {
    CMD_FIND_OPEN = 620,
    CMD_FIND_NEXT = 621,
    CMD_FIND_PREVIOUS = 622,
    CMD_FIND_CLOSE = 623,
};

// Binds the find keys in document window `win`.
void find_bar_keys(win_id win);
// Acts on a find command of `win`; false for another command.
bool find_bar_command(win_id win, std::int16_t command);
// Acts on what the user did in the bar's controls; false for another
// control.
bool find_bar_control(win_id win, const control_info& ctl);
// Whether the bar is open in `win`.
bool find_bar_open(win_id win);

// What the note says after a search.
inline constexpr const char* FIND_NOTE_NOT_FOUND = "Not found";
inline constexpr const char* FIND_NOTE_FROM_TOP = "Reached the end; continued from the top";
inline constexpr const char* FIND_NOTE_FROM_END = "Reached the top; continued from the end";
