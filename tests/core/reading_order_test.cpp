// Tab stops in reading order, without widgets.
#include "toolkit/core/reading_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using order = std::vector<std::size_t>;

TEST(ReadingOrder, RowsFromTheTopThenLeftToRight)
{
    // Each box is left, top, height, and expected holds indices into boxes. Top 6 with height 20
    // shares the row of top 2 with height 24, so left decides; two boxes without height at top 10
    // share no row, so 50 stays ahead of 10.
    struct {
        const char* what;
        std::vector<tkcore::reading_box> boxes;
        order expected;
    } cases[] = {
        {"a document's text made before the toolbar above it",
         {{0, 40, 300}, {60, 2, 24}, {2, 2, 24}}, {2, 1, 0}},
        {"a list a little lower than the toolbar button beside it",
         {{120, 6, 20}, {2, 2, 24}, {60, 2, 24}}, {1, 2, 0}},
        {"a control without height is a row of its own",
         {{50, 10, 0}, {10, 10, 0}, {0, 30, 10}}, {0, 1, 2}},
        {"level boxes keep the order they came in",
         {{5, 5, 10}, {5, 5, 10}}, {0, 1}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tkcore::reading_order(c.boxes), c.expected);
    }
}

} // namespace
