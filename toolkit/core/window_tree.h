// The window tree: every window's neutral record by handle, in creation
// order, the delivery of events through its mask, and the order in which
// a window and all it holds are destroyed. The backend's own record of a
// window (its widgets and images) derives from window_node.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tkcore {

struct window_node {
    win_id id = NULL_WIN;
    std::int16_t type = 0;
    win_id parent = NULL_WIN;
    std::uint32_t flags = 0;
    std::int32_t event_mask = 0;
    event_handler eh = nullptr;
    tk_data data = 0;
    bool is_control = false;
    std::int16_t ctl_id = 0;
    bool dying = false; // being destroyed: only E_DESTROY still reaches it

    window_node() = default;
    window_node(const window_node&) = delete;
    window_node& operator=(const window_node&) = delete;
    virtual ~window_node() = default;
};

// A handle no window has had: handles are never reused. A record gets its
// handle before it joins the tree, so that what is made for the window
// (its menu's commands) can name it.
win_id window_new_id();
// Takes the record into the tree under the handle it was given and returns
// that handle. Its parent must be live and not being destroyed, or NULL_WIN.
win_id window_add(std::unique_ptr<window_node> node);
// The live record of a window, or null. A record may vanish inside any
// handler call: look it up again after each one.
window_node* window_find(win_id win);
// Every window of the tree, dying ones too, in creation order.
std::vector<win_id> window_ids();
// The children of `parent`, in creation order.
std::vector<win_id> window_children(win_id parent);
// Every live window but the screen, in creation order.
std::vector<win_id> window_live();
// The newest live control of `parent` with id `id`, or NULL_WIN.
win_id window_find_control(win_id parent, std::int16_t id);

// Whether the window's handler hears an event of `type`: a dying window
// hears only E_DESTROY, and a type within the mask's 32 bits only when
// its bit is set.
bool window_hears(const window_node& w, std::int16_t type);
// Calls the window's handler when it hears the event.
void deliver(win_id win, event& ev);

// Destroys the window and everything in it: each child's tree first, in
// creation order, then the window's own E_DESTROY; its timers go, the
// backend lets go of what it holds for it (driver.h), and the record
// leaves the tree. A window already being destroyed is left alone.
void window_destroy_tree(win_id win);

} // namespace tkcore
