#include "event_log.h"

#include <utility>

namespace {

using TimersTest = ToolkitTest;

// (clock, timer id) of every E_TIMER delivered to `win`.
std::vector<std::pair<std::int64_t, std::int32_t>> ticks;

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
    tk_test_advance_clock(99);
    EXPECT_TRUE(ticks.empty());
    tk_test_advance_clock(1);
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
    const std::vector<std::pair<std::int64_t, std::int32_t>> expected = {
        {t0 + 30, a}, {t0 + 50, b}, {t0 + 60, a}, {t0 + 90, a}, {t0 + 100, b}, {t0 + 120, a}, {t0 + 150, a},
        {t0 + 150, b}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimersTest, HandlerMayKillAndCreateTimersOnTheWay)
{
    ticks.clear();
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
    tk_test_advance_clock(100);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimersTest, WindowDestroyedByAnEarlierTimerGetsNoMoreTicks)
{
    ticks.clear();
    static win_id doomed = NULL_WIN;
    doomed = child(task);
    tk_timer_create(task, 50);
    tk_timer_create(doomed, 50);
    on_event = [](win_id win, event& ev) {
        record_ticks(win, ev);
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

} // namespace
