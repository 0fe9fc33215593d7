// Hooks for tests and tools: run the toolkit without a blocking event loop,
// drive its clock, record its messages and dialogs, feed it input and read
// back what windows show.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_host.h"

#include <cstdint>
#include <string>
#include <vector>

// Starts the toolkit on the given platform ("offscreen" for tests) without
// a task window, on the test host.
void tk_test_init(const char* platform = "offscreen");
// Installs the test host (tk_host.h), as tk_test_init does: the clock stands
// still between advances, allocations are counted and can be made to fail,
// messages go to the sink and modal dialogs to the hook while one is set.
void tk_test_use_host();

// Creates the task window like tk_app_start, but returns at once.
win_id tk_test_app_open(std::uint32_t flags, event_handler task_eh, const tk_config* config);
// Destroys every window that is left and forgets the task window, so that a
// test can open the application again.
void tk_test_app_close();

// Handles every pending event, then returns.
void tk_test_process_events();
// Asks the application to end, as the desktop does when its session ends:
// E_QUIT with the query flag, and E_QUIT without it when the handler
// allowed quitting. Returns whether it was allowed.
bool tk_test_quit_request();
// Moves the toolkit's clock on by `ms`, delivering every timer that falls
// due on the way, in order.
void tk_test_advance_clock(std::int32_t ms);
std::int64_t tk_test_clock();
// Lets the clock follow real time, as in the program, with the event loop
// woken for each timer (true), or stand still again between advances
// (false, as after tk_test_init). Only a test of the real clock uses it.
void tk_test_use_real_clock(bool real);
int tk_test_timer_count(); // live timers

// The nth allocation from now (1: the next) fails as if memory had run
// out, the memory-low hook and its retry included: a tk_zalloc block or a
// window's backing image. 0 lets every allocation succeed again.
void tk_test_fail_allocation(long n);
// Allocations attempted since the toolkit started.
long tk_test_allocation_count();
// tk_zalloc blocks not yet released.
long tk_test_live_blocks();
// Bytes of every window's backing image.
std::int64_t tk_test_image_bytes();
// Text-edit objects held.
long tk_test_te_count();

struct tk_message {
    tk_message_kind kind;
    std::string text; // internal: the code in decimal
};
// While a sink is installed, message boxes are not shown: each message is
// handed to the sink, and the call returns at once.
using tk_message_sink = void (*)(const tk_message& msg);
void tk_test_set_message_sink(tk_message_sink sink);
// The banner the task window shows now (tk_banner); empty when none. Banners
// are shown whether or not a sink is installed: they stop nothing.
std::string tk_test_banner();
// The same in UTF-8, whichever way it was given.
std::string tk_test_banner_utf8();
// Whether the window's outermost widget is shown and not minimised.
bool tk_test_win_shown(win_id win);
// Whether the banner shown tells of a failure (tk_banner_failure).
bool tk_test_banner_failed();
// A click on the banner where the visitor sees it.
void tk_test_banner_click();

// While a hook is installed, modal dialogs (About box, page setup) are not
// run: the hook gets the dialog's title and returns whether it was accepted.
using tk_modal_hook = bool (*)(const char* title);
void tk_test_set_modal_hook(tk_modal_hook hook);
// Inside the hook: the items of drop-down list `list` of the dialog (its
// lists counted from 0 in the order they were made), and choosing one of
// them as the person would. Outside it, or for a list or item that is not
// there, nothing and false.
std::vector<std::string> tk_test_modal_items(int list);
bool tk_test_modal_choose(int list, int item);

