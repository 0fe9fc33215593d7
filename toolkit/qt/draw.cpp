// Drawing into a window's backing image: clearing, the drawing tools,
// lines, rectangles, text and bitmaps. Lines and fills are set pixel by
// pixel, so they are never smoothed and every pixel is where the caller
// put it; text alone is smoothed in grey, as the fonts ask. Whatever a call
// touches is then shown through show_drawn.
// At a scale above 1 each pixel is a square block of the image's device
// pixels: text is drawn at the device resolution, bitmaps are enlarged by
// repeating each of their pixels.
// A printer page is drawn with the printer's own painter instead, so that
// on paper lines and rectangles stay vector paths and text stays text.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_winapi.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace tkqt {
namespace {

QRgb rgb_of(color c)
{
    return 0xFF000000u | (c & 0x00FFFFFFu); // the high byte is a palette index
}

// The window's record when it has an image or an open printer page to
// draw into; native controls, the screen and a printer page between its
// pages have none and are refused.
window_rec* canvas_window(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || (w->image.isNull() && w->page_painter == nullptr)) {
        refuse();
        return nullptr;
    }
    return w;
}

QColor color_of(color c)
{
    return QColor::fromRgb(rgb_of(c));
}

// Fills the part of `area` (in pixels) that lies inside the image.
void fill_area(QImage& image, const QRect& area, QRgb c)
{
    const int scale = image_scale(image);
    const QRect r = QRect(area.topLeft() * scale, area.size() * scale).intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + r.left(), row + r.left() + r.width(), c);
    }
}

void set_pixel(QImage& image, int x, int y, QRgb c)
{
    if (image_scale(image) != 1)
        fill_area(image, QRect(x, y, 1, 1), c);
    else if (image.valid(x, y))
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = c;
}

void shown(window_rec& w, const QRect& area)
{
    const QRect r = area.intersected(QRect(QPoint(0, 0), image_size(w.image)));
    if (!r.isEmpty())
        show_drawn(w, r);
}

// A line from (x0, y0) towards (x1, y1), the last point left out. A pen
// wider than one pixel stamps a square of its width centred on each point.
void plot_line(QImage& image, int x0, int y0, int x1, int y1, int width, QRgb c)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    const int back = (width - 1) / 2;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (width == 1) {
            set_pixel(image, x0, y0, c);
        } else {
            fill_area(image, QRect(x0 - back, y0 - back, width, width), c);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Text in the window's font and colours with its baseline at y.
void paint_text(QPainter& painter, const window_rec& w, int x, int y, const QString& s, const QFontMetrics& fm)
{
    if (w.tools.opaque_text)
        painter.fillRect(QRect(x, y - fm.ascent(), fm.horizontalAdvance(s), fm.ascent() + fm.descent()),
                         color_of(w.tools.back));
    painter.setFont(w.qfont);
    painter.setPen(color_of(w.tools.fore));
    painter.drawText(QPoint(x, y), s);
}

QRect text_area(const QFontMetrics& fm, int x, int y, const QString& s)
{
    const QRect advance(x, y - fm.ascent(), fm.horizontalAdvance(s), fm.ascent() + fm.descent());
    return advance.united(fm.boundingRect(s).translated(x, y));
}

} // namespace
} // namespace tkqt

using tkqt::canvas_window;
using tkqt::checked_window;
using tkqt::rgb_of;
using tkqt::window_rec;

void tk_clear(win_id win, color c)
{
    window_rec* w = canvas_window(win);
    if (w == nullptr)
        return;
    if (QPainter* page = w->page_painter) {
        page->fillRect(w->page, tkqt::color_of(c));
        return;
    }
    w->image.fill(rgb_of(c));
    tkqt::shown(*w, tkqt::client_area(*w));
}

draw_tools* tk_tools_default(draw_tools* out)
{
    if (out == nullptr)
        return nullptr;
    // Text is drawn transparent by default: controls put it on their own
    // face colour without naming a background.
    *out = draw_tools{pen_tool{1, PAT_SOLID, COLOR_BLACK}, brush_tool{PAT_SOLID, COLOR_WHITE},
                      COLOR_BLACK, COLOR_WHITE, 0};
    return out;
}

