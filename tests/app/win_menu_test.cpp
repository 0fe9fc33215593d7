// The Window menu's list of open windows, the keys that step through them
// and Close all, chosen as the visitor chooses them.
#include "open_docs_fixture.h"

#include "app/main_buttons.h"
#include "app/probes.h"
#include "controls/toglbutn.h"

#include <string>
#include <vector>

namespace {

class WinMenuTest : public OpenDocsTest {
protected:
    // The Window menu as it shows when opened: its items' texts, the
    // checked one marked with "*".
    std::vector<std::string> window_menu() const
    {
        std::vector<std::string> out;
        for (const tk_menu_item& item : tk_test_menu_open(task, CMD_CLOSE_ALL))
            out.push_back((item.checked ? "*" : "") + item.text);
        return out;
    }

    static win_id front() { return tk_win_front(0); }
};

TEST_F(WinMenuTest, ListsTheOpenWindowsInOpeningOrderWithTheFrontOneChecked)
{
    EXPECT_EQ(window_menu(), (std::vector<std::string>{"Tile", "Cascade", "Close all"})) << "nothing open: no list";
    open_docs(3);
    press(MAIN_BUTTON_REVIEWS);
    tk_test_process_events();
    EXPECT_EQ(window_menu(), (std::vector<std::string>{"Tile", "Cascade", "Close all", "-",
                                                       "&1 Information about Tavimor", "&2 Questions about Tavimor",
                                                       "&3 " + title_of(doc_window(DOC_FIRST_REVIEW)),
                                                       "*&4 Lists of Reviews"}));

    // Choosing one brings it to the front and checks it next time.
    tk_test_menu(task, CMD_WINDOW_FIRST + 1);
    tk_test_process_events();
    EXPECT_EQ(front(), doc_window(DOC_QUESTIONS));
    EXPECT_EQ(window_menu()[5], "*&2 Questions about Tavimor");

    // Closing one takes it off the list; the others keep their order.
    tk_test_close_box(doc_window(DOC_QUESTIONS));
    tk_test_process_events();
    const std::vector<std::string> after = window_menu();
    ASSERT_EQ(after.size(), 7u);
    EXPECT_EQ(after[4].substr(after[4].find(' ')), " Information about Tavimor");
    EXPECT_EQ(after[5], "&2 " + title_of(doc_window(DOC_FIRST_REVIEW)));
    EXPECT_TRUE(messages.empty());
}

// A minimised window chosen from the list comes back at its size, in front.
TEST_F(WinMenuTest, ChoosingAMinimisedWindowShowsItAgain)
{
    open_docs(2);
    const win_id info = doc_window(DOC_INFO);
    rect before{};
    tk_win_outer_rect(info, &before);
    tk_test_minimise(info);
    tk_test_process_events();
    ASSERT_TRUE(tk_test_minimised(info));
    window_menu();
    tk_test_menu(task, CMD_WINDOW_FIRST);
    tk_test_process_events();
    EXPECT_FALSE(tk_test_minimised(info));
    EXPECT_EQ(front(), info);
    rect now{};
    tk_win_outer_rect(info, &now);
    EXPECT_EQ(now.right - now.left, before.right - before.left);
    EXPECT_EQ(now.bottom - now.top, before.bottom - before.top);
    EXPECT_EQ(last_doc_get(), DOC_INFO) << "new windows go next to the one brought forward";
}

// Ctrl+Tab and Ctrl+F6 step forward through the list, round from the last
// to the first; with Shift they step back.
TEST_F(WinMenuTest, CtrlTabStepsThroughTheWindowsInOpeningOrder)
{
    open_docs(3);
    const std::vector<win_id> order = {doc_window(DOC_INFO), doc_window(DOC_QUESTIONS), doc_window(DOC_FIRST_REVIEW)};
    ASSERT_EQ(front(), order[2]);
    struct step {
        const char* keys;
        int want;
    };
    for (const step s : {step{"Ctrl+Tab", 0}, step{"Ctrl+Tab", 1}, step{"Ctrl+F6", 2}, step{"Ctrl+F6", 0},
                         step{"Ctrl+Shift+Tab", 2}, step{"Ctrl+Shift+Tab", 1}, step{"Ctrl+Shift+F6", 0}}) {
        tk_test_type(s.keys);
        tk_test_process_events();
        EXPECT_EQ(front(), order[static_cast<std::size_t>(s.want)]) << s.keys << " to " << s.want;
        EXPECT_EQ(tk_test_menu_open(task, CMD_CLOSE_ALL)[static_cast<std::size_t>(4 + s.want)].checked, true);
    }
    EXPECT_TRUE(messages.empty());
}

// Close all closes every document as their Close buttons do: the buttons
// come up, the reviews dialog stays, the show goes on.
TEST_F(WinMenuTest, CloseAllClosesEveryDocument)
{
    open_docs(4);
    press(MAIN_BUTTON_REVIEWS);
    tk_test_menu(task, CMD_CLOSE_ALL);
    tk_test_process_events();
    EXPECT_EQ(doc_window_count(NULL_WIN), 0);
    for (int doc = 0; doc < DOC_COUNT; ++doc)
        EXPECT_EQ(entry(doc).window, NULL_WIN) << doc;
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), UP);
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_QUESTIONS)), UP);
    EXPECT_NE(reviews_dialog_get(), NULL_WIN);
    EXPECT_EQ(window_menu().back(), "*&1 Lists of Reviews");
    EXPECT_TRUE(timer_running());

    // Info opens again with one press.
    press(MAIN_BUTTON_INFO);
    EXPECT_NE(doc_window(DOC_INFO), NULL_WIN);
    EXPECT_TRUE(messages.empty());
}

} // namespace
