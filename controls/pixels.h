// Pixel arithmetic of the controls' drawing: sums are formed in int and
// kept to the toolkit's 16-bit coordinates.
#pragma once

#include <cstdint>

inline std::int16_t controls_px(int v)
{
    return static_cast<std::int16_t>(v);
}
