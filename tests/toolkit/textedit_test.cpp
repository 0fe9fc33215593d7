#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t CAPTION_ATTRS = 0x0913; // what the application asks for

std::int32_t quiet_eh(win_id, event*)
{
    return 0;
}

struct scroll_report {
    te_id te;
    std::int32_t v, lines, h;
    bool operator==(const scroll_report&) const = default;
};
std::vector<scroll_report> reports;

void record_scroll(te_id te, std::int32_t v, std::int32_t lines, std::int32_t h)
{
    reports.push_back({te, v, lines, h});
}

class TextEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        static const tk_config config{0, 0, "TeTest", "TeTest", "Text edit test"};
        task = tk_test_app_open(0, quiet_eh, &config);
        ASSERT_NE(task, NULL_WIN);
        tk_test_resize(task, 640, 480);
        tk_test_process_events();
        reports.clear();
    }
    void TearDown() override { tk_test_app_close(); }

    // Line height of the document font, as the application computes it.
    int line_height(const font_desc& font)
    {
        tk_font_set(task, &font);
        const font_metrics m = tk_font_metrics(task);
        return m.leading + m.ascent + m.descent;
    }

    // An object with `count` numbered lines whose inside holds `shown` of
    // them: half a line more than that, less its border.
    te_id make_doc(int count, int shown)
    {
        const font_desc font = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 10);
        const int lh = line_height(font);
        rect r;
        tk_rect_set(&r, 10, 40, 300, static_cast<std::int16_t>(40 + shown * lh + lh / 2));
        const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
        tk_te_suspend(te);
        for (int i = 0; i < count; ++i)
            tk_te_append(te, ("line " + std::to_string(i)).c_str());
        tk_te_resume(te);
        tk_test_process_events();
        return te;
    }

    win_id task = NULL_WIN;
};

TEST_F(TextEditTest, CountsEveryParagraphAsOneLine)
{
    const font_desc font{};
    rect r;
    tk_rect_set(&r, 2, 435, 638, 477);
    const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
    ASSERT_NE(te, NULL_TE);
    EXPECT_EQ(tk_te_line_count(te), 0);

    // Empty paragraphs count, the first one too: captions and documents
    // use them as blank lines. Texts are Latin-1 bytes, as everywhere in
    // the toolkit, and come back as they went in.
    const char* texts[] = {"", "second", "", "fourth line, longer than the others", "caf\xe9 cr\xe8me"};
    for (const char* t : texts)
        ASSERT_TRUE(tk_te_append(te, t));
    ASSERT_EQ(tk_te_line_count(te), 5);
    char buf[64];
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(tk_te_get_line(te, i, buf, sizeof buf), texts[i]) << i;

    char small[7];
    EXPECT_STREQ(tk_te_get_line(te, 3, small, sizeof small), "fourth") << "cut to the buffer";
    EXPECT_EQ(tk_te_get_line(te, 5, buf, sizeof buf), nullptr);

    tk_te_clear(te);
    EXPECT_EQ(tk_te_line_count(te), 0);
    ASSERT_TRUE(tk_te_append(te, ""));
    EXPECT_EQ(tk_te_line_count(te), 1);
}

TEST_F(TextEditTest, ReportsItsRectangleAsLastSet)
{
    const font_desc font{};
    rect r;
    tk_rect_set(&r, 2, 435, 638, 477);
    const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
    // The second is the caption's hiding place: below the window, bottom
    // above top.
    const rect cases[] = {{435, 2, 477, 638}, {525, 2, 30, 638}, {-5, -20, 10, 4000}};
    for (const rect& c : cases) {
        tk_te_move(te, &c);
        rect out{};
        ASSERT_EQ(tk_te_get_rect(te, &out), &out);
        EXPECT_EQ(out.top, c.top);
        EXPECT_EQ(out.left, c.left);
        EXPECT_EQ(out.bottom, c.bottom);
        EXPECT_EQ(out.right, c.right);
    }
}

