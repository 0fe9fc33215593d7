// Finding a word in a document window and changing the size of its text
// from the keyboard and the wheel, with the keys and the mouse the reader
// uses.
#include "open_docs_fixture.h"

#include "app/doc_scroll.h"
#include "app/doc_text.h"
#include "app/find_bar.h"
#include "app/probes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

class FindTest : public OpenDocsTest {
protected:
    static constexpr int LAB_TEST = DOC_FIRST_REVIEW; // the Network Systems Review, 323 lines

    win_id win = NULL_WIN;
    te_id te = NULL_TE;

    void open_lab_test()
    {
        open_docs(LAB_TEST + 1);
        win = doc_window(LAB_TEST);
        te = text_of(LAB_TEST);
        // The reader clicks into the text.
        rect area{};
        tk_te_get_rect(te, &area);
        const pnt at{static_cast<std::int16_t>(area.top + 8), static_cast<std::int16_t>(area.left + 8)};
        tk_test_te_mouse(te, E_MOUSE_DOWN, at);
        tk_test_te_mouse(te, E_MOUSE_UP, at);
        tk_test_process_events();
    }

    static void type_word(const std::string& word)
    {
        for (const char c : word)
            tk_test_type(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c)))).c_str());
        tk_test_process_events();
    }

    static void keys(const char* k)
    {
        tk_test_type(k);
        tk_test_process_events();
    }

    // The lines of the document that hold `word`, letter case aside, once
    // for each time it stands there.
    static std::vector<int> lines_with(const std::string& word)
    {
        std::vector<int> out;
        const doc_entry& e = entry(LAB_TEST);
        const auto lower = [](std::string s) {
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            return s;
        };
        for (int j = 0; j <= e.line_count; ++j) {
            const std::string line = lower(string_resource(e.first_string + j));
            for (auto at = line.find(word); at != std::string::npos; at = line.find(word, at + 1))
                out.push_back(j);
        }
        return out;
    }

    std::string note() const
    {
        char buf[128] = "";
        tk_ctl_get_text(tk_ctl_find(win, DOC_FIND_NOTE_ID), buf, sizeof buf);
        return buf;
    }

    // The match is selected, its line in view, and the vertical bar shows
    // where the view is; the horizontal bar too.
    void expect_match_shown(int want_line, const char* word)
    {
        std::int32_t line = -1;
        std::string selected = tk_test_te_selection(te, &line);
        std::transform(selected.begin(), selected.end(), selected.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(selected, word);
        EXPECT_EQ(line, want_line);
        const std::int32_t v = tk_te_v_origin(te);
        // Wrapped, the view's lines are not the document's: its top
        // paragraph is.
        if (tk_te_get_wrap(te)) {
            EXPECT_LE(tk_te_top_paragraph(te), line);
        } else {
            EXPECT_LE(v, line);
            EXPECT_LT(line, v + tk_te_lines_shown(te)) << "in view";
        }
        EXPECT_EQ(tk_sbar_get_pos(tk_ctl_find(win, DOC_VBAR_ID)), v) << "the bar follows";
        if (const win_id h = tk_ctl_find(win, DOC_HBAR_ID); h != NULL_WIN)
            EXPECT_EQ(tk_sbar_get_pos(h), tk_te_h_origin(te));
        // Every mark lies in the view, and each place in the whole lines
        // shown has one.
        rect area{};
        tk_te_get_rect(te, &area);
        const std::vector<rect> marks = tk_test_te_marks(te);
        int in_view = 0;
        for (const int l : lines_with(word))
            in_view += l >= v && l < v + tk_te_lines_shown(te) ? 1 : 0;
        if (!tk_te_get_wrap(te))
            EXPECT_GE(static_cast<int>(marks.size()), in_view);
        EXPECT_FALSE(marks.empty()) << "the match itself is marked";
        for (const rect& m : marks) {
            EXPECT_LT(m.top, area.bottom - area.top);
            EXPECT_GE(m.bottom, 0);
        }
    }
};

