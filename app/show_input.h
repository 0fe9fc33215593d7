// What a visitor expects of a slide show on the task window, besides its
// toolbar: keys that step it (Space, Return, Right and PgDown on, Left,
// PgUp and Backspace back, Home and End to the first and last slide, P to
// pause and resume), a click or tap on the picture that steps on, and a
// swipe across the window that steps either way.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

// A swipe moves at least this far across the window, and more across than
// up or down; a tap moves less than the slop between press and release.
inline constexpr int SHOW_SWIPE_MIN_PX = 60;
inline constexpr int SHOW_TAP_SLOP_PX = 12;

// Forgets a press in progress, as a new task window finds none.
void show_input_reset();
// Binds the show's keys on the task window. Space and Return step on only
// where no control takes them: a focused button keeps them for itself.
void show_input_bind(win_id task);
// CMD_FIRST_SLIDE, CMD_LAST_SLIDE and CMD_PAUSE_SHOW, from their keys.
void show_input_command(std::int16_t command);
// The task window's own E_MOUSE_DOWN, E_MOUSE_DBL and E_MOUSE_UP.
void show_input_mouse(const event* ev);
