// The slide show as a visitor drives it without the toolbar: keys where no
// control takes them, a tap on the picture, a swipe with a finger or the
// mouse across the window, and P to pause.
#include "open_docs_fixture.h"

#include "app/probes.h"
#include "app/show_input.h"

#include <string>
#include <vector>

namespace {

class ShowInputTest : public OpenDocsTest {
protected:
    static void type(const char* keys)
    {
        tk_test_type(keys);
        tk_test_process_events();
    }

    // The middle of the picture shown now, in the task window.
    static pnt picture_middle()
    {
        rect client{};
        tk_win_client_rect(tk_task_window(), &client);
        return pnt{static_cast<std::int16_t>((client.bottom - 43 + 40) / 2),
                   static_cast<std::int16_t>(client.right / 2)};
    }

    static pnt moved(pnt p, int dv, int dh)
    {
        return pnt{static_cast<std::int16_t>(p.v + dv), static_cast<std::int16_t>(p.h + dh)};
    }

    void drag(pnt from, pnt to) const
    {
        tk_test_mouse(task, E_MOUSE_DOWN, from);
        tk_test_mouse(task, E_MOUSE_MOVE, to);
        tk_test_mouse(task, E_MOUSE_UP, to);
        tk_test_process_events();
    }
};

// Each key from a slide, with the timer rules of the buttons: stepping
// onto the last slide stops the show there, any other slide starts it
// again. The focus is where a start puts it, on Next.
TEST_F(ShowInputTest, EachKeyStepsTheShowWithTheButtonsTimerRules)
{
    struct step {
        std::int16_t from;
        const char* key;
        std::int16_t to;
        bool show_runs;
    };
    const std::vector<step> steps = {
        {0, "Space", 1, true},      {0, "Return", 1, true},   {0, "Enter", 1, true},    {12, "Space", 13, false},
        {0, "Right", 1, true},      {0, "PgDown", 1, true},   {13, "Return", 0, true},  {1, "Left", 0, true},
        {1, "PgUp", 0, true},       {1, "Backspace", 0, true}, {0, "Backspace", 13, false},
        {7, "Home", 0, true},       {13, "Home", 0, true},    {7, "End", 13, false},    {13, "End", 13, false},
    };
    for (const step& s : steps) {
        go_to(s.from);
        type(s.key);
        EXPECT_EQ(slide_index_get(), s.to) << s.key << " from " << s.from;
        EXPECT_EQ(caption_index_get(), 2 * s.to) << s.key << " from " << s.from;
        EXPECT_EQ(timer_running(), s.show_runs) << s.key << " from " << s.from;
        EXPECT_EQ(tk_win_focus(), main_button(MAIN_BUTTON_NEXT)) << s.key << " left the focus on Next";
    }
    EXPECT_TRUE(messages.empty());
}

// With the focus on the window itself (a click on the grey took it there)
// Space and Return step on; a focused button keeps them for itself.
TEST_F(ShowInputTest, SpaceAndReturnStepOnOnlyWhereNoControlTakesThem)
{
    for (const char* key : {"Space", "Return"}) {
        tk_win_set_focus(task);
        go_to(4);
        type(key);
        EXPECT_EQ(slide_index_get(), 5) << key << " on the window";
        tk_win_set_focus(main_button(MAIN_BUTTON_INFO));
        type(key);
        EXPECT_EQ(slide_index_get(), 5) << key << " on Info";
        EXPECT_NE(doc_window(DOC_INFO), NULL_WIN) << key << " pressed Info";
        press(MAIN_BUTTON_INFO);
        ASSERT_EQ(doc_window(DOC_INFO), NULL_WIN);
    }
    // Nor does a document give up its keys.
    press(MAIN_BUTTON_INFO);
    tk_win_set_focus(doc_window(DOC_INFO));
    for (const char* key : {"Space", "Return", "Backspace", "Home", "End", "P"})
        type(key);
    EXPECT_EQ(slide_index_get(), 5);
}

TEST_F(ShowInputTest, PPausesAndResumesTheShowWithABanner)
{
    go_to(3);
    type("P");
    EXPECT_EQ(slide_timer_get(), 0);
    EXPECT_NE(tk_test_banner().find("paused"), std::string::npos) << tk_test_banner();
    tk_test_advance_clock(5 * SLIDE_INTERVAL_MS);
    EXPECT_EQ(slide_index_get(), 3) << "the show stays";
    type("P");
    EXPECT_TRUE(timer_running());
    EXPECT_NE(tk_test_banner().find("goes on"), std::string::npos) << tk_test_banner();
    tk_test_advance_clock(SLIDE_INTERVAL_MS);
    EXPECT_EQ(slide_index_get(), 4);
    // The last slide stops the show; P takes it on from there.
    go_to(12);
    type("Right");
    ASSERT_EQ(slide_timer_get(), 0);
    type("P");
    tk_test_advance_clock(SLIDE_INTERVAL_MS);
    EXPECT_EQ(slide_index_get(), 0);
}

struct gesture_case {
    const char* what;
    bool touch; // a finger, or else the mouse
    int dv, dh; // the move from the middle of the picture
    std::int16_t to; // from slide 5
};

void PrintTo(const gesture_case& c, std::ostream* os)
{
    *os << c.what;
}

class ShowGesture : public ShowInputTest, public testing::WithParamInterface<gesture_case> {};

TEST_P(ShowGesture, StepsTheShow)
{
    const gesture_case& c = GetParam();
    go_to(5);
    const pnt from = picture_middle();
    const pnt to = moved(from, c.dv, c.dh);
    if (c.touch)
        tk_test_touch(task, from, to);
    else
        drag(from, to);
    EXPECT_EQ(slide_index_get(), c.to);
    EXPECT_EQ(caption_index_get(), 2 * c.to);
    EXPECT_TRUE(messages.empty());
}

const gesture_case gestures[] = {
    {"tap", true, 0, 0, 6},
    {"tap_that_wobbles", true, 3, -4, 6},
    {"click", false, 0, 0, 6},
    {"swipe_left", true, 10, -150, 6},
    {"swipe_right", true, -10, 150, 4},
    {"mouse_drag_left", false, 0, -100, 6},
    {"mouse_drag_right", false, 0, 100, 4},
    {"too_short", true, 0, -40, 5},
    {"up_and_down", true, 120, 40, 5},
};

INSTANTIATE_TEST_SUITE_P(show, ShowGesture, testing::ValuesIn(gestures),
                         [](const testing::TestParamInfo<gesture_case>& p) { return std::string(p.param.what); });

// The second of two quick taps reaches the window as a double click.
TEST_F(ShowInputTest, TwoQuickTapsStepTwice)
{
    go_to(5);
    tk_test_touch(task, picture_middle(), picture_middle());
    tk_test_touch(task, picture_middle(), picture_middle());
    EXPECT_EQ(slide_index_get(), 7);
    tk_test_mouse(task, E_MOUSE_DOWN, picture_middle());
    tk_test_mouse(task, E_MOUSE_UP, picture_middle());
    tk_test_mouse(task, E_MOUSE_DBL, picture_middle());
    tk_test_mouse(task, E_MOUSE_UP, picture_middle());
    tk_test_process_events();
    EXPECT_EQ(slide_index_get(), 9);
}

TEST_F(ShowInputTest, AClickOnTheGreyBesideThePictureDoesNothing)
{
    go_to(10); // 288 pixels wide: grey on both sides
    const pnt middle = picture_middle();
    for (const pnt p : {moved(middle, 0, -200), moved(middle, 0, 200)}) {
        tk_test_mouse(task, E_MOUSE_DOWN, p);
        tk_test_mouse(task, E_MOUSE_UP, p);
        tk_test_process_events();
        EXPECT_EQ(slide_index_get(), 10);
    }
}

} // namespace
