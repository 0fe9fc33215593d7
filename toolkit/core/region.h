// Regions of a window as lists of rectangles: what is waiting to be
// redrawn, what a handler drew while it redrew. A region's boxes never
// overlap and none is empty, so that its area is the sum of theirs and a
// box added twice is held once.
#pragma once

#include <cstdint>
#include <vector>

namespace tkcore {

// A rectangle of pixels from (left, top) up to, not including, (right, bottom).
struct box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

bool box_empty(const box& b);
box box_intersect(const box& a, const box& b);
// The smallest box that holds both; an empty one adds nothing.
box box_bounds(const box& a, const box& b);
bool box_equal(const box& a, const box& b);

struct region {
    std::vector<box> boxes; // disjoint, none empty, in no particular order
};

bool region_empty(const region& r);
// The smallest box that holds the whole region (an empty box when empty).
box region_bounds(const region& r);
// The pixels of the region, counted once each.
std::int64_t region_area(const region& r);
bool region_contains(const region& r, int x, int y);
void region_clear(region& r);
// Adds the box's pixels that the region does not hold yet.
void region_add(region& r, const box& b);
// Takes the box's pixels out of the region.
void region_subtract(region& r, const box& b);

} // namespace tkcore
