// A small stand-in for the windowing system's own calls that the controls
// use beside the toolkit: loading and measuring bitmap resources, and the
// bold font of toolbar lists. Handles are 16-bit, 0 is none.
#pragma once

#include <cstdint>

using win_handle = std::uint16_t;

// Loads BITMAP resource `id` of the program (instance: attribute
// ATTR_INSTANCE). 0 when there is no such bitmap.
win_handle win_load_bitmap(std::intptr_t instance, std::int32_t id);

// Description of a bitmap: 14 bytes.
struct win_bitmap_info {
    std::int16_t width;
    std::int16_t height;
    std::int16_t bits_per_pixel;
    std::int16_t planes;
    std::int16_t row_bytes;
    std::int16_t colors_used;
    std::int16_t reserved;
};
static_assert(sizeof(win_bitmap_info) == 14);

// Description of a font: 50 bytes.
struct win_font_info {
    std::int16_t height; // pixels; negative: character height without leading
    std::int16_t width;
    std::int16_t weight; // 400 normal, 700 bold
    std::uint8_t italic;
    std::uint8_t pitch;
    char face[42];
};
static_assert(sizeof(win_font_info) == 50);

// Copies the object's description (win_bitmap_info for a bitmap,
// win_font_info for a font) into buf; returns the bytes copied, 0 on failure.
int win_get_object(win_handle object, int size, void* buf);

enum : int { WIN_ANSI_VAR_FONT = 12 };
win_handle win_get_stock_object(int which);
win_handle win_create_font_indirect(const win_font_info* info);
bool win_delete_object(win_handle object);

// Messages to a native control (attribute ATTR_NATIVE_HANDLE of its window).
enum : std::uint16_t {
    WIN_MSG_SETFONT = 0x0030,        // wparam: font, lparam: redraw
    WIN_MSG_SETITEMHEIGHT = 0x0413,  // wparam: item (-1 the selection field), lparam: height
};
std::intptr_t win_send_message(std::intptr_t native, std::uint16_t msg, std::intptr_t wparam,
                               std::intptr_t lparam);