TEST_F(TextEditTest, DestroyedHandleIsRefusedAndNeverReused)
{
    const font_desc font{};
    rect r;
    tk_rect_set(&r, 0, 0, 100, 40);
    const te_id first = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
    ASSERT_TRUE(tk_te_append(first, "text"));
    tk_te_destroy(first);

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_FALSE(tk_te_append(first, "more"));
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(tk_te_line_count(first), 0);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    rect out{};
    EXPECT_EQ(tk_te_get_rect(first, &out), nullptr);
    EXPECT_EQ(tk_te_window(first), NULL_WIN);
    tk_te_destroy(first); // twice is harmless

    const te_id second = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
    EXPECT_NE(second, NULL_TE);
    EXPECT_NE(second, first);
    EXPECT_EQ(tk_te_window(second), task);

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(tk_te_create(NULL_WIN, &r, CAPTION_ATTRS, &font, 0, 0), NULL_TE);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
}

TEST_F(TextEditTest, HandlesGoRoundWithoutEverReachingALiveObject)
{
    const font_desc font{};
    rect r;
    tk_rect_set(&r, 0, 0, 100, 40);
    const te_id kept = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
    ASSERT_NE(kept, NULL_TE);
    ASSERT_TRUE(tk_te_append(kept, "kept"));
    // More objects than 16 bits can number, opened and closed one by one,
    // as a visitor opens and closes documents.
    for (int i = 0; i < 70000; ++i) {
        const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
        ASSERT_NE(te, NULL_TE) << i;
        ASSERT_NE(te, kept) << i;
        tk_te_destroy(te);
        if (i % 1000 == 0)
            tk_test_process_events();
    }
    char buf[16];
    EXPECT_STREQ(tk_te_get_line(kept, 0, buf, sizeof buf), "kept");
}

TEST_F(TextEditTest, ScrollsByLinesWithinTheText)
{
    const te_id te = make_doc(100, 10);
    EXPECT_EQ(tk_te_line_count(te), 100);
    EXPECT_EQ(tk_te_v_origin(te), 0);

    // Positive amounts go toward the beginning; the last line stops at the
    // bottom of the object, so the first line shown is at most 100 - 10.
    const struct {
        std::int32_t amount;
        std::int32_t origin;
    } steps[] = {{-1, 1}, {-10, 11}, {3, 8}, {100, 0}, {-30, 30}, {-1000, 90}, {-1, 90}, {10, 80}};
    for (const auto& s : steps) {
        tk_te_scroll_lines(te, s.amount);
        EXPECT_EQ(tk_te_v_origin(te), s.origin) << "after " << s.amount;
    }
    char buf[32];
    EXPECT_STREQ(tk_te_get_line(te, tk_te_v_origin(te), buf, sizeof buf), "line 80");

    tk_te_home(te);
    EXPECT_EQ(tk_te_v_origin(te), 0);
    EXPECT_EQ(tk_te_h_origin(te), 0);
}

TEST_F(TextEditTest, TellsItsCallbackWhatChanged)
{
    const te_id te = make_doc(0, 10);
    tk_te_set_scroll_callback(te, record_scroll);

    // Filling while suspended is reported once, at the resume.
    tk_te_suspend(te);
    for (int i = 0; i < 40; ++i)
        tk_te_append(te, "x");
    EXPECT_TRUE(reports.empty());
    tk_te_resume(te);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (scroll_report{te, -1, 40, -1}));

    const struct {
        const char* what;
        void (*action)(te_id);
        std::vector<scroll_report> expected;
    } cases[] = {
        {"line down", [](te_id t) { tk_te_scroll_lines(t, -1); }, {{te, 1, -1, -1}}},
        {"page down", [](te_id t) { tk_te_scroll_lines(t, -10); }, {{te, 11, -1, -1}}},
        {"past the end", [](te_id t) { tk_te_scroll_lines(t, -100); }, {{te, 30, -1, -1}}},
        {"no move at the end", [](te_id t) { tk_te_scroll_lines(t, -1); }, {}},
        {"append", [](te_id t) { tk_te_append(t, "y"); }, {{te, -1, 41, -1}}},
        {"home", [](te_id t) { tk_te_home(t); }, {{te, 0, -1, -1}}},
        // A new font changes how many lines a view holds: the count is told
        // again, so that a scroll bar's thumb can follow.
        {"font",
         [](te_id t) {
             const font_desc big{FONT_FAMILY_TIMES, FONT_STYLE_PLAIN, 24};
             tk_te_set_font(t, &big);
         },
         {{te, -1, 41, -1}}},
        {"clear", [](te_id t) { tk_te_clear(t); }, {{te, -1, 0, -1}}},
    };
    for (const auto& c : cases) {
        reports.clear();
        c.action(te);
        EXPECT_EQ(reports, c.expected) << c.what;
    }
}

