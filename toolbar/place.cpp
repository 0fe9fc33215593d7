#include "toolbar/private.h"

#include "cm/cm.h"
#include "controls/toglbutn.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int TOOLBAR_PROP_TEXT_MAX = 100;  // title and DESC entries of a button
constexpr int TOOLBAR_PLACE_TEXT_MAX = 30;  // its SIZE and POS entries
constexpr std::int16_t TOOLBAR_CUSTOM_PROPS_MAX = 100;
constexpr std::size_t TOOLBAR_NO_LIST_ITEM = 16; // characters reckoned for a list without items
constexpr std::int16_t TOOLBAR_FONT_WEIGHT_BOLD = 700;

// Never below 0, whatever the offsets, so that no control is turned inside
// out.
std::int16_t toolbar_inner_thickness(const toolbar_model* m)
{
    const int inner = m->vertical ? m->width - 2 * m->left_offset : m->height - 2 * m->top_offset;
    return static_cast<std::int16_t>(std::clamp(inner, 0, static_cast<int>(INT16_MAX)));
}

std::size_t toolbar_longest_item(const tk_slist* list)
{
    if (list == nullptr)
        return TOOLBAR_NO_LIST_ITEM;
    std::size_t longest = 0;
    for (int i = 0; i < tk_slist_count(list); ++i)
        if (const char* item = tk_slist_get(list, i, nullptr))
            longest = std::max(longest, std::strlen(item));
    return longest;
}

// The extent along the bar of a control given no width.
std::int16_t toolbar_default_extent(const toolbar_model* m, std::int16_t type, const char* title,
                                    const tk_slist* list)
{
    if (type == TOOLBAR_SEPARATOR)
        return m->vertical ? 4 : 6;
    if (type == TOOLBAR_PICBUTN || type == TOOLBAR_TOGLBUTN)
        return toolbar_inner_thickness(m);
    if (m->vertical)
        return m->width;
    const std::size_t average = static_cast<std::size_t>(std::max<std::int16_t>(XVTCM_measure_font().h, 0));
    std::size_t chars = 0;
    std::size_t margin = 0;
    switch (type) {
    case TOOLBAR_LISTBUTTON:
        chars = toolbar_longest_item(list);
        margin = 30;
        break;
    case TOOLBAR_LISTEDIT:
        chars = toolbar_longest_item(list);
        margin = 45;
        break;
    default: // push button and text toggle: their title
        chars = title != nullptr ? std::strlen(title) : 0;
        margin = 16;
        break;
    }
    return static_cast<std::int16_t>(std::min<std::size_t>(chars * average + margin, INT16_MAX));
}

// The control's rectangle at next_pos, across the bar's inner thickness.
rect toolbar_control_rect(const toolbar_model* m, std::int16_t extent)
{
    const auto far = static_cast<std::int16_t>(m->next_pos + extent);
    const std::int16_t inner = toolbar_inner_thickness(m);
    rect r{};
    if (m->vertical)
        tk_rect_set(&r, m->left_offset, m->next_pos,
                    static_cast<std::int16_t>(m->left_offset + inner), far);
    else
        tk_rect_set(&r, m->next_pos, m->top_offset, far,
                    static_cast<std::int16_t>(m->top_offset + inner));
    return r;
}

// Controls past the far edge are clipped away; next_pos stops there rather
// than run round the 16-bit range back onto the bar.
void toolbar_move_next_pos(toolbar_model* m, int to)
{
    m->next_pos = static_cast<std::int16_t>(std::min(to, static_cast<int>(TOOLBAR_FAR_EDGE)));
}

void toolbar_advance(toolbar_model* m, const rect& r)
{
    toolbar_move_next_pos(m, m->vertical ? r.bottom : r.right);
}

bool toolbar_has_room(const toolbar_model* m, std::int16_t id)
{
    if (m->ctl_count < TOOLBAR_MAX_CONTROLS)
        return true;
    tk_note("Toolbar holds at most %d controls: control #%d not added", TOOLBAR_MAX_CONTROLS, id);
    return false;
}

void toolbar_append(toolbar_model* m, std::int16_t id, std::int16_t type, win_id win)
{
    const auto i = static_cast<std::size_t>(m->ctl_count++);
    m->ctl_ids[i] = id;
    m->ctl_types[i] = type;
    m->ctl_wins[i] = win;
}

const char* toolbar_button_kind(std::int16_t type)
{
    switch (type) {
    case TOOLBAR_PICBUTN:
        return "TOOLBAR_PICBUTN";
    case TOOLBAR_TOGLBUTN:
        return "TOOLBAR_TOGLBUTN";
    default:
        return "TOOLBAR_TOGLTEXT";
    }
}

