// The toolkit's list of windows as plain handles, in its order; the list
// itself is freed before the caller walks the handles.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <vector>

inline std::vector<win_id> win_list()
{
    std::vector<win_id> wins;
    tk_slist* list = tk_win_list();
    tk_data data = 0;
    for (int i = 0; tk_slist_get(list, i, &data) != nullptr; ++i)
        wins.push_back(static_cast<win_id>(data));
    tk_slist_destroy(list);
    return wins;
}