TEST_F(TextEditTest, ScrollsByPixelsHorizontally)
{
    const te_id te = make_doc(20, 10);
    tk_te_append(te, std::string(300, 'W').c_str());
    tk_test_process_events();
    tk_te_set_scroll_callback(te, record_scroll);

    tk_te_scroll_pixels(te, -30);
    EXPECT_EQ(tk_te_h_origin(te), 30);
    tk_te_scroll_pixels(te, 10);
    EXPECT_EQ(tk_te_h_origin(te), 20);
    tk_te_scroll_pixels(te, 100);
    EXPECT_EQ(tk_te_h_origin(te), 0) << "never left of the start";
    const std::vector<scroll_report> expected{{te, -1, -1, 30}, {te, -1, -1, 20}, {te, -1, -1, 0}};
    EXPECT_EQ(reports, expected);

    tk_te_scroll_lines(te, -5);
    tk_te_scroll_pixels(te, -50);
    reports.clear();
    tk_te_home(te);
    EXPECT_EQ(reports, (std::vector<scroll_report>{{te, 0, -1, 0}}));
}

TEST_F(TextEditTest, FontChangeKeepsTheOriginWithinTheText)
{
    const te_id te = make_doc(30, 10);
    tk_te_scroll_lines(te, -20);
    ASSERT_EQ(tk_te_v_origin(te), 20);

    // Smaller lines show more of them, so the last first line comes up.
    const font_desc big = tk_font_make(FONT_FAMILY_TIMES, FONT_STYLE_PLAIN, 24);
    tk_te_set_font(te, &big);
    const font_desc got = tk_te_get_font(te);
    EXPECT_EQ(got.family, big.family);
    EXPECT_EQ(got.size, big.size);
    EXPECT_EQ(tk_te_v_origin(te), 20) << "bigger lines: the origin can stay";

    const font_desc small = tk_font_make(FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 6);
    tk_te_set_font(te, &small);
    EXPECT_LT(tk_te_v_origin(te), 20);
    EXPECT_GE(tk_te_v_origin(te), 0);
}

TEST_F(TextEditTest, GoesWithItsWindow)
{
    rect r;
    tk_rect_set(&r, 10, 10, 300, 200);
    const win_id doc = tk_win_create(W_DOC, &r, "Doc", 0, task, WSF_SIZE | WSF_CLOSE | WSF_TITLE, -1, quiet_eh, 0);
    ASSERT_NE(doc, NULL_WIN);
    event ev{};
    ev.type = E_UPDATE;
    EXPECT_FALSE(tk_te_process_event(doc, &ev)) << "a window without objects";
    EXPECT_FALSE(tk_te_process_event(doc, nullptr));

    const font_desc font{};
    tk_rect_set(&r, 10, 40, 200, 150);
    const te_id te = tk_te_create(doc, &r, CAPTION_ATTRS, &font, 0, 0);
    ASSERT_NE(te, NULL_TE);
    tk_te_set_scroll_callback(te, record_scroll);
    tk_win_destroy(doc);
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_FALSE(tk_te_append(te, "at once")) << "gone with its window, before its widget is deleted";
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    EXPECT_EQ(tk_te_window(te), NULL_WIN);
    tk_test_process_events();

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_FALSE(tk_te_append(te, "late"));
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    EXPECT_TRUE(reports.empty());
}

