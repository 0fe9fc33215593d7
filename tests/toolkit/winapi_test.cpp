/*
 * Checks bitmap and font objects that callers hold as numeric handles, and messages sent to the
 * native side of a list control. Objects are loaded or created, described through win_get_object,
 * which returns the number of bytes it wrote (14 for a bitmap, 50 for a font, 0 for a refusal),
 * and then deleted. The message tests share a fixture with one list in a window and judge font
 * changes by counting dark pixels in a grabbed image of it.
 */
#include "tests/toolkit/draw_fixture.h"

#include "toolkit/tk_controls.h"
#include "toolkit/tk_winapi.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// ---- Bitmaps ------------------------------------------------------------------

TEST(WinBitmapTest, LoadsAResourceAndDescribesIt)
{
    // The expected values come from decoding the same resource separately, so the test holds
    // whichever bitmap is the smallest.
    const tk_res_bitmap* res = smallest_bitmap_resource();
    ASSERT_NE(res, nullptr) << "the program's bitmap resources are missing";
    const decoded_bmp source = decode_bmp(*res);
    ASSERT_GT(source.width, 0);

    const win_handle a = win_load_bitmap(tk_attr_get(NULL_WIN, ATTR_INSTANCE), res->id);
    const win_handle b = win_load_bitmap(tk_attr_get(NULL_WIN, ATTR_INSTANCE), res->id);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b) << "every load is an object of its own";

    win_bitmap_info info{};
    ASSERT_EQ(win_get_object(a, sizeof info, &info), 14);
    EXPECT_EQ(info.width, source.width);
    EXPECT_EQ(info.height, source.height);
    EXPECT_EQ(info.bits_per_pixel, source.bits);
    EXPECT_EQ(info.planes, 1);
    // Rows are padded to whole 16-bit words: 21 pixels at 4 bits are 84 bits, (84 + 15) / 16 gives
    // 6 words, so 12 bytes.
    EXPECT_EQ(info.row_bytes, (source.width * source.bits + 15) / 16 * 2);

    // Deleting one load ends that handle alone: describing it then yields 0 bytes and a second
    // delete reports false.
    EXPECT_TRUE(win_delete_object(a));
    EXPECT_EQ(win_get_object(a, sizeof info, &info), 0);
    EXPECT_FALSE(win_delete_object(a));
    EXPECT_EQ(win_get_object(b, sizeof info, &info), 14) << "the other load is untouched";
    EXPECT_TRUE(win_delete_object(b));
}

TEST(WinBitmapTest, ExitButtonBitmapIsTwentyByTwenty)
{
    const win_handle exit_button = win_load_bitmap(0, 202);
    ASSERT_NE(exit_button, 0) << "the Exit button's bitmap is missing";
    win_bitmap_info info{};
    ASSERT_EQ(win_get_object(exit_button, sizeof info, &info), 14);
    EXPECT_EQ(info.width, 20);
    EXPECT_EQ(info.height, 20);
    win_delete_object(exit_button);
}

TEST(WinBitmapTest, UnknownNumbersAndHandlesGiveNothing)
{
    for (const std::int32_t id : {0, -1, 999, 0x7FFFFFFF})
        EXPECT_EQ(win_load_bitmap(0, id), 0) << id;
    std::array<unsigned char, 64> buf{};
    for (const win_handle h : {win_handle{0}, win_handle{0xFFFF}})
        EXPECT_EQ(win_get_object(h, sizeof buf, buf.data()), 0) << h;
    EXPECT_FALSE(win_delete_object(0));
}

// ---- Fonts --------------------------------------------------------------------

TEST(WinFontTest, StockFontIsSharedAndNeverDeleted)
{
    const win_handle stock = win_get_stock_object(WIN_ANSI_VAR_FONT);
    ASSERT_NE(stock, 0);
    EXPECT_EQ(win_get_stock_object(WIN_ANSI_VAR_FONT), stock);
    EXPECT_EQ(win_get_stock_object(WIN_ANSI_VAR_FONT + 1), 0);

    win_font_info info{};
    ASSERT_EQ(win_get_object(stock, sizeof info, &info), 50);
    EXPECT_EQ(info.weight, 400);
    EXPECT_NE(info.height, 0);
    EXPECT_GT(std::strlen(info.face), 0u);

    // The delete is refused, and the description read afterwards shows that the shared font still
    // works for its other users.
    EXPECT_FALSE(win_delete_object(stock));
    EXPECT_EQ(win_get_object(stock, sizeof info, &info), 50);
}

