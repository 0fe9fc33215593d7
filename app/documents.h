// The six documents (information, questions, four reviews), each shown in a
// document window of its own: a child of the task window holding a scrolling
// text-edit object filled line by line from string resources, a vertical
// scroll bar and a toolbar with Close, Print and the font choice.
#pragma once

#include "toolkit/tk_types.h"

#include <array>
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

extern std::array<doc_entry, DOC_COUNT> doc_table;
// Family, style and size of each document's text, by document number.
extern std::array<font_desc, DOC_COUNT> doc_fonts;
// The document window opened or brought to the front last; new windows go
// next to it.
extern std::int16_t last_doc;
// Lets the first E_SIZE after a document window's creation pass without a
// relayout.
extern std::int16_t doc_size_seen;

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

// Sets all six document fonts to the default, as the task window does at
// its creation.
void doc_fonts_reset();

// Opens document `doc` under `title` when it is closed, closes it when open;
// remembers `command` as the button that follows it.
void doc_toggle(std::int16_t command, const char* title, int doc);
// Sets main toolbar button `button` DOWN after an opening, UP after a
// closing, and flips the entry's `closed`.
void doc_button_sync(std::int16_t button, int doc);

// Where a new document window goes: a client rectangle in the task window's
// coordinates.
rect doc_place();
// Creates a document window with that client rectangle and title; NULL_WIN
// when it cannot be made. The caller marks the entry DOC_CREATING first.
win_id doc_window_create(const rect& client, const char* title);

// The doc_table index of a window (or of the one being created), -1 for none.
int doc_find(win_id win);
// A document window is any window of the document type but the task window.
bool doc_is_window(win_id win);
// Open document windows other than `except`.
int doc_window_count(win_id except);

std::int32_t doc_eh(win_id win, event* ev);
void doc_toolbar_pressed(event* ev, win_id win);
// Prints the document shown in window `win`; true when the job ran and
// reported success.
bool doc_print(win_id win);
void doc_font_change(win_id win, std::int16_t list_id);