TEST_F(TextEditTest, CaptionShowsDarkTextOnTheWindowsGrey)
{
    tk_clear(task, COLOR_GRAY);
    rect client;
    tk_win_client_rect(task, &client);
    rect r;
    tk_rect_set(&r, client.left + 2, client.bottom - 45, client.right - 2, client.bottom - 3);
    const font_desc font{};
    const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
    tk_te_suspend(te);
    tk_te_append(te, "Tavimor watches every device of your network");
    tk_te_append(te, "and tells you at once what went wrong");
    tk_te_resume(te);
    tk_test_process_events();

    const tk_image img = tk_test_grab(task);
    ASSERT_GT(img.width, r.right);
    ASSERT_GT(img.height, client.bottom - 4);
    tk_image_save_png(img, (testing::TempDir() + "caption.png").c_str());

    // Each of the two lines leaves dark pixels in its half of the object;
    // between and around them the grey shows through.
    const int mid = (r.top + r.bottom) / 2;
    int dark_upper = 0, dark_lower = 0, grey = 0;
    for (int y = r.top + 1; y < r.bottom - 1; ++y)
        for (int x = r.left + 1; x < r.right - 1; ++x) {
            const std::uint32_t p = img.at(x, y);
            if ((p & 0xFF) < 0x40)
                ++(y < mid ? dark_upper : dark_lower);
            else if (p == 0x808080)
                ++grey;
        }
    EXPECT_GT(dark_upper, 50);
    EXPECT_GT(dark_lower, 50);
    EXPECT_GT(grey, (r.right - r.left) * (r.bottom - r.top) / 2);
    // The sunken border: a dark line inside its top edge, light ones at
    // the bottom.
    EXPECT_LT(img.at(r.left + 20, r.top + 1) & 0xFF, 0x40u);
    EXPECT_GT(img.at(r.left + 20, r.bottom - 1) & 0xFF, 0xB0u);
}

} // namespace

namespace {

// The horizontal origin goes up to the text's width less the object's, for
// the widest line wherever it lies (also far below what was ever shown),
// and the vertical origin up to the lines less those shown; a new font
// changes both.
TEST_F(TextEditTest, TellsHowFarItsTextReaches)
{
    const te_id te = make_doc(60, 10);
    rect r{};
    tk_te_get_rect(te, &r);
    const int width = r.right - r.left;
    EXPECT_EQ(tk_te_lines_shown(te), 10);
    EXPECT_LE(tk_te_text_width(te), width) << "short lines fit";

    tk_te_append(te, std::string(120, 'W').c_str()); // line 60, never shown
    tk_test_process_events();
    const std::int32_t wide = tk_te_text_width(te);
    ASSERT_GT(wide, width);
    tk_te_scroll_pixels(te, -100000);
    EXPECT_EQ(tk_te_h_origin(te), wide - width);
    tk_te_scroll_lines(te, -1000);
    EXPECT_EQ(tk_te_v_origin(te), 61 - tk_te_lines_shown(te));

    const font_desc big = tk_font_make(FONT_FAMILY_TIMES, FONT_STYLE_PLAIN, 24);
    tk_te_set_font(te, &big);
    EXPECT_LT(tk_te_lines_shown(te), 10);
    EXPECT_GT(tk_te_text_width(te), wide);
    tk_te_scroll_lines(te, -1000);
    EXPECT_EQ(tk_te_v_origin(te), 61 - tk_te_lines_shown(te));

    const font_desc small = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 10);
    tk_te_set_font(te, &small);
    EXPECT_EQ(tk_te_text_width(te), wide);
    tk_te_scroll_pixels(te, -100000);
    EXPECT_EQ(tk_te_h_origin(te), wide - width);
}

