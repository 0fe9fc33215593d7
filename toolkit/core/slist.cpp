// String lists: ordered texts, each with a data word. The list owns copies
// of its texts, so a caller may free or reuse what it handed in.
#include "toolkit/core/tk_core.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <new>
#include <string>
#include <vector>

// Callers hold only a pointer: tk_slist_create makes the list, tk_slist_add appends to it, and
// tk_slist_destroy frees it with its texts. Items are read by position from 0, and none is removed
// singly, so an index keeps its meaning while the list lives.
struct tk_slist {
    struct item {
        std::string text;
        tk_data data;
    };
    std::vector<item> items;
};

tk_slist* tk_slist_create()
{
    auto* list = new (std::nothrow) tk_slist;
    if (!list)
        tk_set_last_error(TK_ERR_NO_MEMORY);
    return list;
}

void tk_slist_destroy(tk_slist* list)
{
    delete list;
}

bool tk_slist_add(tk_slist* list, const char* text, tk_data data)
{
    if (!list || !text)
        return tkcore::refuse();
    try {
        // If memory runs out here, the items already in the list stay as they were.
        list->items.push_back({text, data});
    } catch (const std::bad_alloc&) {
        tk_set_last_error(TK_ERR_NO_MEMORY);
        return false;
    }
    return true;
}

int tk_slist_count(const tk_slist* list)
{
    return list ? static_cast<int>(list->items.size()) : 0;
}

// The returned text belongs to the list: a later tk_slist_add may move it, and tk_slist_destroy
// frees it. When null is returned, *data is left untouched.
const char* tk_slist_get(const tk_slist* list, int index, tk_data* data)
{
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->items.size())
        return nullptr;
    const auto& it = list->items[static_cast<std::size_t>(index)];
    if (data)
        *data = it.data;
    return it.text.c_str();
}

void tk_slist_debug(const tk_slist* list)
{
    if (!list) {
        tk_debug("string list: none");
        return;
    }
    tk_debug("string list: %d items", tk_slist_count(list));
    int index = 0;
    for (const auto& it : list->items)
        tk_debug("  [%d] \"%s\" data=%ld", index++, it.text.c_str(), static_cast<long>(it.data));
}
