// Toolbars of the demonstration, made from definition lists compiled in.
#pragma once

#include "toolbar/toolbar.h"

#include <array>
#include <cstddef>
#include <string>

// The toolbar scans its list in place, so each creation gets a writable copy
// that lives for the creation call; the toolbar keeps none of it.
template <std::size_t N>
win_id app_toolbar_create(std::int16_t id, const std::array<const char*, N>& def, win_id parent)
{
    static_assert(N <= TOOLBAR_DEF_MAX);
    std::array<std::string, N> texts;
    std::array<char*, N> list{};
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = def[i];
        list[i] = texts[i].data();
    }
    return toolbar_create(id, 0, 0, 0, 0, static_cast<std::int16_t>(N), list.data(), parent, 0, 0, "");
}