TEST(WinFontTest, CreatesABoldFontFromTheStockDescription)
{
    win_font_info info{};
    ASSERT_EQ(win_get_object(win_get_stock_object(WIN_ANSI_VAR_FONT), sizeof info, &info), 50);
    info.weight = 700;
    const win_handle bold = win_create_font_indirect(&info);
    ASSERT_NE(bold, 0);

    win_font_info read{};
    ASSERT_EQ(win_get_object(bold, sizeof read, &read), 50);
    EXPECT_EQ(read.weight, 700);
    EXPECT_EQ(read.height, info.height);
    EXPECT_STREQ(read.face, info.face);

    EXPECT_TRUE(win_delete_object(bold));
    EXPECT_EQ(win_get_object(bold, sizeof read, &read), 0);
    // The number just freed is not handed straight out again; it can come back later, once the
    // numbering has gone round, as the next test shows.
    const win_handle again = win_create_font_indirect(&info);
    EXPECT_NE(again, 0);
    EXPECT_NE(again, bold) << "a handle is never given out twice";
    EXPECT_EQ(win_create_font_indirect(nullptr), 0);
}

// A show that runs for days loads a slide at every step: the handles go
// round, but never onto an object that is still alive.
TEST(WinObjectTest, HandlesGoRoundWithoutTouchingLiveObjects)
{
    win_font_info info{};
    info.height = -12;
    const win_handle kept = win_create_font_indirect(&info);
    ASSERT_NE(kept, 0);
    std::vector<win_handle> live;
    // Fills the table until creation returns 0. The size assertion ends the loop with a failure if
    // handles never run out.
    for (;;) {
        const win_handle h = win_create_font_indirect(&info);
        if (h == 0)
            break;
        ASSERT_NE(h, kept);
        live.push_back(h);
        ASSERT_LE(live.size(), 0xFFFFu);
    }
    EXPECT_GT(live.size(), 0xFF00u) << "only a full table refuses";
    win_font_info read{};
    EXPECT_EQ(win_get_object(kept, sizeof read, &read), 50);

    // With the other handles taken, the search must find this single gap. The new object takes
    // over live[100], so the clean-up loop below deletes it too.
    ASSERT_TRUE(win_delete_object(live[100]));
    EXPECT_EQ(win_create_font_indirect(&info), live[100]) << "the one free handle";
    for (const win_handle h : live)
        win_delete_object(h);
    // 70000 creations exceed the 0xFFFF limit asserted above, so numbers have to repeat, and the
    // numbering must step over kept, which is still alive.
    for (int i = 0; i < 70000; ++i) {
        const win_handle h = win_create_font_indirect(&info);
        ASSERT_NE(h, 0) << i;
        ASSERT_NE(h, kept) << i;
        ASSERT_TRUE(win_delete_object(h));
    }
}

TEST(WinFontTest, FaceWithoutTerminatorIsCut)
{
    win_font_info info{};
    info.height = -12;
    // The whole array is filled, leaving no zero byte; the stored copy must give up its last
    // character for one, or strlen below would run past the field.
    std::memset(info.face, 'A', sizeof info.face);
    const win_handle font = win_create_font_indirect(&info);
    ASSERT_NE(font, 0);
    win_font_info read{};
    ASSERT_EQ(win_get_object(font, sizeof read, &read), 50);
    EXPECT_EQ(std::strlen(read.face), sizeof read.face - 1);
}

