// The demonstration driven from the keyboard alone, key by key as a visitor
// presses them: the focus walks the controls, Space and Return press
// buttons, the slide keys step the show, the reviews dialog answers Return
// and Escape.
#include "open_docs_fixture.h"

#include "app/doc_text.h"
#include "app/probes.h"
#include "toolkit/tk_draw.h"

#include <string>
#include <vector>

namespace {

// Sends named keys through the toolkit's test input and checks where the focus lands, which
// windows are open, which slide shows and whether the show's timer runs. Most steps go through
// type(), which also handles the pending events, so an expectation on the next line sees the
// finished result. Tests first bring the focus to a control with tab_to(), because the same key
// means different things in the task window, a document and the reviews dialog. Modal dialogs are
// answered by a hook that notes their titles in a static list, which SetUp empties for each test.
class KeyboardTest : public OpenDocsTest {
protected:
    void SetUp() override
    {
        OpenDocsTest::SetUp();
        modal_titles.clear();
        // The lambda captures nothing, so it can reach the titles only because the list is static.
        tk_test_set_modal_hook([](const char* title) {
            modal_titles.emplace_back(title);
            return true;
        });
    }

    // Shared by the tests of one process, so titles would carry over from one test to the next
    // without the clear in SetUp.
    static inline std::vector<std::string> modal_titles;

    static void type(const char* keys)
    {
        tk_test_type(keys);
        tk_test_process_events();
    }

    // Presses Tab until the focus is on `win`; false when it never comes.
    static bool tab_to(win_id win)
    {
        // The focus is checked before each Tab, so no key is sent when it is already on the
        // control. The bound of 40 ends the walk when the control is never reached, for example
        // because its window is closed.
        for (int i = 0; i < 40 && tk_win_focus() != win; ++i)
            type("Tab");
        return tk_win_focus() == win;
    }

    // Reads the selected rows as positions counted from 0, in the order the toolkit gives them. An
    // empty selection gives an empty vector.
    static std::vector<int> selected(win_id list)
    {
        std::vector<int> positions;
        tk_slist* sel = tk_list_get_selection(list);
        tk_data pos = 0;
        for (int i = 0; tk_slist_get(sel, i, &pos) != nullptr; ++i)
            positions.push_back(static_cast<int>(pos));
        // The selection list belongs to the caller. The positions are copied out by now, so it can
        // go.
        tk_slist_destroy(sel);
        return positions;
    }

    // The task window, document window or dialog the focus is in.
    static win_id window_of_focus()
    {
        // The focus may be on a control or on the window itself, so the walk starts there and
        // climbs the parents. With no focus, or no such window above it, the result is NULL_WIN.
        win_id w = tk_win_focus();
        while (w != NULL_WIN && tk_win_type(w) != W_TASK && tk_win_type(w) != W_DOC && tk_win_type(w) != W_MODELESS)
            w = tk_win_parent(w);
        return w;
    }

