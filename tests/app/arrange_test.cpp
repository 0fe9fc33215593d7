#include "open_docs_fixture.h"

#include "app/arrange.h"
#include "app/probes.h"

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

    static rect frame_of_win(win_id win)
    {
        rect r{};
        tk_win_outer_rect(win, &r);
        return r;
    }

    static void expect_rect(const rect& got, const rect& want, const char* what)
    {
        EXPECT_EQ(got.top, want.top) << what;
        EXPECT_EQ(got.left, want.left) << what;
        EXPECT_EQ(got.bottom, want.bottom) << what;
        EXPECT_EQ(got.right, want.right) << what;
    }

    // Text area and scroll bars where a window of this client size has
    // them, the horizontal bar there exactly while the widest line does not
    // fit, and the text at its start.
    static void expect_laid_out(win_id win)
    {
        const rect client = client_of(win);
        const auto te = static_cast<te_id>(tk_win_get_data(win));
        const bool hbar = tk_te_text_width(te) > doc_text_area(client, false).right - doc_text_area(client, false).left;
        rect area{};
        tk_te_get_rect(te, &area);
        expect_rect(area, doc_text_area(client, hbar), "text area");
        rect vbar{};
        tk_win_outer_rect(tk_ctl_find(win, DOC_VBAR_ID), &vbar);
        expect_rect(vbar, doc_vbar_area(client, hbar), "vertical bar");
        const win_id h = tk_ctl_find(win, DOC_HBAR_ID);
        ASSERT_EQ(h != NULL_WIN, hbar);
        if (hbar)
            expect_rect(frame_of_win(h), doc_hbar_area(client), "horizontal bar");
        EXPECT_EQ(tk_te_v_origin(te), 0);
        EXPECT_EQ(tk_te_h_origin(te), 0);
        EXPECT_EQ(tk_sbar_get_pos(tk_ctl_find(win, DOC_VBAR_ID)), 0);
    }

    // Every window's text some lines down, for the arrangement to bring back.
    static void scroll_all()
    {
        for (win_id w : doc_windows())
            tk_te_scroll_lines(static_cast<te_id>(tk_win_get_data(w)), -5);
    }

    void close_all()
    {
        for (win_id w : doc_windows()) {
            tk_test_close_box(w);
            tk_test_process_events();
        }
    }

    // The task window with a client area of this size.
    void task_client(int width, int height)
    {
        const rect outer = frame_of_win(task);
        const rect now = client_of(task);
        tk_test_resize(task, static_cast<std::int16_t>(width + (outer.right - outer.left) - now.right),
                       static_cast<std::int16_t>(height + (outer.bottom - outer.top) - now.bottom));
        tk_test_process_events();
    }

    // Every main toolbar button shows above whatever lies about it, and
    // Next still steps the show.
    void expect_toolbar_reachable(const char* what)
    {
        for (std::int16_t id : {MAIN_BUTTON_PREVIOUS, MAIN_BUTTON_EXIT, MAIN_BUTTON_NEXT, MAIN_BUTTON_INFO,
                                MAIN_BUTTON_QUESTIONS, MAIN_BUTTON_REVIEWS}) {
            const rect b = in_task(main_button(id));
            EXPECT_TRUE(shows_window(main_toolbar_get(),
                                     pnt{static_cast<std::int16_t>((b.top + b.bottom) / 2),
                                         static_cast<std::int16_t>((b.left + b.right) / 2)}))
                << what << ": button " << id;
        }
        const std::int16_t slide = slide_index_get();
        press(MAIN_BUTTON_NEXT);
        EXPECT_EQ(slide_index_get(), (slide + 1) % SLIDE_COUNT) << what;
    }
};

