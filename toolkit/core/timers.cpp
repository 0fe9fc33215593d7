// Periodic timers on the toolkit's own clock. In the program the clock
// follows the host's clock and the backend wakes the loop when the next
// timer is due; a host without a clock (the tests') leaves it standing
// until it is moved on by hand.
#include "toolkit/core/driver.h"
#include "toolkit/core/tk_core.h"
#include "toolkit/core/window_tree.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_host.h"

#include <algorithm>
#include <cassert>
#include <map>

namespace tkcore {
namespace {

struct timer_rec {
    win_id win = NULL_WIN;
    std::int32_t interval = 0;
    std::int64_t due = 0;
    void (*call)() = nullptr; // a call of the toolkit's own, made once, instead of E_TIMER
};

std::map<std::int32_t, timer_rec> timers; // by id, so equal due times go oldest first
std::int32_t next_timer_id = 1;           // ids are never reused
std::int64_t now_ms = 0;
std::int64_t clock_offset = 0; // the toolkit's clock less the host's

// A timer belongs to a live window that is not being destroyed.
bool timer_window_ok(win_id win)
{
    const window_node* w = window_find(win);
    return w != nullptr && !w->dying;
}

void deliver_timer(win_id win, std::int32_t id)
{
    event ev{};
    ev.type = E_TIMER;
    ev.v.timer.id = id;
    deliver(win, ev);
}

// The host's clock, moved so that it reads on from where the toolkit's
// clock stood when the host's came in: time never runs backwards for the
// timers already due.
std::int64_t host_now()
{
    return tk_host_current().clock() + clock_offset;
}

// The timer due first at or before `limit`, or timers.end().
std::map<std::int32_t, timer_rec>::iterator first_due(std::int64_t limit)
{
    auto best = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it)
        if (it->second.due <= limit && (best == timers.end() || it->second.due < best->second.due))
            best = it;
    return best;
}

// Delivers, in order, every timer due by `limit`, moving the clock to each
// one's moment. A handler may create or kill timers, or destroy windows, on
// the way: the table is searched afresh after each delivery.
void run_due(std::int64_t limit)
{
    for (auto it = first_due(limit); it != timers.end(); it = first_due(limit)) {
        const std::int32_t id = it->first;
        timer_rec& t = it->second;
        now_ms = std::max(now_ms, t.due);
        if (t.call != nullptr) {
            void (*call)() = t.call;
            timers.erase(it);
            call();
            continue;
        }
        // A loop that fell behind skips the lost periods instead of
        // delivering a burst.
        t.due += t.interval;
        if (t.due <= now_ms)
            t.due = now_ms + t.interval;
        assert(t.interval > 0 && t.due > now_ms); // a periodic timer always lies ahead
        assert(window_find(t.win) != nullptr);     // a window's timers go with it
        deliver_timer(t.win, id);
    }
    now_ms = std::max(now_ms, limit);
}

void arm_wake_up()
{
    if (tk_host_current().clock == nullptr)
        return;
    std::int64_t next = -1;
    for (const auto& [id, t] : timers)
        next = next < 0 ? t.due : std::min(next, t.due);
    tkdrv::wake_up_at(next, host_now());
}

} // namespace

std::int64_t timers_clock()
{
    if (tk_host_current().clock != nullptr)
        now_ms = std::max<std::int64_t>(now_ms, host_now());
    return now_ms;
}

void timers_drop_window(win_id win)
{
    std::erase_if(timers, [win](const auto& entry) { return entry.second.call == nullptr && entry.second.win == win; });
    arm_wake_up();
}

void timers_clock_changed()
{
    if (tk_host_current().clock == nullptr) {
        tkdrv::wake_up_at(-1, now_ms);
        return;
    }
    clock_offset = now_ms - tk_host_current().clock();
    arm_wake_up();
}

void timers_advance(std::int32_t ms)
{
    if (ms < 0)
        return;
    run_due(now_ms + ms);
}

void timers_run_due_now()
{
    if (tk_host_current().clock == nullptr)
        return;
    run_due(host_now());
    arm_wake_up();
}

std::int32_t timers_call_after(std::int32_t ms, void (*call)())
{
    if (call == nullptr || ms <= 0)
        return 0;
    const std::int32_t id = next_timer_id++;
    timers.emplace(id, timer_rec{NULL_WIN, ms, timers_clock() + ms, call});
    arm_wake_up();
    return id;
}

int timers_count()
{
    return static_cast<int>(std::count_if(timers.begin(), timers.end(),
                                          [](const auto& entry) { return entry.second.call == nullptr; }));
}

} // namespace tkcore

std::int32_t tk_timer_create(win_id win, std::int32_t interval_ms)
{
    if (!tkcore::timer_window_ok(win) || interval_ms <= 0) {
        tkcore::refuse();
        return 0;
    }
    const std::int32_t id = tkcore::next_timer_id++;
    tkcore::timers.emplace(id, tkcore::timer_rec{win, interval_ms, tkcore::timers_clock() + interval_ms});
    tkcore::arm_wake_up();
    return id;
}

void tk_timer_kill(std::int32_t id)
{
    // A timer killed with its window may be killed again by its owner.
    if (tkcore::timers.erase(id) != 0)
        tkcore::arm_wake_up();
}
