/*
 * Tests how XVTCM_create_control turns its arguments into a creation record, lets an optional hook
 * rewrite or refuse that record, and then makes the control window from it. Tests with a hook
 * share one recording function, which copies the record before it runs whatever action the test
 * has installed. Further tests cover the task window as a parent, the data a window carries until
 * it registers, and the handler used when the creator gives none. The last group compares pixels,
 * so there the event queue has to run before a window is grabbed or painted over.
 */
#include "cm/registry_private.h"
#include "cm_fixture.h"

#include "tests/text_ink.h"
#include "toolkit/tk_draw.h"

#include <algorithm>
#include <string>

namespace {

using Create = CmTest;

// What the hook was handed, and what it does to the record.
creation_args hook_saw{};
int hook_calls = 0;
void (*hook_action)(creation_args*) = nullptr;

// The copy is taken before the action runs, so hook_saw holds the arguments as the creation call
// filled them in, not the action's changes.
void recording_hook(creation_args* args)
{
    ++hook_calls;
    hook_saw = *args;
    if (hook_action)
        hook_action(args);
}

class CreateHooked : public CmTest {
protected:
    // The hook state is global and outlives a test, so an action left by one test would run in the
    // next unless it is cleared here.
    void SetUp() override
    {
        CmTest::SetUp();
        hook_saw = {};
        hook_calls = 0;
        hook_action = nullptr;
    }
};

TEST_F(Create, WithoutAHookTheRectangleIsInPixels)
{
    const win_id ctl = XVTCM_create_control(4, 10, 5, 40, 25, 0, nullptr, parent, 0, 0, "",
                                            probe_eh, nullptr);
    ASSERT_NE(ctl, NULL_WIN);
    EXPECT_EQ(tk_win_type(ctl), W_NO_BORDER);
    EXPECT_EQ(tk_win_parent(ctl), parent);
    EXPECT_EQ(tk_win_get_handler(ctl), &probe_eh);
    // The four numbers are edges, not a size: left 10, top 5, right 40, bottom 25 make a window 30
    // wide and 20 high.
    EXPECT_EQ(outer_ltrb(ctl), (std::array<int, 4>{10, 5, 40, 25}));
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 4), ctl);
}

TEST_F(CreateHooked, TheHookGetsTheCreatorsWishes)
{
    // The title counts as an entry, which is why the hook is expected to see a count of 2.
    prop_store props{"t", "DEBUG"};
    const win_id ctl = XVTCM_create_control(-4, 10, 5, 40, 25, props.count(), props.list(),
                                            parent, 7, 8, "toolbar", probe_eh, recording_hook);
    ASSERT_NE(ctl, NULL_WIN);
    ASSERT_EQ(hook_calls, 1);
    EXPECT_EQ(hook_saw.type, 7);
    EXPECT_EQ(ltrb(hook_saw.win_rect), (std::array<int, 4>{10, 5, 40, 25}));
    EXPECT_EQ(hook_saw.parent, parent);
    EXPECT_EQ(hook_saw.flags, 0u);
    EXPECT_EQ(hook_saw.event_mask, -1); // every event
    EXPECT_EQ(hook_saw.eh, &probe_eh);
    EXPECT_EQ(hook_saw.id, -4);
    EXPECT_EQ(hook_saw.prop_count, 2);
    EXPECT_EQ(hook_saw.props, props.list());
}

TEST_F(CreateHooked, TheWindowIsMadeFromTheRecordAsTheHookLeftIt)
{
    // Each field gets a value that differs from the arguments below, so a window built from the
    // arguments instead of the record would fail. The lookup by 77 shows that registration takes
    // its id from the record as well.
    hook_action = [](creation_args* args) {
        tk_rect_set(&args->win_rect, 1, 2, 61, 32);
        args->type = W_PLAIN;
        args->flags = WSF_NO_MENUBAR;
        args->id = 77;
    };
    const win_id ctl = XVTCM_create_control(4, 10, 5, 40, 25, 0, nullptr, parent, 0, 0, "",
                                            probe_eh, recording_hook);
    ASSERT_NE(ctl, NULL_WIN);
    EXPECT_EQ(tk_win_type(ctl), W_PLAIN);
    EXPECT_EQ(outer_ltrb(ctl), (std::array<int, 4>{1, 2, 61, 32}));
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 77), ctl);
}

