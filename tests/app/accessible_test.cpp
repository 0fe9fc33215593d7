// What a screen reader is told of every control of the demonstration,
// walking the tree from the application object down as it does, and the
// tips its buttons show.
#include "open_docs_fixture.h"

#include "app/doc_text.h"
#include "app/probes.h"
#include "toolkit/tk_controls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using AccessibleTest = OpenDocsTest;

// An expected node, written as a row in the tests' tables and compared with the role and name of a
// node in the tree.
struct told {
    const char* role;
    const char* name;
};

// The nodes of the tree that show, as role and name, in the order a
// screen reader walks them.
std::vector<std::pair<std::string, std::string>> heard()
{
    // Hidden nodes are dropped here only; subtree and children_of keep them, so a test using those
    // must check shown itself.
    std::vector<std::pair<std::string, std::string>> out;
    for (const tk_accessible_info& n : tk_test_accessible_tree())
        if (n.shown)
            out.emplace_back(n.role, n.name);
    return out;
}

// The first node of the walk with that role and name, and the nodes under
// it (its subtree), or empty.
std::vector<tk_accessible_info> subtree(const std::string& role, const std::string& name)
{
    // Each call takes a new snapshot of the tree and returns copies, so a result does not follow
    // later clicks or resizes; call again after a change.
    const std::vector<tk_accessible_info> all = tk_test_accessible_tree();
    // Both strings must match exactly, and the first match in walk order wins, even if it is
    // hidden.
    const auto at = std::find_if(all.begin(), all.end(),
                                 [&](const tk_accessible_info& n) { return n.role == role && n.name == name; });
    if (at == all.end())
        return {};
    auto end = std::next(at);
    // The tree comes as a flat list with each parent ahead of its descendants, so a subtree is the
    // run of deeper nodes after its root. With depths 2, 3, 4, 3, 2 and the root first, the run
    // stops at the last 2 and four nodes are returned.
    while (end != all.end() && end->depth > at->depth)
        ++end;
    return {at, end};
}

// The direct children of the subtree's root, as role and name.
std::vector<std::pair<std::string, std::string>> children_of(const std::vector<tk_accessible_info>& tree)
{
    std::vector<std::pair<std::string, std::string>> out;
    // The first element sets the depth to measure from: with a root at depth 2, nodes at 3 are
    // listed, while the root and anything at 4 or below are passed over.
    for (const tk_accessible_info& n : tree)
        if (!tree.empty() && n.depth == tree.front().depth + 1)
            out.emplace_back(n.role, n.name);
    return out;
}

// Builds the caption expected for a slide, counted from 0, out of the string resources.
std::string caption_of(int slide)
{
    std::string lines;
    for (int i = 0; i < 2; ++i) {
        char line[256];
        // Each slide owns two consecutive strings: slide 9 reads the first number plus 18 and plus
        // 19.
        tk_string_load(CAPTION_FIRST_STRING + 2 * slide + i, line, sizeof line);
        if (line[0] == '\0')
            continue;
        // The break goes in only between two lines that have text, so a one-line caption carries
        // no stray newline.
        if (!lines.empty())
            lines += '\n';
        lines += line;
    }
    return lines;
}

