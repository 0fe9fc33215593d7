#include "app/arrange.h"

#include "app/doc_scroll.h"
#include "app/doc_text.h"
#include "app/documents.h"
#include "app/geometry.h"
#include "app/win_list.h"
#include "controls/pixels.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where each document window and dialog belongs: the rectangle the user, an
// arrangement or its opening gave its frame (`home`), and the one it was
// given last to keep it inside a smaller task window (`placed`). A frame
// found anywhere but where it was placed was put there by someone else,
// which makes that its new home.
struct keep_record {
    win_id win;
    rect home;
    rect placed;
};
std::vector<keep_record> keep_table;

bool same_rect(const rect& a, const rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

keep_record& keep_of(win_id win, const rect& outer)
{
    for (keep_record& k : keep_table)
        if (k.win == win) {
            if (!same_rect(k.placed, outer))
                k.home = k.placed = outer;
            return k;
        }
    keep_table.push_back({win, outer, outer});
    return keep_table.back();
}

// One axis of a frame at `pos` of length `size` brought inside lo..hi: a
// document keeps its place and gives up size first, down to `least`, then
// moves; it is never larger than the area. A dialog only moves.
struct extent {
    int pos;
    int size;
};

extent keep_axis(int pos, int size, int lo, int hi, int least, bool shrink)
{
    if (shrink)
        size = std::max(1, std::min(size, hi - lo));
    pos = std::max(pos, lo);
    if (pos + size > hi) {
        if (shrink && hi - pos >= std::min(least, size))
            size = hi - pos;
        else
            pos = std::max(lo, hi - size);
    }
    return {pos, size};
}

rect keep_fit(const rect& home, const rect& area, const frame_sides& f, bool shrink)
{
    const extent h = keep_axis(home.left, home.right - home.left, area.left, area.right,
                               DOC_LEAST_WIDTH + f.left + f.right, shrink);
    const extent v = keep_axis(home.top, home.bottom - home.top, area.top, area.bottom,
                               DOC_LEAST_HEIGHT + f.top + f.bottom, shrink);
    return rect{controls_px(v.pos), controls_px(h.pos), controls_px(v.pos + v.size), controls_px(h.pos + h.size)};
}

bool is_taken(const std::vector<rect>& taken, const rect& r)
{
    return std::any_of(taken.begin(), taken.end(), [&](const rect& t) { return same_rect(t, r); });
}

// A document window that the area's edges pushed onto another's rectangle
// gives up a cascade step of its top and left edges instead, as often as it
// takes, so that each stays visible and can be taken; never below a frame
// that still shows its title and a strip of its client area.
constexpr int KEEP_LEAST_CLIENT_W = 120;
constexpr int KEEP_LEAST_CLIENT_H = 40;

rect keep_apart(rect r, const std::vector<rect>& taken, const frame_sides& f)
{
    const int dh = std::max(1, static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_H)));
    const int dv = std::max(1, static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_V)));
    const int least_w = std::min(r.right - r.left, f.left + f.right + KEEP_LEAST_CLIENT_W);
    const int least_h = std::min(r.bottom - r.top, f.top + f.bottom + KEEP_LEAST_CLIENT_H);
    const rect start = r;
    for (int k = 1; is_taken(taken, r); ++k) {
        const int top = std::min(start.top + k * dv, start.bottom - least_h);
        const int left = std::min(start.left + k * dh, start.right - least_w);
        if (top == r.top && left == r.left)
            break; // no room left to step into
        r.top = controls_px(top);
        r.left = controls_px(left);
    }
    return r;
}

struct grid {
    int rows;
    int cols;
};

// As square as the count allows, with more rows than columns where it
// cannot be square: 5 windows take 3 rows of 2.
grid tile_grid(int n)
{
    grid g{static_cast<int>(std::sqrt(n)), 0};
    g.cols = static_cast<int>(static_cast<double>(n) / g.rows);
    if (static_cast<int>(std::ceil(static_cast<double>(n) / g.rows)) != g.cols)
        ++g.rows;
    return g;
}

bool same_size(const rect& a, const rect& b)
{
    return a.bottom - a.top == b.bottom - b.top && a.right - a.left == b.right - b.left;
}

// Moves document window `win` to client rectangle `r` and lays it out
// once if its size changed, its text back at its start (the scroll bars
// follow the text by themselves).
void arrange_place(win_id win, const rect& r)
{
    rect before{};
    tk_win_client_rect(win, &before);
    doc_move_without_relayout(win, r);
    // The arrangement is where the window belongs from now on.
    rect outer{};
    tk_win_outer_rect(win, &outer);
    keep_of(win, outer).home = outer;
    tk_te_home(doc_text(win));
    rect after{};
    tk_win_client_rect(win, &after);
    if (!same_size(before, after))
        doc_relayout(win);
}

