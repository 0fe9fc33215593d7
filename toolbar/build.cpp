/*
 * Turns the property list of a new toolbar window into its model and its controls. toolbar_build
 * sets defaults, takes the title and client rectangle, lets properties override the defaults,
 * works out the start position and then parses the control entries one by one. The order matters:
 * the property step copies sizes from the client rectangle, and the start position is taken from
 * the model once the properties are in.
 */
#include "toolbar/private.h"

#include "cm/cm.h"
#include "controls/text_copy.h"
#include "toolkit/tk_app.h"

namespace {

void toolbar_set_defaults(toolbar_model* m)
{
    m->ctl_ids.fill(0);
    m->ctl_wins.fill(NULL_WIN);
    m->ctl_types.fill(0);
    m->ctl_count = 0;
    m->next_pos = 0;
    m->fill_color = COLOR_LT_GRAY;
    m->text_color = COLOR_BLACK;
    m->height = 28;
    m->top_offset = 3;
    m->left_start = 4;
    m->width = 2;
    m->left_offset = 0;
    m->top_start = 0;
    m->vertical = 0;
    m->autosized = 1;
    m->scaled = 0;
    m->translated = 0;
    m->plain = 0;
    m->task_win = 0;
    m->debug = 0;
}

// An explicitly placed bar lays its controls across the window's real
// thickness.
void toolbar_take_client_size(toolbar_model* m)
{
    m->height = static_cast<std::int16_t>(m->client_rect.bottom - m->client_rect.top);
    m->width = static_cast<std::int16_t>(m->client_rect.right - m->client_rect.left);
}

void toolbar_read_properties(toolbar_model* m, std::int16_t count, prop_list props)
{
    XVTCM_get_prop_color(count, props, "FILL_COLOR", &m->fill_color);
    XVTCM_get_prop_color(count, props, "TEXT_COLOR", &m->text_color);
    constexpr std::int16_t offset_max = TOOLBAR_THICKNESS_MAX / 2;
    // An absent property leaves its default in place; a number out of range is cut and noted.
    toolbar_get_bounded(count, props, "HEIGHT", &m->height, 0, TOOLBAR_THICKNESS_MAX, true);
    toolbar_get_bounded(count, props, "TOP_OFFSET", &m->top_offset, 0, offset_max, true);
    toolbar_get_bounded(count, props, "LEFT_START", &m->left_start, 0, TOOLBAR_FAR_EDGE, true);
    toolbar_get_bounded(count, props, "WIDTH", &m->width, 0, TOOLBAR_THICKNESS_MAX, true);
    toolbar_get_bounded(count, props, "LEFT_OFFSET", &m->left_offset, 0, offset_max, true);
    toolbar_get_bounded(count, props, "TOP_START", &m->top_start, 0, TOOLBAR_FAR_EDGE, true);
    if (XVTCM_has_prop(count, props, "VERTICAL"))
        m->vertical = 1;
    if (XVTCM_has_prop(count, props, "TASK_WIN"))
        m->task_win = 1;
    // Later blocks win over earlier ones. With HEIGHT=40 and SIZE in a client area 30 high, the
    // height ends at 30, since toolbar_take_client_size overwrites what was read. POS also cancels
    // TRANSLATED, and SIZE cancels SCALED.
    if (XVTCM_has_prop(count, props, "AUTOSIZED")) {
        m->autosized = 1;
        m->scaled = 0;
    }
    if (XVTCM_has_prop(count, props, "SCALED")) {
        m->autosized = 0;
        m->scaled = 1;
        toolbar_take_client_size(m);
    }
    if (XVTCM_has_prop(count, props, "TRANSLATED")) {
        m->autosized = 0;
        m->translated = 1;
        toolbar_take_client_size(m);
    }
    if (XVTCM_has_prop(count, props, "POS")) {
        m->autosized = 0;
        m->translated = 0;
        toolbar_take_client_size(m);
    }
    if (XVTCM_has_prop(count, props, "SIZE")) {
        m->autosized = 0;
        m->scaled = 0;
        toolbar_take_client_size(m);
    }
    // Comes after the colour properties, so PLAIN overrides FILL_COLOR and TEXT_COLOR.
    if (XVTCM_has_prop(count, props, "PLAIN")) {
        m->plain = 1;
        m->fill_color = COLOR_WHITE;
        m->text_color = COLOR_BLACK;
    }
    if (XVTCM_has_prop(count, props, "DEBUG"))
        m->debug = 1;
}

} // namespace

void toolbar_build(win_id win, toolbar_model* m)
{
    toolbar_set_defaults(m);
    controls_copy_text(m->title, XVTCM_get_title(win));
    tk_win_client_rect(win, &m->client_rect);

    std::int16_t count = 0;
    const prop_list props = XVTCM_get_prop_list(win, &count);
    // On failure the model keeps its defaults with the title and client rectangle, and no control
    // entry is parsed.
    if (props == nullptr || count < 1 || count > TOOLBAR_DEF_MAX) {
        tk_note("Could not get properties for toolbar in toolbar E_CREATE!");
        return;
    }
    toolbar_read_properties(m, count, props);
    m->next_pos = toolbar_start_pos(m);

    // Entry 0 is the title, whatever it says.
    int first = 1;
    // Properties before the first control entry are skipped. From there on the first entry that
    // fails to parse ends the loop, and the ones after it are left out.
    while (first < count && !toolbar_is_control_entry(props[first]))
        ++first;
    for (int i = first; i < count; ++i)
        if (!toolbar_parse_entry(win, props[i]))
            break;

    toolbar_force_update(win);
    if (m->debug) {
        tk_debug("TOOLBAR created @ win=%ld with %d controls", static_cast<long>(win),
                 m->ctl_count);
        if (!m->autosized)
            tk_debug("Toolbar is NOT autosized");
    }
}
