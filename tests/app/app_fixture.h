// Opens the demonstration's task window on the offscreen platform for one
// test and records every message it shows.
#pragma once

#include "app/documents.h"
#include "app/main_toolbar.h"
#include "app/printing.h"
#include "app/probes.h"
#include "app/reviews.h"
#include "app/slides.h"
#include "app/task.h"
#include "toolbar/toolbar.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <vector>

class AppTest : public testing::Test {
protected:
    static inline std::vector<tk_message> messages;

    win_id task = NULL_WIN;

    void SetUp() override
    {
        messages.clear();
        tk_test_set_message_sink([](const tk_message& m) { messages.push_back(m); });
        tk_test_set_modal_hook([](const char*) { return true; });
        app_prepare();
        task = tk_test_app_open(open_flags(), task_eh, &app_config);
        ASSERT_NE(task, NULL_WIN);
        tk_test_process_events();
    }

    // The flags the task window is opened with, as the main routine passes them.
    virtual std::uint32_t open_flags() const { return 0; }

    void TearDown() override
    {
        tk_test_app_close();
        tk_test_set_message_sink(nullptr);
        tk_test_set_modal_hook(nullptr);
    }

    // Goes to slide `index` as if the show had got there, with the timer
    // running.
    static void go_to(std::int16_t index)
    {
        while (slide_index_get() != index)
            slide_advance();
        slide_timer_start();
    }

    te_id caption() const { return static_cast<te_id>(tk_win_get_data(task)); }
    bool timer_running() const { return slide_timer_get() != 0 && tk_test_timer_count() == 1; }
};
