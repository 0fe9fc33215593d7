// A document window draws through into Qt's backing store, from the list
// of what it drew since it was last covered whole; a plain window keeps an
// image of its own. The same drawing must show the same pixels in both.
#include "draw_fixture.h"

#include "toolkit/tk_winapi.h"
#include "toolkit/tk_window.h"

#include <functional>
#include <string>

namespace {

// Opens a document window and a plain window of equal size, side by side in one task window, so a
// test can draw the same in both and compare them. Image memory is measured along the way, to tell
// what the document holds by itself.
class DrawThroughTest : public testing::Test {
protected:
    static constexpr int width = 150;
    static constexpr int height = 110;

    static std::int32_t quiet_eh(win_id, event*)
    {
        return 0;
    }

    void SetUp() override
    {
        static const tk_config config{0, 0, "DrawThrough", "DrawThrough", "Draw through test"};
        task = tk_test_app_open(0, quiet_eh, &config);
        ASSERT_NE(task, NULL_WIN);
        tk_test_process_events();
        // Taken before either window exists, so that images the toolkit holds anyway drop out of
        // the later sums.
        bytes_before = tk_test_image_bytes();
        rect r;
        tk_rect_set(&r, 10, 10, 10 + width, 10 + height);
        doc = tk_win_create(W_DOC, &r, "Doc", 0, task, WSF_TITLE, -1, quiet_eh, 0);
        tk_rect_set(&r, 300, 10, 300 + width, 10 + height);
        plain = tk_win_create(W_PLAIN, &r, "", 0, task, 0, -1, quiet_eh, 0);
        ASSERT_NE(doc, NULL_WIN);
        ASSERT_NE(plain, NULL_WIN);
        tk_test_process_events();
        // Both windows are open by now, so calling this the plain window's share rests on the
        // document holding no image before it has drawn.
        plain_bytes = tk_test_image_bytes() - bytes_before;
        const tk_res_bitmap* res = smallest_bitmap_resource();
        ASSERT_NE(res, nullptr);
        bitmap = win_load_bitmap(tk_attr_get(NULL_WIN, ATTR_INSTANCE), res->id);
        ASSERT_NE(bitmap, 0);
    }
    void TearDown() override
    {
        // Released while the app is still open, since the bitmap was loaded under it.
        tk_bitmap_release(bitmap);
        tk_test_app_close();
    }

    // The document's own images beyond what the plain window holds.
    std::int64_t doc_bytes() const { return tk_test_image_bytes() - bytes_before - plain_bytes; }

    void expect_same()
    {
        // Lets pending paints happen first, so both grabs show finished windows.
        tk_test_process_events();
        const tk_image a = tk_test_grab(doc);
        const tk_image b = tk_test_grab(plain);
        // The loops below use the size of a to read b, so unequal sizes must end the check here.
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        // Counts the differing pixels, so a mismatch gives one failure with a number instead of
        // thousands of failures.
        int differ = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                differ += a.at(x, y) != b.at(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0) << "pixels differ between the window drawn through and the one with an image";
    }

