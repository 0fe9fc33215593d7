// What the task window's toolbar does: Previous, Exit and Next step the
// show or end the program; the toggle buttons Info, Questions and Reviews
// open and close the documents and the reviews dialog.
#pragma once

#include "app/main_buttons.h"
#include "toolkit/tk_types.h"

#include <cstdint>

// The task window's E_USER: acts on notices of toolbar 400 only.
void main_toolbar_event(event* ev);
void main_toolbar_pressed(std::int16_t button);
