// Lookups in the compiled resource table and the string-resource call.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"

#include <algorithm>
#include <cstring>

namespace tkqt {
namespace {

// Each array of the table is sorted by id, so a binary search finds an entry.
template <typename T, typename Id>
const T* find_sorted(const T* items, std::size_t count, Id id)
{
    if (items == nullptr)
        return nullptr;
    const T* end = items + count;
    const T* it = std::lower_bound(items, end, id, [](const T& item, Id key) { return item.id < key; });
    return (it != end && it->id == id) ? it : nullptr;
}

} // namespace

const tk_res_string* find_string(std::int32_t id)
{
    return find_sorted(tk_app_resources.strings, tk_app_resources.string_count, id);
}

const tk_res_menu* find_menu(std::int16_t id)
{
    return find_sorted(tk_app_resources.menus, tk_app_resources.menu_count, id);
}

const tk_res_dialog* find_dialog(std::int16_t id)
{
    return find_sorted(tk_app_resources.dialogs, tk_app_resources.dialog_count, id);
}

const tk_res_bitmap* find_bitmap(std::int32_t id)
{
    return find_sorted(tk_app_resources.bitmaps, tk_app_resources.bitmap_count, id);
}

} // namespace tkqt

char* tk_string_load(std::int32_t id, char* buf, int size)
{
    if (buf == nullptr || size < 1)
        return nullptr;
    const tk_res_string* s = tkqt::find_string(id);
    const char* text = (s != nullptr && s->text != nullptr) ? s->text : "";
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    const std::size_t n = strnlen(text, room);
    std::memcpy(buf, text, n);
    buf[n] = '\0';
    return buf;
}
