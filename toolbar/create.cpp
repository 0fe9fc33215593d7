#include "toolbar/private.h"

#include "cm/cm.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <cstdio>

win_id task_toolbar = NULL_WIN;

void toolbar_reset() { task_toolbar = NULL_WIN; }

namespace {

constexpr std::int16_t TOOLBAR_DEFAULT_HEIGHT = 28;
constexpr std::int16_t TOOLBAR_DEFAULT_WIDTH = 2;

// A strip along the top or the left edge of the parent's client area, as
// thick as the bar and as long as any parent.
rect toolbar_strip(pnt corner, bool vertical, std::int16_t height, std::int16_t width)
{
    rect r{};
    if (vertical)
        tk_rect_set(&r, corner.h, corner.v, static_cast<std::int16_t>(corner.h + width),
                    TOOLBAR_FAR_EDGE);
    else
        tk_rect_set(&r, corner.h, corner.v, TOOLBAR_FAR_EDGE,
                    static_cast<std::int16_t>(corner.v + height));
    return r;
}

// Both numbers of a POS or SIZE cut into [lo, hi], with one note for the
// entry.
void toolbar_bound_pair(const char* format, pnt* p, std::int16_t lo, std::int16_t hi)
{
    char entry[TOOLBAR_NOTE_ENTRY_MAX];
    std::snprintf(entry, sizeof entry, format, p->h, p->v);
    const std::int16_t h = p->h;
    p->h = toolbar_bound(entry, p->h, lo, hi);
    p->v = toolbar_bound(p->h == h ? entry : nullptr, p->v, lo, hi);
}

// POS and SIZE reach no farther than the far edge.
placement toolbar_bounded_placement(std::int16_t count, prop_list props)
{
    placement p = XVTCM_read_placement(count, props);
    if (!p.corner_scaled)
        toolbar_bound_pair("POS=%d,%d", &p.pos, -TOOLBAR_FAR_EDGE, TOOLBAR_FAR_EDGE);
    if (p.has_size)
        toolbar_bound_pair("SIZE=%dx%d", &p.size, 0, TOOLBAR_FAR_EDGE);
    return p;
}

} // namespace

win_id toolbar_create(std::int16_t id, std::int16_t left, std::int16_t top, std::int16_t right,
                      std::int16_t bottom, std::int16_t count, prop_list list, win_id parent,
                      std::int16_t reserved16, std::int32_t reserved32, const char* creator)
{
    const win_id win = XVTCM_create_control(id, left, top, right, bottom, count, list, parent,
                                            reserved16, reserved32, creator, toolbar_eh,
                                            toolbar_set_creation_args);
    if (win != NULL_WIN && task_toolbar == NULL_WIN && tk_win_parent(win) == tk_task_window())
        task_toolbar = win;
    return win;
}

void toolbar_set_creation_args(creation_args* args)
{
    if (args == nullptr || args->props == nullptr || args->prop_count == 0) {
        tk_note("Could not get properties in set_creation args!");
        return;
    }
    const std::int16_t count = args->prop_count;
    const prop_list props = args->props;

    bool vertical = false;
    if (XVTCM_has_prop(count, props, "VERTICAL"))
        vertical = true;
    if (XVTCM_has_prop(count, props, "HORIZONTAL"))
        vertical = false;
    const placement p = toolbar_bounded_placement(count, props);
    std::int16_t height = TOOLBAR_DEFAULT_HEIGHT;
    std::int16_t width = TOOLBAR_DEFAULT_WIDTH;
    // E_CREATE reads them again and reports a cut.
    toolbar_get_bounded(count, props, "HEIGHT", &height, 0, TOOLBAR_THICKNESS_MAX, false);
    toolbar_get_bounded(count, props, "WIDTH", &width, 0, TOOLBAR_THICKNESS_MAX, false);
    if (XVTCM_has_prop(count, props, "TASK_WIN")) {
        args->parent = tk_task_window();
        args->type = W_PLAIN;
        args->flags = WSF_NO_MENUBAR;
    }

    // The task window carries one toolbar for the whole run.
    if (args->parent == tk_task_window() && task_toolbar != NULL_WIN) {
        args->parent = NULL_WIN;
        return;
    }

    if (p.automatic) {
        rect client{};
        tk_win_client_rect(args->parent, &client);
        args->win_rect = toolbar_strip(pnt{client.top, client.left}, vertical, height, width);
    } else if (!p.extent_scaled && !p.has_size) {
        // A corner given with AUTOSIZED still in force leaves the far
        // corner without a source: the bar then keeps its automatic
        // thickness and length from that corner.
        args->win_rect =
            toolbar_strip(XVTCM_place_corner(&p, &args->win_rect), vertical, height, width);
    } else {
        args->win_rect = XVTCM_place_rect(&p, &args->win_rect);
    }
}

void toolbar_autosize(win_id win)
{
    const toolbar_model* const m = toolbar_model_of(win);
    const win_id parent = tk_win_parent(win);
    if (m == nullptr || parent == NULL_WIN)
        return;
    rect client{};
    tk_win_client_rect(parent, &client);
    rect r{};
    tk_rect_set(&r, client.left, client.top, client.right,
                static_cast<std::int16_t>(client.top + m->height));
    if (m->debug)
        tk_debug("toolbar_autosize autosized toolbar to parent: %dx%d", r.right - r.left,
                 r.bottom - r.top);
    tk_win_move(win, &r);
}
