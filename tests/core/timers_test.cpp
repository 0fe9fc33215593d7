// The timers over the core's window tree: E_TIMER goes through the tree,
// a window being destroyed takes its timers along, and the backend is
// asked to wake the loop only while the host has a clock.
#include "tests/core/fake_driver.h"
#include "toolkit/core/tk_core.h"
#include "toolkit/core/window_tree.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::int32_t> ticks;

std::int64_t host_ms = 0; // the stand-in host's clock
std::int64_t read_host_ms()
{
    return host_ms;
}

tk_host host_with_clock(std::int64_t (*clock)())
{
    tk_host host = tk_host_defaults();
    host.clock = clock;
    return host;
}

std::int32_t tick_eh(win_id, event* ev)
{
    if (ev->type == E_TIMER)
        ticks.push_back(ev->v.timer.id);
    return 0;
}

win_id add_window()
{
    auto node = std::make_unique<tkcore::window_node>();
    node->id = tkcore::window_new_id();
    node->type = W_PLAIN;
    node->event_mask = -1;
    node->eh = tick_eh;
    return tkcore::window_add(std::move(node));
}

class CoreTimers : public testing::Test {
protected:
    void SetUp() override
    {
        ticks.clear();
        fake_driver::reset();
        tk_host_install(host_with_clock(nullptr));
    }
};

TEST_F(CoreTimers, TicksReachTheirWindowUntilItIsDestroyed)
{
    const win_id win = add_window();
    const std::int32_t id = tk_timer_create(win, 100);
    ASSERT_NE(id, 0);
    tkcore::timers_advance(250);
    EXPECT_EQ(ticks, (std::vector<std::int32_t>{id, id}));
    tkcore::window_destroy_tree(win);
    EXPECT_EQ(tkcore::timers_count(), 0);
    tkcore::timers_advance(1000);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(CoreTimers, NoTimerForAWindowThatIsGoneOrUnknown)
{
    EXPECT_EQ(tk_timer_create(NULL_WIN, 100), 0);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    const win_id win = add_window();
    tkcore::window_destroy_tree(win);
    EXPECT_EQ(tk_timer_create(win, 100), 0);
}

TEST_F(CoreTimers, AHostClockReadsOnFromWhereTheClockStoodAndWakesTheLoop)
{
    const win_id win = add_window();
    tkcore::timers_advance(1000);
    const std::int64_t stood = tkcore::timers_clock();
    tk_timer_create(win, 500);
    EXPECT_EQ(fake_driver::wake_due, -1); // without a clock nothing wakes the loop
    host_ms = 987654;
    tk_host_install(host_with_clock(read_host_ms));
    EXPECT_EQ(tkcore::timers_clock(), stood);
    EXPECT_EQ(fake_driver::wake_due, stood + 500);
    host_ms += 600;
    EXPECT_EQ(tkcore::timers_clock(), stood + 600);
    tkcore::timers_run_due_now();
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(fake_driver::wake_due, stood + 1000); // the period keeps its phase
    tkcore::window_destroy_tree(win);
    EXPECT_EQ(fake_driver::wake_due, -1);
}

} // namespace
