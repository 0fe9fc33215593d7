// Definition values out of any sane range are cut where they enter, with a
// note naming the entry, so that no toolbar grows windows of gigabytes.
#include "toolbar_fixture.h"

namespace {

// Builds toolbars from definitions with extreme numbers and checks the notes they raise, the bar's
// rectangle and that of control 101. A table pairs definitions with the expected notes and places,
// and one loop makes a bar for an entry, compares it and destroys it again. A second test adds up
// separators that are legal one by one, to show that the running position stops at FAR. The notes
// gather in the fixture's messages, which have to be cleared before a bar is made.
constexpr std::int16_t FAR = TOOLBAR_FAR_EDGE;
const std::string far_text = std::to_string(FAR);

struct bound_case {
    const char* what;
    std::vector<std::string> def;
    std::vector<std::string> said;
    rect bar;    // top, left, bottom, right of the toolbar window
    rect button; // of control 101
};

TEST_F(ToolbarTest, ValuesOutOfRangeAreCutWithANoteNamingTheEntry)
{
    // HEIGHT=32767 is cut to 256; margins of 3 above and below leave 250, and the square button
    // runs from left 4 to 254. Where the offsets use up the bar, as 100 on both sides of 28 do,
    // the button's size stops at 0 instead of turning negative. WIDTH=99999 is quoted in its note
    // as 32767, so it has been limited once before the range check cuts it to 256.
    const std::vector<bound_case> cases = {
        {"a bar 32767 tall",
         {"t", "HEIGHT=32767", "PICBUTN=101,202"},
         {"Toolbar value out of range in 'HEIGHT=32767': 32767 cut to 256"},
         {0, 0, 256, FAR},
         {3, 4, 253, 254}},
        {"a bar -32768 tall",
         {"t", "HEIGHT=-32768", "PICBUTN=101,202"},
         {"Toolbar value out of range in 'HEIGHT=-32768': -32768 cut to 0"},
         {0, 0, 0, FAR},
         {3, 4, 3, 4}},
        {"offsets past the bar",
         {"t", "TOP_OFFSET=-32768", "LEFT_START=30000", "PICBUTN=101,202"},
         {"Toolbar value out of range in 'TOP_OFFSET=-32768': -32768 cut to 0",
          "Toolbar value out of range in 'LEFT_START=30000': 30000 cut to " + far_text},
         {0, 0, 28, FAR},
         {0, FAR, 28, FAR + 28}},
        {"offsets thicker than the bar",
         {"t", "TOP_OFFSET=100", "PICBUTN=101,202"},
         {},
         {0, 0, 28, FAR},
         {100, 4, 100, 4}},
        {"a vertical bar far too wide",
         {"t", "VERTICAL", "WIDTH=99999", "LEFT_OFFSET=200", "TOP_START=-1", "PICBUTN=101,202"},
         {"Toolbar value out of range in 'WIDTH=32767': 32767 cut to 256",
          "Toolbar value out of range in 'LEFT_OFFSET=200': 200 cut to 128",
          "Toolbar value out of range in 'TOP_START=-1': -1 cut to 0"},
         {0, 0, FAR, 256},
         {0, 128, 0, 128}},
        {"a huge size and a far position",
         {"t", "POS=-32768,5", "SIZE=32767x32767", "PICBUTN=101,202"},
         {"Toolbar value out of range in 'POS=-32768,5': -32768 cut to -" + far_text,
          "Toolbar value out of range in 'SIZE=32767x32767': 32767 cut to " + far_text},
         {5, -FAR, FAR + 5, 0},
         {3, 4, FAR - 3, FAR - 2}},
        {"a separator and a width past the far edge",
         {"t", "SEPARATOR=32767", "PICBUTN=101,202,\"x\",-32768"},
         {"Toolbar value out of range in 'SEPARATOR=32767': 32767 cut to " + far_text,
          "Toolbar value out of range in 'PICBUTN=101,202,\"x\",-32768': -32768 cut to 0"},
         {0, 0, 28, FAR},
         {3, FAR, 25, FAR + 22}},
        {"a list far too wide",
         {"t", "LISTBUTTON=101,\"a;b\",1,32000"},
         {"Toolbar value out of range in 'LISTBUTTON=101,\"a;b\",1,32000': 32000 cut to " + far_text},
         {0, 0, 28, FAR},
         {3, 4, 25, FAR + 4}}, // closed
    };
    for (const bound_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Notes of the previous bar would otherwise be counted against this one.
        messages.clear();
        const win_id bar = make(c.def);
        ASSERT_NE(bar, NULL_WIN);
        EXPECT_EQ(message_texts(), c.said);
        const rect r = outer(bar);
        EXPECT_EQ((std::vector<int>{r.top, r.left, r.bottom, r.right}),
                  (std::vector<int>{c.bar.top, c.bar.left, c.bar.bottom, c.bar.right}));
        const win_id button = toolbar_get_ctl_window(bar, 101);
        ASSERT_NE(button, NULL_WIN);
        const rect b = outer(button);
        EXPECT_EQ((std::vector<int>{b.top, b.left, b.bottom, b.right}),
                  (std::vector<int>{c.button.top, c.button.left, c.button.bottom,
                                    c.button.right}));
        tk_win_destroy(bar);
        tk_test_process_events();
    }
}

TEST_F(ToolbarTest, ControlsPastTheFarEdgeStayThereInsteadOfComingRound)
{
    // A separator of exactly FAR is in range and raises no note. Merely summed, three of them
    // would put the first button at 4 + 3 * FAR, so the limit has to hold for the running position
    // as well as for a single value.
    std::vector<std::string> def{"t"};
    for (int i = 0; i < 3; ++i)
        def.push_back("SEPARATOR=" + far_text);
    def.push_back("PICBUTN=101,202");
    def.push_back("PICBUTN=102,202");
    const win_id bar = make(def);
    ASSERT_NE(bar, NULL_WIN);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(outer(toolbar_get_ctl_window(bar, 101)).left, FAR);
    EXPECT_EQ(outer(toolbar_get_ctl_window(bar, 102)).left, FAR);
    // The widths of the two buttons do not move the position on either, which is why both start at
    // the same left edge.
    EXPECT_EQ(model(bar)->next_pos, FAR);
}

} // namespace