TEST_F(CreateHooked, AHookRefusesByClearingTheParent)
{
    // Clearing the parent is a silent refusal: the call returns NULL_WIN, with no window left, no
    // event for the handler and no message. The MDI refusal further down does post one.
    hook_action = [](creation_args* args) { args->parent = NULL_WIN; };
    const int before = windows_alive();
    EXPECT_EQ(XVTCM_create_control(4, 10, 5, 40, 25, 0, nullptr, parent, 0, 0, "", probe_eh,
                                   recording_hook),
              NULL_WIN);
    EXPECT_EQ(hook_calls, 1);
    EXPECT_EQ(windows_alive(), before);
    EXPECT_TRUE(probe_events.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreateHooked, AHookMayMoveTheControlToAnotherParent)
{
    // The action is a plain function pointer, so its lambda cannot capture; a static variable is
    // reachable without that. It is assigned in a statement of its own because a static
    // initializer runs only once per process, while a repeated test needs a new window.
    static win_id other = NULL_WIN;
    other = make_parent(parent_eh);
    hook_action = [](creation_args* args) { args->parent = other; };
    const win_id ctl = XVTCM_create_control(4, 10, 5, 40, 25, 0, nullptr, parent, 0, 0, "",
                                            probe_eh, recording_hook);
    ASSERT_NE(ctl, NULL_WIN);
    EXPECT_EQ(tk_win_parent(ctl), other);
    // The control is registered under the parent the hook chose, and the parent that was passed in
    // does not list it.
    EXPECT_EQ(XVTCM_get_ctl_window(other, 4), ctl);
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 4), NULL_WIN);
}

TEST_F(Create, TheTaskWindowTakesControlsOutsideMdiMode)
{
    const win_id ctl = XVTCM_create_control(4, 10, 5, 40, 25, 0, nullptr, task, 0, 0, "",
                                            probe_eh, nullptr);
    ASSERT_NE(ctl, NULL_WIN);
    EXPECT_EQ(tk_win_parent(ctl), task);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Create, InMdiModeTheTaskWindowRefusesControlsWithAMessage)
{
    // The attribute is read back before the creation, so a failure below cannot come from a mode
    // that was never switched on.
    tk_attr_set(NULL_WIN, ATTR_MDI, 1);
    ASSERT_NE(tk_attr_get(NULL_WIN, ATTR_MDI), 0);
    const int before = windows_alive();
    EXPECT_EQ(XVTCM_create_control(4, 10, 5, 40, 25, 0, nullptr, task, 0, 0, "", probe_eh,
                                   nullptr),
              NULL_WIN);
    EXPECT_EQ(windows_alive(), before);
    EXPECT_TRUE(probe_events.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, tk_message_kind::error);
    EXPECT_EQ(messages[0].text, "Cannot parent controls to TASK_WIN on Windows in MDI-mode yet!");

    // Any other parent is never refused this way.
    EXPECT_NE(make_control(parent, 5), NULL_WIN);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Create, TheCreationDataIsAttachedUntilTheControlRegisters)
{
    prop_store props{"t", "DEBUG", "HEIGHT=3"};
    const win_id ctl = make_control(parent, 9, &props);
    ASSERT_NE(ctl, NULL_WIN);
    // Registration clears the window data: it is nonzero before, and 0 both right after and once
    // the creation call has returned.
    ASSERT_NE(data_before_register, 0);
    EXPECT_EQ(seen_creation.id, 9);
    EXPECT_EQ(seen_creation.prop_count, 3);
    EXPECT_EQ(seen_creation.props, props.list());
    EXPECT_TRUE(registered_at_create);
    EXPECT_EQ(data_after_register, 0);
    EXPECT_EQ(tk_win_get_data(ctl), 0);
    ASSERT_FALSE(probe_events.empty());
    EXPECT_EQ(probe_events.front(), E_CREATE); // before the creation call returned
}

// ---- The default handler ----------------------------------------------------

