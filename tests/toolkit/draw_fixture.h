// A plain window on the task window to draw into and read back, and the
// decoding of the program's BMP resources that tests compare pixels with.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "resources/tav3demo_resources.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Gives each drawing test a fresh white 160 by 120 window and returns its pixels through grab, so
// results can be compared as 0xRRGGBB values. The free functions supply the reference for bitmap
// tests: smallest_bitmap_resource picks a resource, and decode_bmp turns its bytes into top-first
// pixels without calling the toolkit. The update counter is static because the window's handler is
// a plain function.
class DrawFixture : public testing::Test {
protected:
    static constexpr int width = 160;
    static constexpr int height = 120;
    static constexpr std::uint32_t paper = 0xFFFFFF;

    static std::int32_t quiet_eh(win_id, event*)
    {
        return 0;
    }
    static std::int32_t count_updates_eh(win_id, event* ev)
    {
        if (ev->type == E_UPDATE)
            ++updates;
        return 0;
    }

    void SetUp() override
    {
        static const tk_config config{0, 0, "DrawTest", "DrawTest", "Draw test"};
        task = tk_test_app_open(0, quiet_eh, &config);
        ASSERT_NE(task, NULL_WIN);
        rect r;
        tk_rect_set(&r, 20, 30, 20 + width, 30 + height);
        win = tk_win_create(W_PLAIN, &r, "", 0, task, 0, -1, count_updates_eh, 0);
        ASSERT_NE(win, NULL_WIN);
        tk_test_process_events();
        tk_clear(win, COLOR_WHITE);
        // Zeroed last, after the creation events and the clear, so a test counts from its own
        // start.
        updates = 0;
    }
    void TearDown() override { tk_test_app_close(); }

    tk_image grab()
    {
        const tk_image image = tk_test_grab(win);
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        return image;
    }

    void pen(color c, std::int16_t w = 1, std::int16_t pattern = PAT_SOLID)
    {
        const pen_tool p{w, pattern, c};
        tk_pen_set(win, &p);
    }

    void line(int x0, int y0, int x1, int y1)
    {
        // A pnt takes the vertical coordinate first: line(10, 20, 30, 20) moves to {20, 10} and
        // draws to {20, 30}.
        tk_move_to(win, pnt{static_cast<std::int16_t>(y0), static_cast<std::int16_t>(x0)});
        tk_line_to(win, pnt{static_cast<std::int16_t>(y1), static_cast<std::int16_t>(x1)});
    }

    inline static int updates = 0;
    win_id task = NULL_WIN;
    win_id win = NULL_WIN;
};

// A BMP file's pixels as 0xRRGGBB, top row first; empty for a form this
// reader does not know (compressed, or more than 8 bits per pixel other
// than 24).
struct decoded_bmp {
    int width = 0;
    int height = 0;
    int bits = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline decoded_bmp decode_bmp(const tk_res_bitmap& res)
{
    const unsigned char* d = res.data;
    // Bytes are joined low first, as BMP stores them, which also avoids unaligned reads.
    const auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(d[at] | d[at + 1] << 8); };
    const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    decoded_bmp out;
    // The 14-byte file header and 40-byte info header make 54; testing the size first keeps the
    // reads after it inside the data. A nonzero field at 30 means compression.
    if (res.size < 54 || d[0] != 'B' || d[1] != 'M' || u32(30) != 0)
        return out;
    const std::uint32_t offset = u32(10);
    const std::uint32_t info = u32(14);
    const auto w = static_cast<std::int32_t>(u32(18));
    const auto h = static_cast<std::int32_t>(u32(22));
    const int bits = static_cast<int>(u16(28));
    if (w <= 0 || h == 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24))
        return out;
    const int rows = h < 0 ? -h : h;
    // Rows are padded to four bytes: 10 pixels at 24 bits are 240 bits, and (240 + 31) / 32 * 4
    // gives 32 bytes for 30 bytes of colour.
    const std::size_t stride = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
    if (offset + stride * rows > res.size)
        return out;
    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        // A stored count of 0 stands for the full palette, 16 entries at 4 bits.
        const std::uint32_t used = u32(46) != 0 ? u32(46) : 1u << bits;
        for (std::uint32_t i = 0; i < used; ++i) {
            const std::size_t at = 14 + info + 4 * i;
            palette.push_back(static_cast<std::uint32_t>(d[at + 2] << 16 | d[at + 1] << 8 | d[at]));
        }
    }
    out.width = w;
    out.height = rows;
    out.bits = bits;
    out.pixels.resize(static_cast<std::size_t>(w) * rows);
    for (int y = 0; y < rows; ++y) {
        // A positive height means the bottom row is stored first, so with 3 rows the top one is
        // stored row 2; a negative height is stored top first.
        const unsigned char* row = d + offset + stride * (h < 0 ? y : rows - 1 - y);
        for (int x = 0; x < w; ++x) {
            std::uint32_t px = 0;
            if (bits == 24) {
                px = static_cast<std::uint32_t>(row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x]);
            } else {
                const int bit = x * bits;
                // The leftmost pixel sits in the high bits: at 4 bits, x = 0 shifts by 4 and x = 1
                // by 0 within the same byte.
                const int index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                px = static_cast<std::size_t>(index) < palette.size() ? palette[index] : 0;
            }
            out.pixels[static_cast<std::size_t>(y) * w + x] = px;
        }
    }
    return out;
}

// The smallest BITMAP resource of the program (by its file), or null when
// it has none.
inline const tk_res_bitmap* smallest_bitmap_resource()
{
    const tk_res_bitmap* best = nullptr;
    // The strict comparison keeps the first of equally small resources.
    for (std::size_t i = 0; i < tav3demo_resources.bitmap_count; ++i)
        if (best == nullptr || tav3demo_resources.bitmaps[i].size < best->size)
            best = &tav3demo_resources.bitmaps[i];
    return best;
}
