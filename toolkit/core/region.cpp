// Regions as lists of disjoint boxes. Adding a box keeps only its pieces
// that lie outside the boxes already held; taking one out cuts every box
// it touches into the parts around it. The regions a window keeps are a
// handful of boxes, so plain lists are quick enough.
#include "toolkit/core/region.h"

#include <algorithm>
#include <cassert>

namespace tkcore {
namespace {

bool boxes_overlap(const box& a, const box& b)
{
    return !box_empty(box_intersect(a, b));
}

// The boxes' invariant: none empty, no two overlapping.
[[maybe_unused]] bool region_sound(const region& r)
{
    for (std::size_t i = 0; i < r.boxes.size(); ++i) {
        if (box_empty(r.boxes[i]))
            return false;
        for (std::size_t j = i + 1; j < r.boxes.size(); ++j)
            if (boxes_overlap(r.boxes[i], r.boxes[j]))
                return false;
    }
    return true;
}

// Appends to `out` the parts of `b` outside `cut`: the bands above and
// below it across the whole width, then what lies left and right of it.
void box_cut(const box& b, const box& cut, std::vector<box>& out)
{
    const box inner = box_intersect(b, cut);
    if (box_empty(inner)) {
        out.push_back(b);
        return;
    }
    const box pieces[] = {
        {b.left, b.top, b.right, inner.top},
        {b.left, inner.bottom, b.right, b.bottom},
        {b.left, inner.top, inner.left, inner.bottom},
        {inner.right, inner.top, b.right, inner.bottom},
    };
    for (const box& p : pieces)
        if (!box_empty(p))
            out.push_back(p);
}

} // namespace

bool box_empty(const box& b)
{
    return b.right <= b.left || b.bottom <= b.top;
}

box box_intersect(const box& a, const box& b)
{
    return box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
}

box box_bounds(const box& a, const box& b)
{
    if (box_empty(a))
        return box_empty(b) ? box{} : b;
    if (box_empty(b))
        return a;
    return box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

bool box_equal(const box& a, const box& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool region_empty(const region& r)
{
    return r.boxes.empty();
}

box region_bounds(const region& r)
{
    box bounds{};
    for (const box& b : r.boxes)
        bounds = box_bounds(bounds, b);
    return bounds;
}

std::int64_t region_area(const region& r)
{
    std::int64_t area = 0;
    for (const box& b : r.boxes)
        area += static_cast<std::int64_t>(b.right - b.left) * (b.bottom - b.top);
    return area;
}

bool region_contains(const region& r, int x, int y)
{
    return std::any_of(r.boxes.begin(), r.boxes.end(), [&](const box& b) {
        return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
    });
}

void region_clear(region& r)
{
    r.boxes.clear();
}

void region_add(region& r, const box& b)
{
    if (box_empty(b))
        return;
    std::vector<box> pieces{b};
    std::vector<box> rest;
    for (const box& held : r.boxes) {
        rest.clear();
        for (const box& p : pieces)
            box_cut(p, held, rest);
        pieces.swap(rest);
        if (pieces.empty())
            break;
    }
    r.boxes.insert(r.boxes.end(), pieces.begin(), pieces.end());
    assert(region_sound(r));
}

void region_subtract(region& r, const box& b)
{
    if (box_empty(b))
        return;
    std::vector<box> kept;
    kept.reserve(r.boxes.size());
    for (const box& held : r.boxes)
        box_cut(held, b, kept);
    r.boxes.swap(kept);
    assert(region_sound(r));
}

} // namespace tkcore
