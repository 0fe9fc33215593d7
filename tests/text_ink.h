// Where smoothed text lies in a window's picture, whatever shades the
// font's rendering gives its edges.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// Smoothed text mixes its colour into the face at the edges of its
// letters, in shades that depend on the font's rendering. A pixel is ink
// when it lies between the face and the text colour, at least half-way
// towards the text: where a letter's outline runs. It is touched when it
// lies between them at all.
inline int text_share(std::uint32_t px, std::uint32_t text, std::uint32_t face)
{
    int moved = 0;
    int span = 0;
    for (int shift : {16, 8, 0}) {
        const int p = static_cast<int>((px >> shift) & 0xFF);
        const int t = static_cast<int>((text >> shift) & 0xFF);
        const int f = static_cast<int>((face >> shift) & 0xFF);
        if (p < std::min(t, f) || p > std::max(t, f))
            return -1; // another colour: a bevel, a frame
        moved += std::abs(p - f);
        span += std::abs(t - f);
    }
    return span == 0 ? -1 : moved * 100 / span;
}
inline bool is_ink(std::uint32_t px, std::uint32_t text, std::uint32_t face)
{
    return text_share(px, text, face) >= 50;
}
inline bool is_touched(std::uint32_t px, std::uint32_t text, std::uint32_t face)
{
    return text_share(px, text, face) > 0;
}