// Typed letter by letter the word is found from the top; Return and F3 go
// on to each further place in turn, round the end with a note; Shift goes
// back round the start.
TEST_F(FindTest, FindsForwardAndBackRoundTheEnds)
{
    open_lab_test();
    keys("Ctrl+F");
    ASSERT_TRUE(find_bar_open(win));
    EXPECT_EQ(tk_win_focus(), tk_ctl_find(win, DOC_FIND_FIELD_ID)) << "the keyboard is in the field";
    rect client{};
    tk_win_client_rect(win, &client);
    rect area{};
    tk_te_get_rect(te, &area);
    EXPECT_EQ(area.top, doc_text_area(client, false, true).top) << "the text moves below the bar";

    const std::vector<int> lines = lines_with("rmon");
    ASSERT_GE(lines.size(), 3u);
    type_word("rmon");
    expect_match_shown(lines[0], "rmon");
    EXPECT_EQ(note(), "");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        keys(i % 2 == 0 ? "Return" : "F3");
        SCOPED_TRACE(i);
        expect_match_shown(lines[i], "rmon");
    }
    keys("Return");
    expect_match_shown(lines[0], "rmon");
    EXPECT_EQ(note(), FIND_NOTE_FROM_TOP);
    keys("Shift+Return");
    expect_match_shown(lines.back(), "rmon");
    EXPECT_EQ(note(), FIND_NOTE_FROM_END);
    keys("Shift+F3");
    expect_match_shown(lines[lines.size() - 2], "rmon");
    EXPECT_EQ(note(), "");
    // The buttons do as the keys.
    click(tk_ctl_find(win, DOC_FIND_NEXT_ID));
    expect_match_shown(lines.back(), "rmon");
    click(tk_ctl_find(win, DOC_FIND_PREVIOUS_ID));
    expect_match_shown(lines[lines.size() - 2], "rmon");
    EXPECT_TRUE(messages.empty());
}

// A word that is nowhere says so in the bar, not in a message box, and the
// view stays where it was.
TEST_F(FindTest, NotFoundIsSaidInTheBar)
{
    open_lab_test();
    keys("Ctrl+F");
    type_word("rmon");
    tk_te_scroll_lines(te, -40);
    const std::int32_t v = tk_te_v_origin(te);
    type_word("x");
    EXPECT_EQ(note(), FIND_NOTE_NOT_FOUND);
    EXPECT_EQ(tk_te_v_origin(te), v);
    EXPECT_TRUE(tk_test_te_marks(te).empty());
    keys("Backspace");
    EXPECT_EQ(note(), "");
    EXPECT_TRUE(messages.empty());
}

// Escape closes the bar: the text takes its place again and the keyboard,
// and the match stays selected where it was found.
TEST_F(FindTest, EscapeClosesTheBarAndLeavesTheMatchSelected)
{
    open_lab_test();
    keys("Ctrl+F");
    type_word("router");
    const std::vector<int> lines = lines_with("router");
    ASSERT_GE(lines.size(), 2u);
    keys("F3");
    expect_match_shown(lines[1], "router");
    const std::int32_t v = tk_te_v_origin(te);
    keys("Escape");
    EXPECT_FALSE(find_bar_open(win));
    EXPECT_EQ(tk_ctl_find(win, DOC_FIND_NOTE_ID), NULL_WIN);
    EXPECT_EQ(tk_win_focus(), win) << "the keyboard is back in the text";
    std::int32_t line = -1;
    EXPECT_FALSE(tk_test_te_selection(te, &line).empty());
    EXPECT_EQ(line, lines[1]);
    EXPECT_TRUE(tk_test_te_marks(te).empty()) << "no marks once the bar is closed";
    rect client{};
    tk_win_client_rect(win, &client);
    rect area{};
    tk_te_get_rect(te, &area);
    EXPECT_EQ(area.top, doc_text_area(client, false).top);
    EXPECT_LE(tk_te_v_origin(te), line);
    EXPECT_GE(tk_te_v_origin(te), v - 2);
    EXPECT_EQ(tk_sbar_get_pos(tk_ctl_find(win, DOC_VBAR_ID)), tk_te_v_origin(te));

    // Ctrl+F opens it again with the keyboard in the field.
    keys("Ctrl+F");
    EXPECT_TRUE(find_bar_open(win));
    EXPECT_EQ(tk_win_focus(), tk_ctl_find(win, DOC_FIND_FIELD_ID));
    EXPECT_TRUE(messages.empty());
}

