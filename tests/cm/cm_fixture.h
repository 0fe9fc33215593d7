// A task window, a plain parent window that records what reaches it, and a
// probe control handler that brackets every event as custom controls do.
#pragma once

#include "cm/cm.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

// An event as its handler received it, byte for byte, and the notice it
// pointed to, read while the event was being handled.
struct received_event {
    event ev;
    notice seen;
};

class CmTest : public testing::Test {
protected:
    static inline std::vector<tk_message> messages;
    static inline std::vector<received_event> parent_events;
    static inline std::vector<std::int16_t> probe_events;
    // What the probe found attached to its window at E_CREATE, before and
    // after registering, and the creation data it pointed to.
    static inline tk_data data_before_register = 0;
    static inline tk_data data_after_register = 0;
    static inline creation_data seen_creation{};
    static inline bool registered_at_create = false;
    static inline void* model_at_destroy = nullptr;
    // The model size the probe asks for at every event; 0 asks for none.
    static inline std::uint16_t probe_model_size = 0;

    win_id task = NULL_WIN;
    win_id parent = NULL_WIN;

    static std::int32_t task_eh(win_id, event*) { return 0; }

    static void record(event* ev)
    {
        received_event r{};
        std::memcpy(&r.ev, ev, sizeof r.ev); // padding included
        if (ev->type == E_USER && ev->v.user.ptr)
            std::memcpy(&r.seen, ev->v.user.ptr, sizeof r.seen);
        parent_events.push_back(r);
    }

    static std::int32_t parent_eh(win_id, event* ev)
    {
        record(ev);
        return 0;
    }

    // A parent that hands its events to the framework, as a window with
    // custom controls may.
    static std::int32_t framework_parent_eh(win_id win, event* ev)
    {
        record(ev);
        XVTCM_parent_event(win, ev);
        return 0;
    }

    static std::int32_t probe_eh(win_id win, event* ev)
    {
        if (ev->type == E_CREATE) {
            data_before_register = tk_win_get_data(win);
            if (data_before_register)
                std::memcpy(&seen_creation, reinterpret_cast<const void*>(data_before_register),
                            sizeof seen_creation);
        }
        const bool ok = XVTCM_pre_event(win, ev);
        if (ev->type == E_CREATE) {
            registered_at_create = ok;
            data_after_register = tk_win_get_data(win);
        }
        if (probe_model_size != 0)
            XVTCM_get_model(win, probe_model_size);
        if (ev->type == E_DESTROY)
            model_at_destroy = XVTCM_get_model(win, 0);
        probe_events.push_back(ev->type);
        XVTCM_post_event(win, ev);
        return 0;
    }

    void SetUp() override
    {
        messages.clear();
        parent_events.clear();
        probe_events.clear();
        data_before_register = data_after_register = 0;
        seen_creation = {};
        registered_at_create = false;
        model_at_destroy = nullptr;
        probe_model_size = 0;
        tk_test_set_message_sink([](const tk_message& m) { messages.push_back(m); });
        static const tk_config config{0, 0, "cmtest", "cmtest", "cm test"};
        task = tk_test_app_open(0, task_eh, &config);
        ASSERT_NE(task, NULL_WIN);
        parent = make_parent(parent_eh);
        ASSERT_NE(parent, NULL_WIN);
        tk_test_process_events();
        parent_events.clear();
    }

    void TearDown() override
    {
        tk_attr_set(NULL_WIN, ATTR_MDI, 0);
        tk_test_app_close();
        tk_test_set_message_sink(nullptr);
    }

    win_id make_parent(event_handler eh) const
    {
        rect r{};
        tk_rect_set(&r, 0, 0, 400, 300);
        return tk_win_create(W_PLAIN, &r, "", 0, task, WSF_NO_MENUBAR, -1, eh, 0);
    }

    // A control under `owner` created as the framework creates controls.
    static win_id make_control(win_id owner, std::int16_t id, prop_store* props = nullptr,
                               event_handler eh = probe_eh)
    {
        return XVTCM_create_control(id, 10, 10, 50, 30, props ? props->count() : 0,
                                    props ? props->list() : nullptr, owner, 0, 0, "", eh,
                                    nullptr);
    }

    // A rectangle as left, top, right, bottom, for comparing in one go.
    static std::array<int, 4> ltrb(const rect& r) { return {r.left, r.top, r.right, r.bottom}; }
    // Where a window's frame lies in its parent's client area.
    static std::array<int, 4> outer_ltrb(win_id win)
    {
        rect r{};
        tk_win_outer_rect(win, &r);
        return ltrb(r);
    }

    static int windows_alive()
    {
        tk_slist* list = tk_win_list();
        const int n = tk_slist_count(list);
        tk_slist_destroy(list);
        return n;
    }
};
