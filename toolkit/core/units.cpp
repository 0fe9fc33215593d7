// Font points and dialog units in pixels.
#include "toolkit/core/units.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tkcore {

int points_to_pixels(int points, int dpi)
{
    assert(dpi > 0);
    return std::max(1, static_cast<int>(std::lround(points * dpi / 72.0)));
}

int dialog_char_width(int letters_width)
{
    // Rounds half up in whole numbers: a width of 338 gives 13 per letter pair, then (13 + 1) / 2
    // = 7.
    return (letters_width / 26 + 1) / 2;
}

dialog_box dialog_units_to_pixels(int char_width, int char_height, int x, int y, int cx, int cy)
{
    assert(char_width >= 0 && char_height >= 0);
    // Multiplying before dividing keeps the fraction longer: 5 units at width 6 give 30 / 4 = 7,
    // not 6.
    return dialog_box{x * char_width / 4, y * char_height / 8, cx * char_width / 4, cy * char_height / 8};
}

} // namespace tkcore
