/*
 * Reads the text entries that define a toolbar, KEYWORD=id followed by arguments, and creates the
 * control each one describes. toolbar_parse_entry checks keyword and id, then walks the arguments
 * from left to right: each scanner returns the position where the next one starts. The list
 * controls branch off to toolbar_parse_list, which also splits the items. Whatever the type, the
 * values end in one call of toolbar_add_control, where a width of 0 stands for none given.
 */
#include "toolbar/private.h"

#include "cm/scan.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

namespace {

// The longest title, description or list of items an entry may hold; a
// longer one is cut.
constexpr std::size_t TOOLBAR_ARG_MAX = 300;
constexpr std::size_t TOOLBAR_ITEM_MAX = 79;

using toolbar_arg = std::array<char, TOOLBAR_ARG_MAX + 1>;

// toolbar_type_named wants the whole keyword to equal a name, case included, while
// toolbar_is_control_entry accepts a name as a mere prefix: BUTTONX=5 counts as a control entry
// there, but toolbar_parse_entry then refuses it with a note.
struct toolbar_keyword {
    std::string_view name;
    std::int16_t type;
};
constexpr std::array<toolbar_keyword, 7> toolbar_keywords{{
    {"SEPARATOR", TOOLBAR_SEPARATOR},
    {"BUTTON", TOOLBAR_BUTTON},
    {"PICBUTN", TOOLBAR_PICBUTN},
    {"TOGLBUTN", TOOLBAR_TOGLBUTN},
    {"TOGLTEXT", TOOLBAR_TOGLTEXT},
    {"LISTBUTTON", TOOLBAR_LISTBUTTON},
    {"LISTEDIT", TOOLBAR_LISTEDIT},
}};

// 0 for a keyword that names no control.
std::int16_t toolbar_type_named(std::string_view keyword)
{
    for (const auto& k : toolbar_keywords)
        if (k.name == keyword)
            return k.type;
    return 0;
}

// Items separated by ";", each cut to 79 characters. A ";" at the very end
// closes the last item without opening another. Null when the toolkit had
// no memory for the list or an item: a list short of items is no list.
std::unique_ptr<tk_slist, void (*)(tk_slist*)> toolbar_split_items(std::string_view text)
{
    std::unique_ptr<tk_slist, void (*)(tk_slist*)> list(tk_slist_create(), tk_slist_destroy);
    if (list == nullptr)
        return list;
    // The text a;;b; gives three items: a, an empty one and b. The last ";" leaves an empty rest,
    // which ends the loop.
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view item = text.substr(0, end);
        std::array<char, TOOLBAR_ITEM_MAX + 1> buf{};
        const std::size_t len = std::min(item.size(), TOOLBAR_ITEM_MAX);
        std::memcpy(buf.data(), item.data(), len);
        if (!tk_slist_add(list.get(), buf.data(), 0))
            return {nullptr, tk_slist_destroy};
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return list;
}

// A control's extent along the bar, read at `pos` (0 when there is none).
std::int16_t toolbar_entry_width(const char* entry, const char* pos)
{
    std::int16_t width = 0;
    if (pos != nullptr)
        cm_scan_int16(pos, &width);
    // A width of 2500 is cut to 2000, with a note that names the entry. One of -5 becomes 0, so
    // toolbar_add_control falls back to its default extent.
    return toolbar_bound(entry, width, 0, TOOLBAR_FAR_EDGE);
}

// Takes over after the id. For LISTEDIT=7,"a;b;c",1,80 it receives "a;b;c",1,80 and makes a list
// of three items, 80 wide, with item 1, counted from 0, selected: b.
void toolbar_parse_list(win_id toolbar, const char* entry, std::int16_t id, std::int16_t type,
                        const char* pos)
{
    toolbar_arg items{};
    const char* const next = toolbar_parse_string(pos, items.data(), items.size());
    // A list control without items is still created, with no selection and a default width.
    if (next == nullptr || items[0] == '\0') {
        toolbar_add_control(toolbar, id, type, nullptr, 0, 0, 0, nullptr, nullptr);
        return;
    }
    // "sel,width": the width only with the selection before it.
    std::int16_t sel = 0;
    std::int16_t width = 0;
    if (const char* after_sel = cm_scan_int16(next, &sel); after_sel != nullptr && *after_sel == ',')
        width = toolbar_entry_width(entry, after_sel + 1);
    const auto list = toolbar_split_items(items.data());
    if (list == nullptr) {
        tk_note("Could not create control #%d in toolbar", id);
        return;
    }
    toolbar_add_control(toolbar, id, type, nullptr, 0, width, sel, nullptr, list.get());
}

} // namespace

const char* toolbar_parse_string(const char* text, char* buffer, std::size_t size)
{
    if (text == nullptr || buffer == nullptr || size == 0) {
        tk_note("toolbar:parse_string not passed legal strings!");
        return nullptr;
    }
    const char* p = text;
    const char* start = p;
    const bool quoted = *p == '"';
    if (quoted) {
        start = ++p;
        while (*p != '\0' && *p != '"')
            ++p;
    } else {
        while (*p != '\0' && *p != ',' && *p != ' ')
            ++p;
    }
    // Only the copy is cut to the buffer. p already stands behind the whole argument, so the
    // characters left out are not mistaken for the next one.
    const std::size_t len = std::min(static_cast<std::size_t>(p - start), size - 1);
    std::memcpy(buffer, start, len);
    buffer[len] = '\0';
    // Only the closing quote is stepped over: a quote after the separators
    // opens the next argument, which must keep it to be read whole.
    if (quoted && *p == '"')
        ++p;
    // A run of separators counts as one, so an empty argument cannot be written as two commas:
    // Open,,40 yields Open and then 40.
    while (*p == ',' || *p == ' ')
        ++p;
    return p;
}

