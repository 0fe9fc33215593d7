// Reading a Windows 3.x bitmap file: the 14-byte file header, the 40-byte
// info header, the palette, then the rows from the bottom up, each padded to
// four bytes, or the run-length codes that stand for them.
#include "toolkit/core/bmp.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tkcore {
namespace {

std::uint32_t u16_at(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | p[1] << 8); }
std::uint32_t u32_at(const std::uint8_t* p)
{
    return u16_at(p) | static_cast<std::uint32_t>(p[2] << 16) | static_cast<std::uint32_t>(p[3]) << 24;
}

// The index of pixel x in an uncompressed row of `bpp` bits a pixel.
std::uint8_t index_in_row(const std::uint8_t* row, int x, int bpp)
{
    const int bit = x * bpp;
    const int shift = 8 - bpp - bit % 8;
    return static_cast<std::uint8_t>((row[bit / 8] >> shift) & ((1 << bpp) - 1));
}

bool read_plain(const std::uint8_t* bits, std::size_t avail, bmp_image& img, bool bottom_up)
{
    const std::size_t stride = (static_cast<std::size_t>(img.width) * img.bits_per_pixel + 31) / 32 * 4;
    if (stride * static_cast<std::size_t>(img.height) > avail)
        return false;
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* row = bits + stride * static_cast<std::size_t>(bottom_up ? img.height - 1 - y : y);
        std::uint8_t* out = img.pixels.data() + static_cast<std::size_t>(y) * img.stride;
        if (img.bits_per_pixel == 8) {
            std::copy(row, row + img.width, out);
        } else if (img.bits_per_pixel == 4) {
            for (int x = 0; x + 1 < img.width; x += 2) {
                out[x] = row[x / 2] >> 4;
                out[x + 1] = row[x / 2] & 0x0F;
            }
            if (img.width % 2 != 0)
                out[img.width - 1] = row[img.width / 2] >> 4;
        } else {
            for (int x = 0; x < img.width; ++x)
                out[x] = index_in_row(row, x, img.bits_per_pixel);
        }
    }
    return true;
}

// The codes of BI_RLE4 and BI_RLE8: a count and a value repeat the value
// (for 4 bits, its two nibbles in turn); a zero count starts an escape:
// 0 ends the row, 1 ends the bitmap, 2 moves right and up by the next two
// bytes, any other n copies n pixels that follow, padded to 16 bits. Rows
// go from the bottom up; pixels that no code reaches keep index 0.
bool read_rle(const std::uint8_t* bits, std::size_t avail, bmp_image& img, bool four)
{
    std::size_t at = 0;
    int x = 0;
    int y = img.height - 1;
    const auto put = [&](std::uint8_t index) {
        if (x < img.width && y >= 0)
            img.pixels[static_cast<std::size_t>(y) * img.stride + x] = index;
        ++x;
    };
    while (at + 2 <= avail) {
        const int count = bits[at];
        const std::uint8_t value = bits[at + 1];
        at += 2;
        if (count > 0 && (!four || value >> 4 == (value & 0x0F))) {
            // One index over and over: the common run of a flat colour.
            const int n = y >= 0 ? std::clamp(img.width - x, 0, count) : 0;
            if (n > 0) {
                std::uint8_t* from = img.pixels.data() + static_cast<std::size_t>(y) * img.stride + x;
                std::fill(from, from + n, static_cast<std::uint8_t>(four ? value & 0x0F : value));
            }
            x += count;
            continue;
        }
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F));
            continue;
        }
        if (value == 0) {
            x = 0;
            --y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (at + 2 > avail)
                return false;
            x += bits[at];
            y -= bits[at + 1];
            at += 2;
        } else {
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            if (at + bytes > avail)
                return false;
            for (int i = 0; i < value; ++i)
                put(four ? static_cast<std::uint8_t>(i % 2 == 0 ? bits[at + i / 2] >> 4 : bits[at + i / 2] & 0x0F)
                         : bits[at + i]);
            at += (bytes + 1) / 2 * 2;
        }
        if (y < 0)
            return true;
    }
    // A bitmap whose codes run out without their end mark is taken as far as
    // it goes, as the platform's own reader did.
    return true;
}

} // namespace

