// The toolkit's list of windows as plain handles, in its order; the list
// itself is freed before the caller walks the handles.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <array>
#include <cstddef>

// As many windows as a program of this size ever has: the demonstration
// with every document and dialog open has about a hundred, controls
// included. The copy needs no memory of its own, so it cannot fail.
inline constexpr std::size_t APP_WINDOWS_MAX = 256;

struct win_handles {
    std::array<win_id, APP_WINDOWS_MAX> ids{};
    std::size_t count = 0;

    const win_id* begin() const { return ids.data(); }
    const win_id* end() const { return ids.data() + count; }
    bool empty() const { return count == 0; }
    win_id front() const { return ids[0]; }
    win_id back() const { return ids[count - 1]; }
    void add(win_id win)
    {
        if (count < ids.size())
            ids[count++] = win;
    }
};

inline win_handles win_list()
{
    win_handles wins;
    tk_slist* list = tk_win_list();
    tk_data data = 0;
    for (int i = 0; list != nullptr && tk_slist_get(list, i, &data) != nullptr; ++i)
        wins.add(static_cast<win_id>(data));
    tk_slist_destroy(list);
    return wins;
}
