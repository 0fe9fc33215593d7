// The user's input across every window of the program: how long it has
// been quiet, hiding the mouse pointer while it rests, and key
// combinations that stand for a command wherever they are pressed. Times
// are on the toolkit's clock, which tests move by hand.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

// Milliseconds since the user last moved the mouse, pressed or released a
// button or a key, or turned the wheel, in any window; since the start of
// the application when there was no input yet.
std::int64_t tk_input_idle_ms();
// The same for the pointer's movement alone.
std::int64_t tk_pointer_still_ms();
// Counts the idle time afresh from now, as input would, so that a program
// that acted on a quiet spell waits for a whole new one; forgets the acts
// below.
void tk_input_idle_restart();
// Whether the user pressed a key or a mouse button, turned the wheel or
// touched the screen, in any window, since the idle time was last counted
// afresh (or since the start), or whether a menu or an opened list is up.
// The pointer's movement and a key's release keep the idle time short but
// are no act: they change nothing.
bool tk_input_acted();

// Hides the mouse pointer over every window until it next moves.
void tk_pointer_hide();
bool tk_pointer_hidden();

// From now on the keys (one combination such as "Ctrl+Shift+Q"), pressed
// in any window, send E_COMMAND with `command` to the task window and go
// no further. False when the text names no keys. A later binding of the
// same keys in the same place replaces the earlier one; bindings of the
// same keys in several windows stand side by side, and a window's own
// comes before the one for everywhere. A menu item of the task window with
// that command number shows the keys beside its text. While a modal dialog
// or an opened list is up, the keys are theirs.
bool tk_key_command(const char* keys, std::int16_t command);
// The same for keys pressed while the keyboard focus is in `scope` (the
// task window, a document window or a dialog) itself or in one of its
// controls, not in a framed window inside it: E_COMMAND goes to `scope`.
// Elsewhere the keys do what they always do.
bool tk_key_command_in(win_id scope, const char* keys, std::int16_t command);
// The same again, but only while no control of `scope` holds the focus: the
// window itself has it, or nothing does. A focused button keeps Space and
// Return for itself.
bool tk_key_command_bare(win_id scope, const char* keys, std::int16_t command);

// Tab and Shift+Tab move the keyboard focus from control to control: first
// those of the task window, then those of each document window and dialog
// in the order they opened, each window's row by row from the top and left
// to right; after the last comes the first again.
