// Backing images: what the drawing calls of a window that keeps an image
// of its own paint into (draw_ops.h), no larger than what a screen can
// show, and how what was drawn reaches the screen.
#include "toolkit/core/window_tree.h"
#include "toolkit/qt/test_hooks.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tkqt {

constexpr QRgb white = 0xFFFFFFFF;

// What any screen can show at once: no part of a window beyond it is ever
// seen, so its backing image holds no more, however large the window.
QSize screen_extent()
{
    QSize extent(1, 1);
    for (const QScreen* screen : QGuiApplication::screens())
        extent = extent.expandedTo(screen->virtualGeometry().size());
    return extent;
}

QSize backing_size(const QSize& client)
{
    return client.boundedTo(screen_extent()).expandedTo(QSize(1, 1));
}

// A white image of `size` at `scale` device pixels a pixel, or a null one
// after the memory-low hook and a retry, which the out-of-memory message
// reports: the window then shows white until a later size brings an image.
QImage blank_image(const QSize& size, int scale)
{
    QImage image;
    const std::size_t bytes = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4 *
                              static_cast<std::size_t>(scale) * static_cast<std::size_t>(scale);
    if (!tkcore::allocate(bytes, [&] {
            image = QImage(size * scale, QImage::Format_RGB32);
            return !image.isNull();
        })) {
        tk_error("Out of memory: a window of %d by %d pixels cannot be drawn", size.width(),
                 size.height());
        return QImage();
    }
    image.setDevicePixelRatio(scale);
    image.fill(white);
    return image;
}

int backing_scale(const QWidget* widget)
{
    // A whole number of device pixels a pixel, so that what is set pixel by
    // pixel stays sharp; a fractional ratio is left to the paint, as at 1.
    const qreal ratio = widget != nullptr ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
    return std::clamp(static_cast<int>(ratio + 1e-6), 1, TK_SCALE_MAX);
}

int image_scale(const QImage& image)
{
    return std::max(1, static_cast<int>(image.devicePixelRatio() + 1e-6));
}

QSize image_size(const QImage& image)
{
    return image.size() / image_scale(image);
}

tkcore::box box_of(const QRect& r)
{
    return tkcore::box{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect rect_of(const tkcore::box& b)
{
    return QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

void dirty_all(window_rec& w)
{
    tkcore::region_clear(w.dirty);
    tkcore::region_add(w.dirty, box_of(client_area(w)));
}

void show_drawn(window_rec& w, const QRect& area)
{
    if (w.in_update)
        tkcore::region_add(w.drawn_in_update, box_of(area));
    else if (w.client != nullptr)
        w.client->update(area);
}

QRect client_area(const window_rec& w)
{
    if (!w.page.isEmpty())
        return w.page;
    if (w.client != nullptr)
        return w.client->rect();
    return QRect(QPoint(0, 0), image_size(w.image)); // a window without a client: its image is all there is
}

std::int64_t image_bytes()
{
    std::int64_t bytes = 0;
    for (const win_id id : tkcore::window_ids())
        bytes += find_window(id)->image.sizeInBytes();
    return bytes;
}

QImage* backing_image(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->image.isNull())
        return refuse(), nullptr;
    return &w->image;
}

} // namespace tkqt
