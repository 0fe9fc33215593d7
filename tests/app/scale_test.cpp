// The show stand's screen: the task window filling a 1920 x 1080 screen,
// drawn at twice its designed size. The factor is taken as the toolkit
// starts, so this is a program of its own, with its own main and screen.
#include "open_docs_fixture.h"

#include "resources/tav3demo_resources.h"
#include "toolkit/core/bmp.h"
#include "tests/offscreen_screens.h"
#include "tests/screen_fill.h"
#include "toolkit/tk_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr int SCREEN_W = 1920;
constexpr int SCREEN_H = 1080;
constexpr int SCALE = 2; // the largest whole factor at which 640 x 482 fits

// The pixels of a BITMAP resource as 0xRRGGBB, read by the core's reader.
tk_image bmp_pixels(std::int32_t id)
{
    tk_image out;
    for (std::size_t i = 0; i < tav3demo_resources.bitmap_count; ++i) {
        const tk_res_bitmap& res = tav3demo_resources.bitmaps[i];
        tkcore::bmp_image bmp;
        if (res.id != id || !tkcore::bmp_decode(res.data, res.size, &bmp))
            continue;
        out.width = bmp.width;
        out.height = bmp.height;
        for (std::uint8_t index : bmp.pixels)
            out.pixels.push_back(index < bmp.palette.size() ? bmp.palette[index] & 0x00FFFFFFu : 0u);
    }
    return out;
}

// Of the SCALE x SCALE blocks of `shown` within device rectangle (x, y,
// w, h), how many hold more than one colour: none when what lies there was
// enlarged pixel by pixel, many where text was drawn at the device size.
int mixed_blocks(const tk_image& shown, int x, int y, int w, int h)
{
    int mixed = 0;
    for (int by = y; by + SCALE <= y + h; by += SCALE)
        for (int bx = x; bx + SCALE <= x + w; bx += SCALE) {
            const std::uint32_t first = shown.at(bx, by);
            bool same = true;
            for (int dy = 0; dy < SCALE; ++dy)
                for (int dx = 0; dx < SCALE; ++dx)
                    same = same && shown.at(bx + dx, by + dy) == first;
            mixed += same ? 0 : 1;
        }
    return mixed;
}

class ScaledShowTest : public OpenDocsTest {
protected:
    std::uint32_t open_flags() const override { return TK_APP_FILL_SCREEN; }
};

TEST_F(ScaledShowTest, FillsTheScreenWithThePicturePixelForPixelAndTheCaptionSharp)
{
    expect_fills_the_screen(task);
    rect client{};
    tk_win_client_rect(task, &client);
    rect screen{};
    tk_win_client_rect(static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW)), &screen);
    EXPECT_EQ(screen.right * SCALE, SCREEN_W) << "the window's pixels are twice the screen's";
    EXPECT_EQ(screen.bottom * SCALE, SCREEN_H);

    const tk_image shown = tk_test_grab(task);
    ASSERT_EQ(shown.width, client.right * SCALE);
    ASSERT_EQ(shown.height, client.bottom * SCALE);

    // The first slide where the show puts it, each pixel a 2 x 2 block of
    // exactly its colour.
    const tk_image picture = bmp_pixels(300);
    ASSERT_EQ(picture.width, 628);
    const int x = client.right / 2 - picture.width / 2;
    const int y = (client.bottom - 43 - 40) / 2 + 40 - picture.height / 2;
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 37);
    int wrong = 0;
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px)
            for (int d = 0; d < SCALE * SCALE; ++d)
                wrong += shown.at((x + px) * SCALE + d % SCALE, (y + py) * SCALE + d / SCALE) !=
                                 picture.at(px, py)
                             ? 1
                             : 0;
    EXPECT_EQ(wrong, 0) << "device pixels of the picture that are not its own pixel's colour";
    EXPECT_EQ(shown.at((x - 1) * SCALE, (y + 10) * SCALE), 0x808080u) << "grey beside the picture";

    // The caption's text is drawn at the device size, not enlarged: its
    // letters have edges finer than a pixel of the design.
    const int caption_top = (client.bottom - 45) * SCALE;
    EXPECT_GT(mixed_blocks(shown, 4 * SCALE, caption_top, 400 * SCALE, 40 * SCALE), 200);
}

