// Windows: creation and destruction, their place, title, focus and
// mouse, the delivery of events, and the menus of their menu bars.
//
// A call given an unknown or destroyed window is refused: it returns 0,
// false or null and sets the last-error code to TK_ERR_BAD_ARG.
#pragma once

#include "toolkit/tk_types.h"

// Creates a window of type W_DOC, W_PLAIN or W_NO_BORDER as a child of
// `parent` (the task window, another window, or the screen for an
// invisible helper window). `client` is the client rectangle in the
// parent's client coordinates. E_CREATE reaches `eh` before this returns.
// Returns NULL_WIN when the window cannot be made.
win_id tk_win_create(std::int16_t type, const rect* client, const char* title,
                     std::int16_t menu_id, win_id parent, std::uint32_t flags,
                     std::int32_t event_mask, event_handler eh, tk_data data);

// Destroys a window and its children (children first, each with its
// E_DESTROY). Safe from inside any handler: the window is gone for every
// call at once, and the underlying objects go at a safe point.
void tk_win_destroy(win_id win);

bool tk_win_is_valid(win_id win);
std::int16_t tk_win_type(win_id win);
win_id tk_win_parent(win_id win);
tk_data tk_win_get_data(win_id win);
void tk_win_set_data(win_id win, tk_data data);
event_handler tk_win_get_handler(win_id win);

rect* tk_win_client_rect(win_id win, rect* out); // origin (0, 0)
rect* tk_win_outer_rect(win_id win, rect* out);  // frame, in the parent's client coordinates
void tk_win_move(win_id win, const rect* client); // new client rectangle in the parent's coordinates
void tk_win_translate(win_id from, win_id to, pnt* points, int count);
void tk_win_raise(win_id win);
// Brings the windows to the front in the order given, each above the ones
// before it, the last framed one active: the stacking that raising each in
// turn gives, without raising those already stacked so.
void tk_win_raise_in_order(const win_id* wins, int count);
// Keeps a child window above the document windows and dialogs beside it in
// its parent, whichever of them is raised, opened or clicked; one of those
// moved with its top edge under it comes back just below it, so that its
// title bar can still be taken.
void tk_win_keep_on_top(win_id win);
void tk_win_invalidate(win_id win, const rect* area); // null: whole client area; E_UPDATE follows
void tk_win_show(win_id win, bool shown);
void tk_win_set_title(win_id win, const char* title);
char* tk_win_get_title(win_id win, char* buf, int size);

// Of the document windows (W_DOC) or dialogs (W_MODELESS), the one in
// front of the others; NULL_WIN when none is open. Type 0: of both.
win_id tk_win_front(std::int16_t type);

// What a screen reader tells of a window: its role (for a window its
// handler draws; a native control has its own), its name and what it does.
// An empty description says nothing beyond the name.
enum : std::int16_t {
    TK_ROLE_NONE = 0,    // keeps the role the window has
    TK_ROLE_BUTTON = 1,  // a push button
    TK_ROLE_TOGGLE = 2,  // a button that stays down until pressed again
    TK_ROLE_TOOLBAR = 3, // a bar of buttons and lists
    TK_ROLE_LABEL = 4,   // a text-edit object that only shows its text
    TK_ROLE_TEXT = 5,    // a text-edit object the reader reads and scrolls
};
// A screen reader's Press of a button or toggle reaches its handler as the
// Space key (E_CHAR ' '), once the event loop runs again.
void tk_win_set_accessible(win_id win, std::int16_t role, const char* name, const char* description);
// What a screen reader tells of a button's state, TK_STATE_* ORed; a
// change is announced.
enum : std::uint32_t {
    TK_STATE_CHECKED = 0x1,  // a toggle that is down
    TK_STATE_PRESSED = 0x2,  // being pressed
    TK_STATE_DISABLED = 0x4, // takes no presses
};
void tk_win_set_accessible_state(win_id win, std::uint32_t states);
// A picture the window's handler draws, told as an image of its own in the
// window: its name, what it shows, and where it lies in the window's client
// coordinates. Telling it anew with another name or description announces
// the change, as a screen reader reads a new picture aloud.
void tk_win_set_accessible_picture(win_id win, const char* name, const char* description, const rect* where);
// The tip that shows while the pointer rests on the window, after the
// platform's usual delay; null or empty: none.
void tk_win_set_tooltip(win_id win, const char* text);

win_id tk_win_focus();
// Whether Tab and Shift+Tab stop at the window, besides a click giving it
// the focus; a control that acts on keys makes itself a tab stop.
void tk_win_set_tab_stop(win_id win, bool tab_stop);
void tk_win_set_focus(win_id win);
void tk_win_capture_mouse(win_id win);
void tk_win_release_mouse();

// Delivers `ev` to the window's handler now and returns its result.
std::int32_t tk_win_dispatch(win_id win, event* ev);

// Every live window (task window, document windows, dialogs, child
// windows and controls), in creation order, as a string list whose data
// words are the handles. The caller destroys the list.
struct tk_slist;
tk_slist* tk_win_list();

// Menu items of the window's menu bar, by command number.
void tk_menu_enable(win_id win, std::int16_t tag, bool enabled);
// A hidden item is not in its menu, and its command cannot be chosen.
void tk_menu_show(win_id win, std::int16_t tag, bool shown);
// The item's text; the keys shown beside it stay.
void tk_menu_set_text(win_id win, std::int16_t tag, const char* text);
// Shows a check mark beside the item, or none.
void tk_menu_check(win_id win, std::int16_t tag, bool checked);
// From now on, each time the menu that holds item `tag` opens, `fill` is
// called with the window first, so that it can set the menu's list.
using tk_menu_fill = void (*)(win_id win);
void tk_menu_on_open(win_id win, std::int16_t tag, tk_menu_fill fill);
// The list at the end of the menu that holds item `tag`, in place of the
// one set before: a separator, then one item per entry of `items`, whose
// text it shows and whose data word is the command number it sends; the
// item at position `checked` has a check mark (-1: none). Null or empty:
// no list and no separator.
void tk_menu_set_list(win_id win, std::int16_t tag, const tk_slist* items, int checked);
// Adds an item to the window menu of a document window or dialog (the box
// at the left of its title): choosing it sends E_COMMAND with `tag` to the
// window. tk_menu_check and tk_menu_enable reach it by the window and tag.
bool tk_win_menu_add(win_id win, std::int16_t tag, const char* text);