TEST_F(Create, WithoutAHandlerTheControlSaysSoInWhiteOnBlack)
{
    // The window is 160 by 60 pixels, from 180 - 20 and 80 - 20, which the grabbed image must
    // match.
    const win_id ctl = XVTCM_create_control(4, 20, 20, 180, 80, 0, nullptr, parent, 0, 0, "",
                                            nullptr, nullptr);
    ASSERT_NE(ctl, NULL_WIN);
    EXPECT_EQ(tk_win_get_handler(ctl), &XVTCM_default_eh);
    EXPECT_EQ(XVTCM_find_control(ctl), nullptr); // never registered
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 4), NULL_WIN);
    tk_win_invalidate(ctl, nullptr);
    tk_test_process_events();

    const tk_image img = tk_test_grab(ctl);
    ASSERT_EQ(img.width, 160);
    ASSERT_EQ(img.height, 60);
    const auto count = [&](std::uint32_t px) {
        return std::count(img.pixels.begin(), img.pixels.end(), px);
    };
    EXPECT_GT(count(0xFFFFFF), 0) << "white letters";
    EXPECT_TRUE(std::all_of(img.pixels.begin(), img.pixels.end(),
                            [](std::uint32_t px) { return text_share(px, 0xFFFFFF, 0x000000) >= 0; }))
        << "on black, with only greys between at their edges";

    // The first line's baseline lies at the ascent, the second's one line
    // lower; nothing is drawn left of x 4, and the second line is only as
    // wide as "handler".
    const font_metrics m = tk_font_metrics(ctl);
    // Lines are spaced by ascent plus descent, without leading. With an ascent of 12 and a descent
    // of 4 the line height is 16, the baselines lie at 12 and 28, and ink is allowed in rows 0 to
    // 31 only.
    const int line = m.ascent + m.descent;
    ASSERT_LE(2 * line, img.height);
    const int first_end = 4 + tk_text_width(ctl, "No event handler");
    const int second_end = 4 + tk_text_width(ctl, "handler");
    int first_right = 0;
    int second_right = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (!is_ink(img.at(x, y), 0xFFFFFF, 0x000000))
                continue;
            ASSERT_GE(x, 4) << "at " << x << "," << y;
            ASSERT_LT(y, 2 * line) << "at " << x << "," << y;
            // Picks the maximum that belongs to this row's line, so one scan finds the rightmost
            // ink of both lines.
            int& right = y < line ? first_right : second_right;
            right = std::max(right, x);
        }
    }
    // The first line must reach clearly past the end of the second, which fails if the two texts
    // are swapped. The small allowances are for the gap after a last letter and for edge
    // smoothing.
    EXPECT_GT(first_right, second_end + 10);
    EXPECT_LE(first_right, first_end + 1);
    EXPECT_GT(second_right, second_end - 5);
    EXPECT_LE(second_right, second_end + 1);

    // Pixel for pixel what those two lines give in the window's font.
    rect r{};
    // The reference has the control's 160 by 60 size, so the pixel arrays have equal length, and
    // it starts at x 200, clear of the control that ends at 180.
    tk_rect_set(&r, 200, 0, 360, 60);
    const win_id ref = tk_win_create(W_PLAIN, &r, "", 0, parent, WSF_NO_MENUBAR, 0, task_eh, 0);
    ASSERT_NE(ref, NULL_WIN);
    tk_clear(ref, COLOR_BLACK);
    draw_tools tools{};
    tk_tools_default(&tools);
    tools.fore = COLOR_WHITE;
    tk_tools_set(ref, &tools);
    tk_draw_text(ref, 4, m.ascent, "No event handler");
    tk_draw_text(ref, 4, static_cast<std::int16_t>(m.ascent + line), "handler");
    EXPECT_TRUE(tk_test_grab(ref).pixels == img.pixels);
}

TEST_F(Create, TheDefaultHandlerIgnoresEveryOtherEvent)
{
    const win_id ctl = XVTCM_create_control(4, 20, 20, 180, 80, 0, nullptr, parent, 0, 0, "",
                                            nullptr, nullptr);
    ASSERT_NE(ctl, NULL_WIN);
    // The first drawing has to be over before the window is painted red, or it could cover the red
    // later and look like a reaction to one of these events.
    tk_test_process_events();
    tk_clear(ctl, COLOR_RED);
    for (std::int16_t type : {E_CREATE, E_FOCUS, E_SIZE, E_MOUSE_DOWN, E_CHAR, E_COMMAND, E_USER}) {
        event ev{};
        ev.type = type;
        EXPECT_EQ(XVTCM_default_eh(ctl, &ev), 0);
    }
    const tk_image img = tk_test_grab(ctl);
    EXPECT_EQ(std::count(img.pixels.begin(), img.pixels.end(), 0xFF0000u),
              static_cast<long>(img.pixels.size()));
    // E_CREATE was among the events sent, and even that must not make the default handler register
    // the window.
    EXPECT_EQ(XVTCM_find_control(ctl), nullptr);
}

} // namespace
