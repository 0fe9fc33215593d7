// Windows 3.x device-independent bitmaps (the BITMAP resources' format),
// read without a platform: 1, 4 and 8 bits a pixel, uncompressed or, for 4
// and 8 bits, run-length encoded (BI_RLE4, BI_RLE8). The pixels stay
// indices into the bitmap's own palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tkcore {

struct bmp_image {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0;              // as the file says: 1, 4 or 8
    std::vector<std::uint32_t> palette;  // 0xFFRRGGBB, one entry an index
    int stride = 0;                      // from one row's first index to the next's
    std::vector<std::uint8_t> pixels;    // stride * height indices, top row first
};

// Reads a whole .bmp file (file header included). False, and `out` left
// empty, for anything that is not such a bitmap or does not hold all it
// claims: every count and offset is checked against `size`.
// Each row of `pixels` takes a whole number of `row_align` bytes (the
// width when 1), the indices beyond the width 0.
bool bmp_decode(const std::uint8_t* data, std::size_t size, bmp_image* out, int row_align = 1);

// The same bitmap with its pixels run-length encoded (BI_RLE4), when it is
// an uncompressed 4-bit one and the codes come out smaller; otherwise a
// copy of the bytes as they are. Decoded, both give the same pixels.
std::vector<std::uint8_t> bmp_rle4_encode(const std::uint8_t* data, std::size_t size);

// The largest side read: a bitmap larger than any screen is refused rather
// than given gigabytes.
inline constexpr int BMP_MAX_SIDE = 16384;

// Compression codes of the info header.
inline constexpr std::uint32_t BMP_RGB = 0;
inline constexpr std::uint32_t BMP_RLE8 = 1;
inline constexpr std::uint32_t BMP_RLE4 = 2;

} // namespace tkcore
