// Rectangle arithmetic shared by the placement and the layout of the
// document windows.
#pragma once

#include "toolkit/tk_app.h"

// `r` seen from window `to`, given in the coordinates of window `from`.
inline rect rect_translate(win_id from, win_id to, const rect& r)
{
    pnt corners[2] = {{r.top, r.left}, {r.bottom, r.right}};
    tk_win_translate(from, to, corners, 2);
    return rect{corners[0].v, corners[0].h, corners[1].v, corners[1].h};
}

// What a window's frame adds to its client area on each side.
struct frame_sides {
    int top;
    int left;
    int bottom;
    int right;
};

inline frame_sides frame_sides_of(win_id win)
{
    rect client{};
    tk_win_client_rect(win, &client);
    const rect inner = rect_translate(win, tk_win_parent(win), client);
    rect outer{};
    tk_win_outer_rect(win, &outer);
    return frame_sides{inner.top - outer.top, inner.left - outer.left, outer.bottom - inner.bottom,
                       outer.right - inner.right};
}
