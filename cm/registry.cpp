/*
 * Keeps a linked list of parent windows, each with a list of its custom controls, and ties both to
 * the windows' events. A control's handler opens with XVTCM_pre_event, which adds the record at
 * E_CREATE, and closes with XVTCM_post_event, which removes it at E_DESTROY; in between it can
 * fetch its model and properties and notify its parent. A parent record appears with its first
 * control and goes with its last. The lists are plain globals without a lock, so calls must not
 * overlap across threads.
 */
#include "cm/registry.h"
#include "cm/registry_private.h"

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <cstring>

namespace {

// Newest first.
parent_record* registry_parents = nullptr;
win_id registry_last_focus = NULL_WIN;

// Frees the record alone. Whatever it points at must be released first, because the memset wipes
// those pointers.
template <typename Record>
void registry_release(Record* r)
{
    std::memset(r, 0, sizeof *r);
    tk_free(r);
}

// Does not unlink the record: the caller takes it off its list first, or drops the whole list. The
// property list is left alone, since it belongs to the creator.
void registry_release_control(control_record* c)
{
    if (c->model)
        tk_free(c->model);
    registry_release(c);
}

// A parent record without controls holds nothing that a lookup could
// want, and a window never destroyed through XVTCM_parent_event (the task
// window, document windows, every toolbar) would otherwise keep its record
// for the rest of the run: the lists, and every walk over them, would grow
// with each window ever made. The next control brings a fresh record.
void registry_drop_if_empty(const parent_record* p)
{
    // This may free p, so callers must not touch the record afterwards.
    if (p->controls == nullptr)
        XVTCM_remove_parent(p->window);
}

} // namespace

// A miss sets the last error, even when XVTCM_add_parent is only probing before it makes a new
// record; a hit leaves the error as it was.
parent_record* XVTCM_find_parent(win_id win)
{
    for (parent_record* p = registry_parents; p; p = p->next) {
        if (p->window == win)
            return p;
    }
    tk_set_last_error(TK_ERR_BAD_ARG);
    return nullptr;
}

parent_record* XVTCM_add_parent(win_id win)
{
    if (win == NULL_WIN) {
        tk_set_last_error(TK_ERR_BAD_ARG);
        return nullptr;
    }
    if (parent_record* p = XVTCM_find_parent(win))
        return p;
    auto* p = static_cast<parent_record*>(tk_zalloc(sizeof(parent_record)));
    if (!p)
        return nullptr;
    // Zeroed memory already gives an empty control list, so only the link and the window need
    // filling in.
    p->next = registry_parents;
    p->window = win;
    registry_parents = p;
    return p;
}

void XVTCM_remove_parent(win_id win)
{
    // Walking the address of each link lets the head and later records be unlinked by the same
    // assignment. An unknown window ends at the null link and nothing happens.
    parent_record** link = &registry_parents;
    while (*link && (*link)->window != win)
        link = &(*link)->next;
    parent_record* p = *link;
    if (!p)
        return;
    *link = p->next;
    if (p->controls) {
        tk_internal_error(CM_ERR_PARENT_HAS_CONTROLS);
        // Nothing could reach these records again once their parent is gone.
        for (control_record* c = p->controls; c;) {
            // Read before the release, which zeroes and frees c.
            control_record* next = c->next;
            registry_release_control(c);
            c = next;
        }
    }
    registry_release(p);
}

control_record* XVTCM_find_control(win_id win)
{
    // The error is set before the search and not cleared on a hit, so only a null result tells the
    // caller that the lookup failed.
    tk_set_last_error(TK_ERR_BAD_ARG);
    for (parent_record* p = registry_parents; p; p = p->next) {
        for (control_record* c = p->controls; c; c = c->next) {
            if (c->window == win)
                return c;
        }
    }
    return nullptr;
}

bool XVTCM_register_control(win_id win)
{
    parent_record* p = XVTCM_add_parent(tk_win_parent(win));
    if (!p)
        return false;
    auto* c = static_cast<control_record*>(tk_zalloc(sizeof(control_record)));
    if (!c) {
        registry_drop_if_empty(p);
        return false;
    }
    // Adding at the head keeps the newest control first, which XVTCM_get_ctl_window relies on when
    // two siblings share an id.
    c->next = p->controls;
    c->window = win;
    p->controls = c;
    // The creation data lives on the creator's stack only while the window
    // is being made: copy it and detach it.
    if (tk_data data = tk_win_get_data(win)) {
        // Only the pointer to the property list is copied, so the list must outlive the control. A
        // window without creation data keeps id 0, count 0 and a null list.
        const auto* cd = reinterpret_cast<const creation_data*>(data);
        c->id = cd->id;
        c->prop_count = cd->prop_count;
        c->props = cd->props;
        tk_win_set_data(win, 0);
    }
    return true;
}

// The record is found through the window's parent, so tk_win_parent must still answer at this
// point. If XVTCM_remove_parent has already released the parent's records, nothing is left to do.
void XVTCM_unregister_control(win_id win)
{
    const win_id parent = tk_win_parent(win);
    if (parent == NULL_WIN)
        return;
    parent_record* p = XVTCM_find_parent(parent);
    if (!p)
        return;
    control_record** link = &p->controls;
    while (*link && (*link)->window != win)
        link = &(*link)->next;
    control_record* c = *link;
    if (!c)
        return;
    *link = c->next;
    registry_release_control(c);
    registry_drop_if_empty(p);
}