    win_id task = NULL_WIN;
    win_id doc = NULL_WIN;
    win_id plain = NULL_WIN;
    win_handle bitmap = 0;
    std::int64_t bytes_before = 0;
    std::int64_t plain_bytes = 0;
};

// Takes x before y, while a point takes the vertical part first, hence the swap in both calls.
void line(win_id win, int x0, int y0, int x1, int y1, color c, std::int16_t w = 1)
{
    const pen_tool p{w, PAT_SOLID, c};
    tk_pen_set(win, &p);
    tk_move_to(win, pnt{static_cast<std::int16_t>(y0), static_cast<std::int16_t>(x0)});
    tk_line_to(win, pnt{static_cast<std::int16_t>(y1), static_cast<std::int16_t>(x1)});
}

// Draws the bitmap with its upper left corner at x, y, each side multiplied by stretch. A failed
// ASSERT here leaves only this helper; the calling test goes on.
void picture(win_id win, win_handle bitmap, int x, int y, int stretch)
{
    win_bitmap_info info{};
    ASSERT_NE(win_get_object(bitmap, sizeof info, &info), 0);
    rect dest;
    tk_rect_set(&dest, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                static_cast<std::int16_t>(x + stretch * info.width), static_cast<std::int16_t>(y + stretch * info.height));
    ASSERT_TRUE(tk_draw_bitmap(win, bitmap, &dest));
}

TEST_F(DrawThroughTest, TheSameDrawingShowsTheSamePixels)
{
    // Each case draws through the window it is given, so the same steps can run on both windows.
    struct {
        const char* what;
        std::function<void(win_id, win_handle)> draw;
    } cases[] = {
        {"lines thin and wide, a frame, a focus frame",
         [](win_id w, win_handle) {
             line(w, 2, 3, 140, 60, COLOR_RED);
             line(w, 5, 100, 120, 20, COLOR_BLUE, 5);
             const draw_tools tools{pen_tool{2, PAT_SOLID, COLOR_BLACK}, brush_tool{PAT_SOLID, COLOR_YELLOW},
                                    COLOR_BLACK, COLOR_WHITE, 0};
             tk_tools_set(w, &tools);
             rect r;
             tk_draw_rect(w, tk_rect_set(&r, 20, 30, 90, 80));
             tk_draw_focus_rect(w, tk_rect_set(&r, 40, 10, 110, 45));
         }},
        {"text plain and opaque",
         [](win_id w, win_handle) {
             tk_draw_text(w, 4, 20, "Network Systems", -1);
             draw_tools tools{};
             tk_tools_get(w, &tools);
             tools.opaque_text = 1;
             tools.back = COLOR_CYAN;
             tk_tools_set(w, &tools);
             tk_draw_text(w, 10, 60, "Lab test", -1);
         }},
        {"bitmaps as they are, off the edge and stretched",
         [](win_id w, win_handle b) {
             // Starts 5 pixels left of the window, so that part of the bitmap has to be cut off.
             picture(w, b, 3, 4, 1);
             picture(w, b, -5, 70, 1);
             picture(w, b, 60, 40, 2);
         }},
        {"a clear in a colour, then drawing over it",
         [](win_id w, win_handle b) {
             tk_clear(w, COLOR_GREEN);
             picture(w, b, 20, 20, 1);
             line(w, 0, 0, 149, 109, COLOR_BLACK);
         }},
        {"more drawing than a list keeps without a clear",
         [](win_id w, win_handle) {
             // The upper end runs from x 0 to 149 while the lower end runs back from 149 to 0,
             // four times over: i = 0 goes from (0, 0) to (149, 109), i = 149 from (149, 0) to (0,
             // 109). Crossing lines in two colours make the drawing order visible.
             for (int i = 0; i < 600; ++i)
                 line(w, i % 150, 0, 149 - i % 150, 109, (i % 3 == 0) ? COLOR_RED : COLOR_BLUE);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const win_id w : {doc, plain}) {
            // Covers what the previous case drew. Drawing tools are not reset here, but both
            // windows go through the same cases in the same order, so neither gets a setting the
            // other lacks.
            tk_clear(w, COLOR_WHITE);
            c.draw(w, bitmap);
        }
        expect_same();
    }
}

TEST_F(DrawThroughTest, WhatLayBeyondASmallerSizeIsGoneWhenTheWindowGrowsAgain)
{
    for (const win_id w : {doc, plain}) {
        tk_clear(w, COLOR_RED);
        // Starts at (130, 90), wholly outside the 50 by 40 area the window is shrunk to, so none
        // of it may come back.
        picture(w, bitmap, width - 20, height - 20, 1);
        rect r{};
        tk_win_client_rect(w, &r);
        // Turns the client rectangle into the task window's coordinates, which tk_win_move needs
        // for a child. The rectangle is passed as its two corner points, hence the count of 2.
        tk_win_translate(w, task, reinterpret_cast<pnt*>(&r), 2);
        const rect small{r.top, r.left, static_cast<std::int16_t>(r.top + 40), static_cast<std::int16_t>(r.left + 50)};
        tk_win_move(w, &small);
        // The smaller size must really take effect; without this the two moves could pass as no
        // change at all.
        tk_test_process_events();
        tk_win_move(w, &r);
    }
    expect_same();
    const tk_image shown = tk_test_grab(doc);
    // The point (10, 10) lay inside the small window and keeps its red; (145, 105) lay outside and
    // shows white, neither the red nor the bitmap.
    EXPECT_EQ(shown.at(10, 10), 0xFF0000u);
    EXPECT_EQ(shown.at(width - 5, height - 5), 0xFFFFFFu) << "white where the smaller window ended";
}

TEST_F(DrawThroughTest, ADocumentKeepsNoImageUnlessItDrawsLongWithoutAClear)
{
    tk_clear(doc, COLOR_WHITE);
    tk_draw_text(doc, 4, 20, "Info", -1);
    tk_test_process_events();
    EXPECT_EQ(doc_bytes(), 0);
    // The lines fan out from (0, 109) to each of the 150 points of the top edge, four times over,
    // and fill the corner between them. They cover the text drawn above, which is why the second
    // picture, made without text, can equal the first.
    for (int i = 0; i < 600; ++i)
        line(doc, i % 150, 0, 0, 109, COLOR_BLUE);
    EXPECT_GT(doc_bytes(), 0) << "a long list becomes an image";
    const tk_image before = tk_test_grab(doc);
    tk_clear(doc, COLOR_WHITE);
    // Checked before new drawing begins, so it is the clear itself that frees the image.
    EXPECT_EQ(doc_bytes(), 0) << "a clear lets the image go";
    for (int i = 0; i < 600; ++i)
        line(doc, i % 150, 0, 0, 109, COLOR_BLUE);
    const tk_image after = tk_test_grab(doc);
    EXPECT_EQ(before.pixels, after.pixels);
}

} // namespace
