// Drawing records painted with a QPainter, and a window's canvas: an image
// of its own, or (for the windows that draw through) the list of records
// since it was last covered whole, painted into Qt's backing store at each
// paint. Lines and fills are set pixel by pixel, never smoothed; text alone
// is smoothed in grey, as the fonts ask. The same records give the same
// pixels either way, so a list that grows too long becomes an image.
#include "toolkit/qt/draw_ops.h"

#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdlib>

namespace tkqt {
namespace {

// Records kept before the window's drawing goes into an image of its own:
// every handler of the program covers its window whole within a few.
constexpr std::size_t list_most = 256;

constexpr QRgb white = 0xFFFFFFFF;

QColor color_of(color c)
{
    return QColor::fromRgb(0xFF000000u | (c & 0x00FFFFFFu)); // the high byte is a palette index
}

void fill_px(QPainter& painter, const QRect& area, QRgb rgb)
{
    painter.fillRect(area, QColor::fromRgb(rgb));
}

// A line from `from` towards `to`, the last point left out. A pen wider
// than one pixel stamps a square of its width centred on each point.
void paint_line(QPainter& painter, const draw_op& op)
{
    int x0 = op.from.x();
    int y0 = op.from.y();
    const int x1 = op.to.x();
    const int y1 = op.to.y();
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    const int back = (op.width - 1) / 2;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        fill_px(painter, QRect(x0 - back, y0 - back, op.width, op.width), op.rgb);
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

// Dots in turn black and white, counted round the frame from its top-left
// corner, so that they run on unbroken at the corners.
void paint_dots(QPainter& painter, const QRect& outer)
{
    int k = 0;
    const auto dot = [&](int x, int y) {
        fill_px(painter, QRect(x, y, 1, 1), (k % 2 == 0) ? 0xFF000000u : 0xFFFFFFFFu);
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
}

void paint_text(QPainter& painter, const draw_op& op)
{
    const QFontMetrics fm(op.font);
    if (op.tools.opaque_text)
        painter.fillRect(QRect(op.at.x(), op.at.y() - fm.ascent(), fm.horizontalAdvance(op.text),
                               fm.ascent() + fm.descent()),
                         color_of(op.tools.back));
    painter.setFont(op.font);
    painter.setPen(color_of(op.tools.fore));
    painter.drawText(op.at, op.text);
}

// Rows of a bitmap converted at a time: a band of a screen picture stays
// small, so drawing one never needs a 32-bit copy of the whole picture.
constexpr int band_rows = 32;

// An indexed picture's colours as 32-bit pixels, as Qt converts them: a
// table without colours is a grey ramp, an index beyond it black.
std::array<QRgb, 256> colours_of(const QImage& picture)
{
    std::array<QRgb, 256> table{};
    const QList<QRgb> colours = picture.colorTable();
    for (int i = 0; i < 256; ++i) {
        if (colours.isEmpty())
            table[i] = qRgb(i, i, i);
        else
            table[i] = 0xFF000000u | (i < colours.size() ? colours[i] : 0u);
    }
    return table;
}

// The part `src` of an indexed picture in 32 bits, each pixel a block of
// scale by scale device pixels: one pass, with no copy of the whole.
QImage device_band(const QImage& picture, const QRect& src, int scale, const std::array<QRgb, 256>& table)
{
    QImage out(src.size() * scale, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    for (int y = 0; y < src.height(); ++y) {
        const uchar* in = picture.constScanLine(src.top() + y) + src.left();
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y * scale));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = table[in[x]];
            for (int k = 0; k < scale; ++k)
                *row++ = c;
        }
        for (int k = 1; k < scale; ++k)
            std::memcpy(out.scanLine(y * scale + k), out.constScanLine(y * scale),
                        static_cast<std::size_t>(out.bytesPerLine()));
    }
    out.setDevicePixelRatio(scale);
    return out;
}

// A bitmap keeps its indexed colours while it lives; it is drawn in 32
// bits, band by band and only the part that the painter's clip lets
// through, each pixel a block of device pixels at a scale above 1.
// Stretched, it goes to the nearest pixel, as the windowing system
// stretches bitmaps, made at the device pixels so that the painter copies
// it pixel for pixel.
void paint_bitmap(QPainter& painter, const draw_op& op, int scale)
{
    if (op.area.size() == op.picture.size() && op.picture.format() == QImage::Format_Indexed8) {
        const QRect part = painter.hasClipping()
                               ? op.area.intersected(painter.clipBoundingRect().toAlignedRect())
                               : op.area;
        if (part.isEmpty())
            return;
        const std::array<QRgb, 256> table = colours_of(op.picture);
        for (int y = part.top(); y <= part.bottom(); y += band_rows) {
            const QRect band(part.left(), y, part.width(), std::min(band_rows, part.bottom() + 1 - y));
            painter.drawImage(band.topLeft(), device_band(op.picture, band.translated(-op.area.topLeft()), scale, table));
        }
        return;
    }
    const QImage picture = op.picture.convertToFormat(QImage::Format_RGB32);
    QImage device = picture.scaled(op.area.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    device.setDevicePixelRatio(scale);
    painter.drawImage(op.area.topLeft(), device);
}

// Whether the record hides everything drawn before it.
bool covers_all(const draw_op& op)
{
    return (op.kind == draw_kind::fill || op.kind == draw_kind::bitmap) && op.area.contains(op.clip);
}

bool whole_ratio(const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    return std::abs(ratio - std::round(ratio)) < 1e-6 && ratio < TK_SCALE_MAX + 0.5;
}

// Whether the record sets every pixel of its area within its clip.
bool opaque(const draw_op& op)
{
    return op.kind == draw_kind::fill ||
           (op.kind == draw_kind::bitmap && op.area.size() == op.picture.size() &&
            op.picture.format() == QImage::Format_Indexed8);
}

// Lists this short are looked through for what a fill need not paint.
constexpr std::size_t lookahead_most = 8;

void paint_list(QPainter& painter, const std::vector<draw_op>& ops, const QRect& within, int scale)
{
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const draw_op& op = ops[i];
        painter.setClipRect(op.clip.intersected(within));
        if (op.kind != draw_kind::fill || ops.size() > lookahead_most) {
            draw_op_paint(painter, op, scale);
            continue;
        }
        // A fill under a picture drawn later (the window's clear under
        // the slide) paints only what stays in view.
        QRegion seen(op.area.intersected(op.clip).intersected(within));
        for (std::size_t j = i + 1; j < ops.size(); ++j)
            if (opaque(ops[j]))
                seen -= ops[j].area.intersected(ops[j].clip);
        for (const QRect& r : seen)
            fill_px(painter, r, op.rgb);
    }
    painter.setClipping(false);
}

// The list painted into an image of the window's own, which takes its
// drawing from now on; the list stays when no image can be made.
void list_to_image(window_rec& w, int scale)
{
    QImage image = blank_image(w.canvas, scale);
    if (image.isNull())
        return;
    QPainter painter(&image);
    paint_list(painter, w.drawn, image_rect(image), scale);
    painter.end();
    w.image = std::move(image);
    w.drawn.clear();
    w.drawn.shrink_to_fit();
}

} // namespace

QRect image_rect(const QImage& image)
{
    return QRect(QPoint(0, 0), image_size(image));
}

void draw_op_paint(QPainter& painter, const draw_op& op, int scale)
{
    switch (op.kind) {
    case draw_kind::fill:
        fill_px(painter, op.area, op.rgb);
        break;
    case draw_kind::line:
        paint_line(painter, op);
        break;
    case draw_kind::dots:
        paint_dots(painter, op.area);
        break;
    case draw_kind::text:
        paint_text(painter, op);
        break;
    case draw_kind::bitmap:
        paint_bitmap(painter, op, scale);
        break;
    }
}

bool has_canvas(const window_rec& w)
{
    return w.through || !w.image.isNull();
}

QSize canvas_size(const window_rec& w)
{
    return has_canvas(w) ? w.canvas : QSize();
}

void draw_on(window_rec& w, draw_op op, const QRect& shown)
{
    op.clip = QRect(QPoint(0, 0), canvas_size(w));
    if (w.through && covers_all(op)) {
        // Nothing before it shows any more: the list starts again.
        w.image = QImage();
        w.drawn.clear();
    }
    if (!w.image.isNull()) {
        QPainter painter(&w.image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        draw_op_paint(painter, op, image_scale(w.image));
    } else {
        w.drawn.push_back(std::move(op));
        if (w.drawn.size() % list_most == 0)
            list_to_image(w, w.client != nullptr ? backing_scale(w.client) : 1);
    }
    const QRect r = shown.intersected(QRect(QPoint(0, 0), canvas_size(w)));
    if (!r.isEmpty())
        show_drawn(w, r);
}

bool canvas_resize(window_rec& w, const QSize& size, int scale)
{
    w.canvas = size;
    if (w.through && w.image.isNull()) {
        // As an image would: what lay beyond the new size is gone.
        const QRect kept(QPoint(0, 0), size);
        std::erase_if(w.drawn, [&](draw_op& op) {
            op.clip = op.clip.intersected(kept);
            return op.clip.isEmpty();
        });
        return true;
    }
    if (!w.image.isNull() && image_size(w.image) == size)
        return true;
    QImage next = blank_image(size, scale);
    if (!next.isNull() && !w.image.isNull()) {
        QPainter painter(&next);
        painter.drawImage(0, 0, w.image);
    }
    w.image = std::move(next);
    return !w.image.isNull();
}

void canvas_blank(window_rec& w, int scale)
{
    w.drawn.clear();
    if (!w.image.isNull())
        w.image = blank_image(w.canvas, scale);
}

void canvas_paint(window_rec& w, QWidget* widget, const QRect& area)
{
    if (w.through && w.image.isNull() && !whole_ratio(widget)) {
        // At a ratio of fractions of a pixel the window is drawn whole
        // pixels and left to the paint, as at 1.
        list_to_image(w, backing_scale(widget));
    }
    QPainter painter(widget);
    if (w.through && w.image.isNull()) {
        if (w.drawn.empty() || !covers_all(w.drawn.front()) || !w.drawn.front().clip.contains(area))
            painter.fillRect(area, QColor::fromRgb(white));
        paint_list(painter, w.drawn, area, backing_scale(widget));
        return;
    }
    const QRect drawn = area.intersected(image_rect(w.image));
    if (drawn != area)
        painter.fillRect(area, QColor::fromRgb(white));
    if (!drawn.isEmpty()) {
        const int scale = image_scale(w.image);
        painter.drawImage(drawn, w.image, QRect(drawn.topLeft() * scale, drawn.size() * scale));
    }
}

} // namespace tkqt
