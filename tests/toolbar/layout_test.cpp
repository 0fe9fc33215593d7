// Where the toolbar's window goes and where its controls sit along it.
#include "toolbar_fixture.h"

#include "app/toolbar_def.h"
#include "controls/toglbutn.h"

namespace {

// The demonstration's own two lists.
const std::vector<std::string> main_toolbar_list(main_toolbar_def.begin(), main_toolbar_def.end());
// Copied into strings because make takes a vector of them.
const std::vector<std::string> doc_toolbar_list(doc_toolbar_def.begin(), doc_toolbar_def.end());

// The edges are passed as left, top, right, bottom, whereas a braced rect starts with top.
// Swapping the two orders still compiles, so take care when moving numbers between them.
void expect_rect(const rect& r, int left, int top, int right, int bottom, const std::string& what)
{
    EXPECT_EQ(r.left, left) << what;
    EXPECT_EQ(r.top, top) << what;
    EXPECT_EQ(r.right, right) << what;
    EXPECT_EQ(r.bottom, bottom) << what;
}

// The bar is asked for on parent, but the list's TASK_WIN overrides that. Each button is 31
// square, with 3 free above and below, which gives the height of 37.
TEST_F(ToolbarTest, TheMainToolbarIsAPlainStripOnTheTaskWindowWithSixButtons)
{
    const win_id bar = make(main_toolbar_list, parent, 400);
    ASSERT_NE(bar, NULL_WIN);
    // The streamed part is evaluated only when the check fails, and then there is at least one
    // message to index.
    EXPECT_TRUE(messages.empty()) << message_texts()[0];
    EXPECT_EQ(tk_win_parent(bar), task) << "TASK_WIN makes the task window the parent";
    EXPECT_EQ(tk_win_type(bar), W_PLAIN);
    EXPECT_EQ(task_toolbar, bar);
    expect_rect(outer(bar), 0, 0, TOOLBAR_FAR_EDGE, 37, "bar");

    const std::int16_t ids[] = {101, 102, 103, 104, 105, 106};
    // Each step is 43: a button of 31 and a gap of 12, starting at 16.
    const int xs[] = {16, 59, 102, 145, 188, 231};
    for (int i = 0; i < 6; ++i) {
        const win_id button = toolbar_get_ctl_window(bar, ids[i]);
        ASSERT_NE(button, NULL_WIN) << ids[i];
        expect_rect(outer(button), xs[i], 3, xs[i] + 31, 34, std::to_string(ids[i]));
        EXPECT_EQ(model(bar)->ctl_types[static_cast<std::size_t>(i)],
                  i < 3 ? TOOLBAR_PICBUTN : TOOLBAR_TOGLBUTN);
        EXPECT_EQ(toglbutn_is_toggle(button), i < 3 ? 0 : 1) << ids[i];
    }
    // The last button ends at 231 + 31 = 262, with no gap added after it.
    EXPECT_EQ(model(bar)->next_pos, 262);
    EXPECT_EQ(model(bar)->task_win, 1);
    EXPECT_EQ(model(bar)->height, 37);
    EXPECT_EQ(model(bar)->autosized, 1);

    // One toolbar a run on the task window, refused without a word.
    EXPECT_EQ(make(main_toolbar_list, task, 400), NULL_WIN);
    EXPECT_TRUE(messages.empty());
    // Destroying the bar and letting the events run does not lift the limit; a second bar on the
    // task window is still refused.
    tk_win_destroy(bar);
    tk_test_process_events();
    EXPECT_EQ(make(main_toolbar_list, task, 400), NULL_WIN) << "the first one is remembered";
    EXPECT_NE(make(doc_toolbar_list), NULL_WIN) << "other parents are not limited";
}

// A list without TASK_WIN leaves the bar on the parent it was given, as a window without a border,
// and does not touch task_toolbar.
TEST_F(ToolbarTest, TheDocumentToolbarHoldsTwoButtonsAndTwoBoldLists)
{
    const win_id bar = make(doc_toolbar_list);
    ASSERT_NE(bar, NULL_WIN);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(tk_win_parent(bar), parent);
    EXPECT_EQ(tk_win_type(bar), W_NO_BORDER);
    EXPECT_EQ(task_toolbar, NULL_WIN);
    expect_rect(outer(bar), 0, 0, TOOLBAR_FAR_EDGE, 28, "bar");
    expect_rect(outer(toolbar_get_ctl_window(bar, 112)), 16, 3, 38, 25, "Close");
    expect_rect(outer(toolbar_get_ctl_window(bar, 111)), 50, 3, 72, 25, "Print");

    // The second button ends at 72 and a gap of 12 follows, so the first list starts at 84. Widths
    // are computed from the font, as the longest item's characters times avg_width() plus 30: two
    // characters for the sizes, nine for the families.
    const int sizes_right = 84 + 2 * avg_width() + 30;
    const int families_left = sizes_right + 12;
    const struct {
        std::int16_t id;
        int left;
        int right;
        int items;
    } lists[] = {{113, 84, sizes_right, 8}, {114, families_left, families_left + 9 * avg_width() + 30, 3}};
    for (const auto& l : lists) {
        const win_id list = toolbar_get_ctl_window(bar, l.id);
        ASSERT_NE(list, NULL_WIN) << l.id;
        // Closed, the list is as tall as the bar's inner thickness.
        expect_rect(outer(list), l.left, 3, l.right, 25, std::to_string(l.id));
        EXPECT_EQ(tk_list_count(list), l.items);
        EXPECT_EQ(tk_list_sel_index(list), 0);
    }
    EXPECT_EQ(model(bar)->next_pos, lists[1].right);
}

// Boldness is judged by the amount of dark ink, by comparing the toolbar's list with one of the
// same text and size drawn in the regular face.
TEST_F(ToolbarTest, ListControlsShowTheBoldFace)
{
    const win_id bar = make({"t", "LISTBUTTON=5,\"MMMM WWWW\",0,150"});
    const win_id list = toolbar_get_ctl_window(bar, 5);
    ASSERT_NE(list, NULL_WIN);

    // The same list in the regular face of the same font.
    rect r = outer(list);
    const win_id plain = tk_ctl_create(WC_LISTBUTTON, &r, "", bar, 0, 0, 6);
    tk_list_add(plain, -1, "MMMM WWWW");
    tk_list_select(plain, 0, true);
    // The stock font replaces whatever face the new control began with; the final 1 asks for a
    // redraw.
    win_send_message(tk_attr_get(plain, ATTR_NATIVE_HANDLE), WIN_MSG_SETFONT,
                     win_get_stock_object(WIN_ANSI_VAR_FONT), 1);
    // 22 is the bar's default height of 28 less 3 on each side, so both closed lists are equally
    // tall and differ in their face alone.
    win_send_message(tk_attr_get(plain, ATTR_NATIVE_HANDLE), WIN_MSG_SETITEMHEIGHT, -1, 22);
    // The pending painting has to be done before the pixels are grabbed.
    tk_test_process_events();

    // Counts pixels whose three colour bytes are all below 0x40. Because they share one threshold,
    // the order of the channels does not matter.
    const auto dark = [](win_id w) {
        const tk_image image = tk_test_grab(w);
        int n = 0;
        for (const std::uint32_t p : image.pixels)
            n += (p & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40 && ((p >> 16) & 0xFF) < 0x40;
        return n;
    };
    const int regular = dark(plain);
    // A blank picture would make the comparison below meaningless.
    EXPECT_GT(regular, 0);
    // The bold list needs more than a fifth more dark pixels: with 100 in the regular face, at
    // least 121.
    EXPECT_GT(dark(list), regular + regular / 5) << "the toolbar's list is bold";
}

// Shows how far adding a list gets before its font is needed: the window is registered and filled,
// but selection and position come later. A null result therefore does not mean that the bar is
// unchanged.
TEST_F(ToolbarTest, AListWhoseFontCannotBeMadeStaysWithoutSelectionOrPlace)
{
    const win_id bar = make({"t", "BUTTON=1,Go,40"});
    // The deleter frees the item list even when an ASSERT leaves the test early.
    const std::unique_ptr<tk_slist, void (*)(tk_slist*)> items(tk_slist_create(), tk_slist_destroy);
    tk_slist_add(items.get(), "a", 0);
    tk_slist_add(items.get(), "b", 0);

    // With every handle of the windowing system taken no font can be made.
    std::vector<win_handle> taken;
    const win_font_info info{};
    // Creates fonts until the call returns 0; each handle is kept so that it can be given back.
    for (win_handle h = win_create_font_indirect(&info); h != 0; h = win_create_font_indirect(&info))
        taken.push_back(h);
    const win_id added =
        toolbar_add_control(bar, 2, TOOLBAR_LISTBUTTON, nullptr, 0, 0, 1, nullptr, items.get());
    // The handles go back before the checks, so that nothing after this point runs short of them.
    for (const win_handle h : taken)
        win_delete_object(h);

    EXPECT_EQ(added, NULL_WIN);
    EXPECT_EQ(message_texts(),
              std::vector<std::string>{"Windows could not create font for list in toolbar_add_control!"});
    EXPECT_EQ(model(bar)->ctl_count, 2) << "the list is counted";
    const win_id list = toolbar_get_ctl_window(bar, 2);
    ASSERT_NE(list, NULL_WIN);
    EXPECT_EQ(tk_list_count(list), 2) << "its items came before the font";
    EXPECT_NE(tk_list_sel_index(list), 1) << "no item was selected";
    // The button starts at 4 and is 40 wide, so 44 is where the bar stood before the list was
    // added.
    EXPECT_EQ(model(bar)->next_pos, 44) << "the bar does not move on past it";
}

TEST_F(ToolbarTest, ControlsFollowEachOtherAlongAHorizontalBar)
{
    // The offset of 5 applies above and below, so controls are 40 - 10 = 30 thick, which is also
    // the length of the picture without a width.
    const win_id bar = make({"t", "HEIGHT=40", "TOP_OFFSET=5", "LEFT_START=10", "PICBUTN=1,202",
                             "SEPARATOR", "BUTTON=2,Go", "SEPARATOR=12", "TOGLTEXT=3,Text,\"d\",50",
                             "SEPARATOR=0", "PICBUTN=4,202,\"x\",45"});
    const int button_width = 2 * avg_width() + 16;
    // Start 10, picture 30, default gap 6, the button, then the explicit gap of 12. SEPARATOR=0
    // also gives the default 6, so the last picture begins at text_left + 50 + 6.
    const int text_left = 10 + 30 + 6 + button_width + 12;
    expect_rect(outer(toolbar_get_ctl_window(bar, 1)), 10, 5, 40, 35, "square picture");
    expect_rect(outer(toolbar_get_ctl_window(bar, 2)), 46, 5, 46 + button_width, 35,
                "button after the default gap");
    expect_rect(outer(toolbar_get_ctl_window(bar, 3)), text_left, 5, text_left + 50, 35,
                "text toggle 12 pixels on");
    expect_rect(outer(toolbar_get_ctl_window(bar, 4)), text_left + 56, 5, text_left + 101, 35,
                "picture of a given width");
}

TEST_F(ToolbarTest, ControlsFollowEachOtherDownAVerticalBar)
{
    // Here the offset narrows the controls to 40 - 4 = 36. The picture runs from 8 to 44, and the
    // default gap is 4 on a vertical bar, not 6, so the button begins at 48. It is 40 long and
    // ends at 88; the gap of 12 then puts the list at 100.
    const win_id bar = make({"t", "VERTICAL", "WIDTH=40", "LEFT_OFFSET=2", "TOP_START=8",
                             "PICBUTN=1,202", "SEPARATOR", "BUTTON=2,Go", "SEPARATOR=12",
                             "LISTBUTTON=3,\"a;b\"", "BUTTON=4,Go,20"});
    ASSERT_NE(bar, NULL_WIN);
    expect_rect(outer(bar), 0, 0, 40, TOOLBAR_FAR_EDGE, "bar");
    EXPECT_EQ(model(bar)->vertical, 1);
    expect_rect(outer(toolbar_get_ctl_window(bar, 1)), 2, 8, 38, 44, "square picture");
    expect_rect(outer(toolbar_get_ctl_window(bar, 2)), 2, 48, 38, 88, "button as long as WIDTH");
    const win_id list = toolbar_get_ctl_window(bar, 3);
    EXPECT_EQ(outer(list).top, 100);
    EXPECT_EQ(outer(list).left, 2);
    // The next control starts below the list's opened extent.
    expect_rect(outer(toolbar_get_ctl_window(bar, 4)), 2, 100 + 27 + 32, 38, 100 + 27 + 32 + 20,
                "button below the opened list");
}

// POS is read as x,y and SIZE as width by height: POS=10,20 with SIZE=300x40 ends at 310 and 60.
// VERTICAL together with HORIZONTAL places a horizontal strip while the model stays marked
// vertical. AUTOSIZED with POS still reaches the far edge, but the model's autosized is 0.
TEST_F(ToolbarTest, WindowPlacementFromTheDefinitionList)
{
    const struct {
        const char* what;
        std::vector<std::string> def;
        rect placed; // top, left, bottom, right
        bool vertical;
        std::int16_t height;
        std::int16_t width;
        std::int16_t autosized;
    } cases[] = {
        {"default", {"t"}, {0, 0, 28, TOOLBAR_FAR_EDGE}, false, 28, 2, 1},
        {"vertical with the default width", {"t", "VERTICAL"}, {0, 0, TOOLBAR_FAR_EDGE, 2}, true, 28, 2, 1},
        {"vertical and horizontal", {"t", "VERTICAL", "HORIZONTAL"}, {0, 0, 28, TOOLBAR_FAR_EDGE}, true, 28, 2, 1},
        {"pos and size in pixels", {"t", "POS=10,20", "SIZE=300x40"}, {20, 10, 60, 310}, false, 40, 300, 0},
        {"pos with autosized keeps the strip", {"t", "AUTOSIZED", "POS=10,20", "HEIGHT=30"},
         {20, 10, 50, TOOLBAR_FAR_EDGE}, false, 30, TOOLBAR_FAR_EDGE - 10, 0},
        {"size alone from the creator's corner", {"t", "SIZE=100x30"}, {0, 0, 30, 100}, false, 30, 100, 0},
    };
    for (const auto& c : cases) {
        const win_id bar = make(c.def);
        ASSERT_NE(bar, NULL_WIN) << c.what;
        const rect r = outer(bar);
        expect_rect(r, c.placed.left, c.placed.top, c.placed.right, c.placed.bottom, c.what);
        EXPECT_EQ(model(bar)->vertical, c.vertical) << c.what;
        EXPECT_EQ(model(bar)->height, c.height) << c.what;
        EXPECT_EQ(model(bar)->width, c.width) << c.what;
        EXPECT_EQ(model(bar)->autosized, c.autosized) << c.what;
        // Each bar is removed before the next case, so no two of them share the parent.
        tk_win_destroy(bar);
    }
    EXPECT_TRUE(messages.empty());
}

// Autosizing moves the bar to its parent's corner and takes the parent's width of 400, but keeps
// the thickness of 30. Controls hold their place relative to the bar.
TEST_F(ToolbarTest, AutosizeFitsTheBarToItsParentsWidth)
{
    const win_id bar = make({"t", "POS=10,50", "SIZE=100x30"});
    const win_id button = toolbar_add_control(bar, 1, TOOLBAR_BUTTON, "Go", 0, 40, 0, nullptr, nullptr);
    toolbar_autosize(bar);
    tk_test_process_events();
    expect_rect(outer(bar), 0, 0, 400, 30, "bar");
    expect_rect(outer(button), 4, 3, 44, 27, "the button stays");
    // A window that is not a toolbar, and NULL_WIN, are passed over without a message.
    toolbar_autosize(button);
    toolbar_autosize(NULL_WIN);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ToolbarTest, ResizingChangesOnlyTheClientRectangle)
{
    const win_id bar = make({"t", "POS=0,0", "SIZE=200x30", "BUTTON=1,Go,40"});
    const rect before = outer(toolbar_get_ctl_window(bar, 1));
    rect r{};
    tk_rect_set(&r, 0, 0, 300, 50);
    // The move reaches the bar as an event, which is what updates client_rect; the stored height
    // that the layout uses stays at 30.
    tk_win_move(bar, &r);
    tk_test_process_events();
    EXPECT_EQ(model(bar)->client_rect.right, 300);
    EXPECT_EQ(model(bar)->client_rect.bottom, 50);
    EXPECT_EQ(model(bar)->height, 30) << "the layout keeps its thickness";
    const rect after = outer(toolbar_get_ctl_window(bar, 1));
    expect_rect(after, before.left, before.top, before.right, before.bottom, "button");
}

// A null pointer and arguments that carry no definition list are refused with the same message,
// and in the second case the parent already set is left as it was.
TEST_F(ToolbarTest, PlacementRefusesAMissingList)
{
    toolbar_set_creation_args(nullptr);
    creation_args args{};
    args.parent = parent;
    toolbar_set_creation_args(&args);
    EXPECT_EQ(args.parent, parent);
    EXPECT_EQ(message_texts(), (std::vector<std::string>{"Could not get properties in set_creation args!",
                                                         "Could not get properties in set_creation args!"}));
}

} // namespace
