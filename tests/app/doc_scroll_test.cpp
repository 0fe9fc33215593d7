/*
 * Drives the questions document window as a visitor would and checks that text, scroll bars and
 * layout stay in agreement. The fixture opens the window from the main toolbar and keeps its
 * window and text-edit handles; its helpers then send events, resize the window, or compare bars
 * and rectangles with what the text object reports. Input goes in first, pending events are
 * processed next, and the state is read last, because a check made earlier could see a stale bar.
 * The tests cover scroll actions, real mouse and key input, font changes, resizing, and a window
 * whose text has been destroyed.
 */
#include "doc_fixture.h"

#include "resources/ids.h"
#include "toolkit/tk_draw.h"

#include <functional>

namespace {

// Each test gets a freshly opened questions window. The helpers look the bars up anew on each call
// instead of storing them, because the horizontal bar comes and goes with the layout and a stored
// handle would go stale.
class DocScrollTest : public DocTest {
protected:
    win_id win = NULL_WIN;
    te_id te = NULL_TE;

    void SetUp() override
    {
        // The base fixture has to run first, since press needs the main toolbar. The handles can
        // be read only after the press has opened the window. A failed assertion here ends the
        // setup, and the test body is then skipped, so tests may rely on both handles.
        DocTest::SetUp();
        press(MAIN_BUTTON_QUESTIONS); // 77 lines, more than the window shows
        win = doc_window(DOC_QUESTIONS);
        ASSERT_NE(win, NULL_WIN);
        te = text_of(DOC_QUESTIONS);
    }

    win_id vbar() const { return tk_ctl_find(win, DOC_VBAR_ID); }
    // Gives NULL_WIN while the text fits the width, so a comparison with NULL_WIN is how the tests
    // ask whether the bar exists.
    win_id hbar() const { return tk_ctl_find(win, DOC_HBAR_ID); }

    // Sends the document window the control event of a bar without touching the bar itself. This
    // allows actions and positions that a mouse could not produce exactly, such as an unknown
    // action number. The position matters for the thumb actions; the callers pass 0 with the line
    // and page actions.
    void bar_event(std::int16_t id, std::int16_t type, std::int16_t action, std::int16_t pos)
    {
        event ev{};
        ev.type = E_CONTROL;
        ev.v.ctl.id = id;
        ev.v.ctl.type = type;
        ev.v.ctl.win = tk_ctl_find(win, id);
        ev.v.ctl.v.scroll.action = action;
        ev.v.ctl.v.scroll.pos = pos;
        tk_win_dispatch(win, &ev);
        tk_test_process_events();
    }

    rect client() const
    {
        rect r{};
        tk_win_client_rect(win, &r);
        return r;
    }

    // Resizes so that the client area gets this size.
    void resize_client(int width, int height)
    {
        // The resize call takes the outer size, so the frame's share is added to the wanted client
        // size. With an outer width of 408 and a client width of 400, asking for 360 gives 360 +
        // 408 - 400 = 368.
        rect outer{};
        tk_win_outer_rect(win, &outer);
        const rect now = client();
        tk_test_resize(win, static_cast<std::int16_t>(width + (outer.right - outer.left) - now.right),
                       static_cast<std::int16_t>(height + (outer.bottom - outer.top) - now.bottom));
        // A failed assertion leaves this helper but not the calling test, which goes on with
        // whatever size the window has.
        ASSERT_EQ(client().right, width);
        ASSERT_EQ(client().bottom, height);
    }

    int visible_lines() const { return tk_te_lines_shown(te); }

