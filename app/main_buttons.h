// The ids the task window acts on, from its menu bar and from its main
// toolbar, and the main toolbar window itself, whose toggle buttons show by
// their state what is open. Kept apart from what the buttons do, so that
// the documents and the reviews dialog can set a button's face without
// depending on the modules the buttons drive.
#pragma once

#include "resources/ids.h"
#include "toolkit/tk_types.h"

#include <cstdint>

// Menu commands of the task window's menu bar.
enum : std::int16_t {
    CMD_REVIEWS = ID_CMD_REVIEWS,
    CMD_ABOUT = ID_CMD_ABOUT,
    CMD_EXIT = ID_CMD_EXIT,
    CMD_PRINT_SETUP = ID_CMD_PRINT_SETUP,
    CMD_PRINT_HANDOUT = ID_CMD_PRINT_HANDOUT,
    CMD_TILE = ID_CMD_TILE,
    CMD_CASCADE = ID_CMD_CASCADE,
    // Chosen by its keys alone: closes the document window in front.
    CMD_CLOSE_DOCUMENT = 608,
    CMD_CLOSE_ALL = ID_CMD_CLOSE_ALL,
    // By their keys alone: the next or the previous window of the Window
    // menu's list comes to the front.
    CMD_NEXT_WINDOW = 610,
    CMD_PREVIOUS_WINDOW = 611,
    // Chosen by its keys alone: prints the document in front, or the
    // handout of the show when no document is open.
    CMD_PRINT_FRONT = 612,
    // The slide show's keys: the first slide, the last, and pausing and
    // resuming the show.
    CMD_FIRST_SLIDE = 620,
    CMD_LAST_SLIDE = 621,
    CMD_PAUSE_SHOW = 622,
    // The Window menu's list of open windows: item k sends this plus k.
    CMD_WINDOW_FIRST = 1000,
};

inline constexpr std::int16_t MAIN_TOOLBAR_ID = 400;
enum : std::int16_t {
    MAIN_BUTTON_PREVIOUS = 101,
    MAIN_BUTTON_EXIT = 102,
    MAIN_BUTTON_NEXT = 103,
    MAIN_BUTTON_INFO = 104,
    MAIN_BUTTON_QUESTIONS = 105,
    MAIN_BUTTON_REVIEWS = 106,
};

// Builds the toolbar on the task window; an error box when it cannot.
void main_toolbar_create(win_id task);
// The toolbar, NULL_WIN when none was made.
win_id main_toolbar_get();
// Forgets the toolbar, as a new task window finds none.
void main_toolbar_reset();

// Puts the keyboard focus where a start of the show has it: on Next, so that
// Space and Return step the show on. Nothing without a toolbar.
void main_toolbar_focus_start();

// Shows `state` on a button without a notice; nothing without a toolbar.
void main_button_set(std::int16_t button, std::int16_t state);
