#include "doc_fixture.h"

#include "toolkit/tk_draw.h"

namespace {

class DocScrollTest : public DocTest {
protected:
    win_id win = NULL_WIN;
    te_id te = NULL_TE;

    void SetUp() override
    {
        DocTest::SetUp();
        press(MAIN_BUTTON_QUESTIONS); // 77 lines, more than the window shows
        win = doc_window(DOC_QUESTIONS);
        ASSERT_NE(win, NULL_WIN);
        te = text_of(DOC_QUESTIONS);
    }

    win_id vbar() const { return tk_ctl_find(win, DOC_VBAR_ID); }
    win_id hbar() const { return tk_ctl_find(win, DOC_HBAR_ID); }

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
        rect outer{};
        tk_win_outer_rect(win, &outer);
        const rect now = client();
        tk_test_resize(win, static_cast<std::int16_t>(width + (outer.right - outer.left) - now.right),
                       static_cast<std::int16_t>(height + (outer.bottom - outer.top) - now.bottom));
        ASSERT_EQ(client().right, width);
        ASSERT_EQ(client().bottom, height);
    }

    int visible_lines()
    {
        const font_desc font = tk_te_get_font(te);
        tk_font_set(win, &font);
        const font_metrics m = tk_font_metrics(win);
        rect area{};
        tk_te_get_rect(te, &area);
        return (area.bottom - area.top) / (m.leading + m.ascent + m.descent);
    }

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
    std::int16_t min = -1;
    std::int16_t max = -1;
    tk_sbar_get_range(vbar(), &min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 77);
    EXPECT_EQ(tk_sbar_get_proportion(vbar()), visible_lines());
    EXPECT_EQ(tk_sbar_get_pos(vbar()), 0);

    // A text no longer than the area leaves the bar without range.
    doc_scrollbars_update(te, -1, visible_lines(), -1);
    tk_sbar_get_range(vbar(), &min, &max);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(tk_sbar_get_proportion(vbar()), 0);
    EXPECT_EQ(tk_sbar_get_pos(vbar()), 0);
}

TEST_F(DocScrollTest, VerticalActionsScrollByLinesAndKeepTheBarInStep)
{
    const struct {
        std::int16_t action;
        std::int16_t pos;
        int origin; // from line 10
    } cases[] = {
        {SC_LINE_DOWN, 0, 11}, {SC_LINE_UP, 0, 9},       {SC_PAGE_DOWN, 0, 20},
        {SC_PAGE_UP, 0, 0},    {SC_THUMB, 40, 40},       {SC_THUMB, 3, 3},
        {SC_THUMB_TRACK, 40, 10}, {99, 40, 10},
    };
    for (const auto& c : cases) {
        tk_te_home(te);
        tk_te_scroll_lines(te, -10);
        ASSERT_EQ(tk_te_v_origin(te), 10);
        bar_event(DOC_VBAR_ID, WC_VSCROLL, c.action, c.pos);
        EXPECT_EQ(tk_te_v_origin(te), c.origin) << c.action << " " << c.pos;
        EXPECT_EQ(tk_sbar_get_pos(vbar()), c.origin) << c.action << " " << c.pos;
        EXPECT_EQ(line_of(te, c.origin), string_resource(800 + c.origin));
    }
}

TEST_F(DocScrollTest, ClickOnTheBarsLowerArrowShowsTheNextLine)
{
    rect r{};
    tk_win_client_rect(vbar(), &r);
    const pnt arrow{static_cast<std::int16_t>(r.bottom - 4), static_cast<std::int16_t>((r.left + r.right) / 2)};
    tk_test_mouse(vbar(), E_MOUSE_DOWN, arrow);
    tk_test_mouse(vbar(), E_MOUSE_UP, arrow);
    tk_test_process_events();
    EXPECT_EQ(tk_te_v_origin(te), 1);
    EXPECT_EQ(tk_sbar_get_pos(vbar()), 1);
}

TEST_F(DocScrollTest, ThumbFollowsTheLinesAViewHoldsAfterAFontChange)
{
    const int before = tk_sbar_get_proportion(vbar());
    ASSERT_EQ(before, visible_lines());
    const win_id size_list = doc_control(DOC_QUESTIONS, DOC_LIST_SIZE);
    tk_list_select(size_list, 7, true); // 24 points
    doc_font_change(win, DOC_LIST_SIZE);
    tk_test_process_events();
    EXPECT_LT(visible_lines(), before);
    EXPECT_EQ(tk_sbar_get_proportion(vbar()), visible_lines());
}

TEST_F(DocScrollTest, SizeEventOfTheOpeningPassesAndTheVisitorsFirstResizeIsLaidOut)
{
    EXPECT_EQ(doc_size_seen_get(), 1) << "the window was sized as it opened";
    const rect before = client();
    resize_client(before.right, before.bottom - 60);
    expect_layout(true, "first resize by the visitor");
}

TEST_F(DocScrollTest, NarrowWindowGetsTheHorizontalBarAndWideningRemovesIt)
{
    // Only the height changes: the window did not grow by 10 pixels, so the
    // bar comes.
    const rect start = client();
    resize_client(start.right, start.bottom - 50);
    expect_layout(true, "height only");
    expect_hbar_at(client().bottom - 30, client().bottom - 10, "height only");
    std::int16_t min = -1;
    std::int16_t max = -1;
    tk_sbar_get_range(hbar(), &min, &max);
    EXPECT_EQ(max, 500);
    EXPECT_EQ(tk_sbar_get_proportion(hbar()), 100);

    // Narrower still, and low: the bar moves to the very bottom.
    resize_client(320, 45);
    expect_hbar_at(45 - 22, 45 - 2, "low");

    // Widened, but to no more than 600: the bar stays, and below 60 pixels
    // of height it takes the very bottom.
    resize_client(420, 55);
    expect_hbar_at(55 - 22, 55 - 2, "widened and low");
    resize_client(560, 200);
    expect_hbar_at(200 - 30, 200 - 10, "widened");
    expect_layout(true, "widened");

    // Scrolled, then widened past 600: the bar goes and the text returns to
    // its start.
    tk_te_scroll_lines(te, -5);
    ASSERT_EQ(tk_te_v_origin(te), 5);
    resize_client(620, 300);
    expect_layout(false, "wide");
    EXPECT_EQ(tk_te_v_origin(te), 0);
    EXPECT_EQ(tk_sbar_get_pos(vbar()), 0);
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
        {SC_PAGE_UP, 0, 20},    {SC_THUMB, 40, 40},   {SC_THUMB_TRACK, 40, 120},
    };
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

} // namespace
