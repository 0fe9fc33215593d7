#include "open_docs_fixture.h"

#include "app/arrange.h"

#include <vector>

namespace {

class ArrangeTest : public OpenDocsTest {
protected:
    // The open document windows in the order of the toolkit's list.
    static std::vector<win_id> doc_windows()
    {
        std::vector<win_id> out;
        tk_slist* all = tk_win_list();
        tk_data data = 0;
        for (int i = 0; tk_slist_get(all, i, &data) != nullptr; ++i)
            if (doc_is_window(static_cast<win_id>(data)))
                out.push_back(static_cast<win_id>(data));
        tk_slist_destroy(all);
        return out;
    }

    static rect client_of(win_id win)
    {
        rect r{};
        tk_win_client_rect(win, &r);
        return r;
    }

    static void expect_rect(const rect& got, const rect& want, const char* what)
    {
        EXPECT_EQ(got.top, want.top) << what;
        EXPECT_EQ(got.left, want.left) << what;
        EXPECT_EQ(got.bottom, want.bottom) << what;
        EXPECT_EQ(got.right, want.right) << what;
    }

    // Text area and scroll bars where a window of this client size with or
    // without a horizontal bar has them, and its text at its start.
    static void expect_laid_out(win_id win, bool hbar, std::int16_t hbar_low)
    {
        const rect client = client_of(win);
        const auto te = static_cast<te_id>(tk_win_get_data(win));
        rect area{};
        tk_te_get_rect(te, &area);
        expect_rect(area, doc_text_area(client, hbar), "text area");
        rect vbar{};
        tk_win_outer_rect(tk_ctl_find(win, DOC_VBAR_ID), &vbar);
        expect_rect(vbar, doc_vbar_area(client, hbar), "vertical bar");
        const win_id h = tk_ctl_find(win, DOC_HBAR_ID);
        ASSERT_EQ(h != NULL_WIN, hbar);
        if (hbar) {
            rect r{};
            tk_win_outer_rect(h, &r);
            expect_rect(r, doc_hbar_area(client, hbar_low), "horizontal bar");
        }
        EXPECT_EQ(tk_te_v_origin(te), 0);
        EXPECT_EQ(tk_te_h_origin(te), 0);
        EXPECT_EQ(tk_sbar_get_pos(tk_ctl_find(win, DOC_VBAR_ID)), 0);
    }

    // The information window, opened and made narrower: the first size
    // event after the creation passes; the second one lays the window out
    // with a horizontal bar.
    static win_id narrowed_info_window()
    {
        open_docs(1);
        const win_id w = doc_window(DOC_INFO);
        tk_test_resize(w, 400, 300);
        tk_test_resize(w, 380, 300);
        return w;
    }

