// Points and dialog units in pixels, as the dialogs and fonts of the
// toolkit lay out with them.
#include "toolkit/core/units.h"

#include <gtest/gtest.h>

namespace {

TEST(Units, PointsAtAResolution)
{
    struct {
        int points, dpi, pixels;
    } cases[] = {{10, 96, 13}, {12, 96, 16}, {10, 300, 42}, {0, 96, 1}, {1, 72, 1}, {24, 600, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " pt at " << c.dpi);
        EXPECT_EQ(tkcore::points_to_pixels(c.points, c.dpi), c.pixels);
    }
}

TEST(Units, DialogUnitsScaleWithTheFontsAverageCharacter)
{
    // 52 letters 338 pixels wide: 13 a pair, 6.5 a letter, rounded to 7.
    EXPECT_EQ(tkcore::dialog_char_width(338), 7);
    EXPECT_EQ(tkcore::dialog_char_width(312), 6);
    // The About box, 120 by 146 units at 40, 40, with a 6 by 13 font.
    const tkcore::dialog_box box = tkcore::dialog_units_to_pixels(6, 13, 40, 40, 120, 146);
    EXPECT_EQ(box.left, 60);
    EXPECT_EQ(box.top, 65);
    EXPECT_EQ(box.width, 180);
    EXPECT_EQ(box.height, 237);
}

} // namespace