    // Looked up anew at each call, since each opening of the dialog has its own list and an id
    // kept from before would be stale.
    static win_id reviews_list() { return tk_ctl_find(reviews_dialog_get(), REVIEWS_LIST); }
};

TEST_F(KeyboardTest, TabWalksTheMainToolbarLeftToRightAndShiftTabBack)
{
    const std::vector<std::int16_t> order = {MAIN_BUTTON_PREVIOUS, MAIN_BUTTON_EXIT, MAIN_BUTTON_NEXT,
                                             MAIN_BUTTON_INFO, MAIN_BUTTON_QUESTIONS, MAIN_BUTTON_REVIEWS};
    // Space and Return step the show on from the start.
    constexpr std::size_t next_at = 2;
    EXPECT_EQ(tk_win_focus(), main_button(MAIN_BUTTON_NEXT)) << "the show opens with Next focused";
    // Two whole rounds forward: i runs from 3 to 14, and the remainder by 6 picks the button. Tab
    // 3 lands on Info, Tab 6 wraps to Previous, and Tab 14 is back on Next (14 % 6 = 2).
    for (std::size_t i = next_at + 1; i <= next_at + order.size() * 2; ++i) {
        type("Tab");
        EXPECT_EQ(tk_win_focus(), main_button(order[i % order.size()])) << "Tab " << i;
    }
    // The same walk backwards. The condition lowers i before the body runs, so the first Shift+Tab
    // expects 13 % 6 = 1, Exit, and the last expects 2, Next again.
    for (std::size_t i = next_at + order.size() * 2; i-- > next_at;) {
        type("Shift+Tab");
        EXPECT_EQ(tk_win_focus(), main_button(order[i % order.size()])) << "Shift+Tab back to " << i;
    }
    EXPECT_EQ(slide_index_get(), 0) << "moving the focus presses nothing";
    EXPECT_TRUE(messages.empty());
}

TEST_F(KeyboardTest, SpaceAndReturnPressTheFocusedButtonAsAClickDoes)
{
    for (const char* key : {"Space", "Return"}) {
        ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_INFO))) << key;
        type(key);
        ASSERT_NE(doc_window(DOC_INFO), NULL_WIN) << key << " opens the information";
        EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), DOWN) << key;
        EXPECT_FALSE(timer_running()) << key << ": every button halts the show";
        // Opening the document moved the focus into it, so it must come back to the button before
        // the key can press it again. The second press closes the document, which leaves the next
        // key the same starting state.
        ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_INFO))) << key;
        type(key);
        EXPECT_EQ(doc_window(DOC_INFO), NULL_WIN) << key << " again closes it";
        EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), UP) << key;
        EXPECT_TRUE(timer_running()) << key << ": the last document closed, the show goes on";
    }
    EXPECT_TRUE(messages.empty());
}

// The slide keys keep the timer rules of the buttons: stepping onto the
// last slide stops the show there, any other slide starts it again.
TEST_F(KeyboardTest, SlideKeysStepTheShowWithTheButtonsTimerRules)
{
    struct step {
        std::int16_t from;
        const char* key;
        std::int16_t to;
        bool show_runs;
    };
    // Slides run from 0 to 13 and wrap both ways: Right from 13 gives 0, Left from 0 gives 13. The
    // show stands still in just the two rows that arrive at 13.
    const std::vector<step> steps = {
        {0, "Right", 1, true},   {0, "PgDown", 1, true},  {1, "Left", 0, true}, {1, "PgUp", 0, true},
        {12, "Right", 13, false}, {13, "Right", 0, true}, {0, "Left", 13, false}, {13, "Left", 12, true},
    };
    // The slide keys act while the focus is in the task window, so it is put there before the
    // steps.
    tab_to(main_button(MAIN_BUTTON_NEXT));
    for (const step& s : steps) {
        // Each row sets its own starting slide, so it does not depend on where the row before
        // ended.
        go_to(s.from);
        type(s.key);
        EXPECT_EQ(slide_index_get(), s.to) << s.key << " from " << s.from;
        // Captions advance by two for each slide: slide 13 goes with caption 26.
        EXPECT_EQ(caption_index_get(), 2 * s.to) << s.key << " from " << s.from;
        EXPECT_EQ(timer_running(), s.show_runs) << s.key << " from " << s.from;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(KeyboardTest, SlideKeysWorkOnlyWhileTheFocusIsInTheTaskWindow)
{
    press(MAIN_BUTTON_INFO);
    ASSERT_TRUE(tab_to(doc_control(DOC_INFO, DOC_BUTTON_CLOSE)));
    go_to(3);
    for (const char* key : {"Right", "PgDown", "Left", "PgUp"})
        type(key);
    EXPECT_EQ(slide_index_get(), 3) << "a document keeps its own keys";
    ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_PREVIOUS)));
    // With the focus back on the main toolbar the key steps the show from 3 to 4.
    type("Right");
    EXPECT_EQ(slide_index_get(), 4);
}

