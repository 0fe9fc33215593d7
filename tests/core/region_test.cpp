// Regions of a window: what waits to be redrawn and what a handler drew
// while it redrew, held as disjoint boxes.
#include "toolkit/core/region.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using tkcore::box;
using tkcore::region;

region region_of(std::initializer_list<box> added)
{
    region r;
    for (const box& b : added)
        tkcore::region_add(r, b);
    return r;
}

// Every pixel of a small grid is in the region exactly when one of the
// listed boxes, and none of the cut ones, holds it.
void expect_pixels(const region& r, std::initializer_list<box> in, std::initializer_list<box> out = {})
{
    // Right and bottom edges lie outside a box: {0, 0, 5, 5} and {5, 0, 10, 5} touch at x = 5
    // without sharing a pixel.
    const auto holds = [](std::initializer_list<box> boxes, int x, int y) {
        for (const box& b : boxes)
            if (x >= b.left && x < b.right && y >= b.top && y < b.bottom)
                return true;
        return false;
    };
    // Counted pixel by pixel from -2 to 23, so an added box must lie inside that grid or the area
    // would exceed the count. Cuts may reach past it, since they only take away.
    std::int64_t count = 0;
    for (int y = -2; y < 24; ++y)
        for (int x = -2; x < 24; ++x) {
            const bool want = holds(in, x, y) && !holds(out, x, y);
            count += want ? 1 : 0;
            ASSERT_EQ(tkcore::region_contains(r, x, y), want) << "pixel " << x << "," << y;
        }
    EXPECT_EQ(tkcore::region_area(r), count); // no pixel counted twice
}

TEST(Region, AddingBoxesHoldsEachPixelOnce)
{
    struct {
        const char* what;
        std::initializer_list<box> added;
    } cases[] = {
        {"one box", {{2, 3, 10, 8}}},
        {"the same box twice", {{2, 3, 10, 8}, {2, 3, 10, 8}}},
        {"a box inside another", {{0, 0, 20, 20}, {5, 5, 8, 8}}},
        {"a box around another", {{5, 5, 8, 8}, {0, 0, 20, 20}}},
        {"overlapping corners", {{0, 0, 10, 10}, {5, 5, 15, 15}}},
        {"a cross", {{8, 0, 12, 20}, {0, 8, 20, 12}}},
        {"side by side", {{0, 0, 5, 5}, {5, 0, 10, 5}}},
        {"empty boxes add nothing", {{4, 4, 4, 9}, {1, 1, 6, 6}, {9, 9, 3, 3}}},
        {"a box over three", {{0, 0, 4, 4}, {8, 0, 12, 4}, {16, 0, 20, 4}, {2, 1, 18, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For the overlapping corners, 100 + 100 pixels less the 25 shared must come out as an
        // area of 175.
        const region r = region_of(c.added);
        expect_pixels(r, c.added);
        // A stored box of zero width would hold no pixel and add no area, so expect_pixels could
        // not notice it.
        for (const box& b : r.boxes)
            EXPECT_FALSE(tkcore::box_empty(b));
    }
}

TEST(Region, SubtractingCutsOnlyWhatTheBoxCovers)
{
    struct {
        const char* what;
        box held, cut;
    } cases[] = {
        {"a hole in the middle", {0, 0, 20, 20}, {5, 5, 10, 10}},
        {"a bite off a corner", {0, 0, 10, 10}, {6, 6, 30, 30}},
        {"a band across", {0, 0, 20, 20}, {-5, 8, 30, 12}},
        {"all of it", {3, 3, 9, 9}, {0, 0, 20, 20}},
        {"nothing of it", {0, 0, 5, 5}, {10, 10, 15, 15}},
        {"an empty cut", {0, 0, 5, 5}, {2, 2, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        region r = region_of({c.held});
        tkcore::region_subtract(r, c.cut);
        // For the bite, 10 by 10 less the 4 by 4 corner leaves 84 pixels, though the cut itself
        // runs on to 30.
        expect_pixels(r, {c.held}, {c.cut});
    }
}

TEST(Region, BoundsSpanEveryBoxAndEmptyRegionsHaveNone)
{
    region r;
    EXPECT_TRUE(tkcore::region_empty(r));
    EXPECT_TRUE(tkcore::box_empty(tkcore::region_bounds(r)));
    tkcore::region_add(r, box{4, 6, 8, 9});
    tkcore::region_add(r, box{1, 12, 3, 20});
    // Least left and top, greatest right and bottom: 6 and 8 come from the first box, 1 and 20
    // from the second. The bounds also span pixels the region does not hold.
    EXPECT_TRUE(tkcore::box_equal(tkcore::region_bounds(r), box{1, 6, 8, 20}));
    tkcore::region_subtract(r, box{0, 0, 30, 30});
    EXPECT_TRUE(tkcore::region_empty(r));
    // The cut has already emptied the region, so a box goes in again to give region_clear
    // something to remove.
    tkcore::region_add(r, box{0, 0, 2, 2});
    tkcore::region_clear(r);
    EXPECT_TRUE(tkcore::region_empty(r));
    EXPECT_EQ(tkcore::region_area(r), 0);
}

} // namespace
