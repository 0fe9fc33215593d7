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
