// The resource table the application hands over, its lookups and the
// string-resource call.
#include "toolkit/core/tk_core.h"
#include "toolkit/tk_app.h"

#include <algorithm>
#include <cstring>

namespace tkcore {
namespace {

// Only the pointer is kept, so the table and its arrays must stay valid while lookups or the
// results they return are in use.
const tk_resource_table* table = nullptr;

// Each array of the table is sorted by id, so a binary search finds an entry.
template <typename T, typename Id>
const T* find_sorted(const T* items, std::size_t count, Id id)
{
    if (items == nullptr)
        return nullptr;
    const T* end = items + count;
    // lower_bound stops at the first entry not below the id, which may be a larger id or the end;
    // hence both checks afterwards.
    const T* it = std::lower_bound(items, end, id, [](const T& item, Id key) { return item.id < key; });
    return (it != end && it->id == id) ? it : nullptr;
}

} // namespace

const tk_res_string* find_string(std::int32_t id)
{
    return table ? find_sorted(table->strings, table->string_count, id) : nullptr;
}

const tk_res_menu* find_menu(std::int16_t id)
{
    return table ? find_sorted(table->menus, table->menu_count, id) : nullptr;
}

const tk_res_dialog* find_dialog(std::int16_t id)
{
    return table ? find_sorted(table->dialogs, table->dialog_count, id) : nullptr;
}

const tk_res_bitmap* find_bitmap(std::int32_t id)
{
    return table ? find_sorted(table->bitmaps, table->bitmap_count, id) : nullptr;
}

} // namespace tkcore

void tk_resources_use(const tk_resource_table* resources)
{
    tkcore::table = resources;
}

// Copies the string into the caller's buffer, cut to fit and always terminated. A missing string
// gives an empty one; null comes back only for a null buffer or a size below 1, where not even the
// terminator fits.
char* tk_string_load(std::int32_t id, char* buf, int size)
{
    if (buf == nullptr || size < 1)
        return nullptr;
    const tk_res_string* s = tkcore::find_string(id);
    const char* text = (s != nullptr && s->text != nullptr) ? s->text : "";
    // One byte is held back for the terminator: a size of 5 takes at most 4 bytes of text.
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    const std::size_t n = strnlen(text, room);
    std::memcpy(buf, text, n);
    buf[n] = '\0';
    return buf;
}

std::int32_t tk_string_run_last(std::int32_t first, std::int32_t last)
{
    // Without a table the run is empty, shown by a last id just below the first.
    return tkcore::table != nullptr ? tk_res_string_run_last(*tkcore::table, first, last) : first - 1;
}
