/*
 * Checks the toolkit's drawing calls pixel by pixel: a test sets the tools, draws into the
 * fixture's window, grabs it and compares the result with coordinates worked out by hand.
 * Rectangles are half-open throughout, so the right and bottom edges belong to the outside. The
 * bitmap tests extend the fixture with one resource held twice, decoded by the test code and
 * loaded by the toolkit, and compare the two. The last two tests use no fixture, since they need
 * no window of their own.
 */
#include "tests/toolkit/draw_fixture.h"

#include "toolkit/tk_winapi.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr std::uint32_t ink = 0x000000;

using DrawTest = DrawFixture;

// ---- Lines ------------------------------------------------------------------

struct line_case {
    const char* name;
    int x0, y0, x1, y1;
};

// One pixel for every step along the longer axis, from the start point up
// to the end point, which stays unpainted.
TEST_F(DrawTest, LinesPaintOnePixelPerStepAndLeaveTheEndPointOut)
{
    // The cases cover both directions on each axis, both diagonals' step signs and slopes on
    // either side of 45 degrees. The shallow line takes 30 steps along x and the steep one 40
    // along y.
    const line_case cases[] = {
        {"horizontal right", 10, 20, 30, 20}, {"horizontal left", 30, 20, 10, 20},
        {"vertical down", 5, 5, 5, 15},       {"vertical up", 5, 15, 5, 5},
        {"diagonal down", 0, 0, 10, 10},      {"diagonal up-left", 40, 40, 30, 30},
        {"shallow", 10, 10, 40, 17},          {"steep", 10, 10, 17, 50},
        {"steep up-left", 60, 90, 52, 40},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so the previous line has to go before pixels are counted.
        tk_clear(win, COLOR_WHITE);
        pen(COLOR_BLACK);
        line(c.x0, c.y0, c.x1, c.y1);
        const tk_image image = grab();
        // Equal distances count as running along x; for a diagonal either axis gives the same
        // steps.
        const bool along_x = std::abs(c.x1 - c.x0) >= std::abs(c.y1 - c.y0);
        const int steps = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
        std::vector<int> per_step(static_cast<std::size_t>(steps), 0);
        int painted = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (image.at(x, y) != ink)
                    continue;
                ++painted;
                ASSERT_GE(x, std::min(c.x0, c.x1));
                ASSERT_LE(x, std::max(c.x0, c.x1));
                ASSERT_GE(y, std::min(c.y0, c.y1));
                ASSERT_LE(y, std::max(c.y0, c.y1));
                // The distance from the start is unsigned, so lines drawn left or up count upwards
                // too. From x = 30 to x = 10, pixel 30 is step 0 and pixel 11 is step 19; pixel 10
                // would be step 20 and fail the next check.
                const int step = along_x ? std::abs(x - c.x0) : std::abs(y - c.y0);
                // Also keeps the index into per_step in range, as a failed ASSERT leaves the test.
                ASSERT_LT(step, steps) << "at " << x << "," << y;
                ++per_step[static_cast<std::size_t>(step)];
            }
        EXPECT_EQ(painted, steps);
        // The total alone would let a doubled pixel hide a gap; one pixel in each slot rules that
        // out.
        EXPECT_TRUE(std::all_of(per_step.begin(), per_step.end(), [](int n) { return n == 1; }));
        EXPECT_EQ(image.at(c.x0, c.y0), ink);
        EXPECT_EQ(image.at(c.x1, c.y1), paper);
    }
}

TEST_F(DrawTest, DiagonalLineRunsThroughTheExactPixels)
{
    pen(COLOR_BLACK);
    line(3, 7, 13, 17);
    const tk_image image = grab();
    // Besides the ten painted pixels from (3, 7) to (12, 16), the neighbours to the right and
    // below must be blank, so a line thickened into a staircase fails.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(image.at(3 + i, 7 + i), ink) << i;
        EXPECT_EQ(image.at(4 + i, 7 + i), paper) << i;
        EXPECT_EQ(image.at(3 + i, 8 + i), paper) << i;
    }
    EXPECT_EQ(image.at(13, 17), paper);
}

TEST_F(DrawTest, LineFromOutsideIsClippedToTheWindow)
{
    pen(COLOR_BLACK);
    // Both lines start and end beyond the window, so neither the first pixel nor the unpainted end
    // point falls in the visible part and the full row and column must be inked.
    line(-20, 30, 200, 30);
    line(50, -500, 50, 500);
    const tk_image image = grab();
    for (int x = 0; x < width; ++x)
        ASSERT_EQ(image.at(x, 30), ink) << x;
    for (int y = 0; y < height; ++y)
        ASSERT_EQ(image.at(50, y), ink) << y;
    EXPECT_EQ(image.at(49, 29), paper);
}