// On the task window as it opens, a large one and one made as small as it
// lets itself be: every opening, Tile of one to six windows and Cascade of
// two to six keep every frame in the arrangement area, lay each window out
// for its new size with its text at the start, and leave the main toolbar
// on top and working. Cascade keeps its steps where the area has room for
// them at the least usable size.
TEST_F(ArrangeTest, EveryArrangementKeepsTheFramesInTheAreaBelowTheToolbar)
{
    const auto dh = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_H));
    const auto dv = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_V));
    const struct {
        int width, height;
        bool room; // for six windows a step apart
    } sizes[] = {{640, 460, true}, {1200, 900, true}, {300, 200, false}};
    for (const auto& size : sizes) {
        task_client(size.width, size.height);
        const int width = client_of(task).right;
        const int height = client_of(task).bottom;
        SCOPED_TRACE(width);
        SCOPED_TRACE(height);
        const rect area = doc_arrange_area();
        ASSERT_EQ(area.top, 37) << "the toolbar's band";
        ASSERT_EQ(area.bottom, height);

        open_docs(DOC_COUNT);
        for (int doc = 0; doc < DOC_COUNT; ++doc)
            EXPECT_TRUE(inside_area(doc_window(doc))) << "opened " << doc;
        expect_toolbar_reachable("six opened");
        close_all();

        for (int n = 1; n <= DOC_COUNT; ++n) {
            SCOPED_TRACE(n);
            open_docs(n);
            scroll_all();
            tk_test_menu(task, CMD_TILE);
            tk_test_process_events();
            const std::vector<win_id> wins = doc_windows();
            ASSERT_EQ(static_cast<int>(wins.size()), n);
            const struct {
                int rows, cols;
            } grids[] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {3, 2}, {2, 3}};
            const auto g = grids[n - 1];
            const int cell_w = width / g.cols;
            const int cell_h = (height - area.top) / g.rows;
            for (int k = 0; k < n; ++k) {
                SCOPED_TRACE(k);
                const win_id w = wins[static_cast<std::size_t>(k)];
                EXPECT_EQ(w, doc_window(k)) << "opened in document order";
                const auto left = static_cast<std::int16_t>(k % g.cols * cell_w);
                const auto top = static_cast<std::int16_t>(area.top + k / g.cols * cell_h);
                expect_rect(frame_of_win(w),
                            rect{top, left, static_cast<std::int16_t>(top + cell_h),
                                 static_cast<std::int16_t>(left + cell_w)},
                            "frame on its cell");
                EXPECT_TRUE(inside_area(w));
                if (size.room) // else too low for a text area
                    expect_laid_out(w);
            }
            expect_toolbar_reachable("tile");

            if (n >= 2) {
                scroll_all();
                tk_test_menu(task, CMD_CASCADE);
                tk_test_process_events();
                const rect first = in_task(wins.front());
                EXPECT_EQ(first.top, 70 + (size.room ? dv : 0));
                EXPECT_EQ(first.left, 10 + (size.room ? dh : 0));
                for (int k = 1; k < n && size.room; ++k) {
                    SCOPED_TRACE(k);
                    const rect prev = in_task(wins[static_cast<std::size_t>(k - 1)]);
                    const rect r = in_task(wins[static_cast<std::size_t>(k)]);
                    EXPECT_TRUE(one_step_on(prev, r));
                    EXPECT_EQ(r.right - r.left, prev.right - prev.left) << "all of one size";
                    EXPECT_EQ(r.bottom - r.top, prev.bottom - prev.top) << "all of one size";
                }
                for (win_id w : wins) {
                    EXPECT_TRUE(inside_area(w));
                    if (size.room)
                        expect_laid_out(w);
                }
                // The last one lies on top, its vertical bar and close box
                // in sight.
                const win_id last = wins.back();
                const rect r = in_task(last);
                const rect bar = in_task(tk_ctl_find(last, DOC_VBAR_ID));
                EXPECT_TRUE(shows_window(last, pnt{static_cast<std::int16_t>(r.top + 5),
                                                   static_cast<std::int16_t>(r.left + 5)}));
                if (size.room) {
                    EXPECT_TRUE(shows_window(last, pnt{static_cast<std::int16_t>(bar.top + 5),
                                                       static_cast<std::int16_t>(bar.left + 5)}));
                }
                EXPECT_LE(frame_of_win(last).right, width) << "the close box at the frame's right";
                expect_toolbar_reachable("cascade");
            }
            close_all();
        }
    }
    EXPECT_TRUE(messages.empty());
}

