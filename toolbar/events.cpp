/*
 * Routes the events of a toolbar window and offers operations on its controls. toolbar_eh fetches
 * the model, builds the bar on creation, frees its list fonts on destruction and turns control
 * events into notices for the parent. The other public functions look the model up through
 * toolbar_model_of. They share the parallel arrays ctl_ids, ctl_types and ctl_wins, of which the
 * first ctl_count slots are in use.
 */
#include "toolbar/private.h"

#include "cm/cm.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <cstdint>
#include <cstring>

static_assert(sizeof(toolbar_model) <= UINT16_MAX, "the framework sizes models in 16 bits");

namespace {

// The last control with the id: a later control shadows an earlier one in
// the notices. -1 when none has it.
int toolbar_notice_index(const toolbar_model* m, std::int16_t id)
{
    for (int i = m->ctl_count - 1; i >= 0; --i)
        if (m->ctl_ids[static_cast<std::size_t>(i)] == id)
            return i;
    return -1;
}

toolbar_notice toolbar_notice_for(const toolbar_model* m, int index)
{
    const auto i = static_cast<std::size_t>(index);
    toolbar_notice n{};
    n.note.value = TOOLBAR_NOTICE_VALUE;
    std::strncpy(n.note.class_name, "toolbar", NOTICE_CLASS_SIZE - 1);
    n.ctl_id = m->ctl_ids[i];
    n.ctl_type = m->ctl_types[i];
    n.ctl_index = static_cast<std::int16_t>(index);
    n.ctl_win = m->ctl_wins[i];
    n.focus_win = XVTCM_get_last_focus();
    return n;
}

// The parent's handler runs inside XVTCM_notify and may destroy the
// toolbar with its model: nothing of either is touched afterwards.
void toolbar_native_event(win_id win, const toolbar_model* m, const control_info& info)
{
    const int index = toolbar_notice_index(m, info.id);
    if (index < 0)
        return;
    // The notice is a local copy, filled before XVTCM_notify runs, so it stays valid even when the
    // parent destroys the model during the call.
    toolbar_notice n = toolbar_notice_for(m, index);
    n.ctl_info = info;
    if (!XVTCM_notify(win, &n.note))
        tk_note("XVTCM_notify failed in processing toolbar native control event");
}

void toolbar_custom_notice(win_id win, const toolbar_model* m, std::int32_t id,
                           const notice* received)
{
    // Only the low 16 bits carry the control id: 65541 is looked up as 5. Window and value then
    // come from the received notice, not the model.
    const int index = toolbar_notice_index(m, static_cast<std::int16_t>(id & 0xFFFF));
    if (index < 0 || received == nullptr)
        return;
    toolbar_notice n = toolbar_notice_for(m, index);
    n.ctl_win = received->window;
    n.ctl_value = received->value;
    if (!XVTCM_notify(win, &n.note))
        tk_note("XVTCM_notify failed in processing toolbar custom control notice!");
}

} // namespace

// Size 0 asks for a lookup without creation. The handler passed as the kind must be the one
// toolbar_eh itself passes.
toolbar_model* toolbar_model_of(win_id win)
{
    return static_cast<toolbar_model*>(XVTCM_get_kind_model(win, toolbar_eh, 0));
}

std::int32_t toolbar_eh(win_id win, event* ev)
{
    if (ev == nullptr) {
        tk_note("Unable to get or create model in toolbar_eh");
        return 0;
    }
    XVTCM_pre_event(win, ev);
    auto* const m = static_cast<toolbar_model*>(
        XVTCM_get_kind_model(win, toolbar_eh, XVTCM_model_request(ev, sizeof(toolbar_model))));
    // Without a model the event is abandoned and reaches neither the switch nor XVTCM_post_event.
    // Only E_DESTROY is let through without a note.
    if (m == nullptr) {
        if (ev->type != E_DESTROY)
            tk_note("Unable to get or create model in toolbar_eh");
        XVTCM_abandon_event(win, ev);
        return 0;
    }
    switch (ev->type) {
    case E_CREATE:
        toolbar_build(win, m);
        break;
    case E_DESTROY:
        toolbar_list_fonts_release(win);
        break;
    case E_SIZE:
        tk_win_client_rect(win, &m->client_rect);
        break;
    case E_UPDATE:
        toolbar_draw(win);
        break;
    // The parent may destroy the model in this case and in E_USER, so m must not be read after the
    // switch.
    case E_CONTROL:
        toolbar_native_event(win, m, ev->v.ctl);
        break;
    case E_USER:
        toolbar_custom_notice(win, m, ev->v.user.id, static_cast<const notice*>(ev->v.user.ptr));
        break;
    default:
        break;
    }
    XVTCM_post_event(win, ev);
    return 0;
}

void toolbar_draw(win_id toolbar)
{
    const toolbar_model* const m = toolbar_model_of(toolbar);
    if (m == nullptr) {
        tk_note("Could not get model in toolbar_draw!");
        return;
    }
    draw_tools tools{};
    tk_tools_default(&tools);
    tools.pen.width = 1;
    tools.pen.fore = m->text_color;
    tools.fore = m->text_color;
    tools.back = m->fill_color;
    tk_tools_set(toolbar, &tools);
    tk_clear(toolbar, m->fill_color);
}

// Searches from the front, so of two controls with one id the earlier is returned, while notices
// name the later. Separators are not found, as they take no slot.
win_id toolbar_get_ctl_window(win_id toolbar, std::int16_t id)
{
    const toolbar_model* const m = toolbar_model_of(toolbar);
    if (m == nullptr) {
        tk_note("Could not get model in toolbar_get_ctl_window!");
        return NULL_WIN;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(m->ctl_count); ++i)
        if (m->ctl_ids[i] == id)
            return m->ctl_wins[i];
    return NULL_WIN;
}

void toolbar_del_controls(win_id toolbar)
{
    toolbar_model* const m = toolbar_model_of(toolbar);
    if (m == nullptr) {
        tk_note("Could not get model in toolbar_del_controls!");
        return;
    }
    // The arrays and ctl_count are reset only after the last window is destroyed; next_pos then
    // returns to the start so that new controls fill the bar from its beginning.
    for (int i = m->ctl_count - 1; i >= 0; --i)
        tk_win_destroy(m->ctl_wins[static_cast<std::size_t>(i)]);
    m->ctl_ids.fill(0);
    m->ctl_wins.fill(NULL_WIN);
    m->ctl_types.fill(0);
    m->ctl_count = 0;
    m->next_pos = toolbar_start_pos(m);
    tk_win_invalidate(toolbar, nullptr);
}

void toolbar_force_update(win_id toolbar)
{
    const toolbar_model* const m = toolbar_model_of(toolbar);
    if (m == nullptr) {
        tk_note("Could not get model in toolbar_force_update!");
        return;
    }
    tk_win_invalidate(toolbar, nullptr);
    for (std::size_t i = 0; i < static_cast<std::size_t>(m->ctl_count); ++i) {
        const win_id ctl = m->ctl_wins[i];
        // Depends on the numeric order of the type constants: a new type must be numbered on the
        // side of TOOLBAR_PICBUTN that suits the way it repaints.
        if (m->ctl_types[i] >= TOOLBAR_PICBUTN) {
            tk_win_invalidate(ctl, nullptr);
        } else {
            // Hidden and shown again, a native control repaints itself.
            tk_win_show(ctl, false);
            tk_win_show(ctl, true);
        }
    }
}
