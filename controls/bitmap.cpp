/*
 * Puts argument checks and last-error codes around the windowing system's bitmap calls. Drawing
 * measures the bitmap first, so one that cannot be measured is not drawn and the error set by
 * bitmap_get_rect stands.
 */
#include "controls/bitmap.h"

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_winapi.h"

bitmap_handle bitmap_load_resource(std::int16_t resource_id)
{
    if (resource_id <= 0) {
        tk_set_last_error(TK_ERR_BAD_ARG);
        return 0;
    }
    const win_handle handle = win_load_bitmap(tk_attr_get(NULL_WIN, ATTR_INSTANCE), resource_id);
    if (handle == 0) {
        tk_set_last_error(TK_ERR_NOT_FOUND);
        return 0;
    }
    return handle;
}

rect* bitmap_get_rect(bitmap_handle bitmap, rect* r)
{
    if (bitmap == 0 || r == nullptr) {
        tk_set_last_error(TK_ERR_BAD_ARG);
        return nullptr;
    }
    r->right = 0;
    win_bitmap_info info{};
    if (win_get_object(static_cast<win_handle>(bitmap & 0xFFFF), sizeof info, &info) != 0) {
        r->right = info.width;
        r->bottom = info.height;
    }
    // The width doubles as the success mark, which is why it was cleared before the query. By now
    // r has been written to, so its old contents are lost even on failure.
    if (r->right == 0) {
        tk_set_last_error(TK_ERR_NOT_FOUND);
        return nullptr;
    }
    r->top = 0;
    r->left = 0;
    return r;
}

std::int16_t bitmap_draw_at(win_id win, bitmap_handle bitmap, std::int16_t x, std::int16_t y)
{
    if (win == NULL_WIN || bitmap == 0) {
        tk_set_last_error(TK_ERR_BAD_ARG);
        return 0;
    }
    rect size{};
    if (bitmap_get_rect(bitmap, &size) == nullptr)
        return 0;
    rect dest{};
    // A bitmap 32 wide and 16 high drawn at (10, 20) covers 10, 20 to 42, 36.
    tk_rect_set(&dest, x, y, static_cast<std::int16_t>(x + size.right),
                static_cast<std::int16_t>(y + size.bottom));
    tk_draw_bitmap(win, static_cast<std::uint16_t>(bitmap & 0xFFFF), &dest);
    return 1;
}