    // The bars show where the text is: the vertical one its first line
    // shown, the horizontal one its horizontal origin; each bar's range
    // reaches exactly as far as the text can go.
    testing::AssertionResult bars_tell_the_truth() const
    {
        const int lines = tk_te_line_count(te);
        std::int16_t min = 0;
        std::int16_t max = 0;
        tk_sbar_get_range(vbar(), &min, &max);
        const int last = max - tk_sbar_get_proportion(vbar());
        if (tk_sbar_get_pos(vbar()) != tk_te_v_origin(te))
            return testing::AssertionFailure() << "vertical bar at " << tk_sbar_get_pos(vbar()) << ", text at "
                                               << tk_te_v_origin(te);
        // The range is checked only when the text is longer than the view; for a text that fits,
        // the position alone has to agree.
        if (lines > visible_lines() && (max != lines || last != lines - visible_lines()))
            return testing::AssertionFailure() << "vertical range " << max << " less " << last;
        // A missing horizontal bar is no failure here; whether it ought to exist is for
        // expect_layout to decide.
        if (hbar() != NULL_WIN) {
            if (tk_sbar_get_pos(hbar()) != tk_te_h_origin(te))
                return testing::AssertionFailure() << "horizontal bar at " << tk_sbar_get_pos(hbar())
                                                   << ", text at " << tk_te_h_origin(te);
            rect area{};
            tk_te_get_rect(te, &area);
            tk_sbar_get_range(hbar(), &min, &max);
            // This bar counts pixels where the vertical one counts lines: its range is the width
            // of the text and its thumb the width of the text rectangle.
            if (max != tk_te_text_width(te) || tk_sbar_get_proportion(hbar()) != area.right - area.left)
                return testing::AssertionFailure() << "horizontal range " << max << " thumb "
                                                   << tk_sbar_get_proportion(hbar());
        }
        return testing::AssertionSuccess();
    }

    static pnt mid_of(const rect& r)
    {
        return pnt{static_cast<std::int16_t>((r.top + r.bottom) / 2), static_cast<std::int16_t>((r.left + r.right) / 2)};
    }

    // The thumb of a vertical or horizontal bar: where the bar shows a
    // colour other than its trough's, between the arrows.
    static pnt thumb_of(win_id bar, bool vertical)
    {
        // Finds the thumb by its colour in a picture of the bar, so the bar has to be on screen
        // and drawn.
        rect r{};
        tk_win_client_rect(bar, &r);
        const tk_image img = tk_test_grab(bar);
        const int len = vertical ? r.bottom : r.right;
        const int across = (vertical ? r.right : r.bottom) / 2;
        // The arrows are taken to be square, so the thickness of the bar is also the length of
        // each arrow.
        const int arrow = vertical ? r.right : r.bottom;
        // The picture is addressed with x first, while pnt holds the vertical coordinate first;
        // hence the swapped order here and in the returned points.
        const auto at = [&](int i) { return vertical ? img.at(across, i) : img.at(i, across); };
        // The trough's colour is read just before the far arrow, so the thumb must not rest at
        // that end, or thumb and trough would change roles. In a bar 200 long and 20 thick the
        // sample is at 178 and the search runs from 21 to 179.
        const std::uint32_t trough = at(len - arrow - 2);
        for (int i = arrow + 1; i < len - arrow; ++i)
            if (at(i) != trough) {
                // Six pixels past the first differing one, to land inside the thumb and not on its
                // edge.
                const auto p = static_cast<std::int16_t>(i + 6);
                return vertical ? pnt{p, static_cast<std::int16_t>(across)} : pnt{static_cast<std::int16_t>(across), p};
            }
        // No differing pixel was found. Callers recognise this by the negative coordinate.
        return pnt{-1, -1};
    }

    void choose_size(int pos)
    {
        // The list sits in the document's toolbar window, so the event goes there and not to the
        // document window. The entry is selected first, so that list and event name the same
        // position. Position 0 stands for 10 points and 7 for 24.
        const win_id list = doc_control(DOC_QUESTIONS, DOC_LIST_SIZE);
        tk_list_select(list, pos, true);
        event ev{};
        ev.type = E_CONTROL;
        ev.v.ctl.id = DOC_LIST_SIZE;
        ev.v.ctl.type = WC_LISTBUTTON;
        ev.v.ctl.win = list;
        ev.v.ctl.v.choice.sel = static_cast<std::int16_t>(pos);
        tk_win_dispatch(entry(DOC_QUESTIONS).toolbar_win, &ev);
        tk_test_process_events();
    }

    // Compares the real rectangles with those that doc_text_area and doc_vbar_area compute for the
    // current client size. The caller states whether a horizontal bar is due, and that choice
    // feeds both calculations as well as the final check. For the text, just the bottom and right
    // edges are compared.
    void expect_layout(bool with_hbar, const char* what)
    {
        const rect r = client();
        rect got{};
        tk_te_get_rect(te, &got);
        const rect text = doc_text_area(r, with_hbar);
        EXPECT_EQ(got.bottom, text.bottom) << what;
        EXPECT_EQ(got.right, text.right) << what;
        rect bar{};
        tk_win_outer_rect(vbar(), &bar);
        const rect want = doc_vbar_area(r, with_hbar);
        EXPECT_EQ(bar.top, want.top) << what;
        EXPECT_EQ(bar.bottom, want.bottom) << what;
        EXPECT_EQ(bar.left, want.left) << what;
        EXPECT_EQ(bar.right, want.right) << what;
        EXPECT_EQ(hbar() != NULL_WIN, with_hbar) << what;
    }

