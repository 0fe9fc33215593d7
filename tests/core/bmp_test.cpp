// The bitmap reader and the run-length encoder of the resource compiler:
// the program's own pictures go through both unchanged, the codes the
// encoder never writes are read as the format says, and a damaged file is
// refused, never read past its end.
#include "toolkit/core/bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using bytes = std::vector<std::uint8_t>;

bytes file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put16(bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(bytes& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v);
    put16(b, at + 2, v >> 16);
}

// A 4-bit bitmap of the given size whose pixel codes are `codes`, with a
// palette of 16 greys (index i is 0x11 * i).
bytes bitmap(int width, int height, std::uint32_t compression, const bytes& codes)
{
    bytes b(14 + 40 + 64, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, static_cast<std::uint32_t>(b.size()));
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(height));
    put16(b, 26, 1);
    put16(b, 28, 4);
    put32(b, 30, compression);
    for (int i = 0; i < 16; ++i)
        b[54 + 4 * i] = b[55 + 4 * i] = b[56 + 4 * i] = static_cast<std::uint8_t>(0x11 * i);
    const std::size_t header = b.size();
    b.resize(header + codes.size());
    std::copy(codes.begin(), codes.end(), b.begin() + static_cast<std::ptrdiff_t>(header));
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

// The rows of `aligned`, read with rows of a whole number of 4 bytes, hold
// the indices of `packed`'s rows and zeros after them.
void expect_same_rows(const tkcore::bmp_image& aligned, const tkcore::bmp_image& packed, const std::string& name)
{
    ASSERT_EQ(aligned.stride % 4, 0) << name;
    ASSERT_GE(aligned.stride, packed.width) << name;
    ASSERT_LT(aligned.stride, packed.width + 4) << name;
    ASSERT_EQ(aligned.pixels.size(), static_cast<std::size_t>(aligned.stride) * packed.height) << name;
    for (int y = 0; y < packed.height; ++y) {
        const auto row = aligned.pixels.begin() + static_cast<std::ptrdiff_t>(y) * aligned.stride;
        const auto want = packed.pixels.begin() + static_cast<std::ptrdiff_t>(y) * packed.width;
        ASSERT_TRUE(std::equal(want, want + packed.width, row)) << name << ": row " << y;
        ASSERT_TRUE(std::all_of(row + packed.width, row + aligned.stride, [](std::uint8_t i) { return i == 0; }))
            << name << ": row " << y << " padding";
    }
}

TEST(Bmp, EveryPictureOfTheProgramReadsTheSameRunLengthEncoded)
{
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TOP_DIR "/resources/bitmaps")) {
        if (entry.path().extension() != ".bmp")
            continue;
        ++pictures;
        const std::string name = entry.path().filename().string();
        const bytes plain = file_bytes(entry.path());
        tkcore::bmp_image as_stored, as_encoded;
        ASSERT_TRUE(tkcore::bmp_decode(plain.data(), plain.size(), &as_stored)) << name;
        const bytes encoded = tkcore::bmp_rle4_encode(plain.data(), plain.size());
        ASSERT_TRUE(tkcore::bmp_decode(encoded.data(), encoded.size(), &as_encoded)) << name;
        EXPECT_EQ(as_encoded.width, as_stored.width) << name;
        EXPECT_EQ(as_encoded.height, as_stored.height) << name;
        EXPECT_EQ(as_encoded.palette, as_stored.palette) << name;
        EXPECT_EQ(as_encoded.pixels, as_stored.pixels) << name;
        // Read with aligned rows, as the program reads them, plain and encoded.
        for (const bytes* file : {&plain, &encoded}) {
            tkcore::bmp_image aligned;
            ASSERT_TRUE(tkcore::bmp_decode(file->data(), file->size(), &aligned, 4)) << name;
            expect_same_rows(aligned, as_stored, name);
        }
        EXPECT_LE(encoded.size(), plain.size()) << name;
        if (name.rfind("slide", 0) == 0) {
            EXPECT_LT(encoded.size() * 2, plain.size()) << name << ": a slide's flat colours halve it at least";
        }
    }
    EXPECT_GE(pictures, 14);
}

// Rows from the bottom up: a run, an odd absolute copy with its padding, a
// move right and up, the end of a row, the end of the bitmap; pixels no code
// reaches keep index 0.
TEST(Bmp, ReadsEveryRunLengthCode)
{
    const bytes codes = {
        3,    0x12,             // bottom row: 1 2 1
        0,    0,                // end of row
        0,    3,    0x45, 0x60, // next row: 4 5 6, copied (two bytes, even already)
        0,    0,                // end of row
        0,    2,    1,    1,    // move one right, one up: top row, x = 1
        1,    0x70,             // 7
        0,    1,                // end of the bitmap
    };
    const bytes file = bitmap(4, 4, tkcore::BMP_RLE4, codes);
    tkcore::bmp_image img;
    ASSERT_TRUE(tkcore::bmp_decode(file.data(), file.size(), &img));
    const bytes want = {
        0, 7, 0, 0, // top row
        0, 0, 0, 0,
        4, 5, 6, 0,
        1, 2, 1, 0, // bottom row
    };
    EXPECT_EQ(img.pixels, want);
    EXPECT_EQ(img.palette[5], 0xFF555555u);
}

TEST(Bmp, RefusesWhatIsNotAWholeBitmap)
{
    const bytes good = bitmap(2, 2, tkcore::BMP_RGB, {0x12, 0, 0, 0, 0x34, 0, 0, 0});
    struct damage {
        const char* what;
        std::size_t at; // byte to change, or the size to cut to with `cut`
        std::uint8_t value;
        bool cut;
    };
    const damage cases[] = {
        {"not a bitmap", 0, 'X', false},
        {"pixels cut short", good.size() - 1, 0, true},
        {"header cut short", 40, 0, true},
        {"palette past the end", 46, 0xFF, false}, // colours used: 255
        {"wider than any screen", 18 + 2, 0x7F, false},
        {"24 bits a pixel", 28, 24, false},
        {"an unknown compression", 30, 9, false},
        {"pixels before the palette ends", 10, 20, false},
    };
    for (const damage& d : cases) {
        bytes b = good;
        if (d.cut)
            b.resize(d.at);
        else
            b[d.at] = d.value;
        tkcore::bmp_image img;
        EXPECT_FALSE(tkcore::bmp_decode(b.data(), b.size(), &img)) << d.what;
        EXPECT_TRUE(img.pixels.empty()) << d.what;
    }
    tkcore::bmp_image img;
    ASSERT_TRUE(tkcore::bmp_decode(good.data(), good.size(), &img));
    EXPECT_EQ(img.pixels, (bytes{3, 4, 1, 2}));
}

} // namespace
