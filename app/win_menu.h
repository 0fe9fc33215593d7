// The Window menu's list of the open document windows and reviews dialogs,
// in the order they opened, the one in front checked; the keys that step
// from one to the next; Close all.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

// Fills the list as the Window menu opens (a tk_menu_fill).
void win_menu_fill(win_id task);
// Menu command `command` of the list: brings its window to the front and
// gives it the keyboard. False for a command that is not the list's.
bool win_menu_choose(std::int16_t command);
// The next (or previous) window of the list after the one in front, round
// from the last to the first, comes to the front.
void win_menu_step(bool forward);
// Forgets the list, as a new task window finds none.
void win_menu_reset();