// Real input, delivered through the platform's event queue to the window.
void tk_test_mouse(win_id win, std::int16_t type, pnt where); // E_MOUSE_DOWN / UP / MOVE / DBL
// One finger on a touch screen, put down on the window at `from`, moved to
// `to` in a few steps and lifted there; `from` == `to` is a tap.
void tk_test_touch(win_id win, pnt from, pnt to);
void tk_test_key(win_id win, int ch);
// A key combination such as "Ctrl+Shift+Q", pressed and released in the window.
void tk_test_key_combo(win_id win, const char* keys);
// Keys pressed as at the keyboard: they go to the widget with the keyboard
// focus, or to the active window when nothing has it ("Tab", "Shift+Tab",
// "Space", "Return", "Escape", "Right", "Ctrl+W").
void tk_test_type(const char* keys);
void tk_test_menu(win_id win, std::int16_t tag); // chooses a menu item
// The menu that holds item `tag` of the window's menu bar opens (what it
// does as it opens is done) and tells the items it shows, separators as
// "-".
struct tk_menu_item {
    std::string text;
    bool checked;
    std::string keys; // its shortcut, as the menu shows it beside the text
};
std::vector<tk_menu_item> tk_test_menu_open(win_id win, std::int16_t tag);
// Whether a menu or an opened list is up on the screen.
bool tk_test_popup_up();
void tk_test_close_box(win_id win);              // clicks the window's close box
void tk_test_minimise(win_id win);               // the title bar's minimise button of a framed window
bool tk_test_minimised(win_id win);
// The child windows of `parent` that have a frame, from the front back.
std::vector<win_id> tk_test_stacking(win_id parent);
void tk_test_resize(win_id win, std::int16_t width, std::int16_t height); // outer size of the window
// The mouse wheel turned by `notches` over `where` of the window (a
// control's innermost part there takes it); positive turns away from the
// user, toward the start of what scrolls.
void tk_test_wheel(win_id win, pnt where, int notches);

// Keys that move in a text and give no character.
enum class tk_nav_key { up, down, left, right, page_up, page_down, home, end };
// Input into a text-edit object: a key while the object has the keyboard
// (with Ctrl held when `control`), the wheel turned over it, the mouse at
// `where` in its window's coordinates (E_MOUSE_DOWN / UP / MOVE; a move
// between a down and an up drags with the button held).
void tk_test_te_key(te_id te, tk_nav_key key, bool control);
void tk_test_te_wheel(te_id te, int notches, bool control = false);
// The marked places (tk_te_find, tk_te_mark) the object shows now, in the
// coordinates of its view.
std::vector<rect> tk_test_te_marks(te_id te);
// The lines paragraph `p` of the object takes on the screen now.
int tk_test_te_rows_of(te_id te, std::int32_t p);
// The selected text of the object, and the line where the selection starts.
std::string tk_test_te_selection(te_id te, std::int32_t* line = nullptr);
void tk_test_te_mouse(te_id te, std::int16_t type, pnt where);

// What a screen reader is told of a window; role "button", "check box",
// "tool bar", "image", "label", "text", "list", "combo box", "scroll bar",
// "notification", "client", "layered pane", "window", "dialog",
// "application" or Qt's number of another.
struct tk_accessible_info {
    std::string role;
    std::string name;
    std::string description;
    std::string value; // what its Text interface reads, if it has one
    std::vector<std::string> actions;
    bool checked = false;
    bool focused = false;
    bool shown = false;
    int depth = 0; // below the application, in a walk of the tree
};
tk_accessible_info tk_test_accessible(win_id win);
// Every node a screen reader reaches from the application object, depth
// first, children in their order: what it hears walking the tree.
std::vector<tk_accessible_info> tk_test_accessible_tree();
// Does what a screen reader's action `action` ("Press") does on the window.
bool tk_test_accessible_do(win_id win, const char* action);
// The tip the window shows once the pointer rests in its middle; empty
// when it shows none.
std::string tk_test_tooltip(win_id win);

// What a window shows now, children included, as 0xRRGGBB pixels: the
// device pixels of its screen, scale times its size at a scale above 1.
struct tk_image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
tk_image tk_test_grab(win_id win);
// The icon the window system is given for a window, drawn at size x size;
// empty when the window has none.
tk_image tk_test_window_icon(win_id win, int size);
bool tk_test_save_png(win_id win, const char* path);
bool tk_image_save_png(const tk_image& image, const char* path);