TEST_F(KeyboardTest, ADocumentWindowIsWalkedToolbarFirstThenItsText)
{
    press(MAIN_BUTTON_INFO);
    const win_id doc = doc_window(DOC_INFO);
    ASSERT_NE(doc, NULL_WIN);
    const win_id close = doc_control(DOC_INFO, DOC_BUTTON_CLOSE);
    // A new document starts with the focus in its text, so the walk is first brought to the
    // toolbar's first control.
    ASSERT_TRUE(tab_to(close));
    const std::vector<win_id> after = {doc_control(DOC_INFO, DOC_BUTTON_PRINT), doc_control(DOC_INFO, DOC_LIST_SIZE),
                                       doc_control(DOC_INFO, DOC_LIST_FAMILY)};
    for (win_id next : after) {
        type("Tab");
        EXPECT_EQ(tk_win_focus(), next);
    }
    type("Tab");
    EXPECT_EQ(tk_win_focus(), doc) << "the text itself, to scroll it from the keyboard";
    type("Tab");
    EXPECT_EQ(tk_win_focus(), main_button(MAIN_BUTTON_PREVIOUS)) << "after the last window, the first again";
    type("Shift+Tab");
    EXPECT_EQ(tk_win_focus(), doc);
    EXPECT_EQ(tk_win_front(W_DOC), doc);
}

TEST_F(KeyboardTest, SpaceOnADocumentsCloseButtonClosesIt)
{
    ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_INFO)));
    type("Space");
    ASSERT_TRUE(tab_to(doc_control(DOC_INFO, DOC_BUTTON_CLOSE)));
    type("Space");
    EXPECT_EQ(doc_window(DOC_INFO), NULL_WIN);
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), UP);
    EXPECT_EQ(tk_win_focus(), main_button(MAIN_BUTTON_INFO)) << "the focus goes back to the button that opened it";
}

TEST_F(KeyboardTest, ClosingAWindowGivesTheFocusBackToWhatOpenedIt)
{
    ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_QUESTIONS)));
    type("Space");
    ASSERT_NE(doc_window(DOC_QUESTIONS), NULL_WIN);
    // Compares the window around the focus, so the check holds whether the text or a control in
    // the document has it.
    EXPECT_EQ(window_of_focus(), doc_window(DOC_QUESTIONS)) << "the new document takes the keys";
    type("Ctrl+W");
    EXPECT_EQ(tk_win_focus(), main_button(MAIN_BUTTON_QUESTIONS));

    ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_REVIEWS)));
    type("Space");
    ASSERT_EQ(tk_win_focus(), reviews_list());
    type("Escape");
    EXPECT_EQ(tk_win_focus(), main_button(MAIN_BUTTON_REVIEWS));
}

TEST_F(KeyboardTest, CtrlWClosesTheDocumentWindowInFront)
{
    press(MAIN_BUTTON_INFO);
    press(MAIN_BUTTON_QUESTIONS);
    // The document opened last is in front, so the first Ctrl+W must take Questions and leave Info
    // open.
    ASSERT_EQ(tk_win_front(W_DOC), doc_window(DOC_QUESTIONS));
    type("Ctrl+W");
    EXPECT_EQ(doc_window(DOC_QUESTIONS), NULL_WIN);
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_QUESTIONS)), UP);
    EXPECT_NE(doc_window(DOC_INFO), NULL_WIN);
    type("Ctrl+W");
    EXPECT_EQ(doc_window(DOC_INFO), NULL_WIN);
    // The show goes on once the last document is closed, as it does when the button closes it.
    EXPECT_TRUE(timer_running());
    type("Ctrl+W");
    EXPECT_TRUE(tk_win_is_valid(task)) << "with no document, nothing happens";
    EXPECT_TRUE(messages.empty());
}

