// The factor chosen to fit a screen, for the screens a stand may have.
#include "toolkit/core/tk_core.h"

#include <gtest/gtest.h>

namespace {

struct screen_case {
    int width;
    int height;
    int factor;
};

TEST(ScaleFit, IsTheLargestWholeFactorAtWhichTheDesignFits)
{
    const screen_case cases[] = {
        {640, 480, 1},    // not even the design fits: as designed
        {1024, 768, 1},
        {1280, 964, 2},   // exactly twice the design
        {1280, 963, 1},   // one pixel short of it
        {1920, 1080, 2},
        {2560, 1440, 2},  // 1440 is short of three times 482
        {3840, 2160, 4},
        {2160, 3840, 3},  // a screen turned upright: the width decides
        {7680, 4320, 8},
        {0, 0, 1},
        {-1920, 1080, 1},
    };
    for (const screen_case& c : cases)
        EXPECT_EQ(tkcore::scale_fit(c.width, c.height), c.factor) << c.width << " x " << c.height;
}

} // namespace
