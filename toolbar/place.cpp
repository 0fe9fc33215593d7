/*
 * Places controls one after another along the bar and records them in the model.
 * toolbar_add_control and toolbar_add_custom check their arguments, settle the extent along the
 * bar, turn it into a rectangle at next_pos, create the window, and then move next_pos to the
 * rectangle's far edge. Toggle and picture buttons and custom controls are described to their
 * creators by a property list with SIZE and POS; push buttons and lists are created directly from
 * the rectangle. A separator has no window and only moves next_pos.
 */
#include "toolbar/private.h"

#include "cm/cm.h"
#include "controls/toglbutn.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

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
    // A height of 30 with a top offset of 4 leaves 22. With an offset of 20 the sum is -10 and the
    // result 0.
    const int inner = m->vertical ? m->width - 2 * m->left_offset : m->height - 2 * m->top_offset;
    return static_cast<std::int16_t>(std::clamp(inner, 0, static_cast<int>(INT16_MAX)));
}

// A missing list is reckoned at 16 characters, but a list that exists and is empty gives 0.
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
    // As long as the bar is thick inside, so that picture buttons come out square.
    if (type == TOOLBAR_PICBUTN || type == TOOLBAR_TOGLBUTN)
        return toolbar_inner_thickness(m);
    if (m->vertical)
        return m->width;
    // Raised to 0 first, because a negative measure would become a huge number as std::size_t.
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
    // With a measure of 7, the title Open needs 4 * 7 + 16 = 44, and a list button without a list
    // 16 * 7 + 30 = 142. The upper limit keeps the cast to 16 bits in range.
    return static_cast<std::int16_t>(std::min<std::size_t>(chars * average + margin, INT16_MAX));
}