std::string toolbar_format(int max, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
std::string toolbar_format(int max, const char* fmt, ...)
{
    std::vector<char> buf(static_cast<std::size_t>(max) + 1);
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    va_end(args);
    return buf.data();
}

std::string toolbar_size_entry(const rect& r)
{
    return toolbar_format(TOOLBAR_PLACE_TEXT_MAX, "SIZE=%dx%d", r.right - r.left, r.bottom - r.top);
}

std::string toolbar_pos_entry(const rect& r)
{
    return toolbar_format(TOOLBAR_PLACE_TEXT_MAX, "POS=%d,%d", r.left, r.top);
}

// A toglbutn taking exactly the rectangle, with its face and state.
win_id toolbar_make_button(win_id toolbar, const toolbar_model* m, std::int16_t id,
                           std::int16_t type, const char* title, std::int16_t resource_id,
                           const char* desc, const rect& r)
{
    std::vector<std::string> entries;
    if (resource_id != 0)
        entries.push_back(toolbar_format(TOOLBAR_PROP_TEXT_MAX, "#%d", resource_id));
    else
        entries.push_back(toolbar_format(TOOLBAR_PROP_TEXT_MAX, "%s",
                                         title != nullptr ? title : "*no title*"));
    entries.push_back(toolbar_size_entry(r));
    entries.push_back(toolbar_pos_entry(r));
    entries.emplace_back(type == TOOLBAR_PICBUTN ? "STATE=PUSH" : "STATE=UP");
    if (desc != nullptr)
        entries.push_back(toolbar_format(TOOLBAR_PROP_TEXT_MAX, "DESC=\"%.*s\"",
                                         TOOLBAR_PROP_TEXT_MAX - 7, desc));
    if (m->debug) {
        tk_debug("%s '%s': id=%d, size='%s', POS='%s'", toolbar_button_kind(type),
                 entries[0].c_str(), id, entries[1].c_str(), entries[2].c_str());
        if (desc != nullptr)
            tk_debug("      desc =>'%s'", entries[4].c_str());
    }
    prop_store props(entries);
    return toglbutn_create(id, r.left, r.top, r.right, r.bottom, props.count(), props.list(),
                           toolbar, 0, 0, "toolbar");
}

// The bold face of the windowing system's variable font, as tall a
// selection field as the bar's inner height; false when no font was made.
bool toolbar_style_list(win_id toolbar, const toolbar_model* m, win_id ctl)
{
    const std::intptr_t native = tk_attr_get(ctl, ATTR_NATIVE_HANDLE);
    win_font_info info{};
    win_get_object(win_get_stock_object(WIN_ANSI_VAR_FONT), sizeof info, &info);
    info.weight = TOOLBAR_FONT_WEIGHT_BOLD;
    const win_handle font = win_create_font_indirect(&info);
    if (font == 0) {
        tk_note("Windows could not create font for list in toolbar_add_control!");
        return false;
    }
    toolbar_list_font_add(toolbar, font);
    win_send_message(native, WIN_MSG_SETFONT, font, 1);
    win_send_message(native, WIN_MSG_SETITEMHEIGHT, -1, m->height - 2 * m->top_offset);
    return true;
}

void toolbar_select_item(win_id ctl, std::int16_t type, std::int16_t sel, const tk_slist* list)
{
    if (list == nullptr || sel < 0 || sel >= tk_slist_count(list))
        return;
    if (type == TOOLBAR_LISTBUTTON)
        tk_list_select(ctl, sel, true);
    else
        tk_ctl_set_text(ctl, tk_slist_get(list, sel, nullptr));
}

} // namespace

