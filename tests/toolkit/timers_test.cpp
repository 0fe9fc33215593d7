/*
 * Checks window timers by logging the E_TIMER events that reach the handler set in `on_event`.
 * Most tests move a test clock by hand, so tick times are exact and can be compared as a whole
 * list; the last one runs the event loop on the real clock and can only set bounds. The `ticks`
 * log outlives a single test, so those that read it clear it first.
 */
#include "event_log.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

using TimersTest = ToolkitTest;

// (clock, timer id) of every E_TIMER delivered to `win`.
std::vector<std::pair<std::int64_t, std::int32_t>> ticks;

// The clock is read at delivery, so the log also shows whether the clock stood at a tick's due
// time when the handler ran.
void record_ticks(win_id, event& ev)
{
    if (ev.type == E_TIMER)
        ticks.emplace_back(tk_test_clock(), ev.v.timer.id);
}

TEST_F(TimersTest, PeriodicTimerFollowsTheAdvancedClock)
{
    ticks.clear();
    on_event = record_ticks;
    const std::int64_t start = tk_test_clock();
    const std::int32_t id = tk_timer_create(task, 100);
    ASSERT_NE(id, 0);
    EXPECT_EQ(tk_test_timer_count(), 1);
    // One millisecond short of the period; the next advance completes it.
    tk_test_advance_clock(99);
    EXPECT_TRUE(ticks.empty());
    tk_test_advance_clock(1);
    // Moves from start + 100 to start + 350 in one call. The ticks due on the way must be logged
    // at 200 and 300, not at 350.
    tk_test_advance_clock(250);
    const std::vector<std::pair<std::int64_t, std::int32_t>> expected = {
        {start + 100, id}, {start + 200, id}, {start + 300, id}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(tk_test_clock(), start + 350);
    tk_test_process_events();
    EXPECT_EQ(ticks.size(), 3u) << "nothing runs by real time under test";
}

TEST_F(TimersTest, TwoTimersInterleaveInOrderOldestFirstOnATie)
{
    ticks.clear();
    on_event = record_ticks;
    const std::int64_t t0 = tk_test_clock();
    const std::int32_t a = tk_timer_create(task, 30);
    const std::int32_t b = tk_timer_create(task, 50);
    tk_test_advance_clock(150);
    // Periods of 30 and 50 over 150 ms give five ticks of `a` and three of `b`. Both are due at
    // 150, where `a`, created first, leads.
    const std::vector<std::pair<std::int64_t, std::int32_t>> expected = {
        {t0 + 30, a}, {t0 + 50, b}, {t0 + 60, a}, {t0 + 90, a}, {t0 + 100, b}, {t0 + 120, a}, {t0 + 150, a},
        {t0 + 150, b}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimersTest, HandlerMayKillAndCreateTimersOnTheWay)
{
    ticks.clear();
    // Static, so that the handler can use them without a capture.
    static std::int32_t first = 0;
    static std::int32_t second = 0;
    first = tk_timer_create(task, 100);
    on_event = [](win_id win, event& ev) {
        record_ticks(win, ev);
        if (ev.type == E_TIMER && ev.v.timer.id == first) {
            tk_timer_kill(first);
            second = tk_timer_create(win, 100); // as the slide timer restarts itself
        }
    };
    const std::int64_t t0 = tk_test_clock();
    tk_test_advance_clock(300);
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first) << "timer ids are never reused";
    // The replacement is created while the clock reads t0 + 100, so its own period ends at 200 and
    // 300, still within the same advance.
    const std::vector<std::pair<std::int64_t, std::int32_t>> expected = {
        {t0 + 100, first}, {t0 + 200, second}, {t0 + 300, second}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(tk_test_timer_count(), 1);
}

TEST_F(TimersTest, TimerGoesWithItsWindow)
{
    ticks.clear();
    on_event = record_ticks;
    const win_id win = child(task);
    tk_timer_create(win, 10);
    tk_timer_create(task, 1000);
    ASSERT_EQ(tk_test_timer_count(), 2);
    tk_win_destroy(win);
    EXPECT_EQ(tk_test_timer_count(), 1);
    // The task window's timer is not due for 1000 ms, so a tick here could only come from the
    // destroyed window.
    tk_test_advance_clock(100);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimersTest, WindowDestroyedByAnEarlierTimerGetsNoMoreTicks)
{
    ticks.clear();
    static win_id doomed = NULL_WIN;
    doomed = child(task);
    // Creation order matters: both timers are due at 50 ms, and the older one runs first, so its
    // handler destroys the other window before that window's tick is delivered.
    tk_timer_create(task, 50);
    tk_timer_create(doomed, 50);
    on_event = [](win_id win, event& ev) {
        record_ticks(win, ev);
        // The validity check limits the destroy to the first tick; those at 100, 150 and 200 find
        // the window gone.
        if (ev.type == E_TIMER && tk_win_is_valid(doomed) && win != doomed)
            tk_win_destroy(doomed);
    };
    tk_test_advance_clock(200);
    EXPECT_EQ(ticks.size(), 4u) << "the task window's four; none for the destroyed window";
    EXPECT_TRUE(events_of(doomed, E_TIMER).empty());
}

TEST_F(TimersTest, RefusedTimers)
{
    const win_id win = child(task);
    tk_win_destroy(win);
    // In turn: a window already destroyed, a zero interval, a negative one and the null window.
    for (const auto& [target, interval] :
         {std::pair{win, 100}, std::pair{task, 0}, std::pair{task, -5}, std::pair{NULL_WIN, 100}}) {
        tk_set_last_error(TK_ERR_NONE);
        EXPECT_EQ(tk_timer_create(target, interval), 0) << target << " " << interval;
        EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    }
    EXPECT_EQ(tk_test_timer_count(), 0);
    tk_timer_kill(12345); // unknown: nothing happens
    EXPECT_EQ(tk_test_timer_count(), 0);
}

// The one test that waits on real time: the program's slide show runs on
// the real clock, through the event loop's wake-ups, which every other test
// replaces by advancing the clock. The bounds are loose, for a busy machine.
TEST_F(TimersTest, RealTimerFiresAboutOnTimeAndAKilledOneNever)
{
    using namespace std::chrono;
    // The destructor restores the test clock even when a failed ASSERT leaves the test early.
    struct real_clock_while_here {
        real_clock_while_here() { tk_test_use_real_clock(true); }
        ~real_clock_while_here() { tk_test_use_real_clock(false); }
    } real_clock;
    const auto start = steady_clock::now();
    std::vector<std::pair<milliseconds, std::int32_t>> fired; // since start
    on_event = [&](win_id, event& ev) {
        if (ev.type == E_TIMER)
            fired.emplace_back(duration_cast<milliseconds>(steady_clock::now() - start), ev.v.timer.id);
    };
    // The deadline counts from `start`, not from the call, so later callers add their wait to a
    // time already elapsed.
    const auto run_loop_until = [&](milliseconds since_start, auto done) {
        while (!done() && steady_clock::now() - start < since_start) {
            tk_test_process_events();
            std::this_thread::sleep_for(1ms);
        }
    };

    const std::int32_t live = tk_timer_create(task, 50);
    // Its shorter period would put it ahead of `live` in `fired` if the kill had no effect.
    const std::int32_t killed = tk_timer_create(task, 20);
    ASSERT_NE(live, 0);
    ASSERT_NE(killed, 0);
    tk_timer_kill(killed);

    run_loop_until(5s, [&] { return !fired.empty(); });
    ASSERT_FALSE(fired.empty()) << "the 50 ms timer did not fire within 5 s";
    EXPECT_EQ(fired[0].second, live);
    EXPECT_GE(fired[0].first, 45ms) << "early";
    EXPECT_LT(fired[0].first, 1000ms) << "late";

    // The predicate never holds, so this waits the full time. Another 150 ms has room for three
    // periods of 50, which with the first tick makes the upper bound of four.
    run_loop_until(fired[0].first + 150ms, [] { return false; });
    for (const auto& [when, id] : fired)
        EXPECT_EQ(id, live) << "the killed timer fired at " << when.count() << " ms";
    EXPECT_GE(fired.size(), 2u) << "the timer is periodic";
    EXPECT_LE(fired.size(), 4u) << "a loop that falls behind gets no burst";

    tk_timer_kill(live);
    const std::size_t before = fired.size();
    const auto killed_at = duration_cast<milliseconds>(steady_clock::now() - start);
    // Three more periods pass, enough for a timer still alive to show itself.
    run_loop_until(killed_at + 150ms, [] { return false; });
    EXPECT_EQ(fired.size(), before) << "a killed timer fires no more";
    EXPECT_EQ(tk_test_timer_count(), 0);
}

} // namespace