// The bar's parts are named for a screen reader and reached with Tab.
TEST_F(FindTest, TheBarIsNamedAndReachedWithTab)
{
    open_lab_test();
    keys("Ctrl+F");
    struct part {
        std::int16_t id;
        const char* name;
    };
    for (const part p : {part{DOC_FIND_FIELD_ID, "Find"}, part{DOC_FIND_PREVIOUS_ID, "Previous"},
                         part{DOC_FIND_NEXT_ID, "Next"}, part{DOC_FIND_CLOSE_ID, "Close the find bar"}}) {
        EXPECT_EQ(tk_test_accessible(tk_ctl_find(win, p.id)).name, p.name);
        bool reached = false;
        for (int i = 0; i < 40 && !reached; ++i) {
            reached = tk_win_focus() == tk_ctl_find(win, p.id);
            if (!reached)
                keys("Tab");
        }
        EXPECT_TRUE(reached) << p.name;
    }
    // Space on Close closes it.
    keys("Space");
    EXPECT_FALSE(find_bar_open(win));
}

class ZoomTest : public FindTest {
protected:
    static constexpr int sizes[] = {10, 12, 14, 16, 18, 20, 22, 24};

    int size_pos() const { return tk_list_sel_index(toolbar_get_ctl_window(entry(LAB_TEST).toolbar_win, DOC_LIST_SIZE)); }

    // The size shows in the list, the text has it, and the bars are laid
    // out for it as after a choice from the list.
    void expect_size(int pos)
    {
        EXPECT_EQ(size_pos(), pos);
        EXPECT_EQ(doc_font_get(LAB_TEST).size, sizes[pos]);
        EXPECT_EQ(tk_te_get_font(te).size, sizes[pos]);
        rect client{};
        tk_win_client_rect(win, &client);
        const bool hbar = tk_te_text_width(te) > doc_text_area(client, false).right - doc_text_area(client, false).left;
        EXPECT_EQ(tk_ctl_find(win, DOC_HBAR_ID) != NULL_WIN, hbar);
        std::int16_t lo = 0;
        std::int16_t hi = 0;
        tk_sbar_get_range(tk_ctl_find(win, DOC_VBAR_ID), &lo, &hi);
        EXPECT_EQ(hi, tk_te_line_count(te));
        EXPECT_EQ(tk_sbar_get_proportion(tk_ctl_find(win, DOC_VBAR_ID)), tk_te_lines_shown(te));
    }
};

TEST_F(ZoomTest, KeysStepThroughEverySizeAndBack)
{
    open_lab_test();
    expect_size(0);
    for (int pos = 1; pos < 8; ++pos) {
        keys(pos % 2 == 0 ? "Ctrl++" : "Ctrl+=");
        expect_size(pos);
    }
    keys("Ctrl++");
    expect_size(7); // no size beyond the last
    for (int pos = 6; pos >= 0; --pos) {
        keys("Ctrl+-");
        expect_size(pos);
    }
    keys("Ctrl+-");
    expect_size(0);
    keys("Ctrl++");
    keys("Ctrl++");
    keys("Ctrl+0");
    expect_size(0);
    EXPECT_TRUE(messages.empty());
}

// Ctrl and the wheel step the list the same way; the widget's own zoom,
// which would leave the bars behind, never happens.
TEST_F(ZoomTest, CtrlAndTheWheelStepThroughEverySizeAndBack)
{
    open_lab_test();
    for (int pos = 1; pos < 8; ++pos) {
        tk_test_te_wheel(te, 1, true);
        tk_test_process_events();
        expect_size(pos);
    }
    tk_test_te_wheel(te, 3, true);
    tk_test_process_events();
    expect_size(7);
    tk_test_te_wheel(te, -2, true);
    tk_test_process_events();
    expect_size(5);
    for (int pos = 4; pos >= 0; --pos) {
        tk_test_te_wheel(te, -1, true);
        tk_test_process_events();
        expect_size(pos);
    }
    // Without Ctrl the wheel scrolls as before.
    tk_test_te_wheel(te, -1);
    tk_test_process_events();
    expect_size(0);
    EXPECT_GT(tk_te_v_origin(te), 0);
    EXPECT_TRUE(messages.empty());
}

} // namespace

namespace {

class WrapTest : public ZoomTest {
protected:
    bool wraps() const { return tk_te_get_wrap(te); }