draw_tools* tk_tools_get(win_id win, draw_tools* out)
{
    const window_rec* w = checked_window(win);
    if (w == nullptr || out == nullptr)
        return nullptr;
    *out = w->tools;
    return out;
}

void tk_tools_set(win_id win, const draw_tools* tools)
{
    window_rec* w = checked_window(win);
    if (w != nullptr && tools != nullptr)
        w->tools = *tools;
}

void tk_pen_set(win_id win, const pen_tool* pen)
{
    window_rec* w = checked_window(win);
    if (w != nullptr && pen != nullptr)
        w->tools.pen = *pen;
}

void tk_brush_set(win_id win, const brush_tool* brush)
{
    window_rec* w = checked_window(win);
    if (w != nullptr && brush != nullptr)
        w->tools.brush = *brush;
}

void tk_fore_color_set(win_id win, color c)
{
    if (window_rec* w = checked_window(win))
        w->tools.fore = c;
}

void tk_back_color_set(win_id win, color c)
{
    if (window_rec* w = checked_window(win))
        w->tools.back = c;
}

void tk_move_to(win_id win, pnt to)
{
    if (window_rec* w = checked_window(win))
        w->pen_pos = to;
}

void tk_line_to(win_id win, pnt to)
{
    window_rec* w = canvas_window(win);
    if (w == nullptr)
        return;
    const pnt from = w->pen_pos;
    w->pen_pos = to;
    const pen_tool& pen = w->tools.pen;
    if (pen.pattern == PAT_HOLLOW)
        return;
    const int width = std::max<int>(1, pen.width); // a zero width is the thinnest line
    if (QPainter* page = w->page_painter) {
        // Through the pixels' centres, as the pixels of a screen line lie.
        QPen line(tkqt::color_of(pen.fore), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        page->setPen(line);
        page->drawLine(QPointF(from.h + 0.5, from.v + 0.5), QPointF(to.h + 0.5, to.v + 0.5));
        return;
    }
    tkqt::plot_line(w->image, from.h, from.v, to.h, to.v, width, rgb_of(pen.fore));
    const QRect span = QRect(QPoint(std::min(from.h, to.h), std::min(from.v, to.v)),
                             QPoint(std::max(from.h, to.h), std::max(from.v, to.v)));
    tkqt::shown(*w, span.adjusted(-width, -width, width, width));
}

void tk_draw_rect(win_id win, const rect* r)
{
    window_rec* w = canvas_window(win);
    if (w == nullptr || r == nullptr || r->right <= r->left || r->bottom <= r->top)
        return;
    const QRect outer(r->left, r->top, r->right - r->left, r->bottom - r->top);
    const pen_tool& pen = w->tools.pen;
    const brush_tool& brush = w->tools.brush;
    // On a printer page each part is a filled rectangle of its own.
    QPainter* page = w->page_painter;
    const auto fill = [&](const QRect& area, color c) {
        if (page != nullptr)
            page->fillRect(area, tkqt::color_of(c));
        else
            tkqt::fill_area(w->image, area, rgb_of(c));
    };
    QRect inner = outer;
    if (pen.pattern != PAT_HOLLOW) {
        const int t = std::max<int>(1, pen.width);
        fill(QRect(outer.left(), outer.top(), outer.width(), t), pen.fore);
        fill(QRect(outer.left(), outer.bottom() - t + 1, outer.width(), t), pen.fore);
        fill(QRect(outer.left(), outer.top(), t, outer.height()), pen.fore);
        fill(QRect(outer.right() - t + 1, outer.top(), t, outer.height()), pen.fore);
        inner = outer.adjusted(t, t, -t, -t);
    }
    if (brush.pattern != PAT_HOLLOW && inner.isValid())
        fill(inner, brush.fore);
    tkqt::shown(*w, outer);
}

void tk_draw_focus_rect(win_id win, const rect* r)
{
    window_rec* w = canvas_window(win);
    if (w == nullptr || r == nullptr || r->right <= r->left || r->bottom <= r->top || w->page_painter != nullptr)
        return;
    const QRect outer(r->left, r->top, r->right - r->left, r->bottom - r->top);
    // Counted round the frame from its top-left corner, so that the dots
    // run on unbroken at the corners.
    int k = 0;
    const auto dot = [&](int x, int y) {
        tkqt::set_pixel(w->image, x, y, (k % 2 == 0) ? 0xFF000000u : 0xFFFFFFFFu);
        ++k;
    };
    for (int x = outer.left(); x < outer.right(); ++x)
        dot(x, outer.top());
    for (int y = outer.top(); y < outer.bottom(); ++y)
        dot(outer.right(), y);
    for (int x = outer.right(); x > outer.left(); --x)
        dot(x, outer.bottom());
    for (int y = outer.bottom(); y > outer.top(); --y)
        dot(outer.left(), y);
    tkqt::shown(*w, outer);
}

void tk_draw_text(win_id win, std::int16_t x, std::int16_t y, const char* text, int len)
{
    window_rec* w = canvas_window(win);
    if (w == nullptr || text == nullptr)
        return;
    const QString s = tkqt::text_of(text, len);
    if (s.isEmpty())
        return;
    const QFontMetrics fm(w->qfont);
    if (QPainter* page = w->page_painter) {
        tkqt::paint_text(*page, *w, x, y, s, fm);
        return;
    }
    QPainter painter(&w->image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    tkqt::paint_text(painter, *w, x, y, s, fm);
    painter.end();
    tkqt::shown(*w, tkqt::text_area(fm, x, y, s));
}

bool tk_draw_bitmap(win_id win, std::uint16_t bitmap, const rect* dest)
{
    window_rec* w = canvas_window(win);
    if (w == nullptr)
        return false;
    const tkqt::native_object* obj = tkqt::object_find(bitmap);
    if (obj == nullptr || obj->kind != tkqt::object_kind::bitmap || dest == nullptr)
        return tkqt::refuse();
    const QRect target(dest->left, dest->top, dest->right - dest->left, dest->bottom - dest->top);
    if (target.isEmpty())
        return true;
    // A bitmap keeps its indexed colours while it lives; it is drawn in 32
    // bits, which Qt makes from an index table far faster than a painter
    // draws indices.
    const QImage picture = obj->image.convertToFormat(QImage::Format_RGB32);
    if (QPainter* page = w->page_painter) {
        // Every pixel as it is, with no JPEG blur on the screen pictures'
        // flat colours and sharp lines; they come out smaller, too.
        page->setRenderHint(QPainter::LosslessImageRendering, true);
        page->drawImage(QRectF(target), picture);
        return true;
    }
    QPainter painter(&w->image);
    const int scale = tkqt::image_scale(w->image);
    if (target.size() == picture.size() && scale == 1) {
        painter.drawImage(target.topLeft(), picture);
    } else {
        // Nearest pixel, as the windowing system stretches bitmaps; made at
        // the device pixels, so that the painter copies it pixel for pixel.
        QImage device = picture.scaled(target.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        device.setDevicePixelRatio(scale);
        painter.drawImage(target.topLeft(), device);
    }
    painter.end();
    tkqt::shown(*w, target);
    return true;
}

void tk_bitmap_release(std::uint16_t bitmap)
{
    const tkqt::native_object* obj = tkqt::object_find(bitmap);
    if (obj != nullptr && obj->kind == tkqt::object_kind::bitmap)
        win_delete_object(bitmap);
}

bool tk_pt_in_rect(const rect* r, pnt p)
{
    return r != nullptr && p.v >= r->top && p.v < r->bottom && p.h >= r->left && p.h < r->right;
}

rect* tk_rect_set(rect* r, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom)
{
    if (r == nullptr)
        return nullptr;
    *r = rect{top, left, bottom, right};
    return r;
}
