/*
 * Exercises the status bar through its public calls and through the pixels it paints. Bars are
 * built from property strings, then looked up from a window near them, given texts and fonts,
 * resized and destroyed. Results are read from returned pointers, window rectangles, caught
 * message boxes, trace output on stderr and grabbed images. Grabbing an image also brings the
 * bar's painting up to date, so tests that depend on drawing grab first. Most geometry follows
 * from the 300 by 200 parent and the default bar height of 28.
 */
#include "controls_fixture.h"

#include "controls/statbar.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

class Statbar : public ControlsTest {
protected:
    // Builds a bar at an all-zero rectangle, so its place comes from the property strings or from
    // docking. The bar receives the store's list by pointer, so the store is kept in the fixture
    // and not in a local.
    win_id make_bar(win_id owner, std::vector<std::string> entries)
    {
        stores.push_back(std::make_unique<prop_store>(entries));
        prop_store& p = *stores.back();
        return statbar_create(1, 0, 0, 0, 0, p.count(), p.list(), owner, 0, 0, "");
    }

    // Reads the text of the bar that win leads to. The buffer starts as "unread" so that a call
    // which succeeds without writing shows up, and a null result becomes "(null)".
    std::string shown(win_id win)
    {
        char buf[200] = "unread";
        const char* got = statbar_get_title(win, buf, sizeof buf);
        return got ? std::string(got) : std::string("(null)");
    }

    // Held by pointer so that growth of the vector does not move a store a bar may still refer to.
    // They are freed with the fixture, after TearDown has closed the app.
    std::vector<std::unique_ptr<prop_store>> stores;
};

// Columns (or rows) of the bar where the text colour appears.
struct extent {
    int first = -1;
    int last = -1;
};
// The columns of the text's ink, or with `touched` of every pixel the
// text's smoothing reached.
extent text_columns(const tk_image& img, int from, int to, std::uint32_t text, std::uint32_t face,
                    bool touched = false)
{
    // Three rows are skipped at top and bottom to keep the bevels out of the search. Columns are
    // scanned left to right, so the last match is the rightmost. When nothing matches, both ends
    // stay -1, which callers must check before using them as coordinates.
    extent e;
    for (int x = from; x < to; ++x)
        for (int y = 3; y < img.height - 3; ++y)
            if (touched ? is_touched(img.at(x, y), text, face) : is_ink(img.at(x, y), text, face)) {
                if (e.first < 0)
                    e.first = x;
                e.last = x;
            }
    return e;
}

TEST_F(Statbar, DocksAlongTheBottomUnlessPlaced)
{
    struct placement_case {
        std::vector<std::string> props;
        rect want; // top, left, bottom, right
    };
    // A docked bar spans the owner's width and ends at its bottom edge: the default height puts
    // the top at 200 - 28 = 172, and HEIGHT=20 puts it at 180. POS is left then top and SIZE is
    // width then height, so the last case ends at bottom 20 + 30 = 50 and right 10 + 100 = 110.
    const placement_case cases[] = {
        {{"Ready"}, {172, 0, 200, 300}},
        {{"", "HEIGHT=20"}, {180, 0, 200, 300}},
        {{"", "AUTOSIZED", "HEIGHT=40"}, {160, 0, 200, 300}},
        {{"", "POS=10,20", "SIZE=100x30"}, {20, 10, 50, 110}},
    };
    for (const auto& c : cases) {
        const win_id bar = make_bar(parent, c.props);
        ASSERT_NE(bar, NULL_WIN) << c.props.back();
        rect r{};
        tk_win_outer_rect(bar, &r);
        EXPECT_EQ(r.top, c.want.top) << c.props.back();
        EXPECT_EQ(r.left, c.want.left) << c.props.back();
        EXPECT_EQ(r.bottom, c.want.bottom) << c.props.back();
        EXPECT_EQ(r.right, c.want.right) << c.props.back();
        tk_win_destroy(bar);
    }
}

