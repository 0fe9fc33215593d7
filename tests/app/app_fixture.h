// Opens the demonstration's task window on the offscreen platform for one
// test and records every message it shows.
#pragma once

#include "app/documents.h"
#include "app/main_toolbar.h"
#include "app/printing.h"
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
        app_state_restart();
        app_prepare();
        task = tk_test_app_open(0, task_eh, &app_config);
        ASSERT_NE(task, NULL_WIN);
        tk_test_process_events();
    }

    void TearDown() override
    {
        tk_test_app_close();
        tk_test_set_message_sink(nullptr);
        tk_test_set_modal_hook(nullptr);
    }

    // The program opens one task window per run, and its modules' state
    // starts with the run; each test opens a task window of its own, so the
    // state starts again as the program found it.
    static void app_state_restart()
    {
        static const auto first_doc_table = doc_table;
        doc_table = first_doc_table;
        doc_fonts = {};
        last_doc = 0;
        doc_size_seen = 0;
        reviews_dialog = NULL_WIN;
        task_toolbar = NULL_WIN;
    }

    te_id caption() const { return static_cast<te_id>(tk_win_get_data(task)); }
    bool timer_running() const { return slide_timer != 0 && tk_test_timer_count() == 1; }
};