bool bmp_decode(const std::uint8_t* data, std::size_t size, bmp_image* out, int row_align)
{
    assert(out != nullptr);
    assert(row_align >= 1 && row_align <= 64);
    *out = bmp_image{};
    constexpr std::size_t file_header = 14;
    if (data == nullptr || size < file_header + 40 || data[0] != 'B' || data[1] != 'M')
        return false;
    const std::uint8_t* info = data + file_header;
    const std::uint32_t info_size = u32_at(info);
    const auto width = static_cast<std::int32_t>(u32_at(info + 4));
    const auto height = static_cast<std::int32_t>(u32_at(info + 8));
    const std::uint32_t planes = u16_at(info + 12);
    const std::uint32_t bpp = u16_at(info + 14);
    const std::uint32_t compression = u32_at(info + 16);
    const std::uint32_t colors_used = u32_at(info + 32);
    const std::uint32_t offset = u32_at(data + 10);
    if (info_size < 40 || info_size > size - file_header || planes != 1 || width <= 0 || width > BMP_MAX_SIDE ||
        height == 0 || height < -BMP_MAX_SIDE || height > BMP_MAX_SIDE)
        return false;
    const bool plain = compression == BMP_RGB && (bpp == 1 || bpp == 4 || bpp == 8);
    const bool rle = (compression == BMP_RLE4 && bpp == 4) || (compression == BMP_RLE8 && bpp == 8);
    if (!plain && !rle)
        return false;
    // Run-length encoded bitmaps are stored from the bottom up only.
    if (rle && height < 0)
        return false;

    const std::uint32_t most_colors = 1u << bpp;
    const std::uint32_t colors = colors_used == 0 ? most_colors : colors_used;
    const std::size_t palette_at = file_header + info_size;
    if (colors > most_colors || palette_at + 4u * colors > size || offset < palette_at + 4u * colors || offset > size)
        return false;

    bmp_image img;
    img.width = width;
    img.height = height < 0 ? -height : height;
    img.bits_per_pixel = static_cast<int>(bpp);
    img.palette.resize(most_colors, 0xFF000000u);
    for (std::uint32_t i = 0; i < colors; ++i) {
        const std::uint8_t* quad = data + palette_at + 4u * i;
        img.palette[i] = 0xFF000000u | static_cast<std::uint32_t>(quad[2]) << 16 |
                         static_cast<std::uint32_t>(quad[1]) << 8 | quad[0];
    }
    img.stride = (img.width + row_align - 1) / row_align * row_align;
    img.pixels.assign(static_cast<std::size_t>(img.stride) * static_cast<std::size_t>(img.height), 0);
    const bool read = rle ? read_rle(data + offset, size - offset, img, compression == BMP_RLE4)
                          : read_plain(data + offset, size - offset, img, height > 0);
    if (!read)
        return false;
    *out = std::move(img);
    return true;
}

namespace {

void put_u32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        v[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// How many pixels from `i` on have the index of pixel i, at most 255.
int run_at(const std::uint8_t* row, int i, int width)
{
    int n = 1;
    while (i + n < width && n < 255 && row[i + n] == row[i])
        ++n;
    return n;
}

// One row's codes: runs of one index as a count and the index twice; the
// pixels between runs of three or more copied as they are when there are
// at least three of them (fewer cannot be copied), else as runs of one.
void encode_row(const std::uint8_t* row, int width, std::vector<std::uint8_t>& out)
{
    int i = 0;
    while (i < width) {
        const int run = run_at(row, i, width);
        if (run >= 3) {
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(static_cast<std::uint8_t>(row[i] << 4 | row[i]));
            i += run;
            continue;
        }
        int n = 0;
        while (i + n < width && n < 255 && run_at(row, i + n, width) < 3)
            ++n;
        if (n < 3) {
            for (int k = 0; k < n; ++k) {
                out.push_back(1);
                out.push_back(static_cast<std::uint8_t>(row[i + k] << 4));
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(n));
            const std::size_t start = out.size();
            for (int k = 0; k < n; k += 2)
                out.push_back(static_cast<std::uint8_t>(row[i + k] << 4 | (k + 1 < n ? row[i + k + 1] : 0)));
            if ((out.size() - start) % 2 != 0)
                out.push_back(0);
        }
        i += n;
    }
    out.push_back(0); // end of the row
    out.push_back(0);
}

} // namespace

std::vector<std::uint8_t> bmp_rle4_encode(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> same(data, data != nullptr ? data + size : data);
    bmp_image img;
    if (!bmp_decode(data, size, &img) || img.bits_per_pixel != 4 || u32_at(data + 30) != BMP_RGB ||
        static_cast<std::int32_t>(u32_at(data + 22)) < 0)
        return same;
    const std::uint32_t offset = u32_at(data + 10);
    std::vector<std::uint8_t> out(data, data + offset);
    for (int y = img.height - 1; y >= 0; --y)
        encode_row(img.pixels.data() + static_cast<std::size_t>(y) * img.stride, img.width, out);
    out.push_back(0); // end of the bitmap
    out.push_back(1);
    if (out.size() >= size)
        return same;
    put_u32(out, 2, static_cast<std::uint32_t>(out.size()));    // the file's size
    put_u32(out, 30, BMP_RLE4);                                  // compression
    put_u32(out, 34, static_cast<std::uint32_t>(out.size() - offset)); // the pixels' size
    return out;
}

} // namespace tkcore