TEST_F(Statbar, AutosizeDocksTheBarToItsOwnersSizeNow)
{
    // Starts as a placed bar to show that autosizing overrides POS and SIZE. HEIGHT is what
    // remains in force: 250 - 24 = 226 for the top.
    const win_id bar = make_bar(parent, {"", "POS=10,20", "SIZE=100x30", "HEIGHT=24"});
    rect area{};
    tk_rect_set(&area, 0, 0, 400, 250);
    tk_win_move(parent, &area);
    statbar_autosize(parent);
    rect r{};
    tk_win_outer_rect(bar, &r);
    EXPECT_EQ(r.top, 226);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, 250);
    EXPECT_EQ(r.right, 400);
    // The bevels follow the new size.
    const tk_image img = tk_test_grab(bar);
    ASSERT_EQ(img.width, 400);
    ASSERT_EQ(img.height, 24);
    // The outermost right column and bottom row are dark, and column 397 is the light inner line
    // of the right bevel, three in from the new width of 400.
    for (int y = 0; y < 24; ++y)
        ASSERT_EQ(img.at(399, y), RGB_DK_GRAY) << y;
    EXPECT_EQ(img.at(200, 23), RGB_DK_GRAY);
    EXPECT_EQ(img.at(397, 12), RGB_WHITE);
}