TEST_F(KeyboardTest, F1ShowsTheAboutBoxAndCtrlQEndsLikeFileExit)
{
    type("F1");
    // Comparing the whole list also proves that just one modal dialog came up.
    EXPECT_EQ(modal_titles, std::vector<std::string>{"About ..."});
    EXPECT_TRUE(tk_win_is_valid(task));
    // A document is opened and closed first, so that Ctrl+Q is tried after the focus has been away
    // and come back.
    ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_INFO)));
    type("Space");
    type("Ctrl+W");
    ASSERT_EQ(doc_window(DOC_INFO), NULL_WIN);
    type("Ctrl+Q");
    EXPECT_FALSE(tk_win_is_valid(task));
}

TEST_F(KeyboardTest, ReviewsOpenWithTheListFocusedReturnOpensTheSelection)
{
    ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_REVIEWS)));
    type("Space");
    const win_id dlg = reviews_dialog_get();
    ASSERT_NE(dlg, NULL_WIN);
    EXPECT_EQ(tk_win_focus(), reviews_list());
    EXPECT_EQ(selected(reviews_list()), std::vector<int>{0});
    // Down alone moves the selection, so row 0 is dropped and row 1 becomes the fixed end for the
    // Shift keys that follow.
    type("Down");
    EXPECT_EQ(selected(reviews_list()), std::vector<int>{1});
    type("Shift+Down");
    EXPECT_EQ(selected(reviews_list()), (std::vector<int>{1, 2}));
    // The first Shift+Up shrinks rows 1 and 2 to row 1, and the second extends past it to row 0.
    // That gives {0, 1}.
    type("Shift+Up");
    type("Shift+Up");
    EXPECT_EQ(selected(reviews_list()), (std::vector<int>{0, 1}));
    type("Return");
    EXPECT_FALSE(tk_win_is_valid(dlg));
    // A row's position is the offset of its review from DOC_FIRST_REVIEW, so rows 0 and 1 open the
    // first two.
    EXPECT_NE(doc_window(DOC_FIRST_REVIEW + 0), NULL_WIN);
    EXPECT_NE(doc_window(DOC_FIRST_REVIEW + 1), NULL_WIN);
    EXPECT_EQ(windows_of_type(W_DOC), 2);
    // This button stands for the dialog, not for the reviews, so it is up while two reviews are
    // open. The open reviews still hold the timer.
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_REVIEWS)), UP);
    EXPECT_FALSE(timer_running());
    EXPECT_TRUE(messages.empty());
}

TEST_F(KeyboardTest, ReviewsDialogIsWalkedListOkCancelAndReturnPressesTheFocusedButton)
{
    press(MAIN_BUTTON_REVIEWS);
    const win_id dlg = reviews_dialog_get();
    ASSERT_EQ(tk_win_focus(), reviews_list());
    type("Tab");
    EXPECT_EQ(tk_win_focus(), tk_ctl_find(dlg, REVIEWS_OK));
    type("Tab");
    EXPECT_EQ(tk_win_focus(), tk_ctl_find(dlg, REVIEWS_CANCEL));
    // In the list Return would open the selected review. Here it goes to Cancel, so no document
    // may appear although a row is selected.
    type("Return");
    EXPECT_FALSE(tk_win_is_valid(dlg)) << "Return on Cancel is Cancel";
    EXPECT_EQ(windows_of_type(W_DOC), 0);
}

TEST_F(KeyboardTest, EscapeCancelsTheReviewsDialog)
{
    tk_test_menu(task, CMD_REVIEWS);
    tk_test_process_events();
    const win_id dlg = reviews_dialog_get();
    ASSERT_EQ(tk_win_focus(), reviews_list());
    // Moves the selection first, so Escape has a visitor's choice to discard.
    type("Down");
    type("Escape");
    EXPECT_FALSE(tk_win_is_valid(dlg));
    EXPECT_EQ(reviews_dialog_get(), NULL_WIN);
    EXPECT_EQ(windows_of_type(W_DOC), 0) << "Escape opens nothing";
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_REVIEWS)), UP);
    EXPECT_TRUE(timer_running());
    EXPECT_TRUE(messages.empty());
}