// Cascade and Tile narrower than the text: each window that cannot show
// its widest line gets the horizontal bar, and one wide enough loses it.
TEST_F(ArrangeTest, ArrangedWindowsHaveTheHorizontalBarExactlyWhenLinesDoNotFit)
{
    open_docs(1);
    const win_id w = doc_window(DOC_INFO);
    tk_test_resize(w, 300, 300);
    tk_test_process_events();
    ASSERT_NE(tk_ctl_find(w, DOC_HBAR_ID), NULL_WIN) << "a narrow window";

    docs_tile();
    expect_laid_out(w);
    EXPECT_EQ(tk_ctl_find(w, DOC_HBAR_ID), NULL_WIN) << "the whole area";

    // A resize after the arrangement is laid out again as before.
    tk_test_resize(w, 300, 300);
    EXPECT_NE(tk_ctl_find(w, DOC_HBAR_ID), NULL_WIN);
    EXPECT_TRUE(messages.empty());
}

// Windows arranged on a large task window come back inside the area as
// the task window shrinks, the dialog too, and stay laid out.
TEST_F(ArrangeTest, ShrinkingTheTaskWindowBringsEveryWindowBackInside)
{
    task_client(1200, 900);
    open_docs(DOC_COUNT);
    docs_cascade();
    press(MAIN_BUTTON_REVIEWS);
    rect r = client_of(reviews_dialog_get());
    r.top = 600;
    r.left = 900;
    r.bottom = static_cast<std::int16_t>(r.bottom + 600);
    r.right = static_cast<std::int16_t>(r.right + 900);
    tk_win_move(reviews_dialog_get(), &r);
    for (const auto& [w, h] : {std::pair{640, 460}, std::pair{300, 200}}) {
        task_client(w, h);
        SCOPED_TRACE(client_of(task).right);
        for (int doc = 0; doc < DOC_COUNT; ++doc)
            EXPECT_TRUE(inside_area(doc_window(doc))) << doc;
        rect dlg = frame_of_win(reviews_dialog_get());
        const rect area = doc_arrange_area();
        EXPECT_GE(dlg.top, area.top);
        EXPECT_GE(dlg.left, area.left);
        if (w == 640) {
            EXPECT_TRUE(inside_area(reviews_dialog_get()));
            for (int doc = 0; doc < DOC_COUNT; ++doc) {
                rect text{};
                tk_te_get_rect(text_of(doc), &text);
                EXPECT_EQ(text.right, doc_text_area(client_of(doc_window(doc)), false).right) << "laid out";
            }
        }
    }
    expect_toolbar_reachable("shrunk");
    EXPECT_TRUE(messages.empty());
}

