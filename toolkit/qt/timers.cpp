// Periodic timers on the toolkit's own clock. In the program the clock
// follows real time and one Qt timer wakes the loop when the next timer is
// due; under test it stands still until the test moves it on.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>

namespace tkqt {
namespace {

struct timer_rec {
    win_id win = NULL_WIN;
    std::int32_t interval = 0;
    std::int64_t due = 0;
};

std::map<std::int32_t, timer_rec> timers; // by id, so equal due times go oldest first
std::int32_t next_timer_id = 1;           // ids are never reused
std::int64_t now_ms = 0;
bool manual_clock = false;
QElapsedTimer real_clock;
QPointer<QTimer> wake_up;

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
        // A loop that fell behind skips the lost periods instead of
        // delivering a burst.
        t.due += t.interval;
        if (t.due <= now_ms)
            t.due = now_ms + t.interval;
        event ev{};
        ev.type = E_TIMER;
        ev.v.timer.id = id;
        deliver(t.win, ev);
    }
    now_ms = std::max(now_ms, limit);
}

void arm_wake_up();

void on_wake_up()
{
    run_due(static_cast<std::int64_t>(real_clock.elapsed()));
    arm_wake_up();
}

void arm_wake_up()
{
    if (manual_clock || QCoreApplication::instance() == nullptr)
        return;
    if (wake_up == nullptr) {
        wake_up = new QTimer(QCoreApplication::instance());
        wake_up->setSingleShot(true);
        wake_up->setTimerType(Qt::PreciseTimer);
        QObject::connect(wake_up, &QTimer::timeout, wake_up, on_wake_up);
    }
    if (timers.empty()) {
        wake_up->stop();
        return;
    }
    std::int64_t next = timers.begin()->second.due;
    for (const auto& [id, t] : timers)
        next = std::min(next, t.due);
    const std::int64_t wait = std::max<std::int64_t>(0, next - real_clock.elapsed());
    wake_up->start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

std::int64_t clock_now()
{
    if (!manual_clock) {
        if (!real_clock.isValid())
            real_clock.start();
        now_ms = std::max<std::int64_t>(now_ms, real_clock.elapsed());
    }
    return now_ms;
}

} // namespace

void timers_drop_window(win_id win)
{
    std::erase_if(timers, [win](const auto& entry) { return entry.second.win == win; });
    arm_wake_up();
}

void timers_use_manual_clock()
{
    manual_clock = true;
    if (wake_up != nullptr)
        wake_up->stop();
}

} // namespace tkqt

std::int32_t tk_timer_create(win_id win, std::int32_t interval_ms)
{
    const tkqt::window_rec* w = tkqt::checked_window(win);
    if (w == nullptr || w->dying || interval_ms <= 0) {
        tkqt::refuse();
        return 0;
    }
    const std::int32_t id = tkqt::next_timer_id++;
    tkqt::timers.emplace(id, tkqt::timer_rec{win, interval_ms, tkqt::clock_now() + interval_ms});
    tkqt::arm_wake_up();
    return id;
}

void tk_timer_kill(std::int32_t id)
{
    // A timer killed with its window may be killed again by its owner.
    if (tkqt::timers.erase(id) != 0)
        tkqt::arm_wake_up();
}

void tk_test_advance_clock(std::int32_t ms)
{
    if (ms < 0)
        return;
    tkqt::run_due(tkqt::now_ms + ms);
}

std::int64_t tk_test_clock()
{
    return tkqt::clock_now();
}

int tk_test_timer_count()
{
    return static_cast<int>(tkqt::timers.size());
}