// Without a comma the result is the end of the text, not null, so the next scanner simply finds an
// empty argument. Quotes are not heeded, which is why it is used only to pass the numeric id and
// resource id.
const char* toolbar_skip_arg(const char* text)
{
    if (text == nullptr) {
        tk_note("toolbar:skip_arg not passed a legal string!");
        return nullptr;
    }
    const char* const comma = std::strchr(text, ',');
    return comma != nullptr ? comma + 1 : text + std::strlen(text);
}

bool toolbar_is_control_entry(const char* entry)
{
    if (entry == nullptr)
        return false;
    const std::string_view text(entry);
    for (const auto& k : toolbar_keywords)
        if (text.starts_with(k.name))
            return true;
    return false;
}

// False comes only from a bad id or keyword. A missing title or resource id is noted and the
// control left out, yet the result is true and the rest of the list can still be read.
bool toolbar_parse_entry(win_id toolbar, const char* entry)
{
    const char* const text = entry != nullptr ? entry : "";
    const std::string_view whole(text);
    const std::size_t eq = whole.find('=');
    const std::string_view keyword = whole.substr(0, eq);

    // KEYWORD=id: the id a positive 16-bit number.
    std::int32_t id = 0;
    // The id is scanned in 32 bits so that one too large is seen and refused: 70000 cast straight
    // to 16 bits would pass as 4464.
    const bool has_id = !keyword.empty() && eq != std::string_view::npos &&
                        cm_scan_integer(text + eq + 1, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max(), &id) != nullptr;
    if (keyword != "SEPARATOR" &&
        (!has_id || id <= 0 || id > std::numeric_limits<std::int16_t>::max())) {
        tk_note("Toolbar could not parse control type or id from '%s' in toolbar", text);
        return false;
    }
    const std::int16_t type = toolbar_type_named(keyword);
    if (type == 0) {
        tk_note("'%.*s' is not a legal control type for toolbar.", static_cast<int>(keyword.size()),
                keyword.data());
        return false;
    }
    const auto ctl_id = static_cast<std::int16_t>(id);

    // For a separator the number after "=" is its width, not an id. A bare SEPARATOR leaves pos at
    // the terminating null and gets the default width.
    const char* pos = eq == std::string_view::npos ? text + whole.size() : text + eq + 1;
    if (type == TOOLBAR_SEPARATOR) {
        toolbar_add_control(toolbar, ctl_id, TOOLBAR_SEPARATOR, nullptr, 0,
                            toolbar_entry_width(text, pos), 0, nullptr, nullptr);
        return true;
    }
    pos = toolbar_skip_arg(pos);

    toolbar_arg title{};
    toolbar_arg desc{};
    std::int16_t width = 0;
    switch (type) {
    // BUTTON=5,Open,60 arrives here as Open,60: the title is Open and the width 60.
    case TOOLBAR_BUTTON:
        pos = toolbar_parse_string(pos, title.data(), title.size());
        if (pos == nullptr || title[0] == '\0') {
            tk_note("Toolbar could not parse title from '%s'", text);
            break;
        }
        width = toolbar_entry_width(text, pos);
        toolbar_add_control(toolbar, ctl_id, type, title.data(), 0, width, 0, nullptr, nullptr);
        break;
    case TOOLBAR_PICBUTN:
    case TOOLBAR_TOGLBUTN: {
        std::int16_t resource_id = 0;
        if (cm_scan_int16(pos, &resource_id) == nullptr) {
            tk_note("Toolbar could not parse resource_id from '%s'", text);
            break;
        }
        // The width is read only behind a description. In PICBUTN=8,120,"Print",24 it is 24, but
        // in PICBUTN=8,120,24 the 24 is taken for the description and the width stays 0.
        pos = toolbar_parse_string(toolbar_skip_arg(pos), desc.data(), desc.size());
        if (pos != nullptr && desc[0] != '\0')
            width = toolbar_entry_width(text, pos);
        toolbar_add_control(toolbar, ctl_id, type, nullptr, resource_id, width, 0, desc.data(),
                            nullptr);
        break;
    }
    case TOOLBAR_TOGLTEXT:
        pos = toolbar_parse_string(pos, title.data(), title.size());
        if (pos == nullptr || title[0] == '\0') {
            tk_note("Toolbar could not parse title from '%s'", text);
            break;
        }
        pos = toolbar_parse_string(pos, desc.data(), desc.size());
        if (pos != nullptr && desc[0] != '\0')
            width = toolbar_entry_width(text, pos);
        toolbar_add_control(toolbar, ctl_id, type, title.data(), 0, width, 0, desc.data(),
                            nullptr);
        break;
    default: // the two list controls
        toolbar_parse_list(toolbar, text, ctl_id, type, pos);
        break;
    }
    return true;
}
