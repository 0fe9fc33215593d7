#include "app/show_input.h"

#include "app/main_buttons.h"
#include "app/main_toolbar.h"
#include "app/slides.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_input.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// Where the button went down on the task window, while it is down there.
bool pressed = false;
pnt press_at{};

} // namespace

void show_input_reset() { pressed = false; }

void show_input_bind(win_id task)
{
    // The slide keys act as the buttons they stand for, and only while the
    // focus is in the task window: a document keeps its own PageUp and
    // PageDown, Backspace and Home.
    for (const char* keys : {"Right", "PgDown"})
        tk_key_command_in(task, keys, MAIN_BUTTON_NEXT);
    for (const char* keys : {"Left", "PgUp", "Backspace"})
        tk_key_command_in(task, keys, MAIN_BUTTON_PREVIOUS);
    for (const char* keys : {"Space", "Return", "Enter"})
        tk_key_command_bare(task, keys, MAIN_BUTTON_NEXT);
    tk_key_command_in(task, "Home", CMD_FIRST_SLIDE);
    tk_key_command_in(task, "End", CMD_LAST_SLIDE);
    tk_key_command_in(task, "P", CMD_PAUSE_SHOW);
}

void show_input_command(std::int16_t command)
{
    switch (command) {
    case CMD_FIRST_SLIDE:
        slide_go_to(0);
        break;
    case CMD_LAST_SLIDE:
        slide_go_to(SLIDE_COUNT - 1);
        break;
    case CMD_PAUSE_SHOW:
        // The show is paused exactly while no slide timer runs, as on the
        // last slide after Next: P goes on from there too.
        if (slide_timer_get() != 0) {
            slide_timer_stop();
            tk_banner("The show is paused: press P to go on");
        } else {
            slide_timer_start();
            tk_banner("The show goes on");
        }
        break;
    default:
        break;
    }
}

void show_input_mouse(const event* ev)
{
    // The second of two quick taps comes as a double click: a tap all the
    // same.
    if ((ev->type == E_MOUSE_DOWN || ev->type == E_MOUSE_DBL) && ev->v.mouse.button == 0) {
        pressed = true;
        press_at = ev->v.mouse.where;
        return;
    }
    if (ev->type != E_MOUSE_UP || !pressed)
        return;
    pressed = false;
    const pnt at = ev->v.mouse.where;
    const int across = at.h - press_at.h;
    const int down = at.v - press_at.v;
    if (std::abs(across) >= SHOW_SWIPE_MIN_PX && std::abs(across) > 2 * std::abs(down)) {
        // The picture follows the finger: a swipe to the left brings the
        // next slide in from the right.
        main_toolbar_pressed(across < 0 ? MAIN_BUTTON_NEXT : MAIN_BUTTON_PREVIOUS);
        return;
    }
    if (std::abs(across) < SHOW_TAP_SLOP_PX && std::abs(down) < SHOW_TAP_SLOP_PX && slide_picture_covers(press_at))
        main_toolbar_pressed(MAIN_BUTTON_NEXT);
}
