// What the platform-neutral modules of the toolkit share with each other
// and with the backend. Nothing here knows Qt; nothing above the toolkit
// includes this file.
#pragma once

#include "toolkit/tk_host.h"
#include "toolkit/tk_resources.h"
#include "toolkit/tk_types.h"

#include <cstddef>
#include <cstdint>

namespace tkcore {

// Sets the last-error code to TK_ERR_BAD_ARG; returns false for chaining.
bool refuse();

// Resource lookups in the table the application handed over; null when
// absent or when no table was handed over.
const tk_res_string* find_string(std::int32_t id);
const tk_res_menu* find_menu(std::int16_t id);
const tk_res_dialog* find_dialog(std::int16_t id);
const tk_res_bitmap* find_bitmap(std::int32_t id);

// ---- Memory (memory.cpp) ----------------------------------------------------

// Calls the application's memory-low hook, when it has one.
void memory_low(std::size_t size);
void allocation_failed();

// Every allocation the toolkit makes for the application, tk_zalloc's and
// window images alike, is one attempt, and after a failure the memory-low
// hook and a second attempt; `attempt` returns whether it got its memory.
// False, with the last-error code TK_ERR_NO_MEMORY, when both failed.
template <typename Attempt>
bool allocate(std::size_t size, Attempt attempt)
{
    const bool refused = !tk_host_current().grant(size);
    if (!refused && attempt())
        return true;
    memory_low(size);
    if (!refused && attempt())
        return true;
    allocation_failed();
    return false;
}

// ---- Timers (timers.cpp) ----------------------------------------------------

// Forgets every timer of a window that is going away.
void timers_drop_window(win_id win);
// The host's clock came or went (tk_host_install): a new clock reads on
// from where the toolkit's stands; without one the loop is not woken.
void timers_clock_changed();
// Moves the clock on by `ms`, delivering every timer due on the way.
void timers_advance(std::int32_t ms);
// Delivers every timer due by the real clock's present moment.
void timers_run_due_now();
std::int64_t timers_clock();
// Calls `call` once, `ms` from now on the clock: for the toolkit's own
// use, owned by no window. tk_timer_kill cancels it by the id returned.
std::int32_t timers_call_after(std::int32_t ms, void (*call)());
// The timers of windows; calls of the toolkit's own are not counted.
int timers_count();


// ---- Scale (scale.cpp) -----------------------------------------------------

// The task window as it is designed, at scale 1: a client area of 640 by
// 460 pixels (room for the largest slide between the toolbar band and the
// caption) under a menu bar, 482 pixels high in all.
inline constexpr int TASK_DESIGN_WIDTH = 640;
inline constexpr int TASK_DESIGN_CLIENT_HEIGHT = 460;
inline constexpr int TASK_DESIGN_HEIGHT = 482;
// The largest whole factor at which the task window's design fits into
// `width` by `height` pixels; 1 when not even the design itself fits.
int scale_fit(int width, int height);

} // namespace tkcore