    // Every window's text some lines down, for the arrangement to bring back.
    static void scroll_all()
    {
        for (win_id w : doc_windows())
            tk_te_scroll_lines(static_cast<te_id>(tk_win_get_data(w)), -5);
    }
};

TEST_F(ArrangeTest, TileFillsTheTaskWindowWithAGridInListOrder)
{
    const struct {
        int n;
        int rows;
        int cols;
        bool hbar; // each cell narrower than the windows' text areas were
    } cases[] = {{1, 1, 1, false}, {2, 1, 2, true}, {3, 1, 3, true},
                 {4, 2, 2, true},  {5, 3, 2, true}, {6, 2, 3, true}};
    const rect task_client = client_of(task);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        open_docs(c.n);
        scroll_all();
        tk_test_menu(task, CMD_TILE);
        tk_test_process_events();

        const std::vector<win_id> wins = doc_windows();
        ASSERT_EQ(static_cast<int>(wins.size()), c.n);
        const int cell_w = task_client.right / c.cols;
        const int cell_h = task_client.bottom / c.rows;
        for (int k = 0; k < c.n; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(wins[static_cast<std::size_t>(k)], doc_window(k)) << "opened in document order";
            rect outer{};
            tk_win_outer_rect(wins[static_cast<std::size_t>(k)], &outer);
            const auto left = static_cast<std::int16_t>(k % c.cols * cell_w);
            const auto top = static_cast<std::int16_t>(k / c.cols * cell_h);
            expect_rect(outer, rect{top, left, static_cast<std::int16_t>(top + cell_h),
                                    static_cast<std::int16_t>(left + cell_w)}, "frame on its cell");
            expect_laid_out(wins[static_cast<std::size_t>(k)], c.hbar, DOC_HBAR_LOW);
        }
        for (win_id w : wins) {
            tk_test_close_box(w);
            tk_test_process_events();
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ArrangeTest, TileOfOneResizedWindowTakesItsHorizontalBarAway)
{
    const win_id w = narrowed_info_window();
    ASSERT_NE(tk_ctl_find(w, DOC_HBAR_ID), NULL_WIN);

    docs_tile();
    expect_laid_out(w, false, DOC_HBAR_LOW);
    EXPECT_GT(client_of(w).right, 600);

    // A resize after the arrangement is laid out again as before.
    tk_test_resize(w, 380, 300);
    EXPECT_NE(tk_ctl_find(w, DOC_HBAR_ID), NULL_WIN);
    EXPECT_TRUE(messages.empty());
}

// A window that Tile widens but leaves at 600 pixels or less keeps its
// horizontal bar, placed by the height threshold of 50 that a first
// opening uses, not by the 60 of a resize.
TEST_F(ArrangeTest, TileKeepsTheBarOfAWidenedLowWindowAboveTheBottomMargin)
{
    const win_id w = narrowed_info_window();
    ASSERT_NE(tk_ctl_find(w, DOC_HBAR_ID), NULL_WIN);

    // The one cell is the task window's client area, made about 500 wide
    // and high enough for a client area of about 55 in the window's frame
    // (the task window keeps a least size of its own).
    rect outer{};
    tk_win_outer_rect(w, &outer);
    const rect client = client_of(w);
    const int frame_h = (outer.bottom - outer.top) - (client.bottom - client.top);
    rect task_outer{};
    tk_win_outer_rect(task, &task_outer);
    const rect task_client = client_of(task);
    tk_test_resize(task, static_cast<std::int16_t>(500 + (task_outer.right - task_outer.left) - task_client.right),
                   static_cast<std::int16_t>(55 + frame_h + (task_outer.bottom - task_outer.top) - task_client.bottom));

    docs_tile();
    ASSERT_GE(client_of(w).right, client.right + 10) << "widened by 10 pixels or more";
    ASSERT_LE(client_of(w).right, 600);
    ASSERT_GE(client_of(w).bottom, 50);
    ASSERT_LT(client_of(w).bottom, 60);
    // So low a window has no room for its text area and vertical bar; only
    // the horizontal bar is looked at.
    const rect low = client_of(w);
    const win_id h = tk_ctl_find(w, DOC_HBAR_ID);
    ASSERT_NE(h, NULL_WIN);
    rect bar{};
    tk_win_outer_rect(h, &bar);
    expect_rect(bar, rect{static_cast<std::int16_t>(low.bottom - 30), static_cast<std::int16_t>(low.left + 10),
                          static_cast<std::int16_t>(low.bottom - 10), static_cast<std::int16_t>(low.right - 30)},
                "10 pixels above the client's bottom");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ArrangeTest, TileWithNoDocumentWindowMovesNothing)
{
    press(MAIN_BUTTON_REVIEWS); // a dialog is no document window
    rect before{};
    tk_win_outer_rect(reviews_dialog_get(), &before);
    tk_test_menu(task, CMD_TILE);
    rect after{};
    tk_win_outer_rect(reviews_dialog_get(), &after);
    expect_rect(after, before, "dialog");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ArrangeTest, CascadeStepsTheWindowsFromTheBaseAndDropsTheirHorizontalBars)
{
    const rect t = client_of(task);
    const auto dh = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_H));
    const auto dv = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_V));
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        open_docs(n);
        docs_tile(); // narrow cells give windows a horizontal bar
        scroll_all();
        const std::vector<win_id> wins = doc_windows();
        tk_win_raise(wins.front());

        tk_test_menu(task, CMD_CASCADE);
        tk_test_process_events();
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE(k);
            const win_id w = wins[static_cast<std::size_t>(k - 1)];
            expect_rect(in_task(w),
                        rect{static_cast<std::int16_t>(t.top + 70 + k * dv), static_cast<std::int16_t>(t.left + 10 + k * dh),
                             static_cast<std::int16_t>(t.bottom - 10 + k * dv),
                             static_cast<std::int16_t>(t.right - 10 + k * dh)},
                        "base moved by k steps");
            expect_laid_out(w, false, DOC_HBAR_LOW);
        }
        // The last one lies over the first where they overlap.
        const rect last = in_task(wins.back());
        EXPECT_TRUE(shows_window(wins.back(), pnt{static_cast<std::int16_t>(last.top + 5),
                                                  static_cast<std::int16_t>(last.left + 5)}));
        for (win_id w : wins) {
            tk_test_close_box(w);
            tk_test_process_events();
        }
    }
    EXPECT_TRUE(messages.empty());
}

} // namespace