// Brought inside a small task window, every window goes back to where it
// was once the task window has its size again, and none lies on another's
// rectangle meanwhile; with two windows as opened, with six cascaded, and
// with one the user moved.
TEST_F(ArrangeTest, WindowsGoBackToTheirPlaceWhenTheTaskWindowGrowsAgain)
{
    // The task window as it opens: 640 by 482 inside its border.
    const rect start = frame_of_win(task);
    const auto width = static_cast<std::int16_t>(start.right - start.left);
    const auto height = static_cast<std::int16_t>(start.bottom - start.top);
    const int border = width - 640;
    ASSERT_EQ(height - border, 482);
    struct setup {
        int docs;
        bool cascade;
    };
    for (const setup s : {setup{2, false}, setup{6, true}, setup{6, false}}) {
        SCOPED_TRACE(testing::Message() << s.docs << (s.cascade ? " cascaded" : " as opened"));
        open_docs(s.docs);
        if (s.cascade)
            docs_cascade();
        tk_test_process_events();
        // The user moves the first window a little, as by its title bar.
        rect moved = client_of(doc_window(DOC_INFO));
        const rect inner = in_task(doc_window(DOC_INFO));
        moved = rect{static_cast<std::int16_t>(inner.top + 9), static_cast<std::int16_t>(inner.left + 7),
                     static_cast<std::int16_t>(inner.bottom + 9 - 30), static_cast<std::int16_t>(inner.right + 7 - 40)};
        tk_win_move(doc_window(DOC_INFO), &moved);
        tk_test_process_events();
        std::vector<rect> before;
        for (const win_id w : doc_windows())
            before.push_back(frame_of_win(w));

        tk_test_resize(task, static_cast<std::int16_t>(420 + border), static_cast<std::int16_t>(320 + border));
        tk_test_process_events();
        const std::vector<win_id> wins = doc_windows();
        for (std::size_t i = 0; i < wins.size(); ++i) {
            EXPECT_TRUE(inside_area(wins[i])) << i;
            for (std::size_t j = 0; j < i; ++j) {
                const rect a = frame_of_win(wins[i]);
                const rect b = frame_of_win(wins[j]);
                EXPECT_FALSE(a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right)
                    << i << " lies on " << j;
            }
        }

        tk_test_resize(task, width, height);
        tk_test_process_events();
        for (std::size_t i = 0; i < wins.size(); ++i) {
            expect_rect(frame_of_win(wins[i]), before[i], "back at its place");
            rect text{};
            tk_te_get_rect(static_cast<te_id>(tk_win_get_data(wins[i])), &text);
            const bool hbar = tk_ctl_find(wins[i], DOC_HBAR_ID) != NULL_WIN;
            expect_rect(text, doc_text_area(client_of(wins[i]), hbar), "laid out for its size");
        }
        close_all();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ArrangeTest, TileWithNoDocumentWindowMovesNothing)
{
    press(MAIN_BUTTON_REVIEWS); // a dialog is no document window
    const rect before = frame_of_win(reviews_dialog_get());
    tk_test_menu(task, CMD_TILE);
    tk_test_menu(task, CMD_CASCADE);
    expect_rect(frame_of_win(reviews_dialog_get()), before, "dialog");
    EXPECT_TRUE(messages.empty());
}

// A document window or the reviews dialog moved over the toolbar's band
// comes back below it, and whatever is raised, opened or clicked, the
// toolbar stays on top.
TEST_F(ArrangeTest, ToolbarStaysAboveWhateverIsRaised)
{
    open_docs(2);
    press(MAIN_BUTTON_REVIEWS);
    for (win_id w : {doc_window(DOC_INFO), doc_window(DOC_QUESTIONS), reviews_dialog_get()}) {
        rect r = client_of(w);
        r.top = 5;
        r.left = 5;
        r.bottom = static_cast<std::int16_t>(r.bottom + 5);
        r.right = static_cast<std::int16_t>(r.right + 5);
        tk_win_move(w, &r);
        tk_win_raise(w);
        click(w);
        tk_test_process_events();
        expect_toolbar_reachable("moved over the band");
        rect frame{};
        tk_win_outer_rect(w, &frame);
        EXPECT_EQ(frame.top, 37) << "its title bar just below the toolbar";
    }
    docs_cascade();
    expect_toolbar_reachable("cascade");
    EXPECT_TRUE(messages.empty());
}

// A window whose text-edit object is gone is still moved by Tile, Cascade
// and a resize, with its bars, and nothing else happens.
TEST_F(ArrangeTest, WindowWithoutItsTextIsArrangedWithoutHarm)
{
    open_docs(3);
    const win_id w = doc_window(DOC_QUESTIONS);
    tk_te_destroy(static_cast<te_id>(tk_win_get_data(w)));
    const win_id bare = doc_window(DOC_FIRST_REVIEW);
    tk_te_destroy(static_cast<te_id>(tk_win_get_data(bare)));
    tk_win_set_data(bare, 0);

    for (void (*arrange)() : {docs_tile, docs_cascade}) {
        arrange();
        tk_test_process_events();
        for (win_id win : {w, bare}) {
            EXPECT_TRUE(inside_area(win));
            rect vbar{};
            tk_win_outer_rect(tk_ctl_find(win, DOC_VBAR_ID), &vbar);
            expect_rect(vbar, doc_vbar_area(client_of(win), false), "vertical bar");
        }
    }
    tk_test_resize(w, 300, 200);
    tk_test_resize(bare, 320, 220);
    doc_scrollbars_update(static_cast<te_id>(tk_win_get_data(w)), 3, 40, 5);
    doc_scrollbars_update(NULL_TE, 3, 40, 5);
    tk_test_process_events();
    EXPECT_TRUE(tk_win_is_valid(w));
    EXPECT_TRUE(messages.empty());
}

} // namespace
