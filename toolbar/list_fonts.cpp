#include "toolbar/private.h"

#include <map>
#include <vector>

namespace {

std::map<win_id, std::vector<win_handle>>& toolbar_fonts()
{
    static std::map<win_id, std::vector<win_handle>> fonts;
    return fonts;
}

} // namespace

void toolbar_list_font_add(win_id toolbar, win_handle font)
{
    toolbar_fonts()[toolbar].push_back(font);
}

void toolbar_list_fonts_release(win_id toolbar)
{
    const auto it = toolbar_fonts().find(toolbar);
    if (it == toolbar_fonts().end())
        return;
    for (const win_handle font : it->second)
        win_delete_object(font);
    toolbar_fonts().erase(it);
}
