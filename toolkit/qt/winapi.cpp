// The stand-in for the windowing system's own objects: a table of 16-bit
// handles to bitmaps and fonts, bitmaps loaded from the compiled BITMAP
// resources, the stock variable-pitch font, and the two messages the
// toolbar sends to its list controls.
#include "toolkit/core/bmp.h"
#include "toolkit/qt/control_parts.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_winapi.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace tkqt {
namespace {

std::map<win_handle, native_object> objects;
win_handle last_handle = 0;
win_handle stock_var_font = 0;

// The decoded indices, their rows 32-bit aligned as Qt's are, as an 8-bit
// image that takes the decoder's pixels as they are instead of a copy: a
// slide is a third of a megabyte, and a copy costs its pages' first touches
// on every load.
QImage indexed_image(tkcore::bmp_image& bmp)
{
    using pixel_rows = std::vector<std::uint8_t>;
    auto* rows = new (std::nothrow) pixel_rows(std::move(bmp.pixels));
    if (rows == nullptr)
        return QImage();
    QImage image(
        rows->data(), bmp.width, bmp.height, bmp.stride, QImage::Format_Indexed8,
        [](void* info) { delete static_cast<pixel_rows*>(info); }, rows);
    if (image.isNull())
        delete rows;
    return image;
}

// A BITMAP resource decoded anew at each load: only the pictures whose
// handles are alive stay decoded (a slide is drawn into its window's image
// and released at once), and decoding one slide takes a fraction of a
// millisecond.
std::optional<native_object> decoded_bitmap(std::int32_t id)
{
    const tk_res_bitmap* res = find_bitmap(id);
    if (res == nullptr || res->data == nullptr || res->size < 30 ||
        res->size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    // Read here rather than by Qt's image reader, which looks through every
    // image plug-in of the machine before it reads a bitmap; the picture
    // stays in its indexed colours, a quarter of the room of 32 bits.
    tkcore::bmp_image bmp;
    if (!tkcore::bmp_decode(res->data, res->size, &bmp, 4))
        return std::nullopt;
    QImage image = indexed_image(bmp);
    if (image.isNull())
        return std::nullopt;
    image.setColorTable(QList<QRgb>(bmp.palette.begin(), bmp.palette.end()));
    native_object obj;
    obj.kind = object_kind::bitmap;
    obj.image = std::move(image);
    obj.bits_per_pixel = static_cast<std::int16_t>(bmp.bits_per_pixel);
    return obj;
}

} // namespace

QImage bitmap_resource_image(std::int32_t id)
{
    std::optional<native_object> obj = decoded_bitmap(id);
    return obj ? obj->image.convertToFormat(QImage::Format_RGB32) : QImage();
}

namespace {

win_bitmap_info bitmap_info(const native_object& obj)
{
    const int bpp = obj.bits_per_pixel;
    win_bitmap_info info{};
    info.width = static_cast<std::int16_t>(obj.image.width());
    info.height = static_cast<std::int16_t>(obj.image.height());
    info.bits_per_pixel = static_cast<std::int16_t>(bpp);
    info.planes = 1;
    info.row_bytes = static_cast<std::int16_t>((obj.image.width() * bpp + 15) / 16 * 2); // rows padded to 16 bits
    info.colors_used = static_cast<std::int16_t>(bpp > 0 && bpp <= 8 ? 1 << bpp : 0);
    return info;
}

QFont font_of(const win_font_info& info)
{
    QFont f(QString::fromLatin1(info.face, static_cast<qsizetype>(strnlen(info.face, sizeof info.face))));
    const int pixels = info.height != 0 ? std::abs(info.height) : 13;
    f.setPixelSize(pixels);
    f.setWeight(static_cast<QFont::Weight>(info.weight > 0 ? std::clamp<int>(info.weight, 100, 900) : 400));
    f.setItalic(info.italic != 0);
    clean_text(f);
    return f;
}

std::intptr_t set_font(QWidget& widget, win_handle font, bool redraw)
{
    const native_object* obj = object_find(font);
    if (obj == nullptr || obj->kind != object_kind::font)
        return 0;
    const QFont f = font_of(obj->font_info);
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
        list_set_font(*combo, f);
    else
        widget.setFont(f);
    if (redraw)
        widget.update();
    return 0;
}

std::intptr_t set_item_height(QWidget& widget, std::intptr_t item, std::intptr_t height)
{
    constexpr std::intptr_t list_error = -1;
    auto* combo = qobject_cast<QComboBox*>(&widget);
    // Only the closed list's selection field is sized here: it becomes the
    // whole height of the closed control.
    if (combo == nullptr || item != -1 || height < 1 || height > std::numeric_limits<std::int16_t>::max())
        return list_error;
    combo->setFixedHeight(static_cast<int>(height));
    return 0;
}

} // namespace

win_handle object_add(native_object obj)
{
    // Handles go round the 16-bit range once before any comes back, and a
    // live one never does: the slide show loads a bitmap at every step and
    // must not run out of handles in a show that runs for days.
    if (objects.size() >= std::numeric_limits<win_handle>::max())
        return 0;
    do
        last_handle = static_cast<win_handle>(last_handle == std::numeric_limits<win_handle>::max() ? 1 : last_handle + 1);
    while (objects.count(last_handle) != 0);
    objects.emplace(last_handle, std::move(obj));
    return last_handle;
}

native_object* object_find(win_handle handle)
{
    const auto it = objects.find(handle);
    return it != objects.end() ? &it->second : nullptr;
}

} // namespace tkqt