// Scrolled as far right as it goes, the widest line ends in view, close to
// the object's right edge: the range is neither short of the text (its end
// cut) nor longer (air after it). The widest line is sized by its
// characters' advances first, and kerning pulls pairs like "AV" and "To"
// together: each case is a line whose laid-out width differs from that
// sum, beside lines of about the same sum.
TEST_F(TextEditTest, ScrolledFullyRightTheWidestLineEndsInView)
{
    struct line_case {
        const char* what;
        std::string widest;
        std::string beside; // a line of about the same sum of advances
    };
    const line_case cases[] = {
        {"kerned pairs", std::string(12, 'A') + "VAVAWAYAVATAVAWAYAVAVAVA To To Yo", "MMMMMMMMMMMMMMMMMMMMMMMMMMMMM"},
        {"plain", "The station polls every device on the map in turn", "the station polls every device"},
    };
    const font_desc font = tk_font_make(FONT_FAMILY_TIMES, FONT_STYLE_PLAIN, 24);
    for (const line_case& c : cases) {
        tk_clear(task, COLOR_WHITE);
        rect r;
        tk_rect_set(&r, 10, 40, 300, 200);
        const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
        tk_te_append(te, c.beside.c_str());
        tk_te_append(te, c.widest.c_str());
        tk_te_append(te, c.beside.c_str());
        tk_test_process_events();
        tk_te_get_rect(te, &r);
        ASSERT_GT(tk_te_text_width(te), r.right - r.left) << c.what;
        tk_te_scroll_pixels(te, -100000);
        tk_test_process_events();
        const tk_image img = tk_test_grab(task);
        int rightmost = -1;
        for (int y = r.top + 3; y < r.bottom - 3; ++y)
            for (int x = r.left + 3; x < r.right - 3; ++x)
                if ((img.at(x, y) & 0xFF) < 0x80)
                    rightmost = std::max(rightmost, x);
        EXPECT_GT(rightmost, r.right - 20) << c.what << ": air after the widest line";
        EXPECT_LT(rightmost, r.right - 4) << c.what << ": the widest line's end is cut";
        tk_te_destroy(te);
    }
}

} // namespace

namespace {

// The program's texts are Windows-1252: the pound sign is the byte 0xA3 and
// the euro 0x80, where Latin-1 has only a control. Each must reach the
// screen as its own glyph, not as the '?' of a failed conversion, nothing,
// or a letter it resembles, and read back as the byte it was.
class AnsiTextTest : public TextEditTest {
protected:
    // The dark pixels of one line shown alone in a fresh object, as a mask
    // of the object's inside.
    std::vector<bool> ink_of(const char* text)
    {
        tk_clear(task, COLOR_WHITE);
        rect r;
        tk_rect_set(&r, 10, 40, 200, 80);
        const font_desc font = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 18);
        const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
        tk_te_append(te, text);
        tk_test_process_events();
        char back[16];
        EXPECT_STREQ(tk_te_get_line(te, 0, back, sizeof back), text);
        const tk_image img = tk_test_grab(task);
        std::vector<bool> mask;
        for (int y = r.top + 3; y < r.bottom - 3; ++y)
            for (int x = r.left + 3; x < r.right - 3; ++x)
                mask.push_back((img.at(x, y) & 0xFF) < 0x80);
        tk_te_destroy(te);
        return mask;
    }
    static int count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }
};

TEST_F(AnsiTextTest, PoundAndEuroSignsShowAsTheirOwnGlyphs)
{
    struct sign {
        const char* text;
        const char* digits;                // the same text without its sign
        std::vector<const char*> not_like; // what a wrong conversion would show
    };
    const sign signs[] = {
        {"\xA3" "575", "575", {"?575", "L575", "E575", "#575"}},
        {"\x80" "100", "100", {"?100", "C100", "E100"}},
    };
    for (const sign& s : signs) {
        const std::vector<bool> ink = ink_of(s.text);
        EXPECT_GT(count(ink), count(ink_of(s.digits)) + 10) << "no sign drawn before " << s.digits;
        for (const char* other : s.not_like)
            EXPECT_NE(ink, ink_of(other)) << "\"" << s.text << "\" shows as \"" << other << "\"";
    }
}

} // namespace

