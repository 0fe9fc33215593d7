/*
 * Checks loading, measuring and drawing of bitmap resources through the toolkit. A positive id
 * goes to bitmap_load_resource, the handle it returns feeds bitmap_get_rect and bitmap_draw_at,
 * and tk_bitmap_release ends its life. Failures show twice, in a zero or null result and in the
 * toolkit's last-error code. That code is shared state, so the tests reset it before a call whose
 * error they read.
 */
#include "controls/bitmap.h"

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

namespace {

// Clears the window to white on an update event, giving the drawing test a known background.
std::int32_t paint_white_eh(win_id win, event* ev)
{
    if (ev->type == E_UPDATE)
        tk_clear(win, COLOR_WHITE);
    return 0;
}

win_id make_window(std::int16_t width, std::int16_t height)
{
    rect r{};
    tk_rect_set(&r, 0, 0, width, height);
    return tk_win_create(W_PLAIN, &r, "", 0, static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW)),
                         0, -1, paint_white_eh, 0);
}

struct load_case {
    std::int16_t id;
    bool loads;
    std::int16_t error; // last-error code after a failed load
};

TEST(BitmapLoad, ResultAndErrorCode)
{
    // Zero and negative ids are refused as bad arguments, while 999 is a well-formed id that names
    // no bitmap and so reports not found.
    const load_case cases[] = {
        {0, false, TK_ERR_BAD_ARG},
        {-5, false, TK_ERR_BAD_ARG},
        {999, false, TK_ERR_NOT_FOUND},
        {202, true, TK_ERR_NONE},
        {300, true, TK_ERR_NONE},
    };
    for (const auto& c : cases) {
        // Without this reset the error of the row before would remain, and the rows that load
        // expect TK_ERR_NONE.
        tk_set_last_error(TK_ERR_NONE);
        const bitmap_handle bitmap = bitmap_load_resource(c.id);
        EXPECT_EQ(bitmap != 0, c.loads) << c.id;
        EXPECT_EQ(tk_last_error(), c.error) << c.id;
        if (bitmap != 0)
            tk_bitmap_release(static_cast<std::uint16_t>(bitmap));
    }
}

TEST(BitmapRect, ExitButtonIsTwentyPixelsSquare)
{
    const bitmap_handle bitmap = bitmap_load_resource(202);
    ASSERT_NE(bitmap, 0u);
    // Filled with 99 so that the zeros expected in top and left can come only from the call.
    rect r{99, 99, 99, 99};
    ASSERT_EQ(bitmap_get_rect(bitmap, &r), &r);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, 20);
    EXPECT_EQ(r.right, 20);
    tk_bitmap_release(static_cast<std::uint16_t>(bitmap));
}

TEST(BitmapRect, RefusesZeroHandleAndNullRect)
{
    rect r{};
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(bitmap_get_rect(0, &r), nullptr);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);

    const bitmap_handle bitmap = bitmap_load_resource(202);
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(bitmap_get_rect(bitmap, nullptr), nullptr);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    tk_bitmap_release(static_cast<std::uint16_t>(bitmap));

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(bitmap_get_rect(0xFFFF, &r), nullptr) << "a handle that names no bitmap";
    EXPECT_EQ(tk_last_error(), TK_ERR_NOT_FOUND);
}

TEST(BitmapDraw, RefusesZeroWindowOrHandle)
{
    // Window and bitmap are both real, so in each call below the zero argument alone can cause the
    // refusal.
    const win_id win = make_window(40, 40);
    const bitmap_handle bitmap = bitmap_load_resource(202);
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(bitmap_draw_at(NULL_WIN, bitmap, 0, 0), 0);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(bitmap_draw_at(win, 0, 0, 0), 0);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    tk_bitmap_release(static_cast<std::uint16_t>(bitmap));
    tk_win_destroy(win);
}

// Drawn at a negative point the bitmap is clipped by the window: what shows
// at (0, 0) is the bitmap's pixel at (5, 7).
TEST(BitmapDraw, NegativeOffsetIsClippedAndSucceeds)
{
    const win_id reference = make_window(40, 40);
    const win_id shifted = make_window(40, 40);
    const bitmap_handle bitmap = bitmap_load_resource(202);
    ASSERT_NE(bitmap, 0u);
    // The first updates must run before drawing, since a later one would clear the bitmap away to
    // white.
    tk_test_process_events();
    EXPECT_EQ(bitmap_draw_at(reference, bitmap, 0, 0), 1);
    EXPECT_EQ(bitmap_draw_at(shifted, bitmap, -5, -7), 1);
    const tk_image ref = tk_test_grab(reference);
    const tk_image img = tk_test_grab(shifted);
    ASSERT_GE(img.width, 20);
    // Of the 20 by 20 bitmap, 20 - 5 = 15 columns and 20 - 7 = 13 rows stay visible. Column 15 is
    // therefore the first one to the right of it.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(img.at(x, y), ref.at(x + 5, y + 7)) << x << "," << y;
    EXPECT_EQ(img.at(15, 0), 0xFFFFFFu) << "right of the clipped bitmap the window stays white";
    tk_bitmap_release(static_cast<std::uint16_t>(bitmap));
    tk_win_destroy(reference);
    tk_win_destroy(shifted);
}

} // namespace