    // Takes top and bottom as plain numbers from the caller, independent of the layout functions.
    // The sides are fixed: in a client area 320 wide the bar runs from 10 to 290.
    void expect_hbar_at(int top, int bottom, const char* what)
    {
        ASSERT_NE(hbar(), NULL_WIN) << what;
        rect bar{};
        tk_win_outer_rect(hbar(), &bar);
        EXPECT_EQ(bar.top, top) << what;
        EXPECT_EQ(bar.bottom, bottom) << what;
        EXPECT_EQ(bar.left, 10) << what;
        EXPECT_EQ(bar.right, client().right - 30) << what;
    }
};

TEST_F(DocScrollTest, VerticalBarCoversTheWholeTextWithTheShownPartAsThumb)
{
    // Starting at -1 makes the checks fail if the call writes nothing.
    std::int16_t min = -1;
    std::int16_t max = -1;
    tk_sbar_get_range(vbar(), &min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 77);
    EXPECT_EQ(tk_sbar_get_proportion(vbar()), visible_lines());
    EXPECT_EQ(tk_sbar_get_pos(vbar()), 0);
    EXPECT_TRUE(bars_tell_the_truth());

    // A text no longer than the area leaves the bar without range.
    doc_scrollbars_update(te, -1, visible_lines(), -1);
    tk_sbar_get_range(vbar(), &min, &max);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(tk_sbar_get_proportion(vbar()), 0);
    EXPECT_EQ(tk_sbar_get_pos(vbar()), 0);
}

TEST_F(DocScrollTest, VerticalActionsScrollByLinesAndKeepTheBarInStep)
{
    // The thumb scrolls the text while it is dragged and where it is let go.
    const struct {
        std::int16_t action;
        std::int16_t pos;
        int origin; // from line 10
    } cases[] = {
        {SC_LINE_DOWN, 0, 11}, {SC_LINE_UP, 0, 9},           {SC_PAGE_DOWN, 0, 20},
        {SC_PAGE_UP, 0, 0},    {SC_THUMB, 40, 40},           {SC_THUMB, 3, 3},
        {SC_THUMB_TRACK, 40, 40}, {SC_THUMB_TRACK, 3, 3}, {99, 40, 10},
    };
    for (const auto& c : cases) {
        tk_te_home(te);
        // A negative count moves towards the end of the text, a positive one back towards its
        // start.
        tk_te_scroll_lines(te, -10);
        ASSERT_EQ(tk_te_v_origin(te), 10);
        bar_event(DOC_VBAR_ID, WC_VSCROLL, c.action, c.pos);
        EXPECT_EQ(tk_te_v_origin(te), c.origin) << c.action << " " << c.pos;
        EXPECT_EQ(tk_sbar_get_pos(vbar()), c.origin) << c.action << " " << c.pos;
        EXPECT_EQ(line_of(te, c.origin), string_resource(ID_STRING_QUESTIONS_FIRST + c.origin));
    }
}

// Whatever scrolls the text, the bars follow at once: the visitor's clicks
// on the arrows and troughs, the thumb dragged (the text follows it while
// the button is held), the wheel over a bar and over the text, keys in the
// text, a selection dragged past the text's edge, a new font.
TEST_F(DocScrollTest, EveryWayOfScrollingKeepsTheBarsOnTheText)
{
    resize_client(360, 300); // narrow, for the horizontal bar
    ASSERT_NE(hbar(), NULL_WIN);
    ASSERT_TRUE(bars_tell_the_truth());
    // Measured once and used by the mouse steps below. All of them come before the change to 24
    // points.
    rect text{};
    tk_te_get_rect(te, &text);

    const auto click_at = [](win_id w, pnt p) {
        tk_test_mouse(w, E_MOUSE_DOWN, p);
        tk_test_mouse(w, E_MOUSE_UP, p);
        tk_test_process_events();
    };
    const auto bar_end = [](win_id bar, bool lower) {
        rect r{};
        tk_win_client_rect(bar, &r);
        const bool vertical = r.bottom > r.right;
        // Four pixels from either end lies within an arrow. The trough steps go 25 pixels further
        // in from the lower or right end, which clears the arrow.
        const auto far = static_cast<std::int16_t>(lower ? (vertical ? r.bottom : r.right) - 4 : 4);
        return vertical ? pnt{far, static_cast<std::int16_t>(r.right / 2)} : pnt{static_cast<std::int16_t>(r.bottom / 2), far};
    };
    // Press, move and release are separate so that the bars can be checked while the button is
    // still down. The horizontal step scrolls the text back to its start beforehand; an origin
    // above 0 then proves the drag, and the far end of the trough is free for thumb_of.
    const auto drag_thumb = [this](win_id bar, bool vertical, int by) {
        const pnt from = thumb_of(bar, vertical);
        ASSERT_GE(from.v, 0);
        tk_test_mouse(bar, E_MOUSE_DOWN, from);
        const pnt to = vertical ? pnt{static_cast<std::int16_t>(from.v + by), from.h}
                                : pnt{from.v, static_cast<std::int16_t>(from.h + by)};
        tk_test_mouse(bar, E_MOUSE_MOVE, to);
        tk_test_process_events();
        EXPECT_GT(vertical ? tk_te_v_origin(te) : tk_te_h_origin(te), 0) << "the text follows the held thumb";
        EXPECT_TRUE(bars_tell_the_truth()) << "while held";
        tk_test_mouse(bar, E_MOUSE_UP, to);
        tk_test_process_events();
    };

    // The steps build on one another and their order matters: the upper arrow needs the line
    // gained by the lower one, Home needs the shift made by End, and the click in the text comes
    // before the keys that follow it.
    const struct {
        const char* what;
        std::function<void()> act;
        bool moves_v; // the first line shown changes
        bool moves_h;
    } steps[] = {
        {"vertical lower arrow", [&] { click_at(vbar(), bar_end(vbar(), true)); }, true, false},
        {"vertical upper arrow", [&] { click_at(vbar(), bar_end(vbar(), false)); }, true, false},
        {"vertical trough", [&] { click_at(vbar(), pnt{static_cast<std::int16_t>(bar_end(vbar(), true).v - 25), 10}); }, true, false},
        {"vertical thumb", [&] { drag_thumb(vbar(), true, 40); }, true, false},
        {"wheel on the vertical bar", [&] { tk_test_wheel(vbar(), pnt{60, 10}, -1); tk_test_process_events(); }, true, false},
        {"horizontal right arrow", [&] { click_at(hbar(), bar_end(hbar(), true)); }, false, true},
        {"horizontal trough", [&] { click_at(hbar(), pnt{10, static_cast<std::int16_t>(bar_end(hbar(), true).h - 25)}); }, false, true},
        {"horizontal left arrow", [&] { click_at(hbar(), bar_end(hbar(), false)); }, false, true},
        {"horizontal thumb", [&] { tk_te_scroll_pixels(te, 1000); drag_thumb(hbar(), false, 60); }, false, true},
        {"wheel on the text", [&] { tk_test_te_wheel(te, -2); tk_test_process_events(); }, true, false},
        {"click in the text", [&] { tk_test_te_mouse(te, E_MOUSE_DOWN, mid_of(text)); tk_test_te_mouse(te, E_MOUSE_UP, mid_of(text)); }, false, false},
        {"Page Down", [&] { tk_test_te_key(te, tk_nav_key::page_down, false); }, true, false},
        {"Down", [&] { for (int i = 0; i < 20; ++i) tk_test_te_key(te, tk_nav_key::down, false); }, true, false},
        {"Page Up", [&] { tk_test_te_key(te, tk_nav_key::page_up, false); tk_test_te_key(te, tk_nav_key::page_up, false); }, true, false},
        {"Ctrl+End", [&] { tk_test_te_key(te, tk_nav_key::end, true); }, true, false},
        {"Up", [&] { for (int i = 0; i < 30; ++i) tk_test_te_key(te, tk_nav_key::up, false); }, true, false},
        {"Ctrl+Home", [&] { tk_test_te_key(te, tk_nav_key::home, true); }, true, false},
        {"End of a long line", [&] { for (int i = 0; i < 3; ++i) tk_test_te_key(te, tk_nav_key::down, false); tk_test_te_key(te, tk_nav_key::end, false); }, false, true},
        {"Home", [&] { tk_test_te_key(te, tk_nav_key::home, false); }, false, true},
        {"selection dragged past the bottom", [&] {
             tk_test_te_mouse(te, E_MOUSE_DOWN, pnt{static_cast<std::int16_t>(text.top + 20), static_cast<std::int16_t>(text.left + 20)});
             // Five moves, 10 to 50 pixels below the text's edge, keep the selection pulling
             // downwards; the release follows at the place of the last move.
             for (int i = 1; i <= 5; ++i)
                 tk_test_te_mouse(te, E_MOUSE_MOVE, pnt{static_cast<std::int16_t>(text.bottom + 10 * i), static_cast<std::int16_t>(text.left + 20)});
             tk_test_te_mouse(te, E_MOUSE_UP, pnt{static_cast<std::int16_t>(text.bottom + 50), static_cast<std::int16_t>(text.left + 20)});
         }, true, false},
        {"24 points", [&] { choose_size(7); }, false, false},
        {"Ctrl+End in 24 points", [&] { tk_test_te_key(te, tk_nav_key::end, true); }, true, false},
    };
    for (const auto& step : steps) {
        // The origins are noted before the step acts. A true flag demands a change, whereas a
        // false one demands nothing, so a step may also move the text in a direction it does not
        // claim.
        const std::int32_t v = tk_te_v_origin(te);
        const std::int32_t h = tk_te_h_origin(te);
        step.act();
        // Several steps send keys or mouse events without processing the queue themselves, so it
        // is done here before the bars are read.
        tk_test_process_events();
        EXPECT_TRUE(bars_tell_the_truth()) << step.what;
        if (step.moves_v) {
            EXPECT_NE(tk_te_v_origin(te), v) << step.what;
        }
        if (step.moves_h) {
            EXPECT_NE(tk_te_h_origin(te), h) << step.what;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocScrollTest, ThumbFollowsTheLinesAViewHoldsAfterAFontChange)
{
    const int before = tk_sbar_get_proportion(vbar());
    ASSERT_EQ(before, visible_lines());
    choose_size(7); // 24 points
    // Shows that the new font really reduced the number of lines; otherwise an unchanged thumb
    // would pass the next check.
    EXPECT_LT(visible_lines(), before);
    EXPECT_EQ(tk_sbar_get_proportion(vbar()), visible_lines());
    EXPECT_TRUE(bars_tell_the_truth());
}

// A font change lays the window out as a resize would: the horizontal bar
// comes when the widest line no longer fits and goes when it fits again.
TEST_F(DocScrollTest, FontChangeBringsAndRemovesTheHorizontalBar)
{
    ASSERT_EQ(hbar(), NULL_WIN) << "ten points fit the window";
    expect_layout(false, "10 points");
    const win_id list = doc_control(DOC_QUESTIONS, DOC_LIST_SIZE);
    tk_win_set_focus(list);
    tk_test_key(list, '2'); // the visitor types the first figure of "20"
    tk_test_process_events();
    // The size list offers 24 as well as 20, and both begin with 2, so the test makes sure which
    // one the key chose.
    ASSERT_EQ(tk_te_get_font(te).size, 20);
    expect_layout(true, "20 points");
    EXPECT_TRUE(bars_tell_the_truth());
    rect text{};
    tk_te_get_rect(te, &text);
    const pnt spot{static_cast<std::int16_t>(text.top + 5), static_cast<std::int16_t>(text.left + 5)};
    tk_test_te_mouse(te, E_MOUSE_DOWN, spot); // the visitor clicks into the text first
    tk_test_te_mouse(te, E_MOUSE_UP, spot);
    for (int i = 0; i < 3; ++i) // onto the first long line
        tk_test_te_key(te, tk_nav_key::down, false);
    // End on a long line pushes the text sideways. Without that shift, the later check that the
    // origin returns to 0 would prove nothing.
    tk_test_te_key(te, tk_nav_key::end, false);
    tk_test_process_events();
    EXPECT_GT(tk_te_h_origin(te), 0);
    EXPECT_TRUE(bars_tell_the_truth());

    choose_size(0);
    expect_layout(false, "10 points again");
    EXPECT_EQ(tk_te_h_origin(te), 0);
    EXPECT_TRUE(bars_tell_the_truth());
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocScrollTest, SizeEventOfTheOpeningPassesAndTheVisitorsResizeIsLaidOut)
{
    // Read before this test resizes anything, so the value belongs to the opening done in SetUp.
    EXPECT_EQ(doc_size_seen_get(), 1) << "the window was sized as it opened";
    const rect before = client();
    // Height and width change in separate steps: losing 60 pixels of height must not bring the
    // horizontal bar, while a width of 300 must.
    resize_client(before.right, before.bottom - 60);
    expect_layout(false, "lower, the lines still fit");
    resize_client(300, before.bottom - 60);
    expect_layout(true, "narrower than the lines");
    EXPECT_TRUE(bars_tell_the_truth());
}

TEST_F(DocScrollTest, NarrowWindowGetsTheHorizontalBarAndWideningRemovesIt)
{
    resize_client(320, 200);
    expect_layout(true, "narrow");
    // In a client height of 200 the bar runs from 170 to 190, which makes it 20 high with 10
    // pixels free below.
    expect_hbar_at(200 - 30, 200 - 10, "narrow");

    // Low: the bar moves to the very bottom.
    resize_client(320, 45);
    // At height 45 the bar runs from 23 to 43, still 20 high but with 2 pixels below it. At 55 it
    // is back to the margin of 10, from 25 to 45, so the switch lies between these two heights.
    expect_hbar_at(45 - 22, 45 - 2, "low");
    resize_client(420, 55);
    expect_hbar_at(55 - 30, 55 - 10, "not so low");

    // Scrolled, then widened until every line fits: the bar goes and the
    // text returns to its start.
    resize_client(420, 300);
    tk_te_scroll_lines(te, -5);
    ASSERT_EQ(tk_te_v_origin(te), 5);
    resize_client(620, 300);
    expect_layout(false, "wide");
    EXPECT_EQ(tk_te_v_origin(te), 0);
    EXPECT_TRUE(bars_tell_the_truth());
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocScrollTest, HorizontalActionsScrollByPixels)
{
    resize_client(300, client().bottom);
    ASSERT_NE(hbar(), NULL_WIN);
    const struct {
        std::int16_t action;
        std::int16_t pos;
        int origin; // from 120 pixels
    } cases[] = {
        {SC_LINE_DOWN, 0, 130}, {SC_LINE_UP, 0, 110}, {SC_PAGE_DOWN, 0, 220},
        {SC_PAGE_UP, 0, 20},    {SC_THUMB, 40, 40},   {SC_THUMB_TRACK, 40, 40},
    };
    // Each case starts from 120 pixels. An arrow moves by 10 and a page by 100, so page down gives
    // 220 and page up 20; the thumb actions set the origin directly. The vertical origin must stay
    // at 0 throughout.
    for (const auto& c : cases) {
        tk_te_home(te);
        tk_te_scroll_pixels(te, -120);
        ASSERT_EQ(tk_te_h_origin(te), 120);
        bar_event(DOC_HBAR_ID, WC_HSCROLL, c.action, c.pos);
        EXPECT_EQ(tk_te_h_origin(te), c.origin) << c.action;
        EXPECT_EQ(tk_sbar_get_pos(hbar()), c.origin) << c.action;
        EXPECT_EQ(tk_te_v_origin(te), 0) << c.action;
    }
    tk_image_save_png(tk_test_grab(task), (testing::TempDir() + "doc_narrow.png").c_str());
}

// A window whose text-edit object is gone, or was never stored: the bars
// are left alone and nothing divides by a line height of nothing.
TEST_F(DocScrollTest, BarsOfAWindowWithoutItsTextStayUntouched)
{
    tk_te_destroy(te);
    // The member still holds the old handle after the destruction, so the loop covers both a dead
    // handle and the null one.
    for (te_id dead : {te, NULL_TE}) {
        doc_scrollbars_update(dead, 4, 77, 10);
        doc_scrollbars_update(dead, -1, 0, -1);
    }
    EXPECT_EQ(tk_sbar_get_pos(vbar()), 0);
    // Resize, font change and page down each reach the text by way of the window, so each has to
    // cope with its absence. The checks here ask the window and its bars, not the text.
    resize_client(300, 200);
    choose_size(7);
    bar_event(DOC_VBAR_ID, WC_VSCROLL, SC_PAGE_DOWN, 0);
    EXPECT_TRUE(tk_win_is_valid(win));
    // A living text gets a horizontal bar at this width, even in 10 points, so its absence here
    // comes from the missing text.
    EXPECT_EQ(hbar(), NULL_WIN) << "no text to scroll across";
    EXPECT_TRUE(messages.empty());
}

} // namespace