// The reader goes on where the work is: in the text of the document just
// opened, and back in it after choosing a font.
TEST_F(KeyboardTest, ReturnOpensInfoWithItsTextFocusedAndPgDnScrollsIt)
{
    ASSERT_TRUE(tab_to(main_button(MAIN_BUTTON_INFO)));
    type("Return");
    const win_id doc = doc_window(DOC_INFO);
    ASSERT_NE(doc, NULL_WIN);
    const te_id te = doc_text(doc);
    EXPECT_EQ(tk_win_focus(), doc) << "the text has the focus, not the button that opened it";
    type("PgDown");
    EXPECT_GT(tk_te_v_origin(te), 0) << "PgDn scrolls the text";
    type("PgDown");
    type("PgDown");
    // The origin is the number of the top line shown. At the end of the text it is the line count
    // less the lines that fit: with 50 lines and 20 shown, it would be 30.
    EXPECT_EQ(tk_te_v_origin(te), tk_te_line_count(te) - tk_te_lines_shown(te)) << "three take it to its end";
    EXPECT_EQ(slide_index_get(), 0) << "the slide keys stay in the task window";
}

TEST_F(KeyboardTest, ChoosingASizeGivesTheFocusBackToTheTextAndEndScrollsIt)
{
    press(MAIN_BUTTON_INFO);
    const win_id doc = doc_window(DOC_INFO);
    const te_id te = doc_text(doc);
    const win_id sizes = doc_control(DOC_INFO, DOC_LIST_SIZE);
    ASSERT_TRUE(tab_to(sizes));
    // Opened with Alt+Down, as a keyboard user opens a list; 14 is two down.
    type("Alt+Down");
    type("Down");
    type("Down");
    type("Return");
    EXPECT_EQ(doc_font_get(DOC_INFO).size, 14);
    EXPECT_EQ(tk_win_focus(), doc) << "the text has the focus again";
    // Had the size list kept the focus, End would go to the list instead of scrolling the text.
    type("End");
    EXPECT_EQ(doc_font_get(DOC_INFO).size, 14) << "End scrolls; it chooses no other size";
    EXPECT_EQ(tk_te_v_origin(te), tk_te_line_count(te) - tk_te_lines_shown(te)) << "at the end of the text";
    // Rules out a text that fits its window whole, where the end would be at origin 0 and the
    // check above would pass without any scrolling.
    EXPECT_GT(tk_te_v_origin(te), 0);
}

TEST_F(KeyboardTest, TwoQuickClicksOnNextStepTwice)
{
    const win_id next = main_button(MAIN_BUTTON_NEXT);
    const pnt mid{15, 15};
    // What the platform reports for a double-click: press, release, the
    // second press as a double-click, release.
    tk_test_mouse(next, E_MOUSE_DOWN, mid);
    tk_test_mouse(next, E_MOUSE_UP, mid);
    // The second press arrives as a double-click event and not as a plain press. A button that
    // ignored it would stop at slide 1.
    tk_test_mouse(next, E_MOUSE_DBL, mid);
    tk_test_mouse(next, E_MOUSE_UP, mid);
    tk_test_process_events();
    // Two steps from slide 0 give slide 2 and so caption 4. Slide 2 is not the last, so the timer
    // runs on.
    EXPECT_EQ(slide_index_get(), 2);
    EXPECT_EQ(caption_index_get(), 4);
    EXPECT_TRUE(timer_running());
    EXPECT_EQ(toglbutn_get_state(next), UP);
    EXPECT_TRUE(messages.empty());
}

} // namespace