using tkqt::native_object;
using tkqt::object_kind;

win_handle win_load_bitmap(std::intptr_t instance, std::int32_t id)
{
    (void)instance; // the program is its only module: every resource is its own
    std::optional<native_object> bitmap = tkqt::decoded_bitmap(id);
    return bitmap ? tkqt::object_add(std::move(*bitmap)) : 0;
}

int win_get_object(win_handle object, int size, void* buf)
{
    const native_object* obj = tkqt::object_find(object);
    if (obj == nullptr || buf == nullptr || size < 1)
        return 0;
    if (obj->kind == object_kind::bitmap) {
        const win_bitmap_info info = tkqt::bitmap_info(*obj);
        const int n = std::min<int>(size, sizeof info);
        std::memcpy(buf, &info, static_cast<std::size_t>(n));
        return n;
    }
    const int n = std::min<int>(size, sizeof obj->font_info);
    std::memcpy(buf, &obj->font_info, static_cast<std::size_t>(n));
    return n;
}

win_handle win_get_stock_object(int which)
{
    if (which != WIN_ANSI_VAR_FONT)
        return 0;
    if (tkqt::stock_var_font == 0) {
        native_object obj;
        obj.kind = object_kind::font;
        obj.stock = true;
        // The variable-pitch system face at 8 points on a 96-dpi screen.
        obj.font_info.height = -11;
        obj.font_info.weight = 400;
        obj.font_info.pitch = 2;
        std::strncpy(obj.font_info.face, "Helvetica", sizeof obj.font_info.face - 1);
        tkqt::stock_var_font = tkqt::object_add(obj);
    }
    return tkqt::stock_var_font;
}

win_handle win_create_font_indirect(const win_font_info* info)
{
    if (info == nullptr)
        return 0;
    native_object obj;
    obj.kind = object_kind::font;
    obj.font_info = *info;
    obj.font_info.face[sizeof obj.font_info.face - 1] = '\0';
    return tkqt::object_add(obj);
}

bool win_delete_object(win_handle object)
{
    const native_object* obj = tkqt::object_find(object);
    if (obj == nullptr || obj->stock)
        return false;
    tkqt::objects.erase(object);
    return true;
}

std::intptr_t win_send_message(std::intptr_t native, std::uint16_t msg, std::intptr_t wparam,
                               std::intptr_t lparam)
{
    if (native <= 0 || native > std::numeric_limits<win_id>::max())
        return 0;
    QWidget* widget = tkqt::client_widget(static_cast<win_id>(native));
    if (widget == nullptr)
        return 0;
    switch (msg) {
    case WIN_MSG_SETFONT:
        if (wparam < 0 || wparam > std::numeric_limits<win_handle>::max())
            return 0;
        return tkqt::set_font(*widget, static_cast<win_handle>(wparam), lparam != 0);
    case WIN_MSG_SETITEMHEIGHT:
        return tkqt::set_item_height(*widget, wparam, lparam);
    default:
        return 0;
    }
}
