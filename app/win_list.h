// The toolkit's list of windows as plain handles, in its order; the list
// itself is freed before the caller walks the handles.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <new>
#include <vector>

using win_handles = std::vector<win_id>;

// Every window, however many the visitor opened. With no memory for the
// copy the walk finds none, as when the toolkit cannot make its list.
inline win_handles win_list()
{
    win_handles wins;
    tk_slist* list = tk_win_list();
    try {
        wins.reserve(static_cast<std::size_t>(list != nullptr ? tk_slist_count(list) : 0));
        tk_data data = 0;
        for (int i = 0; list != nullptr && tk_slist_get(list, i, &data) != nullptr; ++i)
            wins.push_back(static_cast<win_id>(data));
    } catch (const std::bad_alloc&) {
        wins.clear();
    }
    tk_slist_destroy(list);
    return wins;
}
