// Toolbars of the demonstration, made from definition lists compiled in.
#pragma once

#include "toolbar/toolbar.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

// The two definition lists; entry 0 of each is the toolbar's title, not a
// property. The main window's bar: three picture buttons and three toggles.
inline constexpr std::array<const char*, 15> main_toolbar_def = {
    "AUTOSIZED",
    "HEIGHT=37",
    "TASK_WIN",
    "SEPARATOR=12",
    "PICBUTN=101,201,\"Previous\"",
    "SEPARATOR=12",
    "PICBUTN=102,202,\"Exit\"",
    "SEPARATOR=12",
    "PICBUTN=103,203,\"Next\"",
    "SEPARATOR=12",
    "TOGLBUTN=104,204,\"Info\"",
    "SEPARATOR=12",
    "TOGLBUTN=105,205,\"Questions\"",
    "SEPARATOR=12",
    "TOGLBUTN=106,206,\"Reviews\"",
};

// A document window's bar: Close, Print, the font size and family lists.
inline constexpr std::array<const char*, 9> doc_toolbar_def = {
    "AUTOSIZED",
    "SEPARATOR=12",
    "PICBUTN=112,212,\"Close\"",
    "SEPARATOR=12",
    "PICBUTN=111,211,\"Print\"",
    "SEPARATOR=12",
    "LISTBUTTON=113,\"10;12;14;16;18;20;22;24\"",
    "SEPARATOR=12",
    "LISTBUTTON=114,\"Helvetica;Times;Courier\"",
};

template <std::size_t N>
constexpr std::size_t app_toolbar_longest_entry(const std::array<const char*, N>& def)
{
    std::size_t longest = 0;
    for (const char* entry : def)
        longest = std::max(longest, std::char_traits<char>::length(entry));
    return longest;
}
// Room for the longest entry either list holds, terminator included.
inline constexpr std::size_t APP_TOOLBAR_ENTRY_MAX =
    std::max(app_toolbar_longest_entry(main_toolbar_def), app_toolbar_longest_entry(doc_toolbar_def)) + 1;
static_assert(main_toolbar_def.size() <= TOOLBAR_DEF_MAX && doc_toolbar_def.size() <= TOOLBAR_DEF_MAX);

// The toolbar scans its list in place, so each creation gets a writable copy
// that lives for the creation call, on the stack: making a toolbar needs no
// memory of its own beyond what the toolbar asks of the toolkit.
template <std::size_t N>
win_id app_toolbar_create(std::int16_t id, const std::array<const char*, N>& def, win_id parent)
{
    std::array<std::array<char, APP_TOOLBAR_ENTRY_MAX>, N> texts{};
    std::array<char*, N> list{};
    for (std::size_t i = 0; i < N; ++i) {
        std::snprintf(texts[i].data(), APP_TOOLBAR_ENTRY_MAX, "%s", def[i]);
        list[i] = texts[i].data();
    }
    return toolbar_create(id, 0, 0, 0, 0, static_cast<std::int16_t>(N), list.data(), parent, 0, 0, "");
}
