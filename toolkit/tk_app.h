// The application, its windows and events, timers, menus, messages,
// memory, the last-error code, string resources and the wildcard match.
//
// Every call runs on the one event thread. A call given an unknown or
// destroyed window is refused: it returns 0, false or null and sets the
// last-error code to TK_ERR_BAD_ARG.
#pragma once

#include "toolkit/tk_types.h"

// ---- The application --------------------------------------------------

// What the application hands to the toolkit when it starts.
struct tk_config {
    std::int16_t menu_bar_id;  // MENU resource of the task window
    std::int16_t about_box_id; // DIALOG resource of File > About...
    const char* base_name;
    const char* app_name;
    const char* task_title;
};

// The application's main routine, called by the toolkit's process entry.
void app_main(int argc, char** argv);

// Flags of tk_app_start.
enum : std::uint32_t {
    // The task window covers the whole screen, without the window system's
    // frame, from before its E_CREATE on.
    TK_APP_FILL_SCREEN = 0x0001,
    // While the task window lives, the desktop's screen saver and display
    // power saving do not come on (asked over the session bus where there
    // is one, and of the X server on X11).
    TK_APP_KEEP_AWAKE = 0x0002,
};

// Creates the task window (its E_CREATE arrives before this returns), runs
// the event loop and returns once the task window has been destroyed.
void tk_app_start(std::uint32_t flags, event_handler task_eh, const tk_config* config);

// The factor the whole program is drawn at, each window with its menu bar,
// controls, text and pictures: TK_SCALE_DESKTOP (the default) as the
// desktop and Qt's environment set it; 1 to TK_SCALE_MAX that factor;
// TK_SCALE_FIT_SCREEN the largest whole factor at which the task window as
// designed fits the whole screen (for TK_APP_FILL_SCREEN), TK_SCALE_FIT_ROOM
// the room the desktop leaves for windows. Text is drawn at the larger size,
// pictures are enlarged pixel for pixel. It is taken when the toolkit starts
// (tk_app_start, tk_test_init): call it before.
inline constexpr std::int32_t TK_SCALE_DESKTOP = 0;
inline constexpr std::int32_t TK_SCALE_FIT_SCREEN = -1;
inline constexpr std::int32_t TK_SCALE_FIT_ROOM = -2;
inline constexpr std::int32_t TK_SCALE_MAX = 16;
void tk_app_set_scale(std::int32_t scale);

// The program's icon, which every window shows and the window system's
// task switcher lists: one picture drawn at several sizes, each a BITMAP
// resource; the window system picks the size it needs. Numbers that hold
// no bitmap are passed over. May come before tk_app_start.
void tk_app_set_icon(const std::int32_t* bitmap_ids, int count);

// Runs `job` once with the toolkit ready to draw and print but with no
// window on the screen, for work done from the command line (a print in a
// batch); returns its result. Banners go to stderr alone.
bool tk_app_batch(bool (*job)());

// Answers an E_QUIT whose query flag is set: quitting is allowed, so the
// toolkit closes the task window.
void tk_app_allow_quit();

// Shows the About box built from the configuration's dialog resource.
void tk_about_box();

std::intptr_t tk_attr_get(win_id win, std::int32_t attr);
// ATTR_TASK_WINDOW as a window: NULL_WIN before the task window exists.
win_id tk_task_window();
void tk_attr_set(win_id win, std::int32_t attr, std::intptr_t value);

// ---- Windows ------------------------------------------------------------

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
enum : std::int16_t {
    TK_ROLE_NONE = 0, // keeps the role the window has
    TK_ROLE_BUTTON = 1,
};
void tk_win_set_accessible(win_id win, std::int16_t role, const char* name, const char* description);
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

// ---- Timers ---------------------------------------------------------------

// A periodic timer delivering E_TIMER to `win` every `interval_ms`, through
// the event loop. Returns its id, 0 when it cannot be made. Timers run on the
// toolkit's clock, which tests advance by hand.
std::int32_t tk_timer_create(win_id win, std::int32_t interval_ms);
void tk_timer_kill(std::int32_t id);

// ---- Messages -------------------------------------------------------------

// Modal message boxes with printf-style texts; each text also goes to stderr.
void tk_error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void tk_note(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A message across the foot of the task window, over whatever it shows,
// for eight seconds on the toolkit's clock: it asks for no answer and stops
// nothing, and the mouse goes through it. A later banner takes its place.
// Its text also goes to stderr.
void tk_banner(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Takes the banner away now, as if its time had run out.
void tk_banner_clear();
// The same for a text in UTF-8 rather than the program's code page: one
// that names files and folders, which the system gives in UTF-8. A text of
// the program goes into it through tk_text_utf8.
void tk_banner_utf8(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Banners of a good outcome show a tick on green. One that tells of a
// failure shows a cross on red, in bold, for twice as long; a click puts
// it away.
void tk_banner_failure(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void tk_banner_failure_utf8(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The program's text `text` (Windows-1252) in UTF-8 into buf: at most
// size - 1 bytes, cut between two characters, always terminated. Returns
// buf, or null when size < 1 or buf is null.
char* tk_text_utf8(const char* text, char* buf, int size);
// A line of debug output on stderr.
void tk_debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Logs an internal error of the application; the program goes on.
void tk_internal_error(std::int32_t code);

// ---- Memory and the last-error code ---------------------------------------

// Zero-filled memory. A failed allocation calls the memory-low hook
// (attribute ATTR_MEMORY_LOW_HOOK, a tk_memory_low_hook) once and retries.
using tk_memory_low_hook = void (*)(std::size_t size);
void* tk_zalloc(std::size_t size);
void tk_free(void* p);

std::int16_t tk_last_error();
void tk_set_last_error(std::int16_t code);

// ---- Resources and strings ------------------------------------------------

// Copies string resource `id` into buf (at most size - 1 characters, always
// terminated). A number that holds no text gives an empty string. Returns
// buf, or null when size < 1 or buf is null.
char* tk_string_load(std::int32_t id, char* buf, int size);
// tk_res_string_run_last over the table handed over: the last string of
// the unbroken run from `first`, at most `last`; first - 1 when none.
std::int32_t tk_string_run_last(std::int32_t first, std::int32_t last);

// Whether `str` matches `pattern`, where '*' stands for any run of
// characters (empty included). Letter case counts unless ignore_case.
bool tk_match(const char* str, const char* pattern, bool ignore_case);
