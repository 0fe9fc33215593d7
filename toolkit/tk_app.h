// The application: its start, icon, batch run, quitting, About box and
// attributes. It includes the toolkit's headers of windows, timers,
// messages, memory and strings, so that one include brings them all.
//
// Every call runs on the one event thread. A call given an unknown or
// destroyed window is refused: it returns 0, false or null and sets the
// last-error code to TK_ERR_BAD_ARG.
#pragma once

#include "toolkit/tk_memory.h"
#include "toolkit/tk_message.h"
#include "toolkit/tk_string.h"
#include "toolkit/tk_timer.h"
#include "toolkit/tk_types.h"
#include "toolkit/tk_window.h"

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

// A task window started with TK_APP_FILL_SCREEN covers the whole screen
// again, shown, in front of every other window and active, whatever the
// window system or another program did to it. Otherwise nothing happens.
void tk_app_reclaim_screen();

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