TEST(WinObjectTest, DescriptionIsBoundedByTheCallersSize)
{
    const win_handle stock = win_get_stock_object(WIN_ANSI_VAR_FONT);
    std::array<unsigned char, 16> buf;
    // 0xEE marks the bytes so that a write past the 4 requested shows up in positions 4 to 15.
    buf.fill(0xEE);
    ASSERT_EQ(win_get_object(stock, 4, buf.data()), 4);
    win_font_info info{};
    win_get_object(stock, sizeof info, &info);
    EXPECT_EQ(std::memcmp(buf.data(), &info, 4), 0);
    for (std::size_t i = 4; i < buf.size(); ++i)
        EXPECT_EQ(buf[i], 0xEE) << i;
    EXPECT_EQ(win_get_object(stock, 0, buf.data()), 0);
    EXPECT_EQ(win_get_object(stock, -5, buf.data()), 0);
    EXPECT_EQ(win_get_object(stock, 50, nullptr), 0);
}

// ---- Messages to native controls -------------------------------------------------

class WinMessageTest : public DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        rect r;
        tk_rect_set(&r, 10, 10, 150, 40);
        list = tk_ctl_create(WC_LISTBUTTON, &r, "", win, 0, 0, 77);
        ASSERT_NE(list, NULL_WIN);
        tk_list_add(list, -1, "MMMM WWWW");
        tk_list_select(list, 0, true);
        native = tk_attr_get(list, ATTR_NATIVE_HANDLE);
        ASSERT_NE(native, 0);
    }

    // Height and face stay the same for each weight, so a difference in dark pixels comes from the
    // weight alone.
    win_handle font(std::int16_t weight)
    {
        win_font_info info{};
        win_get_object(win_get_stock_object(WIN_ANSI_VAR_FONT), sizeof info, &info);
        info.height = -16;
        info.weight = weight;
        return win_create_font_indirect(&info);
    }

    // A pixel counts when each of its three low bytes is below 0x40: 0x303030 does, 0x304030 does
    // not. The top byte is ignored.
    int dark_pixels()
    {
        const tk_image image = tk_test_grab(list);
        int n = 0;
        for (const std::uint32_t p : image.pixels)
            n += (p & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40 && ((p >> 16) & 0xFF) < 0x40;
        return n;
    }

    win_id list = NULL_WIN;
    std::intptr_t native = 0;
};

TEST_F(WinMessageTest, SetFontChangesTheListsFace)
{
    win_send_message(native, WIN_MSG_SETFONT, font(400), 1);
    const int regular = dark_pixels();
    win_send_message(native, WIN_MSG_SETFONT, font(700), 1);
    const int bold = dark_pixels();
    EXPECT_GT(regular, 0);
    EXPECT_GT(bold, regular + regular / 5) << "the bold face has heavier strokes";
}

TEST_F(WinMessageTest, SetItemHeightSizesTheClosedList)
{
    // Index -1 addresses the closed part of the list, not an entry in it.
    EXPECT_EQ(win_send_message(native, WIN_MSG_SETITEMHEIGHT, -1, 23), 0);
    tk_test_process_events();
    rect r{};
    ASSERT_NE(tk_win_outer_rect(list, &r), nullptr);
    EXPECT_EQ(r.bottom - r.top, 23);
    EXPECT_EQ(r.top, 10) << "the list keeps its place";
}

TEST_F(WinMessageTest, MessagesToWhatIsNoListOrNoWindowAreRefused)
{
    EXPECT_EQ(win_send_message(tk_attr_get(win, ATTR_NATIVE_HANDLE), WIN_MSG_SETITEMHEIGHT, -1, 20), -1)
        << "a plain window has no selection field";
    EXPECT_EQ(win_send_message(native, WIN_MSG_SETITEMHEIGHT, -1, 0), -1);
    EXPECT_EQ(win_send_message(0x7FFF0000, WIN_MSG_SETFONT, font(700), 1), 0);
    const int before = dark_pixels();
    // 999 loads nothing, so the message carries handle 0 as its font and the list must keep the
    // one it has.
    EXPECT_EQ(win_send_message(native, WIN_MSG_SETFONT, win_load_bitmap(0, 999), 1), 0);
    EXPECT_EQ(dark_pixels(), before) << "no font, no change";
}

} // namespace