win_id toolbar_add_control(win_id toolbar, std::int16_t id, std::int16_t type, const char* title,
                           std::int16_t resource_id, std::int16_t width, std::int16_t sel,
                           const char* desc, const tk_slist* list)
{
    toolbar_model* const m = toolbar_model_of(toolbar);
    if (m == nullptr) {
        tk_note("Could not get model in toolbar_add_control!");
        return NULL_WIN;
    }
    if (type == 0 || (id == 0 && type != TOOLBAR_SEPARATOR)) {
        tk_note("Need a legal control id and type in toolbar_add_control!");
        return NULL_WIN;
    }
    if (type < TOOLBAR_BUTTON || type == TOOLBAR_CUSTOM || type > TOOLBAR_SEPARATOR) {
        tk_note("Toolbar given an illegal control type=%d", type);
        return NULL_WIN;
    }
    const std::int16_t extent = toolbar_bound(
        nullptr, width != 0 ? width : toolbar_default_extent(m, type, title, list), 0,
        TOOLBAR_FAR_EDGE);
    if (type == TOOLBAR_SEPARATOR) {
        toolbar_move_next_pos(m, m->next_pos + extent);
        if (m->debug)
            tk_debug("Separator of width=%d being added to toolbar\n", extent);
        return NULL_WIN;
    }
    if (!toolbar_has_room(m, id))
        return NULL_WIN;

    const bool is_list = type == TOOLBAR_LISTBUTTON || type == TOOLBAR_LISTEDIT;
    rect r = toolbar_control_rect(m, extent);
    if (is_list) {
        // Down over the opened list: 16 pixels an item and room for the field.
        const int items = list != nullptr ? tk_slist_count(list) : 0;
        r.bottom = static_cast<std::int16_t>(std::min(r.top + 16 * items + 27, INT16_MAX));
    }
    toolbar_append(m, id, type, NULL_WIN);
    const auto index = static_cast<std::size_t>(m->ctl_count - 1);

    win_id ctl = NULL_WIN;
    switch (type) {
    case TOOLBAR_BUTTON:
        if (m->debug)
            tk_debug("TOOLBAR_BUTTON '%s': id=%d, toolbar index=%d, width=%d",
                     title != nullptr ? title : "", id, m->ctl_count, extent);
        ctl = tk_ctl_create(WC_PUSHBUTTON, &r, title != nullptr ? title : "", toolbar, 0, 0, id);
        break;
    case TOOLBAR_LISTBUTTON:
    case TOOLBAR_LISTEDIT:
        if (m->debug) {
            tk_debug("%s: id=%d, sel=%d, toolbar index=%d, width=%d",
                     type == TOOLBAR_LISTBUTTON ? "TOOLBAR_LISTBUTTON" : "TOOLBAR_LISTEDIT", id,
                     sel, m->ctl_count, extent);
            if (list != nullptr)
                tk_slist_debug(list);
        }
        ctl = tk_ctl_create(type == TOOLBAR_LISTBUTTON ? WC_LISTBUTTON : WC_LISTEDIT, &r,
                            title != nullptr ? title : "", toolbar, 0, 0, id);
        break;
    default:
        ctl = toolbar_make_button(toolbar, m, id, type, title, resource_id, desc, r);
        break;
    }
    if (ctl == NULL_WIN) {
        tk_note("Could not create control #%d in toolbar", id);
        --m->ctl_count;
        return NULL_WIN;
    }
    m->ctl_wins[index] = ctl;

    if (is_list) {
        if (list != nullptr)
            tk_list_add_all(ctl, -1, list);
        if (!toolbar_style_list(toolbar, m, ctl))
            return NULL_WIN;
        toolbar_select_item(ctl, type, sel, list);
    }
    toolbar_advance(m, r);
    return ctl;
}

win_id toolbar_add_custom(win_id toolbar, std::int16_t id, std::int16_t width,
                          std::int16_t count, prop_list props, custom_create_fn custom_create)
{
    toolbar_model* const m = toolbar_model_of(toolbar);
    if (m == nullptr) {
        tk_note("Could not get model in toolbar_add_custom!");
        return NULL_WIN;
    }
    if (id == 0 || count < 1 || count > TOOLBAR_CUSTOM_PROPS_MAX - 2 || props == nullptr ||
        custom_create == nullptr) {
        tk_note("Need a legal control id, prop_list, and custom_create function pointer in "
                "toolbar_add_custom!");
        return NULL_WIN;
    }
    if (!toolbar_has_room(m, id))
        return NULL_WIN;
    const std::int16_t extent =
        toolbar_bound(nullptr, width != 0 ? width : toolbar_inner_thickness(m), 0, TOOLBAR_FAR_EDGE);
    if (m->debug)
        tk_debug("TOOLBAR_CUSTOM: '%s', id=%d, toolbar index=%d, width=%d",
                 props[0] != nullptr ? props[0] : "", id, m->ctl_count + 1, extent);
    const rect r = toolbar_control_rect(m, extent);

    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back(props[i] != nullptr ? props[i] : "");
    entries.push_back(toolbar_size_entry(r));
    entries.push_back(toolbar_pos_entry(r));
    prop_store list(entries);
    const win_id ctl = custom_create(id, r.left, r.top, r.right, r.bottom, list.count(),
                                     list.list(), toolbar, 0, 0, "toolbar");
    if (ctl == NULL_WIN) {
        tk_note("Could not create custom control #%d in toolbar", id);
        return NULL_WIN;
    }
    if (m->debug)
        tk_debug("Successfully created toolbar custom control @ win=%ld, next_pos=%d\n",
                 static_cast<long>(ctl), m->next_pos);
    toolbar_append(m, id, TOOLBAR_CUSTOM, ctl);
    toolbar_advance(m, r);
    return ctl;
}