TEST_F(Statbar, TwoFieldsWithBevelsAndSeparator)
{
    const win_id bar = make_bar(parent, {"Left\tRight"});
    const tk_image img = tk_test_grab(bar);
    ASSERT_EQ(img.width, 300);
    // The grab above has to come first, as the width is measured in whatever font the bar has
    // selected. The 16 is 8 pixels of padding on either side of the right text. If "Right" were 30
    // wide, w would be 46, the light line would stand at 254 and the dark one at 257, and the text
    // would fill 262 to 291.
    ASSERT_EQ(img.height, 28);
    // The bar's own font is selected once it has drawn.
    const int w = tk_text_width(bar, "Right") + 16;
    const int sep_light = 300 - w;
    const int sep_dark = 300 - w + 3;

    struct line_case {
        int at;
        std::uint32_t colour;
    };
    // The bevels are three rows deep at top and bottom. The two separator columns cross them and
    // are checked on their own below.
    for (const auto& row : {line_case{0, RGB_WHITE}, {1, RGB_LT_GRAY}, {2, RGB_DK_GRAY},
                            {25, RGB_WHITE}, {26, RGB_LT_GRAY}, {27, RGB_DK_GRAY}})
        for (int x = 3; x < 297; ++x) {
            if (x == sep_light || x == sep_dark)
                continue;
            ASSERT_EQ(img.at(x, row.at), row.colour) << "row " << row.at << " x " << x;
        }
    struct column_case {
        int at;
        int from;
        int to; // exclusive
        std::uint32_t colour;
    };
    // Side bevels shorten by one pixel at each end as they go inward: column 0 covers rows 0 to
    // 27, column 1 rows 1 to 26, column 2 rows 2 to 25. The separator's light line cuts through
    // the top bevel and stops at row 24, while its dark line starts at row 3 and cuts through the
    // bottom one.
    for (const auto& col : {column_case{0, 0, 28, RGB_WHITE}, {1, 1, 27, RGB_LT_GRAY},
                            {2, 2, 26, RGB_DK_GRAY}, {297, 2, 26, RGB_WHITE},
                            {298, 1, 27, RGB_LT_GRAY}, {299, 0, 28, RGB_DK_GRAY},
                            {sep_light, 0, 25, RGB_WHITE}, {sep_dark, 3, 28, RGB_DK_GRAY}})
        for (int y = col.from; y < col.to; ++y)
            ASSERT_EQ(img.at(col.at, y), col.colour) << "column " << col.at << " y " << y;
    EXPECT_EQ(img.at(sep_light, 25), RGB_WHITE) << "below the light line the bottom bevel";
    EXPECT_EQ(img.at(sep_light, 26), RGB_LT_GRAY);
    EXPECT_EQ(img.at(sep_dark, 0), RGB_WHITE) << "above the dark line the top bevel";

    // The left field starts 8 pixels in; the right field ends 8 before the edge.
    const extent left = text_columns(img, 3, sep_light, RGB_BLACK, RGB_LT_GRAY);
    const extent right = text_columns(img, sep_dark + 1, 297, RGB_BLACK, RGB_LT_GRAY);
    ASSERT_GE(left.first, 0);
    ASSERT_GE(right.first, 0);
    // A letter's ink may begin slightly inside the space the font gives it, so one pixel of slack
    // is allowed at the start and two at the end.
    EXPECT_GE(left.first, 8);
    EXPECT_LE(left.first, 9);
    EXPECT_GE(right.first, sep_light + 8);
    EXPECT_LE(right.first, sep_light + 9);
    EXPECT_LE(right.last, 300 - 8 - 1);
    EXPECT_GE(right.last, 300 - 8 - 3);
    EXPECT_EQ(img.at(150, 5), RGB_LT_GRAY) << "the face between the fields";

    // Both fields share a baseline in the middle of the bar: the letters'
    // feet lie just above it.
    const font_metrics fm = tk_font_metrics(bar);
    // Half of the height 28 is 14, and the text is centred on that. With ascent 11 and descent 3
    // the baseline would be 14 + 4 = 18 and the lowest ink row 17. The scan covers the left field
    // alone, whose letters have no descenders that would reach below the baseline.
    const int baseline = 14 + (fm.ascent - fm.descent) / 2;
    int lowest = -1;
    for (int y = 0; y < 25; ++y)
        for (int x = left.first; x <= left.last; ++x)
            if (is_ink(img.at(x, y), RGB_BLACK, RGB_LT_GRAY))
                lowest = y;
    EXPECT_EQ(lowest, baseline - 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Statbar, PlainIsWhiteWithOneBlackLineOnTop)
{
    struct plain_case {
        std::vector<std::string> props;
        std::uint32_t fill;
    };
    const plain_case cases[] = {
        {{"Left\tRight", "PLAIN"}, RGB_WHITE},
        {{"Left\tRight", "PLAIN", "FILL_COLOR=YELLOW", "TEXT_COLOR=RED"}, RGB_YELLOW},
    };
    for (const auto& c : cases) {
        const win_id bar = make_bar(parent, c.props);
        const tk_image img = tk_test_grab(bar);
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(img.at(x, 0), RGB_BLACK) << x;
        // The outer three columns on both sides would hold bevels in the default style, so finding
        // the fill there shows that PLAIN draws none.
        for (int y = 1; y < 28; ++y)
            for (int x : {0, 1, 2, 297, 298, 299})
                ASSERT_EQ(img.at(x, y), c.fill) << x << "," << y;
        // No separator: between the fields every pixel is the face.
        const std::uint32_t text = c.props.size() > 2 ? RGB_RED : RGB_BLACK;
        // Counts smoothed pixels as text too. With solid ink alone, the blended edge of the first
        // letter would lie left of right.first and fail the face check below.
        const extent right = text_columns(img, 150, 297, text, c.fill, true);
        ASSERT_GT(right.first, 150);
        for (int x = 120; x < right.first; ++x)
            for (int y = 1; y < 28; ++y)
                ASSERT_EQ(img.at(x, y), c.fill) << x << "," << y;
        tk_win_destroy(bar);
    }
}

TEST_F(Statbar, WithoutPropertiesItSaysSoAndDocksEmpty)
{
    // A count of zero with a null list raises a message but is not fatal: the bar is still
    // created, docked at the default height and with an empty text.
    const win_id bar = statbar_create(1, 0, 0, 0, 0, 0, nullptr, parent, 0, 0, "");
    ASSERT_NE(bar, NULL_WIN);
    EXPECT_EQ(message_texts(), std::vector<std::string>{"Could not get properties for statbar!"});
    EXPECT_EQ(shown(parent), "");
    rect r{};
    tk_win_outer_rect(bar, &r);
    EXPECT_EQ(r.top, 200 - STATBAR_HEIGHT);
}

TEST_F(Statbar, EmptyTextsBringBackTheDefault)
{
    const win_id bar = make_bar(parent, {"Starting", "DEFAULT_TEXT=Ready"});
    EXPECT_EQ(shown(parent), "Starting");
    // The setter returns the text now in effect, so an empty or null argument gives back the
    // default and not what was passed.
    EXPECT_STREQ(statbar_set_title(parent, "Copying"), "Copying");
    EXPECT_EQ(shown(bar), "Copying");
    EXPECT_STREQ(statbar_set_title(parent, nullptr), "Ready");
    EXPECT_EQ(shown(parent), "Ready");
    statbar_set_title(parent, "Copying");
    EXPECT_STREQ(statbar_set_title(parent, ""), "Ready");
    EXPECT_EQ(shown(parent), "Ready");

    // A new default shows only with the next empty text.
    EXPECT_STREQ(statbar_set_default_text(parent, "Idle"), "Idle");
    EXPECT_EQ(shown(parent), "Ready");
    statbar_set_title(parent, nullptr);
    EXPECT_EQ(shown(parent), "Idle");
    // A null default removes it, after which an empty title leaves the bar blank.
    EXPECT_EQ(statbar_set_default_text(parent, nullptr), nullptr);
    statbar_set_title(parent, "");
    EXPECT_EQ(shown(parent), "");
}

TEST_F(Statbar, TextsAreCutAndCopiedOutBounded)
{
    const win_id bar =
        make_bar(parent, {std::string(150, 'a'), "DEFAULT_TEXT=" + std::string(150, 'd')});
    // Texts keep their first 100 characters. The three sources, namely the initial text, a later
    // title and the default, are each tried with 150.
    EXPECT_EQ(shown(bar), std::string(100, 'a'));
    statbar_set_title(bar, std::string(150, 'b').c_str());
    EXPECT_EQ(shown(bar), std::string(100, 'b'));
    statbar_set_title(bar, nullptr);
    EXPECT_EQ(shown(bar), std::string(100, 'd'));

    char buf[4] = "xyz";
    // The size includes the terminator: 1 leaves room for nothing else, and 4 holds three letters.
    // A size of 0 or a null buffer has no room even for that and yields null.
    EXPECT_STREQ(statbar_get_title(bar, buf, 1), "");
    EXPECT_STREQ(statbar_get_title(bar, buf, 4), "ddd");
    EXPECT_EQ(statbar_get_title(bar, buf, 0), nullptr);
    EXPECT_EQ(statbar_get_title(bar, nullptr, 4), nullptr);
}

TEST_F(Statbar, OnlyAChangedTextRepaints)
{
    const win_id bar = make_bar(parent, {"Ready"});
    // Lets the first paint happen now. If it were still pending, it would cover the red and look
    // like a repaint caused by the setter.
    tk_test_grab(bar);
    tk_clear(bar, COLOR_RED); // stays until the bar paints again
    statbar_set_title(parent, "Ready");
    // The point (150, 10) lies in the face away from the short text, so it shows the marker red or
    // the bar's own light gray.
    EXPECT_EQ(tk_test_grab(bar).at(150, 10), RGB_RED) << "the same text: no repaint";
    statbar_set_title(parent, "Busy");
    EXPECT_EQ(tk_test_grab(bar).at(150, 10), RGB_LT_GRAY);

    tk_clear(bar, COLOR_RED);
    const font_desc big = tk_font_make(FONT_FAMILY_TIMES, FONT_STYLE_BOLD, 14);
    // The setter hands back the pointer it was given, and the getter the one it filled. A null
    // font yields null.
    EXPECT_EQ(statbar_set_font(parent, &big), &big);
    EXPECT_EQ(tk_test_grab(bar).at(150, 10), RGB_LT_GRAY) << "a new font repaints";
    font_desc f{};
    ASSERT_EQ(statbar_get_font(parent, &f), &f);
    EXPECT_EQ(f.family, big.family);
    EXPECT_EQ(f.size, big.size);
    EXPECT_EQ(statbar_set_font(parent, nullptr), nullptr);
}

TEST_F(Statbar, TwoTabsRaiseANoteAtEveryRepaint)
{
    // Two grabs with an invalidation between them make two paints, and the note comes from
    // painting, so exactly two messages are expected. Creating the bar adds none.
    const win_id bar = make_bar(parent, {"one\ttwo\tthree"});
    tk_test_grab(bar);
    tk_win_invalidate(bar, nullptr);
    tk_test_grab(bar);
    const std::vector<std::string> want(2, "Sorry, statbar only supports two fields right now.");
    EXPECT_EQ(message_texts(), want);
    EXPECT_EQ(shown(bar), "one\ttwo\tthree") << "the stored text stays whole";
}

TEST_F(Statbar, FindReachesTwoLevelsBelowTheOwner)
{
    // A chain of windows below the bar's owner, plus one window beside the parent under the task
    // window, which has no bar here.
    const win_id child = make_window(parent, 100, 50);
    const win_id grandchild = make_window(child, 50, 20);
    const win_id great_grandchild = make_window(grandchild, 10, 10);
    const win_id other = make_window(task, 100, 50, 0, 210);
    const win_id bar = make_bar(parent, {"Ready"});
    ASSERT_NE(bar, NULL_WIN);
    struct find_case {
        win_id from;
        win_id want;
    };
    // The bar finds itself, and the search climbs from a window through at most two parents. The
    // grandchild gets from child to parent and succeeds, while the great-grandchild would need a
    // third step.
    for (const auto& c : {find_case{bar, bar}, {parent, bar}, {child, bar}, {grandchild, bar},
                          {great_grandchild, NULL_WIN}, {other, NULL_WIN}, {NULL_WIN, NULL_WIN},
                          {task, NULL_WIN}})
        EXPECT_EQ(statbar_find(c.from), c.want) << c.from;
    EXPECT_EQ(statbar_set_title(great_grandchild, "x"), nullptr);
    EXPECT_EQ(shown(grandchild), "Ready");

    // A bar of the child serves the child's own descendants first.
    const win_id inner = make_bar(child, {"Inner"});
    // The nearest bar wins, so the grandchild now gets the child's bar and not the parent's. The
    // great-grandchild, out of reach before, is two steps below the child and finds it as well.
    EXPECT_EQ(statbar_find(grandchild), inner);
    EXPECT_EQ(statbar_find(great_grandchild), inner);
}

TEST_F(Statbar, TheTaskWindowHasOneBarAtMost)
{
    // TASK_WIN overrides the owner passed in, so the bar becomes a child of the task window
    // although parent was given.
    const win_id bar = make_bar(parent, {"Task", "TASK_WIN"});
    ASSERT_NE(bar, NULL_WIN);
    EXPECT_EQ(tk_win_parent(bar), task);
    EXPECT_EQ(tk_win_type(bar), W_PLAIN);
    EXPECT_EQ(statbar_find(task), bar);
    // A second bar is refused whether it reaches the task window through the property or by naming
    // it as owner. The limit does not touch other owners, as the last line shows.
    EXPECT_EQ(make_bar(parent, {"Again", "TASK_WIN"}), NULL_WIN);
    EXPECT_EQ(make_bar(task, {"Again"}), NULL_WIN);
    EXPECT_TRUE(messages.empty()) << "refused silently";
    EXPECT_NE(make_bar(parent, {"Elsewhere"}), NULL_WIN);
}

TEST_F(Statbar, TheTableHoldsTwentyBarsAndForgetsDestroyedOnes)
{
    std::vector<win_id> owners;
    for (int i = 0; i < 20; ++i) {
        // Each bar gets its own owner, so that statbar_find can later pick out one of the twenty.
        owners.push_back(make_window(parent, 50, 50));
        ASSERT_NE(make_bar(owners.back(), {"bar " + std::to_string(i)}), NULL_WIN) << i;
    }
    const win_id extra = make_window(parent, 50, 50);
    // The twenty-first is refused with a message, unlike the silent refusal of a second task
    // window bar.
    EXPECT_EQ(make_bar(extra, {"one too many"}), NULL_WIN);
    EXPECT_EQ(message_texts(),
              std::vector<std::string>{
                  "Could not create statbar: no more than 20 status bars can exist at once!"});
    EXPECT_EQ(statbar_find(extra), NULL_WIN);

    // Destroying a bar from the middle must free its entry without disturbing its neighbours: the
    // owner of bar 3 finds nothing, bar 4 keeps its text, and the freed entry takes a new bar.
    const win_id gone = statbar_find(owners[3]);
    tk_win_destroy(gone);
    EXPECT_EQ(statbar_find(owners[3]), NULL_WIN);
    EXPECT_EQ(shown(owners[4]), "bar 4");
    const win_id replacement = make_bar(extra, {"in its place"});
    ASSERT_NE(replacement, NULL_WIN);
    EXPECT_EQ(statbar_find(extra), replacement);
}

TEST_F(Statbar, DebugWritesTheTraceLines)
{
    testing::internal::CaptureStderr();
    const win_id bar = make_bar(parent, {"Ready", "DEBUG", "FONTSIZE=12"});
    // The text is unchanged, which causes no repaint, yet the call is still traced.
    statbar_set_title(parent, "Ready");
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_NE(trace.find("Autosized statbar " + std::to_string(bar) +
                         " created using 12-point font:\n\t'Ready'\n"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("statbar_set_title called with: 'Ready'\n"), std::string::npos) << trace;

    testing::internal::CaptureStderr();
    statbar_autosize(parent);
    // Compares the entire output, so autosizing may write nothing besides this line. The size is
    // width then height.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "statbar_autosize autosized statbar to parent: 300x28\n");

    testing::internal::CaptureStderr();
    const win_id placed = make_bar(parent, {"Hi\tThere", "DEBUG", "SIZE=100x30"});
    // Painting has to happen while stderr is being captured, since the statbar_draw lines are
    // written then.
    tk_test_grab(placed);
    const std::string drawn = testing::internal::GetCapturedStderr();
    EXPECT_NE(drawn.find("Design-sized statbar " + std::to_string(placed) +
                         " created using 10-point font:\n\t'Hi\tThere'\n"),
              std::string::npos)
        << drawn;
    // The search stops before the measured width, which depends on the font. The 8 further down is
    // the left padding and does not.
    EXPECT_NE(drawn.find("statbar_draw found right field 'There' to be "), std::string::npos);
    EXPECT_NE(drawn.find("statbar_draw placed text 'Hi' at 8,"), std::string::npos) << drawn;
}

} // namespace