TEST_F(AccessibleTest, TheFirstScreenIsReachedFromTheApplicationInReadingOrder)
{
    const std::vector<tk_accessible_info> client = subtree("layered pane", "");
    ASSERT_FALSE(client.empty()) << "the task window's client is in the tree";
    const auto kids = children_of(client);
    // The checks below index the first three children, so the test must stop here if there are
    // fewer; further children are allowed.
    ASSERT_GE(kids.size(), 3u);
    EXPECT_EQ(kids[0], (std::pair<std::string, std::string>{"tool bar", "Main toolbar"}));
    EXPECT_EQ(kids[1].first, "image");
    // The spoken number counts from 1, while caption_of and slide_index_get count from 0.
    EXPECT_EQ(kids[1].second, "Slide 1 of 14: the Tavimor 3.0 title, its tagline and its maker");
    EXPECT_EQ(kids[2], (std::pair<std::string, std::string>{"label", caption_of(0)}));

    const std::vector<told> buttons = {
        {"button", "Previous"}, {"button", "Exit"},     {"button", "Next"},
        {"check box", "Info"},  {"check box", "Questions"}, {"check box", "Reviews"},
    };
    const std::vector<tk_accessible_info> bar = subtree("tool bar", "Main toolbar");
    // The extra one is the tool bar itself, at the front of its subtree: six buttons make seven
    // nodes, and button i is at i + 1.
    ASSERT_EQ(bar.size(), buttons.size() + 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const tk_accessible_info& b = bar[i + 1];
        EXPECT_EQ(b.role, buttons[i].role) << buttons[i].name;
        EXPECT_EQ(b.name, buttons[i].name);
        EXPECT_EQ(b.description, "") << buttons[i].name << ": nothing beyond its name";
        EXPECT_EQ(b.actions.front(), "Press") << buttons[i].name;
        EXPECT_FALSE(b.checked) << buttons[i].name;
    }
    const tk_accessible_info picture = subtree("image", kids[1].second).front();
    EXPECT_EQ(picture.description, caption_of(0));
    EXPECT_EQ(subtree("label", caption_of(0)).front().value, caption_of(0)) << "its text reads as a label's";
}

TEST_F(AccessibleTest, PressOnNextStepsTheShowAndThePictureTellsTheNewSlide)
{
    // Next is worked through its accessible action, not a mouse click, and events are processed
    // before the slide is read.
    ASSERT_TRUE(tk_test_accessible_do(main_button(MAIN_BUTTON_NEXT), "Press"));
    tk_test_process_events();
    EXPECT_EQ(slide_index_get(), 1);
    EXPECT_FALSE(subtree("image", "Slide 2 of 14: the About box: maker, release and licence").empty());
    // The caption's label stays in the tree when it has no text, so it is looked up by its empty
    // name and then tested for being hidden.
    const std::vector<tk_accessible_info> caption = subtree("label", "");
    ASSERT_FALSE(caption.empty());
    EXPECT_FALSE(caption.front().shown) << "a slide without caption lines has no caption to hear";
    go_to(9);
    const std::vector<tk_accessible_info> picture = subtree("image", "Slide 10 of 14: the collectors at the remote sites");
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.front().description, caption_of(9)) << "a single caption line";
}

TEST_F(AccessibleTest, EveryMainToolbarButtonShowsItsTip)
{
    // Tip and accessible name are compared with each other; the wording itself is checked in the
    // first-screen test.
    for (const std::int16_t id : {MAIN_BUTTON_PREVIOUS, MAIN_BUTTON_EXIT, MAIN_BUTTON_NEXT, MAIN_BUTTON_INFO,
                                  MAIN_BUTTON_QUESTIONS, MAIN_BUTTON_REVIEWS})
        EXPECT_EQ(tk_test_tooltip(main_button(id)), tk_test_accessible(main_button(id)).name);
    EXPECT_EQ(tk_test_tooltip(main_toolbar_get()), "") << "the band between the buttons shows no tip";
}