TEST_F(DrawTest, ColourComesFromTheLowThreeBytes)
{
    // The top byte of a color must not reach the screen: 0x01123456 shows as 0x123456. The last
    // case has a nearly black value, so a top byte leaking into a channel would stand out.
    const struct {
        color c;
        std::uint32_t shown;
    } cases[] = {{0x01123456, 0x123456}, {0xFF00FF00, 0x00FF00}, {COLOR_DK_GRAY, 0x404040}, {0x0B000001, 0x000001}};
    int y = 10;
    for (const auto& c : cases) {
        pen(c.c);
        line(10, y, 20, y);
        y += 10;
    }
    const tk_image image = grab();
    y = 10;
    for (const auto& c : cases) {
        EXPECT_EQ(image.at(15, y), c.shown) << std::hex << c.c;
        y += 10;
    }
}

TEST_F(DrawTest, HollowPenMovesWithoutPainting)
{
    pen(COLOR_BLACK, 1, PAT_HOLLOW);
    line(0, 5, 10, 5);
    pen(COLOR_BLACK);
    // No move comes first, so this line starts where the hollow one ended, at x = 10, y = 5. Ink
    // from 10 to 19 shows that the hollow pen still moved the position.
    tk_line_to(win, pnt{5, 20});
    const tk_image image = grab();
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(image.at(x, 5), paper) << x;
    for (int x = 10; x < 20; ++x)
        EXPECT_EQ(image.at(x, 5), ink) << x;
}

TEST_F(DrawTest, WidePenIsCentredOnTheLine)
{
    pen(COLOR_BLACK, 3);
    line(10, 50, 30, 50);
    const tk_image image = grab();
    // A width of 3 on y = 50 covers rows 49 to 51. The column checked is halfway along the line,
    // away from whatever shape a wide pen gives its ends.
    for (int y = 49; y <= 51; ++y)
        EXPECT_EQ(image.at(20, y), ink) << y;
    EXPECT_EQ(image.at(20, 48), paper);
    EXPECT_EQ(image.at(20, 52), paper);
}

// ---- Rectangles ---------------------------------------------------------------

TEST_F(DrawTest, RectangleFramesWithThePenAndFillsWithTheBrush)
{
    // Pen and brush get different colours so the border shows which tool painted it. With a hollow
    // pen the border is expected in red: the brush then fills right up to the edges.
    constexpr std::uint32_t blue = 0x0000FF, red = 0xFF0000;
    const struct {
        const char* name;
        std::int16_t pen_width, pen_pattern, brush_pattern;
        std::uint32_t border, inside;
    } cases[] = {
        {"pen and brush", 1, PAT_SOLID, PAT_SOLID, blue, red},
        {"hollow brush", 1, PAT_SOLID, PAT_HOLLOW, blue, paper},
        {"hollow pen", 1, PAT_HOLLOW, PAT_SOLID, red, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tk_clear(win, COLOR_WHITE);
        pen(COLOR_BLUE, c.pen_width, c.pen_pattern);
        const brush_tool brush{c.brush_pattern, COLOR_RED};
        tk_brush_set(win, &brush);
        rect r;
        // The right and bottom values are exclusive, so the last painted column is 39 and the last
        // row 34. The call can be nested because tk_rect_set returns the rect it was given.
        tk_draw_rect(win, tk_rect_set(&r, 10, 20, 40, 35)); // 30 wide, 15 high
        const tk_image image = grab();
        for (int x = 10; x < 40; ++x) {
            EXPECT_EQ(image.at(x, 20), c.border) << x;
            EXPECT_EQ(image.at(x, 34), c.border) << x;
            EXPECT_EQ(image.at(x, 19), paper) << x;
            EXPECT_EQ(image.at(x, 35), paper) << x;
        }
        // Rows 20 and 34 were checked in full above, corners included, so the sides start one row
        // in and stop one row short.
        for (int y = 21; y < 34; ++y) {
            EXPECT_EQ(image.at(10, y), c.border) << y;
            EXPECT_EQ(image.at(39, y), c.border) << y;
            EXPECT_EQ(image.at(9, y), paper) << y;
            EXPECT_EQ(image.at(40, y), paper) << y;
            for (int x = 11; x < 39; ++x)
                ASSERT_EQ(image.at(x, y), c.inside) << x << "," << y;
        }
    }
}

TEST_F(DrawTest, WidePenFramesInsideTheRectangle)
{
    pen(COLOR_BLUE, 3);
    const brush_tool brush{PAT_SOLID, COLOR_RED};
    tk_brush_set(win, &brush);
    rect r;
    tk_draw_rect(win, tk_rect_set(&r, 10, 10, 30, 30));
    const tk_image image = grab();
    // The frame grows inwards, unlike a wide line, which is centred. It takes 10 to 12 on the near
    // side, and 39 - i mirrors that to 29 down to 27 on the far side.
    for (int i = 10; i < 13; ++i) {
        EXPECT_EQ(image.at(20, i), 0x0000FFu) << i;
        EXPECT_EQ(image.at(20, 39 - i), 0x0000FFu) << i;
        EXPECT_EQ(image.at(i, 20), 0x0000FFu) << i;
    }
    // The first and last pixels inside the frame, 13 and 26, must already be the brush colour.
    EXPECT_EQ(image.at(13, 13), 0xFF0000u);
    EXPECT_EQ(image.at(26, 26), 0xFF0000u);
    EXPECT_EQ(image.at(30, 20), paper);
}

TEST_F(DrawTest, EmptyRectangleDrawsNothing)
{
    pen(COLOR_BLACK);
    rect r;
    // One rectangle has no width and the next has its right edge left of its left edge; both count
    // as empty.
    tk_draw_rect(win, tk_rect_set(&r, 10, 10, 10, 30));
    tk_draw_rect(win, tk_rect_set(&r, 30, 30, 20, 40));
    const tk_image image = grab();
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p == paper; }));
}