namespace {

// Wrapped, every paragraph fits the object's width on as many lines as it
// needs and the count of lines is what scrolls; a paragraph kept whole
// stays on one line and is what the width still reports. Unwrapped again,
// all is as before.
// While wrapping, the count of lines shown is the true one from the start,
// before the widget has laid any paragraph out: paragraphs of every length
// around the object's width, in each family, each one line only if it
// really fits.
TEST_F(TextEditTest, CountsWrappedLinesTrulyBeforeAnyIsLaidOut)
{
    for (const std::int16_t family : {FONT_FAMILY_HELVETICA, FONT_FAMILY_TIMES, FONT_FAMILY_COURIER}) {
        SCOPED_TRACE(family);
        const font_desc font = tk_font_make(family, FONT_STYLE_ITALIC, 14);
        rect r;
        tk_rect_set(&r, 10, 40, 250, 300);
        const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
        // A character longer each, so that some end just short of the
        // edge and some just past it.
        std::string words;
        constexpr int count = 60;
        for (int n = 0; n < count; ++n) {
            words += "Wrap fit, "[n % 10];
            tk_te_append(te, words.c_str());
        }
        tk_te_set_wrap(te, true);
        const std::int32_t counted = tk_te_line_count(te);
        int rows = 0;
        for (int p = 0; p < count; ++p)
            rows += tk_test_te_rows_of(te, p);
        EXPECT_EQ(counted, rows);
        EXPECT_GT(rows, count) << "some paragraphs wrap";
        tk_te_destroy(te);
    }
}

// Many paragraphs in one call are the same text as the same paragraphs one
// call each: lines, widest line, the rows kept whole while wrapping. The
// call takes all of them or none.
TEST_F(TextEditTest, AppendsManyParagraphsInOneCallOrNone)
{
    const font_desc font = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 18);
    const te_line lines[] = {{"A first paragraph that wraps in a narrow object", false},
                             {"", false},
                             {"Station on Windows 3.1  yes  no  yes, a row kept whole", true},
                             {"caf\xe9", false}};
    constexpr int count = 4;
    rect r;
    tk_rect_set(&r, 10, 40, 200, 300);
    const te_id apart = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 400);
    const te_id together = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 400);
    for (const te_line& l : lines)
        ASSERT_TRUE(l.whole ? tk_te_append_whole(apart, l.text) : tk_te_append(apart, l.text));
    ASSERT_TRUE(tk_te_append_lines(together, lines, count));
    tk_test_process_events();
    ASSERT_EQ(tk_te_line_count(together), count);
    char got[128];
    for (int i = 0; i < count; ++i)
        EXPECT_STREQ(tk_te_get_line(together, i, got, sizeof got), lines[i].text) << i;
    EXPECT_EQ(tk_te_text_width(together), tk_te_text_width(apart));
    for (const te_id te : {apart, together})
        tk_te_set_wrap(te, true);
    tk_test_process_events();
    EXPECT_EQ(tk_te_line_count(together), tk_te_line_count(apart));
    EXPECT_EQ(tk_test_te_rows_of(together, 2), 1) << "kept whole";
    EXPECT_GT(tk_test_te_rows_of(together, 0), 1) << "wrapped";
    EXPECT_EQ(tk_te_text_width(together), tk_te_text_width(apart));

    // Past the limit, or with a paragraph missing, nothing goes in.
    const std::string long_line(300, 'x');
    const te_line too_many[] = {{"fits", false}, {long_line.c_str(), false}};
    EXPECT_FALSE(tk_te_append_lines(together, too_many, 2));
    const te_line missing[] = {{"fits", false}, {nullptr, false}};
    EXPECT_FALSE(tk_te_append_lines(together, missing, 2));
    EXPECT_TRUE(tk_te_append_lines(together, nullptr, 0));
    tk_te_set_wrap(together, false);
    EXPECT_EQ(tk_te_line_count(together), count);
}

