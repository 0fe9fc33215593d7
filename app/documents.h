// The six documents (information, questions, four reviews), each shown in a
// document window of its own: a child of the task window holding a scrolling
// text-edit object filled line by line from string resources, a vertical
// scroll bar and a toolbar with Close, Print and the font choice.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr int DOC_COUNT = 6;
inline constexpr int DOC_INFO = 0;
inline constexpr int DOC_QUESTIONS = 1;
inline constexpr int DOC_FIRST_REVIEW = 2; // reviews dialog position p is document p + 2

// `window` while the creation call runs: the window's own creation events
// find their entry by it before the call has returned the handle.
inline constexpr win_id DOC_CREATING = -1;

struct doc_entry {
    win_id window;             // 0 when none is open
    win_id toolbar_win;        // the window's toolbar (id 410)
    std::int16_t command;      // the main toolbar button that opened it, -1 for none
    std::int16_t closed;       // 1 while closed, 0 while open
    std::int16_t first_string; // string resource of the first line
    std::int16_t line_count;   // lines are first_string .. first_string + line_count, both included
};

// Commands a document window gets from its keys and its window menu: a
// larger or smaller text, the first size again, wrapped lines or not.
enum : std::int16_t {
    CMD_ZOOM_IN = 630,
    CMD_ZOOM_OUT = 631,
    CMD_ZOOM_RESET = 632,
    CMD_WRAP = 633,
};

inline constexpr std::int16_t DOC_TOOLBAR_ID = 410;
enum : std::int16_t {
    DOC_BUTTON_PRINT = 111,
    DOC_BUTTON_CLOSE = 112,
    DOC_LIST_SIZE = 113,
    DOC_LIST_FAMILY = 114,
};

inline constexpr color DOC_BACK_COLOR = COLOR_WHITE;
inline constexpr std::int16_t DOC_FONT_FAMILY = FONT_FAMILY_HELVETICA;
inline constexpr std::int16_t DOC_FONT_STYLE = FONT_STYLE_PLAIN;
inline constexpr std::int16_t DOC_FONT_SIZE = 10;

// Every document closed at its first line range, with the default font, as
// a new task window finds them.
void documents_reset();

// Closes every document window and starts the table afresh, as a new task
// window finds it.
void docs_close_all();

// Opens document `doc` under `title` when it is closed, closes it when open;
// remembers `command` as the button that follows it.
void doc_toggle(std::int16_t command, const char* title, int doc);
// Brings document `doc` to the front when it is open, opens it under
// `title` when not; either way the next new window goes next to it.
void doc_show(int doc, const char* title);
// Sets main toolbar button `button` DOWN after an opening, UP after a
// closing, and flips the entry's `closed`.
void doc_button_sync(std::int16_t button, int doc);

// The doc_table index of a window (or of the one being created), -1 for none.
int doc_find(win_id win);
// A document window is any window of the document type but the task window.
bool doc_is_window(win_id win);
// Open document windows other than `except`.
int doc_window_count(win_id except);
// Where document windows are placed and arranged: the task window's
// client area below the main toolbar, in its coordinates. Every frame
// placed by the program lies inside it.
rect doc_arrange_area();
// A document window smaller than this (client area) no longer shows its
// toolbar whole beside a few lines of text; placement shrinks none below it.
inline constexpr int DOC_LEAST_WIDTH = 300;
inline constexpr int DOC_LEAST_HEIGHT = 140;
// Where the first document window opens and Cascade starts, inside the
// task window's client area: room for the main toolbar at the top and a
// margin on the other sides (the first window leaves more at the foot).
inline constexpr int DOC_BASE_TOP = 70;
inline constexpr int DOC_BASE_SIDE = 10;
// Moves document window `win` to client rectangle `r` (task window
// coordinates); the size event of the move passes without the relayout of
// a resize, as a window's first one does, for the caller lays it out.
void doc_move_without_relayout(win_id win, const rect& r);

std::int32_t doc_eh(win_id win, event* ev);
void doc_toolbar_pressed(event* ev, win_id win);
// Prints the document shown in window `win`; true when the job ran and
// reported success.
bool doc_print(win_id win);
void doc_font_change(win_id win, std::int16_t list_id);
// Steps the window's size list by `steps` items (Ctrl+plus, Ctrl+minus,
// Ctrl and the wheel), or back to its first size, 10 points, for 0; the
// font then changes as by a choice from the list.
void doc_zoom(win_id win, int steps);
// Whether the window's lines wrap at its right edge ("Wrap lines" in its
// window menu, Ctrl+Shift+W); a table's rows never do. Each window starts
// unwrapped, as the document was written, and printing prints its own
// lines either way.
void doc_wrap(win_id win, bool wrap);
