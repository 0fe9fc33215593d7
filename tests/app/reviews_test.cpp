/*
 * Drives the reviews dialog as a user would, through its toolbar button, the File menu, the list,
 * OK, Cancel and the close box, and checks what the rest of the program shows afterwards. A
 * selection made in the list becomes document windows, while the remembered dialog, the button's
 * up or down state and the slide timer must follow along. Closing a dialog clears the handle that
 * reviews_dialog_get returns, so tests that check a closed window keep its id in a local before
 * they act. Tests that go round a loop close what they opened, because the window counts and the
 * button's toggling depend on what is still open.
 */
#include "open_docs_fixture.h"

#include "app/kiosk.h"
#include "app/probes.h"
#include "toolkit/tk_draw.h"

#include <string>
#include <vector>

namespace {

class ReviewsTest : public OpenDocsTest {
protected:
    // Looks the list up through the remembered dialog on every call, so it follows a newly opened
    // dialog but cannot reach one that is open and no longer remembered.
    static win_id list() { return tk_ctl_find(reviews_dialog_get(), REVIEWS_LIST); }
    static win_id button() { return main_button(MAIN_BUTTON_REVIEWS); }

    // Whether File > Reviews is available: choosing it opens a dialog.
    static bool menu_opens_dialog(win_id task)
    {
        // Compares against the count beforehand, so dialogs already open do not disturb the
        // answer. With 1 open, success means 2. A true result leaves the new dialog open, and the
        // caller has to close it or allow for it.
        const int before = windows_of_type(W_MODELESS);
        tk_test_menu(task, CMD_REVIEWS);
        tk_test_process_events();
        return windows_of_type(W_MODELESS) == before + 1;
    }
};

TEST_F(ReviewsTest, ButtonOpensTheListOfTheFourTitles)
{
    press(MAIN_BUTTON_REVIEWS);
    ASSERT_NE(reviews_dialog_get(), NULL_WIN);
    EXPECT_EQ(tk_win_type(reviews_dialog_get()), W_MODELESS);
    EXPECT_EQ(title_of(reviews_dialog_get()), "Lists of Reviews");
    EXPECT_EQ(toglbutn_get_state(button()), DOWN);
    EXPECT_EQ(tk_test_timer_count(), 0) << "every toolbar button halts the show";

    ASSERT_EQ(tk_list_count(list()), 4);
    for (int p = 0; p < 4; ++p) {
        // Nothing is deselected between passes, so the selection grows with p: at p = 2 it holds
        // titles 0, 1 and 2, and its entry 2 is the title just added. That is why p serves as
        // index into both the list and the selection.
        tk_list_select(list(), p, true);
        tk_slist* sel = tk_list_get_selection(list());
        // Starts at -1, which is no list position, so a position left unwritten cannot pass for
        // title 0.
        tk_data pos = -1;
        EXPECT_EQ(std::string(tk_slist_get(sel, p, &pos)), string_resource(1100 + p)) << p;
        EXPECT_EQ(pos, p);
        tk_slist_destroy(sel);
    }
    EXPECT_FALSE(menu_opens_dialog(task)) << "File > Reviews waits for the button's dialog";
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReviewsTest, ButtonAgainClosesItAndGivesTheMenuBack)
{
    press(MAIN_BUTTON_REVIEWS);
    // Kept before the second press, since afterwards the remembered handle is NULL_WIN and could
    // not show that this window is gone.
    const win_id dlg = reviews_dialog_get();
    press(MAIN_BUTTON_REVIEWS);
    EXPECT_FALSE(tk_win_is_valid(dlg));
    EXPECT_EQ(reviews_dialog_get(), NULL_WIN);
    EXPECT_EQ(toglbutn_get_state(button()), UP);
    EXPECT_EQ(windows_of_type(W_DOC), 0) << "nothing opens";
    EXPECT_TRUE(menu_opens_dialog(task));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReviewsTest, OkOpensTheSelectedReviewsEachNextToTheOneBefore)
{
    struct open_case {
        std::vector<int> positions;
    };
    // One title, two with a gap, and all four. The gap matters for placing: with {0, 2} the window
    // of review 2 must sit one step on from review 0, the one opened before it, not two steps for
    // its place in the list.
    for (const open_case& c : {open_case{{1}}, open_case{{0, 2}}, open_case{{0, 1, 2, 3}}}) {
        SCOPED_TRACE(c.positions.size());
        press(MAIN_BUTTON_REVIEWS);
        const win_id dlg = reviews_dialog_get();
        // Without this the case {1} would open reviews 0 and 1, and the window count below would
        // be 2 instead of 1.
        tk_list_select(list(), 0, false); // it opens with the first selected
        for (int p : c.positions)
            tk_list_select(list(), p, true);
        slide_timer_start(); // a show that runs, for the opening to halt
        click(tk_ctl_find(dlg, REVIEWS_OK));

        EXPECT_FALSE(tk_win_is_valid(dlg));
        EXPECT_EQ(reviews_dialog_get(), NULL_WIN);
        EXPECT_EQ(toglbutn_get_state(button()), UP);
        EXPECT_EQ(tk_test_timer_count(), 0);
        EXPECT_EQ(windows_of_type(W_DOC), static_cast<int>(c.positions.size()));
        rect before{};
        for (std::size_t k = 0; k < c.positions.size(); ++k) {
            // k counts the windows opened and positions[k] is the place in the list: in the case
            // {0, 2}, k = 1 gives DOC_FIRST_REVIEW + 2 and title string 1102.
            const int doc = DOC_FIRST_REVIEW + c.positions[k];
            const win_id w = doc_window(doc);
            ASSERT_TRUE(tk_win_is_valid(w)) << doc;
            EXPECT_EQ(title_of(w), string_resource(1100 + c.positions[k]));
            EXPECT_EQ(entry(doc).closed, 0);
            EXPECT_EQ(entry(doc).command, -1) << "no toolbar button follows a review";
            // line_count is one less than the number of lines, as the text runs from first_string
            // to first_string + line_count with both ends included.
            EXPECT_EQ(tk_te_line_count(text_of(doc)), entry(doc).line_count + 1);
            EXPECT_EQ(line_of(text_of(doc), 0), string_resource(entry(doc).first_string));
            const rect r = in_task(w);
            if (k > 0) {
                EXPECT_TRUE(one_step_on(before, r)) << doc;
            }
            EXPECT_TRUE(inside_area(w)) << doc;
            before = r;
        }
        EXPECT_EQ(last_doc_get(), DOC_FIRST_REVIEW + c.positions.back());

        // The next round counts document windows from none and expects new ones, so this round's
        // must go first.
        for (int p : c.positions) {
            tk_test_close_box(doc_window(DOC_FIRST_REVIEW + p));
            tk_test_process_events();
        }
    }
    EXPECT_TRUE(menu_opens_dialog(task));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReviewsTest, OkWithNothingSelectedOnlyClosesTheDialog)
{
    tk_test_menu(task, CMD_REVIEWS); // leaves the show running
    tk_test_process_events();
    ASSERT_NE(reviews_dialog_get(), NULL_WIN);
    EXPECT_EQ(toglbutn_get_state(button()), DOWN);
    // Has to hold before OK is clicked, or the check at the end that the show goes on would prove
    // nothing.
    ASSERT_TRUE(timer_running());
    const win_id dlg = reviews_dialog_get();
    tk_list_select(list(), 0, false); // it opens with the first selected
    click(tk_ctl_find(dlg, REVIEWS_OK));
    EXPECT_FALSE(tk_win_is_valid(dlg));
    EXPECT_EQ(windows_of_type(W_DOC), 0);
    EXPECT_TRUE(timer_running()) << "nothing opened, so the show goes on";
    EXPECT_EQ(toglbutn_get_state(button()), UP);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReviewsTest, AnOpenReviewComesToTheFrontInsteadOfASecondWindow)
{
    choose({2});
    const win_id w = doc_window(DOC_FIRST_REVIEW + 2);
    ASSERT_NE(w, NULL_WIN);
    press(MAIN_BUTTON_INFO); // opens over the review, one step down and right
    // Makes the information window the last document, so that the later return to review 2 is a
    // visible change.
    ASSERT_EQ(last_doc_get(), DOC_INFO);

    // Near the review's bottom right corner its vertical bar lies under the
    // information window's text.
    const rect review = in_task(w);
    // The vertical coordinate comes first: a review with bottom 300 and right 400 gives the point
    // 292 down, 380 across. The casts are needed because the subtraction yields int, which braces
    // will not narrow.
    const pnt spot{static_cast<std::int16_t>(review.bottom - 8), static_cast<std::int16_t>(review.right - 20)};
    // The spot must be covered at first; otherwise finding the review there later would not show
    // that it came forward.
    ASSERT_FALSE(shows_window(w, spot));

    choose({2});
    EXPECT_EQ(doc_window(DOC_FIRST_REVIEW + 2), w);
    // The review and the information window; a second copy of the review would make 3.
    EXPECT_EQ(windows_of_type(W_DOC), 2);
    EXPECT_EQ(last_doc_get(), DOC_FIRST_REVIEW + 2) << "the next new window goes next to it";
    EXPECT_TRUE(shows_window(w, spot));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReviewsTest, DoubleClickOpensEverySelectedReview)
{
    press(MAIN_BUTTON_REVIEWS);
    const win_id dlg = reviews_dialog_get();
    tk_list_select(list(), 0, true);
    tk_list_select(list(), 3, true);
    // A double click on the first title that keeps the selection, as with
    // Ctrl held: the press, then the second click.
    tk_test_mouse(list(), E_MOUSE_DOWN, pnt{6, 20});
    tk_test_mouse(list(), E_MOUSE_DBL, pnt{6, 20});
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(dlg));
    EXPECT_NE(doc_window(DOC_FIRST_REVIEW + 0), NULL_WIN);
    EXPECT_NE(doc_window(DOC_FIRST_REVIEW + 3), NULL_WIN);
    EXPECT_EQ(windows_of_type(W_DOC), 2);
    EXPECT_EQ(last_doc_get(), DOC_FIRST_REVIEW + 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReviewsTest, CancelAndCloseBoxOpenNothingAndGiveTheMenuBack)
{
    enum class way { cancel, close_box };
    for (way how : {way::cancel, way::close_box}) {
        // Labels failures: 0 for Cancel, 1 for the close box.
        const int n = static_cast<int>(how);
        press(MAIN_BUTTON_REVIEWS);
        const win_id dlg = reviews_dialog_get();
        ASSERT_NE(dlg, NULL_WIN) << n;
        // Selects a further title, so there is something that could wrongly open.
        tk_list_select(list(), 1, true);
        if (how == way::cancel) {
            click(tk_ctl_find(dlg, REVIEWS_CANCEL));
        } else {
            tk_test_close_box(dlg);
            tk_test_process_events();
        }
        EXPECT_FALSE(tk_win_is_valid(dlg)) << n;
        EXPECT_EQ(reviews_dialog_get(), NULL_WIN) << n;
        EXPECT_EQ(toglbutn_get_state(button()), UP) << n;
        EXPECT_EQ(windows_of_type(W_DOC), 0) << n;

        EXPECT_TRUE(menu_opens_dialog(task)) << n;
        // The menu check left its dialog open, with the button down. Pressing the button in the
        // next round would then close that dialog instead of opening one.
        click(tk_ctl_find(reviews_dialog_get(), REVIEWS_CANCEL));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReviewsTest, MenuOpensASecondDialogAndEachClosesByItself)
{
    tk_test_menu(task, CMD_REVIEWS);
    const win_id first = reviews_dialog_get();
    tk_test_menu(task, CMD_REVIEWS);
    tk_test_process_events();
    const win_id second = reviews_dialog_get();
    ASSERT_NE(first, NULL_WIN);
    ASSERT_NE(second, first) << "the newest is the one remembered";
    EXPECT_EQ(windows_of_type(W_MODELESS), 2);
    EXPECT_EQ(toglbutn_get_state(button()), DOWN);

    // The first one to go forgets the dialog and brings the button up,
    // while the other stays and still works.
    click(tk_ctl_find(first, REVIEWS_CANCEL));
    EXPECT_EQ(reviews_dialog_get(), NULL_WIN);
    EXPECT_EQ(toglbutn_get_state(button()), UP);
    ASSERT_TRUE(tk_win_is_valid(second));
    // Goes through the saved handle, as list() would search from NULL_WIN now that the dialog is
    // forgotten.
    tk_list_select(tk_ctl_find(second, REVIEWS_LIST), 1, true);
    click(tk_ctl_find(second, REVIEWS_OK));
    EXPECT_FALSE(tk_win_is_valid(second));
    EXPECT_NE(doc_window(DOC_FIRST_REVIEW + 1), NULL_WIN);
    EXPECT_TRUE(messages.empty());
}

// The dialog's resource places its client area; opened by the button or by
// the menu, its whole frame still lies within the task window.
TEST_F(ReviewsTest, TheDialogOpensWhollyInsideTheTaskWindow)
{
    rect area{};
    tk_win_client_rect(task, &area);
    for (const bool by_menu : {false, true}) {
        if (by_menu)
            tk_test_menu(task, CMD_REVIEWS);
        else
            press(MAIN_BUTTON_REVIEWS);
        tk_test_process_events();
        const win_id dlg = reviews_dialog_get();
        ASSERT_NE(dlg, NULL_WIN) << by_menu;
        rect outer{};
        tk_win_outer_rect(dlg, &outer);
        EXPECT_GE(outer.left, area.left) << by_menu;
        EXPECT_GE(outer.top, area.top) << by_menu;
        EXPECT_LE(outer.right, area.right) << by_menu;
        EXPECT_LE(outer.bottom, area.bottom) << by_menu;
        // The button's dialog must be gone before the second round, because the menu opens none
        // while it is up.
        click(tk_ctl_find(dlg, REVIEWS_CANCEL));
    }
}

// File > Reviews opens dialogs side by side up to the bound, then brings
// the newest forward instead of piling up another; on a stand the bound is
// one. A fresh start closes them all.
TEST_F(ReviewsTest, MenuOpensDialogsUpToTheBoundThenBringsTheNewestForward)
{
    for (const int bound : {REVIEWS_DIALOGS_MAX, 1}) {
        SCOPED_TRACE(bound);
        reviews_set_bound(bound);
        for (int k = 0; k < bound; ++k)
            EXPECT_TRUE(menu_opens_dialog(task)) << k;
        const win_id newest = reviews_dialog_get();
        tk_win_raise(task);
        // At the bound the count stays put: with a bound of 1 it is 1 before and 1 after, not the
        // 2 that would mean a new dialog.
        EXPECT_FALSE(menu_opens_dialog(task));
        EXPECT_EQ(windows_of_type(W_MODELESS), bound);
        EXPECT_EQ(tk_win_front(W_MODELESS), newest);
        EXPECT_EQ(reviews_dialog_get(), newest);
        kiosk_restart();
        tk_test_process_events();
        EXPECT_EQ(windows_of_type(W_MODELESS), 0);
        EXPECT_EQ(toglbutn_get_state(button()), UP);
    }
    // The loop ends with a bound of 1, under which a second dialog from the menu is refused. The
    // checks above are EXPECTs, which do not leave the function, so this line is reached even when
    // one fails.
    reviews_set_bound(REVIEWS_DIALOGS_MAX);
}

} // namespace
