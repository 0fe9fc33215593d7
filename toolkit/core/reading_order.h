// The reading order of a window's tab stops: row by row from the top, left
// to right within a row.
#pragma once

#include <cstddef>
#include <vector>

namespace tkcore {

struct reading_box {
    int left, top, height;
};
// The indices of `boxes` in reading order. A box whose top lies within the
// height of a row's first box shares its row, so that a list beside a
// button of a toolbar is not taken for a row of its own; a row holds at
// least its first box, even one without height. Boxes level with each
// other keep the order they came in.
std::vector<std::size_t> reading_order(const std::vector<reading_box>& boxes);

} // namespace tkcore