// The control's rectangle at next_pos, across the bar's inner thickness.
rect toolbar_control_rect(const toolbar_model* m, std::int16_t extent)
{
    // On a horizontal bar of height 30 and top offset 4, an extent of 44 at next_pos 50 gives left
    // 50, top 4, right 94, bottom 26.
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

// The next control starts exactly where this one ends; a gap needs a separator. On a horizontal
// bar only the right edge counts, so the depth an opened list adds to the rectangle does not
// matter.
void toolbar_advance(toolbar_model* m, const rect& r)
{
    toolbar_move_next_pos(m, m->vertical ? r.bottom : r.right);
}

// Has to be asked before toolbar_append, which does not check the limit itself. Separators are not
// counted, since they are never appended.
bool toolbar_has_room(const toolbar_model* m, std::int16_t id)
{
    if (m->ctl_count < TOOLBAR_MAX_CONTROLS)
        return true;
    tk_note("Toolbar holds at most %d controls: control #%d not added", TOOLBAR_MAX_CONTROLS, id);
    return false;
}

// Writes the same index in all three arrays, which must stay parallel: the notices and the window
// lookup find a slot by its id and read the rest from it.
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

using toolbar_place_text = std::array<char, TOOLBAR_PLACE_TEXT_MAX + 1>;

// SIZE and POS must describe the same rectangle that is passed to the creation call: left 50, top
// 4, right 94, bottom 26 is written as SIZE=44x22 and POS=50,4.
void toolbar_size_entry(toolbar_place_text& out, const rect& r)
{
    std::snprintf(out.data(), out.size(), "SIZE=%dx%d", r.right - r.left, r.bottom - r.top);
}

void toolbar_pos_entry(toolbar_place_text& out, const rect& r)
{
    std::snprintf(out.data(), out.size(), "POS=%d,%d", r.left, r.top);
}

// The property list a toolbar writes for a toglbutn, in storage of its own
// for the creation call: nothing here can fail for want of memory.
struct toolbar_button_props {
    std::array<char, TOOLBAR_PROP_TEXT_MAX + 1> title;
    toolbar_place_text size;
    toolbar_place_text pos;
    std::array<char, 16> state;
    std::array<char, TOOLBAR_PROP_TEXT_MAX + 1> desc;
    // Points into the arrays above, so a filled object must not be copied or moved: the copy's
    // list would still point at the old one.
    std::array<char*, 5> list;
};

// A toglbutn taking exactly the rectangle, with its face and state.
win_id toolbar_make_button(win_id toolbar, const toolbar_model* m, std::int16_t id,
                           std::int16_t type, const char* title, std::int16_t resource_id,
                           const char* desc, const rect& r)
{
    // A resource id other than 0 wins over the title and is written as "#120" for 120. The entries
    // live in this local object and are gone when the function returns.
    toolbar_button_props p{};
    if (resource_id != 0)
        std::snprintf(p.title.data(), p.title.size(), "#%d", resource_id);
    else
        std::snprintf(p.title.data(), p.title.size(), "%s", title != nullptr ? title : "*no title*");
    toolbar_size_entry(p.size, r);
    toolbar_pos_entry(p.pos, r);
    std::snprintf(p.state.data(), p.state.size(), "%s",
                  type == TOOLBAR_PICBUTN ? "STATE=PUSH" : "STATE=UP");
    p.list = {p.title.data(), p.size.data(), p.pos.data(), p.state.data(), p.desc.data()};
    // The fifth entry is counted only when there is a description. An empty one still counts; only
    // null leaves DESC out.
    std::int16_t count = 4;
    if (desc != nullptr) {
        // The text is cut to 93 characters: with the 6 of DESC=" and the closing quote it makes
        // 100, so the quote is never lost to the end of the buffer.
        std::snprintf(p.desc.data(), p.desc.size(), "DESC=\"%.*s\"", TOOLBAR_PROP_TEXT_MAX - 7,
                      desc);
        count = 5;
    }
    if (m->debug) {
        tk_debug("%s '%s': id=%d, size='%s', POS='%s'", toolbar_button_kind(type), p.title.data(),
                 id, p.size.data(), p.pos.data());
        if (desc != nullptr)
            tk_debug("      desc =>'%s'", p.desc.data());
    }
    return toglbutn_create(id, r.left, r.top, r.right, r.bottom, count, p.list.data(), toolbar, 0,
                           0, "toolbar");
}

// A custom control's list: copies of the caller's entries, which the
// control's property search may cut, then SIZE and POS; one block from the
// toolkit's allocator, null when there is no memory for it.
struct toolbar_block_free {
    void operator()(void* p) const { tk_free(p); }
};
using toolbar_block = std::unique_ptr<char*[], toolbar_block_free>;

// The block holds the pointer table first and the texts behind it. For the two entries A and BC
// the table has 4 slots, and the texts take 2 + 3 bytes plus 62 for SIZE and POS.
toolbar_block toolbar_custom_props(std::int16_t count, const prop_list props, const rect& r)
{
    const auto n = static_cast<std::size_t>(count);
    const std::size_t slots = (n + 2) * sizeof(char*);
    std::size_t texts = 2 * sizeof(toolbar_place_text);
    for (std::size_t i = 0; i < n; ++i)
        texts += (props[i] != nullptr ? std::strlen(props[i]) : 0) + 1;
    toolbar_block block(static_cast<char**>(tk_zalloc(slots + texts)));
    if (block == nullptr)
        return block;
    char* text = reinterpret_cast<char*>(block.get()) + slots;
    // Only the characters are copied, so the terminators rely on the block being zeroed. A null
    // entry becomes an empty text, and the list passed on contains no null pointers.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t len = props[i] != nullptr ? std::strlen(props[i]) : 0;
        if (len != 0)
            std::memcpy(text, props[i], len);
        block[i] = text;
        text += len + 1;
    }
    toolbar_place_text size{};
    toolbar_place_text pos{};
    toolbar_size_entry(size, r);
    toolbar_pos_entry(pos, r);
    block[n] = std::strcpy(text, size.data());
    // SIZE keeps its full 31 bytes whatever its length, so POS starts at a fixed distance behind
    // it, within the space reckoned above.
    block[n + 1] = std::strcpy(text + size.size(), pos.data());
    return block;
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
    // A font that cannot be kept for its release is as good as none.
    if (font == 0 || !toolbar_list_font_add(toolbar, font)) {
        if (font != 0)
            win_delete_object(font);
        tk_note("Windows could not create font for list in toolbar_add_control!");
        return false;
    }
    // The control uses the font without owning it, which is why it was put on the toolbar's font
    // list first. In the second message, -1 means the selection field rather than an item of the
    // list.
    win_send_message(native, WIN_MSG_SETFONT, font, 1);
    win_send_message(native, WIN_MSG_SETITEMHEIGHT, -1, m->height - 2 * m->top_offset);
    return true;
}

