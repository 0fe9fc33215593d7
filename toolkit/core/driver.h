// What a backend provides, the one interface between the toolkit's neutral
// core and its platform. The core calls the functions below and nothing
// else of the backend; the backend (toolkit/qt/, the only one) defines them
// and implements the toolkit's calls that need a platform:
//
//   widgets    windows' frames and client areas, native controls, text-edit
//              objects (tk_win_*, tk_ctl_*, tk_te_*), on records that derive
//              from tkcore::window_node;
//   painting   backing images and the drawing calls (tk_draw.h), printing
//              (tk_print.h);
//   input      the platform's events, turned into the toolkit's and
//              delivered through tkcore::deliver;
//   modal loop dialogs run modally (each through the host's run_modal,
//              tk_host.h), modeless dialogs (tk_dialog.h);
//   messages   message boxes (below) and the banner (tk_app.h);
//   wake-up    the event loop woken for the next timer (below).
//
// The core calls two more of the backend's: tk_attr_get, for the
// application's memory-low hook, and tk_debug.
//
// Only toolkit/core/ and toolkit/qt/ include this file (and the core's own
// tests, which stand in for a backend).
#pragma once

#include "toolkit/core/window_tree.h"
#include "toolkit/tk_host.h"

#include <cstdint>

namespace tkdrv {

// The window is leaving the tree (its E_DESTROY has been delivered and its
// timers dropped): the backend lets go of its widgets, images and
// whatever else it holds for it. The record is erased right after.
void window_release(tkcore::window_node& w);

// Shows a message box of `kind` (error or note) saying `text`, the
// default presenter of the host (tk_host.h); internal errors show nothing.
void present_message(tk_message_kind kind, const char* text);

// Wakes the event loop when the clock reaches `due` (milliseconds of the
// toolkit's clock, which reads `now`); -1: no timer is left, no wake-up.
void wake_up_at(std::int64_t due, std::int64_t now);

} // namespace tkdrv
