// The task window and a plain window on it whose handler records every
// E_CONTROL its controls send, for the tests of controls and dialogs.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <vector>

// Opens a task window and a 400 by 320 plain window for each test, then logs the control events
// that reach the plain window's handler. The handler is a bare function pointer with no test
// object to reach, so the log and the optional reaction are static and are reset around each test.
// A test builds controls with make, drives them with click and reads seen afterwards.
class ControlFixture : public testing::Test {
protected:
    // Runs inside the handler for each E_CONTROL, after it was recorded.
    using reaction = void (*)(win_id win, const control_info& info);

    static inline std::vector<control_info> seen;
    static inline reaction react = nullptr;

    static std::int32_t quiet_eh(win_id, event*)
    {
        return 0;
    }
    static std::int32_t record_eh(win_id win, event* ev)
    {
        if (ev->type == E_CONTROL) {
            // Stored before the reaction runs, so a reaction that looks at seen finds its own
            // event there.
            seen.push_back(ev->v.ctl);
            if (react != nullptr)
                react(win, ev->v.ctl);
        }
        return 0;
    }

    void SetUp() override
    {
        static const tk_config config{0, 0, "CtlTest", "CtlTest", "Control test"};
        // Statics outlive the test object, so entries left by a previous test go before the new
        // windows can add theirs.
        seen.clear();
        react = nullptr;
        task = tk_test_app_open(0, quiet_eh, &config);
        ASSERT_NE(task, NULL_WIN);
        rect r;
        tk_rect_set(&r, 10, 10, 410, 330);
        win = tk_win_create(W_PLAIN, &r, "", 0, task, 0, -1, record_eh, 0);
        ASSERT_NE(win, NULL_WIN);
        tk_test_process_events();
    }
    void TearDown() override
    {
        react = nullptr;
        tk_test_app_close();
    }

    win_id make(std::int16_t type, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                std::int16_t id, const char* title = "")
    {
        rect r;
        tk_rect_set(&r, left, top, right, bottom);
        const win_id ctl = tk_ctl_create(type, &r, title, win, 0, 0, id);
        // A non-fatal check, because gtest's ASSERT macros need a function that returns void.
        EXPECT_NE(ctl, NULL_WIN) << "control " << id;
        tk_test_process_events();
        return ctl;
    }

    static void click(win_id ctl, pnt at)
    {
        tk_test_mouse(ctl, E_MOUSE_DOWN, at);
        tk_test_mouse(ctl, E_MOUSE_UP, at);
        tk_test_process_events();
    }

    win_id task = NULL_WIN;
    win_id win = NULL_WIN;
};