// An index outside the list selects nothing, so a wrong number in a definition does no more than
// leave the field unset. A list button selects the item itself; a list edit gets the item's text
// in its edit field.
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
    // A separator may have the id 0 because it is never stored or looked up.
    if (type == 0 || (id == 0 && type != TOOLBAR_SEPARATOR)) {
        tk_note("Need a legal control id and type in toolbar_add_control!");
        return NULL_WIN;
    }
    // Custom controls are refused here, since they need the creation function that only
    // toolbar_add_custom takes.
    if (type < TOOLBAR_BUTTON || type == TOOLBAR_CUSTOM || type > TOOLBAR_SEPARATOR) {
        tk_note("Toolbar given an illegal control type=%d", type);
        return NULL_WIN;
    }
    // The limit applies to given and default widths alike. The entry is null, so a cut here goes
    // unreported.
    const std::int16_t extent = toolbar_bound(
        nullptr, width != 0 ? width : toolbar_default_extent(m, type, title, list), 0,
        TOOLBAR_FAR_EDGE);
    // NULL_WIN is the normal result for a separator, not a sign of failure. At next_pos 94 the
    // horizontal default of 6 puts the next control at 100.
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
        // Three items below a top of 4 give 4 + 48 + 27 = 79. The sum is formed as int and limited
        // before the cast, so a very long list cannot turn the bottom negative.
        r.bottom = static_cast<std::int16_t>(std::min(r.top + 16 * items + 27, INT16_MAX));
    }
    // The slot is taken before the window exists, so a control event raised during creation would
    // already find its id. Until then its window is NULL_WIN.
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
        // Gives the slot back. Its id and type may stay behind, because the searches stop at
        // ctl_count.
        --m->ctl_count;
        return NULL_WIN;
    }
    m->ctl_wins[index] = ctl;

    if (is_list) {
        // The items go in before the selection below, which refers to them by index.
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
    // At most 98 entries are accepted, so that SIZE and POS bring the list to 100 at the most.
    if (id == 0 || count < 1 || count > TOOLBAR_CUSTOM_PROPS_MAX - 2 || props == nullptr ||
        custom_create == nullptr) {
        tk_note("Need a legal control id, prop_list, and custom_create function pointer in "
                "toolbar_add_custom!");
        return NULL_WIN;
    }
    if (!toolbar_has_room(m, id))
        return NULL_WIN;
    // Without a width the control is as long as the bar is thick inside, like a picture button.
    const std::int16_t extent =
        toolbar_bound(nullptr, width != 0 ? width : toolbar_inner_thickness(m), 0, TOOLBAR_FAR_EDGE);
    if (m->debug)
        tk_debug("TOOLBAR_CUSTOM: '%s', id=%d, toolbar index=%d, width=%d",
                 props[0] != nullptr ? props[0] : "", id, m->ctl_count + 1, extent);
    const rect r = toolbar_control_rect(m, extent);

    const toolbar_block list = toolbar_custom_props(count, props, r);
    // With no memory for the list the creation function is not called, and both failures share the
    // branch below. The list is freed when this function returns.
    const win_id ctl = list == nullptr
                           ? NULL_WIN
                           : custom_create(id, r.left, r.top, r.right, r.bottom,
                                           static_cast<std::int16_t>(count + 2), list.get(),
                                           toolbar, 0, 0, "toolbar");
    if (ctl == NULL_WIN) {
        tk_note("Could not create custom control #%d in toolbar", id);
        return NULL_WIN;
    }
    if (m->debug)
        tk_debug("Successfully created toolbar custom control @ win=%ld, next_pos=%d\n",
                 static_cast<long>(ctl), m->next_pos);
    // Unlike in toolbar_add_control, the slot is taken only once the window exists, so a failed
    // creation has nothing to undo. That is also why the debug text above adds 1 to ctl_count.
    toolbar_append(m, id, TOOLBAR_CUSTOM, ctl);
    toolbar_advance(m, r);
    return ctl;
}
