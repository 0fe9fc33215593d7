#include "app/kiosk.h"

#include "app/documents.h"
#include "app/main_buttons.h"
#include "app/printing.h"
#include "app/probes.h"
#include "app/reviews.h"
#include "app/slides.h"
#include "controls/toglbutn.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_dialog.h"
#include "toolkit/tk_input.h"

#include <string>

namespace {

bool kiosk = false;
bool screensaver_allowed = false;
std::int32_t idle_timeout_s = 0;
std::int32_t watch_timer = 0;
std::string quit_keys; // empty: the documented keys, held
std::int32_t quit_held_ms = -1; // -1 while the keys are not held

// Counts the held quit keys down, a watch tick at a time.
void kiosk_quit_tick()
{
    if (quit_held_ms < 0)
        return;
    if (tk_input_idle_ms() > KIOSK_QUIT_GAP_MS) {
        quit_held_ms = -1;
        tk_banner_clear();
        return;
    }
    quit_held_ms += KIOSK_WATCH_MS;
    if (quit_held_ms >= KIOSK_QUIT_HOLD_MS) {
        quit_held_ms = -1;
        tk_banner_clear();
        tk_win_destroy(tk_task_window());
        return;
    }
    const std::int32_t left_s = (KIOSK_QUIT_HOLD_MS - quit_held_ms + 999) / 1000;
    tk_banner("Keep holding %s to end the show: %d", KIOSK_QUIT_KEYS, static_cast<int>(left_s));
}

} // namespace

void kiosk_configure(bool on, std::int32_t timeout_s)
{
    kiosk = on;
    idle_timeout_s = timeout_s > 0 ? timeout_s : 0;
    screensaver_allowed = false;
}

void kiosk_allow_screensaver(bool allowed)
{
    screensaver_allowed = allowed;
}

std::uint32_t kiosk_app_flags()
{
    if (!kiosk)
        return 0;
    return TK_APP_FILL_SCREEN | (screensaver_allowed ? 0u : std::uint32_t{TK_APP_KEEP_AWAKE});
}

bool kiosk_mode() { return kiosk; }

bool kiosk_starts_afresh() { return kiosk || idle_timeout_s > 0; }

void kiosk_set_quit_keys(const char* keys) { quit_keys = keys != nullptr ? keys : ""; }

void kiosk_quit_pressed(win_id task, std::int16_t command)
{
    if (!kiosk || (command == CMD_KIOSK_QUIT_NOW) != !quit_keys.empty())
        return;
    if (command == CMD_KIOSK_QUIT_NOW) {
        tk_win_destroy(task);
        return;
    }
    if (quit_held_ms < 0) {
        quit_held_ms = 0;
        tk_banner("Keep holding %s to end the show: %d", KIOSK_QUIT_KEYS, static_cast<int>(KIOSK_QUIT_HOLD_MS / 1000));
    }
}

// For the tests (app/probes.h).
std::int32_t kiosk_watch_timer_get() { return watch_timer; }

void kiosk_start()
{
    kiosk_stop();
    quit_held_ms = -1;
    if (kiosk) {
        if (quit_keys.empty() || !tk_key_command(quit_keys.c_str(), CMD_KIOSK_QUIT_NOW)) {
            quit_keys.clear();
            tk_key_command(KIOSK_QUIT_KEYS, CMD_KIOSK_QUIT);
        }
        // A visitor changes no printer, paper or orientation of the stand;
        // Exit starts the show afresh and says so.
        tk_menu_show(tk_task_window(), CMD_PRINT_SETUP, false);
        tk_menu_set_text(tk_task_window(), CMD_EXIT, KIOSK_EXIT_TEXT);
    }
    if (kiosk || idle_timeout_s > 0)
        watch_timer = tk_timer_create(tk_task_window(), KIOSK_WATCH_MS);
    // A quiet spell is counted from the show's start.
    tk_input_idle_restart();
}

void kiosk_stop()
{
    if (watch_timer != 0)
        tk_timer_kill(watch_timer);
    watch_timer = 0;
}

bool kiosk_timer_event(std::int32_t timer)
{
    if (timer == 0 || timer != watch_timer)
        return false;
    kiosk_quit_tick();
    if (tk_task_window() == NULL_WIN || !tk_win_is_valid(tk_task_window()))
        return true;
    if (kiosk && !tk_pointer_hidden() && tk_pointer_still_ms() >= KIOSK_POINTER_REST_MS)
        tk_pointer_hide();
    // An untouched show runs round on its timer: only a show that someone
    // used since its last fresh start has anything to start afresh from.
    if (idle_timeout_s > 0 && tk_input_acted() && tk_input_idle_ms() >= std::int64_t{idle_timeout_s} * 1000)
        kiosk_restart();
    return true;
}

void kiosk_restart()
{
    // A job prints the lines of its document window: the fresh start waits
    // for its end.
    if (print_job_get() != NULL_WIN)
        return;
    // A dialog left open (the About box, a message, the page setup) goes
    // too: its loop ends once this timer event is handled.
    tk_modal_cancel_all();
    tk_popups_close();
    reviews_close_all();
    docs_close_all();
    // A press still held (the pointer down on Next all through the spell)
    // ends too.
    for (std::int16_t button : {MAIN_BUTTON_PREVIOUS, MAIN_BUTTON_EXIT, MAIN_BUTTON_NEXT, MAIN_BUTTON_INFO,
                                MAIN_BUTTON_QUESTIONS, MAIN_BUTTON_REVIEWS})
        main_button_set(button, UP);
    // The next visitor finds the stand as the first one did: the paper
    // and printer the stand started with, no word left of the last print.
    print_record_defaults();
    print_limit_restart();
    if (kiosk)
        tk_banner_clear();
    // The stand shows itself whole to the next visitor, above whatever
    // window came over it, before the focus goes to its start (a hidden
    // window takes none).
    if (kiosk)
        tk_app_reclaim_screen();
    slides_restart();
    // The documents gave the focus back to the buttons that opened them.
    main_toolbar_focus_start();
    tk_input_idle_restart();
}

void kiosk_exit(win_id task)
{
    if (kiosk)
        kiosk_restart();
    else
        tk_win_destroy(task);
}
