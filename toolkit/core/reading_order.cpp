// The reading order of tab stops.
#include "toolkit/core/reading_order.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace tkcore {

std::vector<std::size_t> reading_order(const std::vector<reading_box>& boxes)
{
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting by top first puts a row's boxes next to each other, so the loop can cut rows off the
    // front. The row's first box alone sets its extent: top 10 and height 20 give row_bottom 29,
    // so a top of 29 joins and 30 starts a new row.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return boxes[a].top < boxes[b].top; });
    for (auto row = order.begin(); row != order.end();) {
        const int row_bottom = boxes[*row].top + boxes[*row].height - 1;
        // Searching from the box after the first means the loop moves on even when row_bottom lies
        // above that box's top.
        const auto end = std::find_if(std::next(row), order.end(),
                                      [&](std::size_t i) { return boxes[i].top > row_bottom; });
        std::stable_sort(row, end, [&](std::size_t a, std::size_t b) { return boxes[a].left < boxes[b].left; });
        row = end;
    }
    return order;
}

} // namespace tkcore