TEST_F(DrawTest, ClearFillsTheWholeClientArea)
{
    // The top byte is set here as well and must be dropped, leaving 0xFF00FF.
    tk_clear(win, 0x05FF00FF);
    const tk_image image = grab();
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p == 0xFF00FF; }));
}

// ---- Text ---------------------------------------------------------------------

struct ink_box {
    // Starts inverted, so the first matching pixel sets all four sides. Without a match, count
    // stays 0 and the sides mean nothing, which is why tests check count before relying on them.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
    int count = 0;
};

// Matches the colour exactly, so blended edge pixels would not be counted.
ink_box ink_of(const tk_image& image, std::uint32_t colour)
{
    ink_box box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
    return box;
}

TEST_F(DrawTest, TextSitsOnItsBaselineWithinAscentAndDescent)
{
    const font_desc font = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 12);
    tk_font_set(win, &font);
    tk_fore_color_set(win, 0x01FF0000);
    const font_metrics m = tk_font_metrics(win);
    // The bounds below are built from both metrics, and a zero would leave them without room for
    // any glyph.
    ASSERT_GT(m.ascent, 0);
    ASSERT_GT(m.descent, 0);
    constexpr int x = 20, baseline = 60;

    tk_draw_text(win, x, baseline, "HIH");
    ink_box box = ink_of(grab(), 0xFF0000);
    ASSERT_GT(box.count, 0) << "text without anti-aliasing is drawn in its exact colour";
    // The baseline is the row below the capitals: with the baseline at 60, their lowest ink is in
    // row 59.
    EXPECT_EQ(box.bottom, baseline - 1) << "capitals stand on the baseline";
    EXPECT_GE(box.top, baseline - m.ascent);
    // Capitals must rise above half the ascent, so text that is far too small or set too low fails
    // even though it stays within the cell.
    EXPECT_LT(box.top, baseline - m.ascent / 2);
    EXPECT_GE(box.left, x);
    EXPECT_LT(box.right, x + tk_text_width(win, "HIH"));

    // The capitals use the same colour and would otherwise be included in the box of the second
    // string.
    tk_clear(win, COLOR_WHITE);
    tk_draw_text(win, x, baseline, "gjpq");
    box = ink_of(grab(), 0xFF0000);
    // The letters g, j, p and q reach below the baseline, so ink is expected in row 60 or lower
    // but still above baseline + descent.
    EXPECT_GE(box.bottom, baseline) << "descenders go below the baseline";
    EXPECT_LT(box.bottom, baseline + m.descent);
}