TEST_F(TextEditTest, WrapsParagraphsButNeverOneKeptWhole)
{
    const font_desc font = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 24);
    rect r;
    tk_rect_set(&r, 10, 40, 300, 400);
    const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
    const std::string prose = "Every network manager knows the morning when the phone rings and a department "
                              "cannot reach its file server";
    const std::string table = "Station on Windows 3.1  yes             no              yes";
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 2)
            tk_te_append_whole(te, table.c_str());
        else
            tk_te_append(te, (std::to_string(i) + " " + prose).c_str());
    }
    tk_test_process_events();
    const std::int32_t width = tk_te_text_width(te);
    ASSERT_GT(width, 360) << "both kinds are wider than the object";
    EXPECT_EQ(tk_te_line_count(te), 30);

    tk_te_set_wrap(te, true);
    tk_test_process_events();
    EXPECT_TRUE(tk_te_get_wrap(te));
    int rows = 0;
    for (int p = 0; p < 30; ++p) {
        const int n = tk_test_te_rows_of(te, p);
        if (p % 3 == 2)
            EXPECT_EQ(n, 1) << "a table row stays whole: " << p;
        else
            EXPECT_GE(n, 3) << p;
        rows += n;
    }
    EXPECT_EQ(tk_te_line_count(te), rows) << "the lines shown are what scrolls";
    char got[128] = "";
    EXPECT_EQ(std::string(tk_te_get_line(te, 2, got, sizeof got)), table) << "a paragraph is still one line of text";
    EXPECT_LT(tk_te_text_width(te), width) << "only the table row reaches past the edge";
    EXPECT_GT(tk_te_text_width(te), 360);
    // Scrolled to its end, the last line is in view.
    tk_te_scroll_lines(te, -100000);
    EXPECT_EQ(tk_te_v_origin(te), rows - tk_te_lines_shown(te));

    tk_te_set_wrap(te, false);
    tk_test_process_events();
    EXPECT_EQ(tk_te_line_count(te), 30);
    EXPECT_EQ(tk_te_text_width(te), width);
    for (int p = 0; p < 30; ++p)
        EXPECT_EQ(tk_test_te_rows_of(te, p), 1) << p;
}

// A wrap toggle and a jump to a paragraph move the view's top without
// scrolling its pixels: what they show is what scrolling there line by
// line shows, wrapped and after wrapping again, with the caret left at
// the text's end by the insertions.
TEST_F(TextEditTest, AJumpShowsWhatScrollingThereShows)
{
    const font_desc font = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 14);
    rect r;
    tk_rect_set(&r, 10, 40, 250, 300);
    const auto filled = [&] {
        const te_id te = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
        for (int n = 0; n < 80; ++n)
            tk_te_append(te, (std::to_string(n) + " the collectors poll every station on the segment" +
                              std::string(static_cast<std::size_t>(n % 7) * 4, '-'))
                                 .c_str());
        return te;
    };
    const auto shown = [&](te_id te) {
        tk_test_process_events();
        const tk_image image = tk_test_grab(task);
        tk_te_destroy(te);
        tk_test_process_events();
        return image;
    };
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        const te_id jumped = filled();
        tk_te_set_wrap(jumped, true);
        tk_te_set_wrap(jumped, wrap);
        tk_te_show_paragraph(jumped, 30);
        const std::int32_t origin = tk_te_v_origin(jumped);
        EXPECT_GT(origin, 0);
        const tk_image by_jump = shown(jumped);

        const te_id scrolled = filled();
        tk_te_set_wrap(scrolled, wrap);
        tk_te_scroll_lines(scrolled, tk_te_v_origin(scrolled) - origin);
        ASSERT_EQ(tk_te_v_origin(scrolled), origin);
        EXPECT_TRUE(by_jump.pixels == shown(scrolled).pixels);
    }
}

} // namespace
