// The window tree, its event delivery and its destruction order.
#include "toolkit/core/window_tree.h"

#include "toolkit/core/driver.h"
#include "toolkit/core/tk_core.h"

#include <cassert>
#include <map>

namespace tkcore {
namespace {

std::map<win_id, std::unique_ptr<window_node>> windows; // by handle: in creation order
win_id next_id = 1;

[[maybe_unused]] bool children_dying(win_id parent)
{
    for (const auto& [id, w] : windows)
        if (w->parent == parent && !w->dying)
            return false;
    return true;
}

} // namespace

win_id window_new_id()
{
    return next_id++;
}

win_id window_add(std::unique_ptr<window_node> node)
{
    assert(node != nullptr && node->id != NULL_WIN && node->id < next_id && !node->dying);
    // A window being destroyed takes no new child: its children are gone
    // before it is.
    assert(node->parent == NULL_WIN || (window_find(node->parent) != nullptr && !window_find(node->parent)->dying));
    const win_id id = node->id;
    const bool fresh = windows.emplace(id, std::move(node)).second;
    assert(fresh); // one record a handle
    (void)fresh;
    return id;
}

window_node* window_find(win_id win)
{
    const auto it = windows.find(win);
    return it != windows.end() ? it->second.get() : nullptr;
}

std::vector<win_id> window_ids()
{
    std::vector<win_id> ids;
    ids.reserve(windows.size());
    for (const auto& [id, w] : windows)
        ids.push_back(id);
    return ids;
}

std::vector<win_id> window_children(win_id parent)
{
    std::vector<win_id> out;
    for (const auto& [id, w] : windows)
        if (w->parent == parent)
            out.push_back(id);
    return out;
}

std::vector<win_id> window_live()
{
    std::vector<win_id> ids;
    for (const auto& [id, w] : windows)
        if (!w->dying && (w->type != W_SCREEN || w->is_control))
            ids.push_back(id);
    return ids;
}

win_id window_find_control(win_id parent, std::int16_t id)
{
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const window_node& w = *it->second;
        if (w.is_control && !w.dying && w.parent == parent && w.ctl_id == id)
            return w.id;
    }
    return NULL_WIN;
}

bool window_hears(const window_node& w, std::int16_t type)
{
    if (w.eh == nullptr || (w.dying && type != E_DESTROY))
        return false;
    return !(type >= 0 && type < 32 && (static_cast<std::uint32_t>(w.event_mask) & (1u << type)) == 0);
}

void deliver(win_id win, event& ev)
{
    window_node* w = window_find(win);
    if (w == nullptr || !window_hears(*w, ev.type))
        return;
    w->eh(win, &ev);
}

void window_destroy_tree(win_id win)
{
    window_node* w = window_find(win);
    if (w == nullptr || w->dying)
        return;
    w->dying = true;
    for (const win_id child : window_children(win))
        window_destroy_tree(child);
    event ev{};
    ev.type = E_DESTROY;
    deliver(win, ev);
    w = window_find(win);
    if (w == nullptr)
        return;
    assert(w->dying); // nothing brings a window back once it is going
    // No child outlives its parent: each one is gone, or is itself being
    // destroyed further up the stack, which erases it when it returns.
    assert(children_dying(win));
    timers_drop_window(win);
    tkdrv::window_release(*w);
    windows.erase(win);
}

} // namespace tkcore