TEST_F(DrawTest, TextLengthLimitsWhatIsDrawn)
{
    const char text[] = {'I', 'I', 'I', 'I', 'I', 'I'}; // no terminator: the length bounds the read
    tk_draw_text(win, 10, 40, text, 2);
    const ink_box box = ink_of(grab(), ink);
    ASSERT_GT(box.count, 0);
    // Six letters would run past the width of two, so the rightmost ink shows where drawing
    // stopped.
    EXPECT_LT(box.right, 10 + tk_text_width(win, "II"));
}

TEST_F(DrawTest, OpaqueTextFillsItsCellWithTheBackColour)
{
    draw_tools tools{};
    tk_tools_get(win, &tools);
    // The tools are read first and written back whole, so changing the back colour leaves the
    // other settings as they were.
    tools.back = COLOR_CYAN;
    tk_tools_set(win, &tools);
    tk_draw_text(win, 10, 30, "Ready");
    EXPECT_EQ(ink_of(grab(), 0x00FFFF).count, 0) << "text is transparent unless asked";

    tools.opaque_text = 1;
    tk_tools_set(win, &tools);
    // Drawn on a separate baseline, away from the transparent text that is still in the window.
    tk_draw_text(win, 10, 80, "Ready");
    const font_metrics m = tk_font_metrics(win);
    const ink_box box = ink_of(grab(), 0x00FFFF);
    // The glyphs cover part of the cell, but the back colour still has to touch its four sides.
    // The cell runs from baseline - ascent to baseline + descent - 1 and is as wide as the
    // measured text.
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 80 - m.ascent);
    EXPECT_EQ(box.bottom, 80 + m.descent - 1);
    EXPECT_EQ(box.right, 10 + tk_text_width(win, "Ready") - 1);
}

// ---- Bitmaps ------------------------------------------------------------------

class DrawBitmapTest : public DrawFixture {
protected:
    // The decoded copy is the expected picture and the loaded handle is what gets drawn. They come
    // from the same resource but through separate code, so a mistake in one does not cancel out in
    // the comparison.
    void SetUp() override
    {
        DrawFixture::SetUp();
        const tk_res_bitmap* res = smallest_bitmap_resource();
        ASSERT_NE(res, nullptr) << "the program's bitmap resources are missing";
        source = decode_bmp(*res);
        ASSERT_GT(source.width, 0) << "bitmap " << res->id << " is not a plain BMP";
        bitmap = win_load_bitmap(tk_attr_get(NULL_WIN, ATTR_INSTANCE), res->id);
        ASSERT_NE(bitmap, 0);
    }
    void TearDown() override
    {
        // The bitmap goes while the task window is still open; the base class closes that last.
        tk_bitmap_release(bitmap);
        DrawFixture::TearDown();
    }

    // Every pixel of the window inside `dest` shows the source pixel that a
    // nearest-pixel stretch puts there; every pixel outside stays paper.
    void expect_drawn_into(const rect& dest)
    {
        const tk_image image = grab();
        const int dw = dest.right - dest.left, dh = dest.bottom - dest.top;
        int compared = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool inside = x >= dest.left && x < dest.right && y >= dest.top && y < dest.bottom;
                // Integer division picks the source pixel: at double width, columns 0 and 1 of
                // dest both read source column 0, and 2 and 3 read column 1. The source is indexed
                // for inside pixels alone, which keeps both coordinates in range.
                const std::uint32_t want =
                    inside ? source.at((x - dest.left) * source.width / dw, (y - dest.top) * source.height / dh) : paper;
                ASSERT_EQ(image.at(x, y), want) << "at " << x << "," << y;
                compared += inside ? 1 : 0;
            }
        // A dest lying wholly outside the window would match blank paper everywhere, so at least
        // one bitmap pixel must have been compared.
        EXPECT_GT(compared, 0);
    }

    decoded_bmp source;
    win_handle bitmap = 0;
};

TEST_F(DrawBitmapTest, DrawsAtNaturalSize)
{
    rect dest;
    tk_rect_set(&dest, 7, 5, static_cast<std::int16_t>(7 + source.width), static_cast<std::int16_t>(5 + source.height));
    ASSERT_TRUE(tk_draw_bitmap(win, bitmap, &dest));
    expect_drawn_into(dest);
}

TEST_F(DrawBitmapTest, ClipsAtNegativeOffsets)
{
    rect dest;
    // The rectangle keeps its natural size but starts at (-3, -2), so window pixel (0, 0) must
    // show source pixel (3, 2).
    tk_rect_set(&dest, -3, -2, static_cast<std::int16_t>(source.width - 3), static_cast<std::int16_t>(source.height - 2));
    ASSERT_TRUE(tk_draw_bitmap(win, bitmap, &dest));
    expect_drawn_into(dest);
}

