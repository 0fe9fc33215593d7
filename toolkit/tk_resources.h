// Compiled resources: the resource compiler (tools/rcc) turns a resource
// script into one table, linked into the program, so nothing is read from
// files at run time. The application hands its table to the toolkit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct tk_res_string {
    std::int32_t id;
    const char* text; // "" for a number that holds no text
};
// The longest text a string resource may hold: the program loads strings
// into buffers of 256 bytes, terminator included. rcc refuses longer ones.
inline constexpr std::size_t TK_RES_STRING_MAX = 255;
// A buffer that holds any string resource, terminator included.
inline constexpr int TK_RES_LINE_BUFFER = static_cast<int>(TK_RES_STRING_MAX) + 1;

// A menu bar in order: each POPUP entry (level 0) is followed by its items
// (level 1). A MENUITEM SEPARATOR has a null text and tag 0.
struct tk_res_menu_item {
    std::int16_t level;
    const char* text;
    std::int16_t tag;
    std::uint16_t flags; // TK_RES_GRAYED ...
};
inline constexpr std::uint16_t TK_RES_GRAYED = 0x0001;

struct tk_res_menu {
    std::int16_t id;
    const tk_res_menu_item* items;
    std::size_t count;
};

// Style bits of dialogs and their controls, named as in the script.
enum : std::uint32_t {
    TK_RES_WS_CAPTION = 0x0001,
    TK_RES_WS_SYSMENU = 0x0002,
    TK_RES_WS_BORDER = 0x0004,
    TK_RES_WS_VSCROLL = 0x0008,
    TK_RES_WS_TABSTOP = 0x0010,
    TK_RES_DS_MODALFRAME = 0x0020,
    TK_RES_LBS_EXTENDEDSEL = 0x0100,
    TK_RES_LBS_MULTIPLESEL = 0x0200,
    TK_RES_LBS_NOTIFY = 0x0400,
};

enum class tk_res_ctl_kind : std::uint8_t {
    ltext,
    ctext,
    rtext,
    pushbutton,
    defpushbutton,
    listbox,
};

// Positions and sizes in dialog units.
struct tk_res_control {
    tk_res_ctl_kind kind;
    const char* text;
    std::int16_t id;
    std::int16_t x, y, cx, cy;
    std::uint32_t style;
};

struct tk_res_dialog {
    std::int16_t id;
    std::int16_t x, y, cx, cy;
    const char* caption;
    std::uint32_t style;
    const char* font_face; // null: the toolkit's dialog font
    std::int16_t font_size;
    const tk_res_control* controls;
    std::size_t count;
};

// A BITMAP resource: the bytes of its .bmp file.
struct tk_res_bitmap {
    std::int32_t id;
    const unsigned char* data;
    std::size_t size;
};

// Each array is sorted by id.
struct tk_resource_table {
    const tk_res_string* strings;
    std::size_t string_count;
    const tk_res_menu* menus;
    std::size_t menu_count;
    const tk_res_dialog* dialogs;
    std::size_t dialog_count;
    const tk_res_bitmap* bitmaps;
    std::size_t bitmap_count;
};

// The last string of the run that starts at string `first` and goes on
// with numbers that follow without a gap, up to `last`; first - 1 when
// there is no string `first`.
inline std::int32_t tk_res_string_run_last(const tk_resource_table& table, std::int32_t first,
                                           std::int32_t last)
{
    const tk_res_string* const end = table.strings + table.string_count;
    const tk_res_string* it = std::lower_bound(table.strings, end, first,
                                               [](const tk_res_string& s, std::int32_t id) { return s.id < id; });
    std::int32_t run_last = first - 1;
    for (; it != end && it->id == run_last + 1 && it->id <= last; ++it)
        run_last = it->id;
    return run_last;
}

// The table every resource lookup (strings, menus, dialogs, bitmaps) reads
// from here on; null: none, and every lookup finds nothing. The table must
// outlive its use.
void tk_resources_use(const tk_resource_table* resources);