bool XVTCM_pre_event(win_id win, event* ev)
{
    if (win == NULL_WIN)
        return true;
    switch (ev->type) {
    case E_CREATE:
        return XVTCM_register_control(win);
    case E_FOCUS:
        if (ev->v.focus.active == 0 && win != tk_task_window()
            && win != tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW))
            registry_last_focus = win;
        break;
    case E_UPDATE:
        tk_clear(win, COLOR_WHITE);
        break;
    default:
        break;
    }
    return true;
}

// The model is freed here at E_DESTROY, so a handler must finish with it before this call.
bool XVTCM_post_event(win_id win, event* ev)
{
    if (win != NULL_WIN && ev->type == E_DESTROY)
        XVTCM_unregister_control(win);
    return true;
}

void* XVTCM_get_model(win_id win, std::uint16_t size)
{
    control_record* c = XVTCM_find_control(win);
    if (!c)
        return nullptr;
    // The size counts only for the first allocation: asking for 40 bytes and later for 80 returns
    // the same 40-byte block. If the allocation fails, model stays null and the next request tries
    // again.
    if (!c->model) {
        if (size == 0)
            tk_set_last_error(TK_ERR_BAD_ARG);
        else
            c->model = tk_zalloc(size);
    }
    return c->model;
}

void* XVTCM_get_kind_model(win_id win, event_handler eh, std::uint16_t size)
{
    // Checked before the lookup, so a window of another kind does not get a model allocated by
    // mistake.
    if (win == NULL_WIN || tk_win_get_handler(win) != eh) {
        tk_set_last_error(TK_ERR_BAD_ARG);
        return nullptr;
    }
    return XVTCM_get_model(win, size);
}

std::uint16_t XVTCM_model_request(const event* ev, std::uint16_t size)
{
    return ev->type == E_DESTROY ? 0 : size;
}

void XVTCM_abandon_event(win_id win, event* ev)
{
    XVTCM_post_event(win, ev);
    if (ev->type == E_CREATE)
        tk_win_destroy(win);
}

prop_list XVTCM_get_prop_list(win_id win, std::int16_t* count_out)
{
    const control_record* c = XVTCM_find_control(win);
    if (count_out)
        *count_out = c ? c->prop_count : 0;
    return c ? c->props : nullptr;
}

const char* XVTCM_get_title(win_id win)
{
    std::int16_t count = 0;
    prop_list props = XVTCM_get_prop_list(win, &count);
    // A list holding only a title has count 1 and passes. The result points into the list and is
    // not a copy.
    if (!props || count < 1 || count > 999)
        return nullptr;
    const char* title = props[0];
    if (!title || *title == '\0')
        return nullptr;
    return title;
}

win_id XVTCM_get_ctl_window(win_id parent, std::int16_t id)
{
    const parent_record* p = XVTCM_find_parent(parent);
    if (!p)
        return NULL_WIN;
    for (const control_record* c = p->controls; c; c = c->next) {
        if (c->id == id)
            return c->window;
    }
    return NULL_WIN;
}

win_id XVTCM_get_last_focus()
{
    return registry_last_focus;
}

bool XVTCM_notify(win_id win, notice* note)
{
    tk_set_last_error(TK_ERR_BAD_ARG);
    if (win == NULL_WIN)
        return false;
    const win_id parent = tk_win_parent(win);
    const control_record* c = XVTCM_find_control(win);
    if (!c)
        return false;
    // Tested after the lookup, so the internal error is raised only for a registered control; an
    // unregistered window just gets false.
    if (!note) {
        tk_internal_error(CM_ERR_NOTIFY_NO_NOTICE);
        return false;
    }
    note->kind = NOTICE_KIND;
    note->window = win;
    event ev;
    std::memset(&ev, 0, sizeof ev);
    ev.type = E_USER;
    ev.v.user.id = c->id;
    ev.v.user.ptr = note;
    // The record is not read after this call, because the parent's handler may destroy the control
    // while it handles the notice.
    tk_win_dispatch(parent, &ev);
    return true;
}

void XVTCM_parent_event(win_id win, event* ev)
{
    switch (ev->type) {
    case E_DESTROY:
        XVTCM_remove_parent(win);
        break;
    case E_COMMAND:
    case E_FONT: {
        // A menu command or font choice made while a control has the focus
        // belongs to that control.
        const win_id focus = tk_win_focus();
        // Only a direct child qualifies, and the window itself is excluded so that it does not
        // send the event back to itself.
        if (focus != NULL_WIN && focus != win && tk_win_parent(focus) == win)
            tk_win_dispatch(focus, ev);
        break;
    }
    default:
        break;
    }
}

// One parent with two controls counts as 3.
std::size_t XVTCM_live_records()
{
    std::size_t n = 0;
    for (const parent_record* p = registry_parents; p; p = p->next) {
        ++n;
        for (const control_record* c = p->controls; c; c = c->next)
            ++n;
    }
    return n;
}