TEST_F(DrawBitmapTest, StretchesToADifferentRectangle)
{
    rect dest;
    // Doubling both sides repeats each source pixel in a 2 by 2 block, clipped where the window
    // ends.
    tk_rect_set(&dest, 4, 6, static_cast<std::int16_t>(4 + 2 * source.width), static_cast<std::int16_t>(6 + 2 * source.height));
    ASSERT_TRUE(tk_draw_bitmap(win, bitmap, &dest));
    expect_drawn_into(dest);
}

TEST_F(DrawBitmapTest, ReleasedOrForeignHandlesAreRefused)
{
    rect dest;
    tk_rect_set(&dest, 0, 0, 10, 10);
    // A live handle of the wrong kind, so the refusal must come from checking what the handle is
    // and not just whether it exists.
    const win_handle font = win_get_stock_object(WIN_ANSI_VAR_FONT);
    // Cleared first, so the error read below can come only from the refused draw.
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_FALSE(tk_draw_bitmap(win, font, &dest));
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    tk_bitmap_release(font); // not a bitmap: it stays
    win_font_info info{};
    // A full-sized answer shows the font object still exists after the release call.
    EXPECT_EQ(win_get_object(font, sizeof info, &info), static_cast<int>(sizeof info));

    // A second load of the resource that bitmap came from, so releasing it tests that the two
    // loads are independent.
    const win_handle copy = win_load_bitmap(0, smallest_bitmap_resource()->id);
    tk_bitmap_release(copy);
    EXPECT_FALSE(tk_draw_bitmap(win, copy, &dest));
    EXPECT_FALSE(tk_draw_bitmap(win, bitmap, nullptr));
    EXPECT_TRUE(tk_draw_bitmap(win, bitmap, &dest)) << "releasing one load leaves the others";
}

// ---- Showing what was drawn -----------------------------------------------------

TEST_F(DrawTest, DrawingOutsideUpdateShowsWithoutARepaint)
{
    grab(); // every paint owed since creation is done
    updates = 0;
    tk_clear(win, COLOR_YELLOW);
    pen(COLOR_BLACK);
    line(0, 10, 20, 10);
    // Lets any repaint that drawing had queued reach the handler before the counter is read.
    tk_test_process_events();
    const tk_image task_image = tk_test_grab(task); // children included, in the task's coordinates
    EXPECT_EQ(updates, 0) << "drawing asks for no E_UPDATE";
    // The reads below go up to column 180, which must exist in the grabbed task window.
    ASSERT_GT(task_image.width, 20 + width);
    // The window sits at (20, 30) in the task window, so its pixel (5, 10) appears at (25, 40).
    EXPECT_EQ(task_image.at(20 + 5, 30 + 10), ink);
    EXPECT_EQ(task_image.at(20 + 5, 30 + 11), 0xFFFF00u);
    // The window's last pixel is at (179, 149); the one diagonally past it belongs to the task
    // window and must not be yellow.
    EXPECT_EQ(task_image.at(20 + width - 1, 30 + height - 1), 0xFFFF00u);
    EXPECT_NE(task_image.at(20 + width, 30 + height), 0xFFFF00u);
}

TEST_F(DrawTest, SavesWhatItGrabsAsPng)
{
    tk_clear(win, COLOR_GREEN);
    const std::string path = testing::TempDir() + "draw_test_grab.png";
    EXPECT_TRUE(tk_test_save_png(win, path.c_str()));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char magic[8] = {};
    // The PNG signature is eight bytes long, and bytes 1 to 3 spell its name.
    EXPECT_EQ(std::fread(magic, 1, sizeof magic, f), sizeof magic);
    std::fclose(f);
    std::remove(path.c_str());
    EXPECT_EQ(magic[1], 'P');
    EXPECT_EQ(magic[2], 'N');
    EXPECT_EQ(magic[3], 'G');
    // A default-constructed image stands for one with nothing to save, and saving must report
    // failure.
    EXPECT_FALSE(tk_image_save_png(tk_image{}, path.c_str()));
}

// ---- Tools, points and refusals -------------------------------------------------