TEST_F(AccessibleTest, ADocumentWindowIsReachedWithItsToolbarTextAndBar)
{
    press(MAIN_BUTTON_INFO);
    const win_id doc = doc_window(DOC_INFO);
    ASSERT_NE(doc, NULL_WIN);
    EXPECT_TRUE(tk_test_accessible(main_button(MAIN_BUTTON_INFO)).checked) << "Info is down while it is open";
    // The window's title ends in a space and its text's name does not; the lookup is exact, so the
    // two must stay different.
    const std::vector<tk_accessible_info> window = subtree("window", "Information about Tavimor ");
    ASSERT_FALSE(window.empty()) << "the document window is under the task window's client";
    // Leaving out the window node puts its first child at the front, so children_of lists what
    // lies one level inside that child.
    const auto inside = children_of(std::vector<tk_accessible_info>(window.begin() + 1, window.end()));
    const std::vector<std::pair<std::string, std::string>> want = {
        {"tool bar", "Document toolbar"}, {"text", "Information about Tavimor"}, {"scroll bar", "Scroll up and down"}};
    EXPECT_EQ(inside, want) << "top to bottom, left to right";

    const std::vector<told> controls = {
        {"button", "Close"}, {"button", "Print"}, {"combo box", "Font size"}, {"combo box", "Font family"}};
    const std::vector<tk_accessible_info> bar = subtree("tool bar", "Document toolbar");
    for (const told& c : controls) {
        // Controls are found by name alone, so their order in the bar does not matter here and a
        // wrong role is reported as such.
        const auto at = std::find_if(bar.begin(), bar.end(), [&](const tk_accessible_info& n) { return n.name == c.name; });
        ASSERT_NE(at, bar.end()) << c.name;
        EXPECT_EQ(at->role, c.role) << c.name;
    }
    EXPECT_EQ(tk_test_accessible(doc_control(DOC_INFO, DOC_LIST_SIZE)).value, "10") << "its item is its value";
    EXPECT_EQ(tk_test_accessible(doc_control(DOC_INFO, DOC_LIST_FAMILY)).value, "Helvetica");

    const tk_accessible_info text = subtree("text", "Information about Tavimor").front();
    char first[128];
    tk_te_get_line(doc_text(doc), 0, first, sizeof first);
    EXPECT_EQ(text.value.substr(0, std::string(first).size()), first) << "the text reads through the Text interface";
    EXPECT_TRUE(text.focused) << "the newly opened document has the focus in its text";

    tk_test_resize(doc, 200, 300); // too narrow for its lines: a bar to scroll them sideways
    tk_test_process_events();
    // The horizontal bar exists only while the widest line does not fit, so it is looked up after
    // the resize has been processed.
    const win_id hbar = tk_ctl_find(doc, DOC_HBAR_ID);
    ASSERT_NE(hbar, NULL_WIN);
    EXPECT_EQ(tk_test_accessible(hbar).name, "Scroll left and right");
}

TEST_F(AccessibleTest, TheReviewsDialogNamesItsListAndButtons)
{
    press(MAIN_BUTTON_REVIEWS);
    ASSERT_NE(reviews_dialog_get(), NULL_WIN);
    const std::vector<tk_accessible_info> dialog = subtree("window", "Lists of Reviews");
    ASSERT_FALSE(dialog.empty()) << "the dialog is under the task window's client";
    // As with the document window, the dialog's own node is left out so that the controls inside
    // its first child are listed.
    const auto inside = children_of(std::vector<tk_accessible_info>(dialog.begin() + 1, dialog.end()));
    const std::vector<std::pair<std::string, std::string>> want = {
        {"list", "Reviews"}, {"button", "OK"}, {"button", "Cancel"}};
    EXPECT_EQ(inside, want);
}

TEST_F(AccessibleTest, MenuItemsAreNamedWithoutTheirKeysWhichAreTheirShortcuts)
{
    // Records that the About item was met; without it the loop would pass on a menu that lacks the
    // item.
    bool about = false;
    for (const tk_menu_item& item : tk_test_menu_open(task, CMD_ABOUT)) {
        // A tab in the text would mean the shortcut was still joined to the item's name.
        EXPECT_EQ(item.text.find('\t'), std::string::npos) << item.text;
        if (item.text == "About...") {
            about = true;
            EXPECT_EQ(item.keys, "F1");
        }
    }
    EXPECT_TRUE(about);
}

TEST_F(AccessibleTest, ABannerIsANotificationOverTheTaskWindow)
{
    tk_banner("Printed \"%s\" to %s", "Information", "somewhere.pdf");
    const std::vector<tk_accessible_info> banner = subtree("notification", "Printed \"Information\" to somewhere.pdf");
    // One node means the banner has nothing beneath it; its whole message is both name and value.
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_TRUE(banner.front().shown);
    EXPECT_EQ(banner.front().value, banner.front().name);
}

TEST_F(AccessibleTest, AScreenReaderHearsEveryShownNodeNamedOrAsAPlace)
{
    // An open document adds its own toolbar, lists and text to the walk, so they are checked along
    // with the main window's controls.
    press(MAIN_BUTTON_INFO);
    // Nothing it can reach is a button, list or text without a name.
    for (const auto& [role, name] : heard()) {
        // Roles outside this list may go unnamed, as the task window's layered pane does.
        if (role == "button" || role == "check box" || role == "combo box" || role == "text" || role == "image" ||
            role == "tool bar" || role == "list") {
            EXPECT_FALSE(name.empty()) << role;
        }
    }
}

} // namespace
