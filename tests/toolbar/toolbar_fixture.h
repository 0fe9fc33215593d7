// A task window and a plain parent window that keeps a copy of every
// toolbar notice it receives, with every message box caught, and helpers
// to build toolbars from definition lists.
#pragma once

#include "cm/cm.h"
#include "toolbar/private.h"
#include "toolbar/toolbar.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"
#include "toolkit/tk_winapi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Holds the notice by value, so a test can read it after the handler has returned and whatever the
// event pointed at may be gone.
struct received {
    std::int32_t id; // the event's: the toolbar's id
    toolbar_notice n;
};

// The two lists are static because the sink and the window handler are plain functions without a
// fixture object to reach. Being static they outlive each test, so SetUp empties them.
class ToolbarTest : public testing::Test {
protected:
    static inline std::vector<tk_message> messages;
    static inline std::vector<received> notices;

    win_id task = NULL_WIN;
    win_id parent = NULL_WIN;
    // Definition lists stay alive, as the framework keeps a reference.
    std::vector<std::unique_ptr<prop_store>> lists;

    // Serves both the task window and the parent, so a notice sent to either one lands in the same
    // list.
    static std::int32_t window_eh(win_id win, event* ev)
    {
        if (ev->type == E_UPDATE)
            tk_clear(win, COLOR_WHITE);
        if (ev->type == E_USER && ev->v.user.ptr != nullptr)
            notices.push_back(
                received{ev->v.user.id, *static_cast<const toolbar_notice*>(ev->v.user.ptr)});
        return 0;
    }

    void SetUp() override
    {
        messages.clear();
        notices.clear();
        toolbar_reset();
        // Set before the app opens, so that messages raised while it starts are kept too; TearDown
        // closes the app before taking the sink away for the same reason.
        tk_test_set_message_sink([](const tk_message& m) { messages.push_back(m); });
        static const tk_config config{0, 0, "toolbar", "toolbar", "toolbar test"};
        task = tk_test_app_open(0, window_eh, &config);
        ASSERT_NE(task, NULL_WIN);
        rect r{};
        tk_rect_set(&r, 0, 0, 400, 300);
        parent = tk_win_create(W_PLAIN, &r, "", 0, task, WSF_NO_MENUBAR, -1, window_eh, 0);
        ASSERT_NE(parent, NULL_WIN);
        tk_test_process_events();
    }

    void TearDown() override
    {
        tk_test_app_close();
        tk_test_set_message_sink(nullptr);
    }

    win_id make(std::vector<std::string> def, win_id owner = NULL_WIN, std::int16_t id = 410)
    {
        // The vector may move its pointers as it grows, but each prop_store stays at its own
        // address, so toolbars made earlier in a test keep a valid list.
        lists.push_back(std::make_unique<prop_store>(def));
        prop_store& list = *lists.back();
        const win_id bar = toolbar_create(id, 0, 0, 0, 0, list.count(), list.list(),
                                          owner != NULL_WIN ? owner : parent, 0, 0, "");
        tk_test_process_events();
        return bar;
    }

public:
    static const toolbar_model* model(win_id bar)
    {
        return static_cast<const toolbar_model*>(XVTCM_get_model(bar, 0));
    }

    static rect outer(win_id win)
    {
        rect r{};
        tk_win_outer_rect(win, &r);
        return r;
    }

    static std::vector<std::string> message_texts()
    {
        std::vector<std::string> texts;
        for (const auto& m : messages)
            texts.push_back(m.text);
        return texts;
    }

    // The middle of a control, in its own client coordinates.
    static pnt middle(win_id win)
    {
        rect r{};
        tk_win_client_rect(win, &r);
        // A point takes the vertical part first: a client area 400 wide and 300 high gives
        // pnt{150, 200}.
        return pnt{static_cast<std::int16_t>(r.bottom / 2), static_cast<std::int16_t>(r.right / 2)};
    }

    static void click(win_id win)
    {
        tk_test_mouse(win, E_MOUSE_DOWN, middle(win));
        // The middle is worked out again for the release, so it fits the control's size after the
        // press.
        tk_test_mouse(win, E_MOUSE_UP, middle(win));
        tk_test_process_events();
    }

    static std::int16_t avg_width() { return XVTCM_measure_font().h; }
};