    void expect_bars()
    {
        std::int16_t lo = 0;
        std::int16_t hi = 0;
        tk_sbar_get_range(tk_ctl_find(win, DOC_VBAR_ID), &lo, &hi);
        EXPECT_EQ(hi, tk_te_line_count(te));
        EXPECT_EQ(tk_sbar_get_pos(tk_ctl_find(win, DOC_VBAR_ID)), tk_te_v_origin(te));
    }
};

// At 24 points the lab test's lines run past the edge; wrapped, they fit,
// the horizontal bar goes, the paragraph at the top stays there and every
// line of the document is still its own (none joined to the next); the
// keys and the window menu turn it on and off, and it starts off.
TEST_F(WrapTest, WrapsAtTheEdgeAndTheHorizontalBarGoes)
{
    open_lab_test();
    EXPECT_FALSE(wraps()) << "off by default: the letter's layout";
    for (int i = 0; i < 7; ++i)
        keys("Ctrl++");
    expect_size(7);
    ASSERT_NE(tk_ctl_find(win, DOC_HBAR_ID), NULL_WIN) << "24-point lines run past the edge";
    const std::int32_t paragraphs = tk_te_line_count(te);
    tk_te_scroll_lines(te, -100);
    tk_test_process_events();
    const std::int32_t top = tk_te_top_paragraph(te);

    keys("Ctrl+Shift+W");
    EXPECT_TRUE(wraps());
    EXPECT_EQ(tk_ctl_find(win, DOC_HBAR_ID), NULL_WIN);
    EXPECT_GT(tk_te_line_count(te), paragraphs);
    EXPECT_EQ(tk_te_top_paragraph(te), top);
    expect_bars();
    const doc_entry& e = entry(LAB_TEST);
    for (int j = 0; j <= e.line_count; ++j)
        ASSERT_EQ(line_of(te, j), string_resource(e.first_string + j)) << j;

    // Finding works on the wrapped lines too.
    keys("Ctrl+F");
    type_word("rmon");
    expect_match_shown(lines_with("rmon")[0], "rmon");
    keys("Escape");

    tk_test_menu(win, CMD_WRAP);
    tk_test_process_events();
    EXPECT_FALSE(wraps());
    EXPECT_NE(tk_ctl_find(win, DOC_HBAR_ID), NULL_WIN);
    EXPECT_EQ(tk_te_line_count(te), paragraphs);
    expect_bars();
    EXPECT_TRUE(messages.empty());
}

// Rows of a table, and any line that starts with blanks, stay whole when
// the rest wraps; a new window starts unwrapped again.
TEST_F(WrapTest, TableRowsStayWholeAndANewWindowStartsUnwrapped)
{
    open_lab_test();
    for (int doc = DOC_FIRST_REVIEW; doc < DOC_COUNT; ++doc)
        if (doc_window(doc) == NULL_WIN)
            choose({doc - DOC_FIRST_REVIEW});
    for (int doc = 0; doc < DOC_COUNT; ++doc) {
        if (doc_window(doc) == NULL_WIN)
            press(doc == DOC_INFO ? MAIN_BUTTON_INFO : MAIN_BUTTON_QUESTIONS);
        doc_wrap(doc_window(doc), true);
        const doc_entry& e = entry(doc);
        for (int j = 0; j <= e.line_count; ++j) {
            const std::string line = string_resource(e.first_string + j);
            EXPECT_EQ(line_of(text_of(doc), j), line) << doc << ":" << j << " not joined";
            if (doc_line_whole(line.c_str()))
                EXPECT_EQ(tk_test_te_rows_of(text_of(doc), j), 1) << doc << ":" << j << " not wrapped";
        }
    }
    EXPECT_TRUE(doc_line_whole("  with collectors       5,000"));
    EXPECT_TRUE(doc_line_whole("Station on UNIX         Sun, HP"));
    EXPECT_FALSE(doc_line_whole("Orvane Systems' new release adds collectors for remote sites"));
    tk_test_close_box(doc_window(DOC_INFO));
    tk_test_process_events();
    press(MAIN_BUTTON_INFO);
    EXPECT_FALSE(tk_te_get_wrap(text_of(DOC_INFO)));
    EXPECT_TRUE(messages.empty());
}

} // namespace