// Window `win` with its outer frame exactly on the cell whose top-left
// corner is (x, y).
void tile_place(win_id win, int x, int y, int cell_w, int cell_h)
{
    const frame_sides f = frame_sides_of(win);
    arrange_place(win, rect{controls_px(y + f.top), controls_px(x + f.left), controls_px(y + cell_h - f.bottom),
                            controls_px(x + cell_w - f.right)});
}

// One axis of a cascade of n windows whose first client edge is one step
// past `start` and whose last frame must end by `limit` (`frame` is what
// the frame adds beyond the client edge): the size every window gets and
// the step between them. The size gives way first, down to `least`; then
// the step; in an area too small even for that, the size does.
struct span {
    int size;
    int step;
};

span cascade_span(int start, int size, int step, int n, int frame, int limit, int least)
{
    const int room = limit - frame - start; // n steps and one size
    if (n * step + size <= room)
        return {size, step};
    if (n * step + least <= room)
        return {room - n * step, step};
    const int step_fit = std::clamp((room - least) / n, 0, step);
    return {std::max(1, room - n * step_fit), step_fit};
}

} // namespace

void docs_tile()
{
    const rect area = doc_arrange_area();
    const int n = doc_window_count(NULL_WIN);
    if (n == 0)
        return;
    const grid g = tile_grid(n);
    const int cell_w = (area.right - area.left) / g.cols;
    const int cell_h = (area.bottom - area.top) / g.rows;

    int cell = 0;
    for (const win_id win : win_list()) {
        if (!doc_is_window(win))
            continue;
        tile_place(win, area.left + (cell % g.cols) * cell_w, area.top + (cell / g.cols) * cell_h, cell_w, cell_h);
        ++cell;
    }
}

void docs_cascade()
{
    const win_handles all = win_list();
    win_handles docs;
    for (const win_id win : all)
        if (doc_is_window(win))
            docs.push_back(win);

    if (!docs.empty()) {
        rect t{};
        tk_win_client_rect(tk_task_window(), &t);
        const rect area = doc_arrange_area();
        const int top = t.top + DOC_BASE_TOP;
        const int left = t.left + DOC_BASE_SIDE;
        const auto dh = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_H));
        const auto dv = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_V));
        // Every window takes the base's size where the last one still fits
        // the arrangement area, as a desktop's cascade does; all frames are
        // alike.
        const frame_sides f = frame_sides_of(docs.front());
        const auto n = static_cast<int>(docs.size());
        const span h = cascade_span(left, t.right - DOC_BASE_SIDE - left, dh, n, f.right, area.right, DOC_LEAST_WIDTH);
        const span v = cascade_span(top, t.bottom - DOC_BASE_SIDE - top, dv, n, f.bottom, area.bottom, DOC_LEAST_HEIGHT);
        for (int k = 1; k <= n; ++k) {
            const win_id win = docs[static_cast<std::size_t>(k - 1)];
            const int y = top + k * v.step;
            const int x = left + k * h.step;
            arrange_place(win, rect{controls_px(y), controls_px(x), controls_px(y + v.size), controls_px(x + h.size)});
        }
    }
    // Each one above the one before, and the list's last window at the
    // front, a document window or not.
    if (!all.empty() && (docs.empty() || docs.back() != all.back()))
        docs.push_back(all.back());
    tk_win_raise_in_order(docs.data(), static_cast<int>(docs.size()));
}

void arrange_reset() { keep_table.clear(); }

void docs_keep_inside()
{
    const win_id task = tk_task_window();
    const rect area = doc_arrange_area();
    std::erase_if(keep_table, [](const keep_record& k) { return !tk_win_is_valid(k.win); });
    std::vector<rect> taken;
    for (const win_id win : win_list()) {
        const std::int16_t type = tk_win_type(win);
        if (tk_win_parent(win) != task || (type != W_DOC && type != W_MODELESS))
            continue;
        rect outer{};
        tk_win_outer_rect(win, &outer);
        keep_record& keep = keep_of(win, outer);
        const frame_sides f = frame_sides_of(win);
        rect want = keep_fit(keep.home, area, f, type == W_DOC);
        if (type == W_DOC && !same_rect(want, keep.home))
            want = keep_apart(want, taken, f);
        taken.push_back(want);
        if (!same_rect(want, outer)) {
            // A new size is laid out by the window's own size event.
            const rect client{controls_px(want.top + f.top), controls_px(want.left + f.left),
                              controls_px(want.bottom - f.bottom), controls_px(want.right - f.right)};
            tk_win_move(win, &client);
            tk_win_outer_rect(win, &keep.placed);
        }
    }
}