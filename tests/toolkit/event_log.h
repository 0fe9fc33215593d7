// A task window whose handler, like every child window's made here, writes
// each event it gets into one log and then lets the test react to it.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct logged_event {
    win_id win;
    event ev;
};

inline std::vector<logged_event> event_log;
inline std::function<void(win_id, event&)> on_event; // runs after logging

inline std::int32_t logging_eh(win_id win, event* ev)
{
    event_log.push_back({win, *ev});
    if (on_event)
        on_event(win, *ev);
    return 0;
}

class ToolkitTest : public testing::Test {
protected:
    static inline std::vector<tk_message> messages;
    static constexpr tk_config config{1, 100, "TkTest", "TkTest", "Toolkit test"};

    win_id task = NULL_WIN;

    void SetUp() override
    {
        event_log.clear();
        on_event = nullptr;
        messages.clear();
        tk_test_set_message_sink([](const tk_message& m) { messages.push_back(m); });
        task = tk_test_app_open(0, logging_eh, &config);
        ASSERT_NE(task, NULL_WIN);
        tk_test_process_events();
    }

    void TearDown() override
    {
        on_event = nullptr;
        tk_test_app_close();
        tk_test_set_message_sink(nullptr);
        tk_test_set_modal_hook(nullptr);
    }

    static win_id child(win_id parent, std::int16_t top = 10, std::int16_t left = 10, std::int16_t type = W_PLAIN,
                        std::uint32_t flags = 0)
    {
        const rect r{top, left, static_cast<std::int16_t>(top + 40), static_cast<std::int16_t>(left + 60)};
        return tk_win_create(type, &r, "child", 0, parent, flags, -1, logging_eh, 0);
    }

    // The windows that got events of `type`, in the order they got them.
    static std::vector<win_id> receivers(std::int16_t type)
    {
        std::vector<win_id> out;
        for (const logged_event& e : event_log)
            if (e.ev.type == type)
                out.push_back(e.win);
        return out;
    }

    static std::vector<event> events_of(win_id win, std::int16_t type)
    {
        std::vector<event> out;
        for (const logged_event& e : event_log)
            if (e.win == win && e.ev.type == type)
                out.push_back(e.ev);
        return out;
    }
};
