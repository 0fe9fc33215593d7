// The task window's toolbar along its top edge: Previous, Exit and Next
// step the show or end the program; the toggle buttons Info, Questions and
// Reviews open and close the documents and the reviews dialog and show, by
// their state, what is open.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr std::int16_t MAIN_TOOLBAR_ID = 400;
enum : std::int16_t {
    MAIN_BUTTON_PREVIOUS = 101,
    MAIN_BUTTON_EXIT = 102,
    MAIN_BUTTON_NEXT = 103,
    MAIN_BUTTON_INFO = 104,
    MAIN_BUTTON_QUESTIONS = 105,
    MAIN_BUTTON_REVIEWS = 106,
};

extern win_id main_toolbar; // NULL_WIN when none

// Builds the toolbar on the task window; an error box when it cannot.
void main_toolbar_create(win_id task);
// The task window's E_USER: acts on notices of toolbar 400 only.
void main_toolbar_event(event* ev);
void main_toolbar_pressed(std::int16_t button);
// Shows `state` on a button without a notice; nothing without a toolbar.
void main_button_set(std::int16_t button, std::int16_t state);
