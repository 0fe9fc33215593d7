// What a screen reader is told of every control of the demonstration, and
// the tips its buttons show.
#include "open_docs_fixture.h"

#include <string>
#include <vector>

namespace {

using AccessibleTest = OpenDocsTest;

// The expectation for one control. The callers use the id to find the window; expect_told itself
// compares only the role and name.
struct told {
    std::int16_t id;
    const char* role;
    const char* name;
};

// The description only has to be non-empty, so its wording can change without breaking this check.
// These are EXPECTs, so one wrong control does not keep the rest from being checked.
void expect_told(win_id ctl, const told& want)
{
    const tk_accessible_info info = tk_test_accessible(ctl);
    EXPECT_EQ(info.role, want.role) << want.name;
    EXPECT_EQ(info.name, want.name);
    EXPECT_FALSE(info.description.empty()) << want.name;
}

TEST_F(AccessibleTest, EveryMainToolbarButtonIsANamedButtonWithItsTip)
{
    const std::vector<told> buttons = {
        {MAIN_BUTTON_PREVIOUS, "button", "Previous"}, {MAIN_BUTTON_EXIT, "button", "Exit"},
        {MAIN_BUTTON_NEXT, "button", "Next"},         {MAIN_BUTTON_INFO, "button", "Info"},
        {MAIN_BUTTON_QUESTIONS, "button", "Questions"}, {MAIN_BUTTON_REVIEWS, "button", "Reviews"},
    };
    for (const told& b : buttons) {
        expect_told(main_button(b.id), b);
        // Stricter than expect_told: the tip must equal the button's name exactly.
        EXPECT_EQ(tk_test_tooltip(main_button(b.id)), b.name) << "the description, as a tip";
    }
    EXPECT_EQ(tk_test_accessible(main_toolbar_get()).name, "Main toolbar");
    EXPECT_EQ(tk_test_tooltip(main_toolbar_get()), "") << "the band between the buttons shows no tip";
}

TEST_F(AccessibleTest, EveryDocumentControlIsNamedAndTheListsByWhatTheyChoose)
{
    // press handles the pending events before it returns, so the document window can be looked up
    // at once.
    press(MAIN_BUTTON_INFO);
    const win_id doc = doc_window(DOC_INFO);
    ASSERT_NE(doc, NULL_WIN);
    const std::vector<told> controls = {
        {DOC_BUTTON_CLOSE, "button", "Close"},
        {DOC_BUTTON_PRINT, "button", "Print"},
        {DOC_LIST_SIZE, "combo box", "Font size"},
        {DOC_LIST_FAMILY, "combo box", "Font family"},
    };
    // These four are found through the document's own toolbar, whereas the scroll bars below are
    // looked up in the document window itself.
    for (const told& c : controls)
        expect_told(doc_control(DOC_INFO, c.id), c);
    EXPECT_EQ(tk_test_tooltip(doc_control(DOC_INFO, DOC_BUTTON_PRINT)), "Print");
    expect_told(tk_ctl_find(doc, DOC_VBAR_ID), told{DOC_VBAR_ID, "scroll bar", "Scroll up and down"});
    tk_test_resize(doc, 200, 300); // too narrow for its lines: a bar to scroll them sideways
    tk_test_process_events();
    // The horizontal bar exists only while the widest line does not fit, so it must be looked up
    // after the resize.
    const win_id hbar = tk_ctl_find(doc, DOC_HBAR_ID);
    ASSERT_NE(hbar, NULL_WIN);
    expect_told(hbar, told{DOC_HBAR_ID, "scroll bar", "Scroll left and right"});
}

TEST_F(AccessibleTest, TheReviewsDialogNamesItsListAndButtons)
{
    press(MAIN_BUTTON_REVIEWS);
    const win_id dlg = reviews_dialog_get();
    ASSERT_NE(dlg, NULL_WIN);
    expect_told(tk_ctl_find(dlg, REVIEWS_LIST), told{REVIEWS_LIST, "list", "Reviews"});
    // For OK and Cancel only the name is checked, not the role or description.
    EXPECT_EQ(tk_test_accessible(tk_ctl_find(dlg, REVIEWS_OK)).name, "OK");
    EXPECT_EQ(tk_test_accessible(tk_ctl_find(dlg, REVIEWS_CANCEL)).name, "Cancel");
}

} // namespace