TEST_F(DrawTest, ToolsStartAtTheDefaultsAndKeepWhatIsSet)
{
    // The defaults are checked twice: as tk_tools_default fills them in, and as a window with
    // untouched tools reports them.
    draw_tools defaults{};
    ASSERT_EQ(tk_tools_default(&defaults), &defaults);
    EXPECT_EQ(defaults.pen.width, 1);
    EXPECT_EQ(defaults.pen.pattern, PAT_SOLID);
    EXPECT_EQ(defaults.pen.fore, COLOR_BLACK);
    EXPECT_EQ(defaults.brush.pattern, PAT_SOLID);
    EXPECT_EQ(defaults.brush.fore, COLOR_WHITE);
    EXPECT_EQ(defaults.fore, COLOR_BLACK);
    EXPECT_EQ(defaults.back, COLOR_WHITE);
    EXPECT_EQ(defaults.opaque_text, 0);

    draw_tools now{};
    ASSERT_NE(tk_tools_get(win, &now), nullptr);
    EXPECT_EQ(now.pen.fore, defaults.pen.fore);
    EXPECT_EQ(now.brush.fore, defaults.brush.fore);

    // The values differ from the defaults and from one another, so a setter that wrote to the
    // wrong field would show. The pen's red and the text's green are separate settings although
    // both are called fore.
    pen(COLOR_RED, 2);
    const brush_tool brush{PAT_HOLLOW, COLOR_BLUE};
    tk_brush_set(win, &brush);
    tk_fore_color_set(win, COLOR_GREEN);
    tk_back_color_set(win, COLOR_GRAY);
    tk_tools_get(win, &now);
    EXPECT_EQ(now.pen.width, 2);
    EXPECT_EQ(now.pen.fore, COLOR_RED);
    EXPECT_EQ(now.brush.pattern, PAT_HOLLOW);
    EXPECT_EQ(now.brush.fore, COLOR_BLUE);
    EXPECT_EQ(now.fore, COLOR_GREEN);
    EXPECT_EQ(now.back, COLOR_GRAY);
}

TEST(DrawRefusalTest, UnknownWindowsAreRefused)
{
    // Needs no capture in the lambdas below, being constexpr, and that lets them convert to plain
    // function pointers.
    constexpr win_id unknown = 0x7FFF0000;
    const struct {
        const char* name;
        void (*call)();
    } calls[] = {
        {"clear", [] { tk_clear(unknown, COLOR_BLACK); }},
        {"line", [] { tk_line_to(unknown, pnt{1, 1}); }},
        {"move", [] { tk_move_to(unknown, pnt{1, 1}); }},
        {"rect", [] { rect r{0, 0, 5, 5}; tk_draw_rect(unknown, &r); }},
        {"text", [] { tk_draw_text(unknown, 0, 10, "x"); }},
        {"pen", [] { const pen_tool p{1, PAT_SOLID, 0}; tk_pen_set(unknown, &p); }},
        {"tools get", [] { draw_tools t{}; EXPECT_EQ(tk_tools_get(unknown, &t), nullptr); }},
        {"bitmap", [] { rect r{0, 0, 5, 5}; EXPECT_FALSE(tk_draw_bitmap(unknown, 1, &r)); }},
    };
    for (const auto& c : calls) {
        // Reset for each call, so an error left by the previous row cannot pass for this one's.
        tk_set_last_error(TK_ERR_NONE);
        c.call();
        EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG) << c.name;
    }
}

TEST(DrawRectTest, PointsOnTheTopAndLeftEdgesAreInsideOnTheOthersOutside)
{
    rect r;
    ASSERT_EQ(tk_rect_set(&r, 10, 20, 30, 40), &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 30);
    EXPECT_EQ(r.bottom, 40);
    // (29, 39) is the last point inside, while 30 across or 40 down is already out. The negative
    // pair mirrors an inside point, which catches a test that loses the sign.
    const struct {
        std::int16_t h, v;
        bool inside;
    } cases[] = {{10, 20, true}, {29, 39, true}, {15, 25, true}, {30, 25, false},
                 {15, 40, false}, {9, 25, false}, {15, 19, false}, {-15, -25, false}};
    for (const auto& c : cases)
        EXPECT_EQ(tk_pt_in_rect(&r, pnt{c.v, c.h}), c.inside) << c.h << "," << c.v;
    // Vertical 25 and horizontal 15 would lie inside the rect above, so the null rect is what
    // makes this false.
    EXPECT_FALSE(tk_pt_in_rect(nullptr, pnt{25, 15}));
}

} // namespace