TEST_F(ScaledShowTest, DocumentWindowAndDialogAreDrawnAtTheScaleToo)
{
    press(MAIN_BUTTON_INFO);
    const win_id doc = doc_window(DOC_INFO);
    ASSERT_NE(doc, NULL_WIN);
    rect r{};
    tk_win_client_rect(doc, &r);
    const tk_image page = tk_test_grab(doc);
    ASSERT_EQ(page.width, r.right * SCALE);
    ASSERT_EQ(page.height, r.bottom * SCALE);
    // The text below the document's toolbar, and the toolbar's buttons.
    EXPECT_GT(mixed_blocks(page, 10 * SCALE, 45 * SCALE, 300 * SCALE, 100 * SCALE), 200) << "text at the device size";
    std::set<std::uint32_t> colours;
    for (std::uint32_t p : page.pixels)
        colours.insert(p);
    EXPECT_GT(colours.size(), 2u);

    press(MAIN_BUTTON_REVIEWS);
    const win_id dialog = reviews_dialog_get();
    ASSERT_NE(dialog, NULL_WIN);
    tk_win_client_rect(dialog, &r);
    const tk_image face = tk_test_grab(dialog);
    ASSERT_EQ(face.width, r.right * SCALE);
    EXPECT_GT(mixed_blocks(face, 0, 0, face.width, face.height), 100) << "the list's titles at the device size";
}

// The drawing calls in a window of their own: lines and rectangles cover
// whole blocks at the places the caller named, text has finer edges.
TEST_F(ScaledShowTest, LinesAndFillsCoverWholeBlocksAndTextIsDrawnAtTheDeviceSize)
{
    const rect area{0, 0, 60, 200};
    const win_id win = tk_win_create(W_PLAIN, &area, "", 0, task, 0, -1,
                                     [](win_id, event*) -> std::int32_t { return 0; }, 0);
    ASSERT_NE(win, NULL_WIN);
    tk_clear(win, COLOR_WHITE);
    draw_tools tools{};
    tk_tools_default(&tools);
    tools.brush.fore = COLOR_RED;
    tk_tools_set(win, &tools);
    const rect box{10, 20, 30, 50}; // a black frame round red
    tk_draw_rect(win, &box);
    tk_move_to(win, pnt{40, 20});
    tk_line_to(win, pnt{45, 60}); // a slanting line
    const rect dots{2, 2, 8, 12};
    tk_draw_focus_rect(win, &dots);
    tk_draw_text(win, 80, 50, "Tavimor 3.0", -1);
    const tk_image shown = tk_test_grab(win);
    ASSERT_EQ(shown.width, 200 * SCALE);
    EXPECT_EQ(mixed_blocks(shown, 0, 0, 78 * SCALE, 60 * SCALE), 0) << "a line or fill that splits a block";
    EXPECT_EQ(shown.at(21 * SCALE, 11 * SCALE), 0xFF0000u) << "the fill inside the frame";
    EXPECT_EQ(shown.at(21 * SCALE - 1, 11 * SCALE), 0x000000u) << "the frame's right column, both device pixels";
    EXPECT_EQ(shown.at(20 * SCALE, 10 * SCALE - 1), 0xFFFFFFu) << "nothing above the frame";
    EXPECT_EQ(shown.at(20 * SCALE + 1, 40 * SCALE + 1), 0x000000u) << "the line's first pixel, its whole block";
    EXPECT_GT(mixed_blocks(shown, 78 * SCALE, 30 * SCALE, 120 * SCALE, 30 * SCALE), 20) << "text at the device size";
    tk_win_destroy(win);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    tk_app_set_scale(TK_SCALE_FIT_SCREEN);
    tk_test_init_screens({{0, 0, SCREEN_W, SCREEN_H}}); // a show stand's screen
    tk_resources_use(&tav3demo_resources);
    return RUN_ALL_TESTS();
}
