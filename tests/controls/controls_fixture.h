// A task window and a plain parent window that records the notices its
// controls send, with every message box caught.
#pragma once

#include "cm/cm.h"
#include "tests/text_ink.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The colours as tk_test_grab shows them: red, green, blue.
inline constexpr std::uint32_t RGB_WHITE = 0xFFFFFF;
inline constexpr std::uint32_t RGB_LT_GRAY = 0xC0C0C0;
inline constexpr std::uint32_t RGB_GRAY = 0x808080;
inline constexpr std::uint32_t RGB_DK_GRAY = 0x404040;
inline constexpr std::uint32_t RGB_BLACK = 0x000000;
inline constexpr std::uint32_t RGB_RED = 0xFF0000;
inline constexpr std::uint32_t RGB_YELLOW = 0xFFFF00;
inline constexpr std::uint32_t RGB_MAGENTA = 0xFF00FF;
inline constexpr std::uint32_t RGB_CYAN = 0x00FFFF;

// A copy of one notice. The class name is held as a string, so the record stays readable after the
// sender's own notice is gone.
struct received_notice {
    std::int32_t id;    // the event's id: the control's
    win_id window;
    std::int16_t kind;
    std::int16_t value;
    std::string class_name;
};

class ControlsTest : public testing::Test {
protected:
    // Static because the window handler and the captureless sink lambda have no fixture object to
    // reach. They outlive a single test, which is why SetUp empties both.
    static inline std::vector<tk_message> messages;
    static inline std::vector<received_notice> notices;

    win_id task = NULL_WIN;
    win_id parent = NULL_WIN;

    static std::int32_t task_eh(win_id, event*) { return 0; }

    // Paints white on update and copies the notice out of a user event. A user event with a null
    // pointer carries no notice and is ignored, and the handler returns 0 in all cases.
    static std::int32_t parent_eh(win_id win, event* ev)
    {
        if (ev->type == E_UPDATE)
            tk_clear(win, COLOR_WHITE);
        if (ev->type == E_USER && ev->v.user.ptr != nullptr) {
            const auto* n = static_cast<const notice*>(ev->v.user.ptr);
            notices.push_back(received_notice{ev->v.user.id, n->window, n->kind, n->value,
                                              std::string(n->class_name)});
        }
        return 0;
    }

    void SetUp() override
    {
        messages.clear();
        notices.clear();
        // Installed before the app opens, so that messages raised during opening are caught as
        // well.
        tk_test_set_message_sink([](const tk_message& m) { messages.push_back(m); });
        // Static storage keeps the configuration valid after SetUp returns, as the app is given
        // its address.
        static const tk_config config{0, 0, "controls", "controls", "controls test"};
        task = tk_test_app_open(0, task_eh, &config);
        ASSERT_NE(task, NULL_WIN);
        parent = make_window(task, 300, 200);
        ASSERT_NE(parent, NULL_WIN);
        tk_test_process_events();
    }

    // The app closes while the sink is still in place, so a message raised during closing is
    // caught too.
    void TearDown() override
    {
        tk_test_app_close();
        tk_test_set_message_sink(nullptr);
    }

public:
    // Takes a size and an optional position and turns them into edges: width 100, height 50, left
    // 0, top 210 gives right 100 and bottom 260. The sums are computed as int, hence the casts
    // back to 16 bits. The edges must fit in that range.
    static win_id make_window(win_id owner, std::int16_t width, std::int16_t height,
                              std::int16_t left = 0, std::int16_t top = 0)
    {
        rect r{};
        tk_rect_set(&r, left, top, static_cast<std::int16_t>(left + width),
                    static_cast<std::int16_t>(top + height));
        return tk_win_create(W_PLAIN, &r, "", 0, owner, WSF_NO_MENUBAR, -1, parent_eh, 0);
    }

protected:
    // Reduces the caught messages to their texts, in order of arrival, so a test can compare the
    // whole list at once.
    static std::vector<std::string> message_texts()
    {
        std::vector<std::string> texts;
        for (const auto& m : messages)
            texts.push_back(m.text);
        return texts;
    }
};
