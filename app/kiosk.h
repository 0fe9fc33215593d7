// Running unattended on a show stand (--kiosk) and starting afresh after a
// quiet spell (--idle-timeout, also without kiosk mode). In kiosk mode the
// task window fills the screen, the pointer hides while it rests, Exit and
// the task window's close start the show afresh instead of ending it, and
// only Ctrl+Shift+Q ends the program.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr std::int32_t KIOSK_IDLE_DEFAULT_S = 120;
inline constexpr std::int32_t KIOSK_POINTER_REST_MS = 3000;
// How often the watch looks at the input: what it does comes at most this
// much late.
inline constexpr std::int32_t KIOSK_WATCH_MS = 250;
// The command of the keys that end the program in kiosk mode; no menu item
// has it.
inline constexpr std::int16_t CMD_KIOSK_QUIT = 650;
// The command of the owner's own keys (--quit-keys), which end it at once.
inline constexpr std::int16_t CMD_KIOSK_QUIT_NOW = 651;
inline constexpr const char* KIOSK_QUIT_KEYS = "Ctrl+Shift+Q";
// File > Exit in kiosk mode, beside its keys.
inline constexpr const char* KIOSK_EXIT_TEXT = "Restart show";
// The documented keys must be held this long, so that a visitor who tries
// them by chance ends nothing; a banner counts the seconds down.
inline constexpr std::int32_t KIOSK_QUIT_HOLD_MS = 3000;
// Held keys repeat; a gap longer than this is a release.
inline constexpr std::int32_t KIOSK_QUIT_GAP_MS = 1000;

// The run's settings, from the command line: kept from one task window to
// the next. An idle timeout of 0 never starts afresh. Kiosk mode keeps the
// screen saver and display power saving off unless they are allowed after
// the configuration (--allow-screensaver).
void kiosk_configure(bool kiosk, std::int32_t idle_timeout_s);
void kiosk_allow_screensaver(bool allowed);
// The flags the task window opens with for the run's settings.
std::uint32_t kiosk_app_flags();
bool kiosk_mode();
// Whether the run starts afresh for the next visitor (kiosk mode, or an
// idle timeout in a window): what a visitor chooses is not kept for later.
bool kiosk_starts_afresh();
// Keys of the stand's owner that end the program at once (null: the
// documented Ctrl+Shift+Q, held for three seconds).
void kiosk_set_quit_keys(const char* keys);
// The quit keys were pressed (or repeat while held): the owner's own end
// the program at once (`command` CMD_KIOSK_QUIT_NOW), the documented ones
// once they were held long enough.
void kiosk_quit_pressed(win_id task, std::int16_t command);

// The watch of the input, from the task window's creation to its end;
// in kiosk mode kiosk_start also makes Ctrl+Shift+Q end the program, takes
// Print setup off the File menu and names Exit "Restart show".
void kiosk_start();
void kiosk_stop();
// The task window's E_TIMER: true when it was the watch's timer, which
// hides the resting pointer and, once the program was used (a key, a click,
// a touch), starts afresh after the idle timeout.
bool kiosk_timer_event(std::int32_t timer);

// The fresh start: cancels any modal dialog, closes every menu, document
// window and reviews dialog, brings the main toolbar's buttons up, puts
// Print setup's choices back (and in kiosk mode takes the banner away),
// shows the first slide with a new slide timer and puts the focus on Next:
// the task
// window as a new start shows it, in every pixel. Whatever a visitor can
// leave behind is undone here and nowhere else. Waits while a print job
// runs.
void kiosk_restart();
// Exit and the task window's close: the end of the program, or in kiosk
// mode a fresh start of the show.
void kiosk_exit(win_id task);
