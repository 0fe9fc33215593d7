// Drawing into a window: clearing, the drawing tools, lines, rectangles,
// text and bitmaps, each call a record of draw_ops.h drawn onto the
// window's canvas, and whatever it touches then shown through show_drawn.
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

// The window's record when it has a canvas or an open printer page to
// draw into; native controls, the screen and a printer page between its
// pages have none and are refused.
window_rec* canvas_window(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || (!has_canvas(*w) && w->page_painter == nullptr)) {
        refuse();
        return nullptr;
    }
    return w;
}

QColor color_of(color c)
{
    return QColor::fromRgb(rgb_of(c));
}

draw_op fill_op(const QRect& area, color c)
{
    draw_op op;
    op.kind = draw_kind::fill;
    op.area = area;
    op.rgb = rgb_of(c);
    return op;
}

// Text in the window's font and colours with its baseline at (x, y).
draw_op text_op(const window_rec& w, int x, int y, const QString& s)
{
    draw_op op;
    op.kind = draw_kind::text;
    op.at = QPoint(x, y);
    op.text = s;
    op.font = w.qfont;
    op.tools = w.tools;
    return op;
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
    const QRect all(QPoint(0, 0), tkqt::canvas_size(*w));
    tkqt::draw_on(*w, tkqt::fill_op(all, c), tkqt::client_area(*w));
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
    tkqt::draw_op op;
    op.kind = tkqt::draw_kind::line;
    op.from = QPoint(from.h, from.v);
    op.to = QPoint(to.h, to.v);
    op.width = width;
    op.rgb = rgb_of(pen.fore);
    const QRect span = QRect(QPoint(std::min(from.h, to.h), std::min(from.v, to.v)),
                             QPoint(std::max(from.h, to.h), std::max(from.v, to.v)));
    tkqt::draw_on(*w, std::move(op), span.adjusted(-width, -width, width, width));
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
            tkqt::draw_on(*w, tkqt::fill_op(area, c), area);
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
}

void tk_draw_focus_rect(win_id win, const rect* r)
{
    window_rec* w = canvas_window(win);
    if (w == nullptr || r == nullptr || r->right <= r->left || r->bottom <= r->top || w->page_painter != nullptr)
        return;
    tkqt::draw_op op;
    op.kind = tkqt::draw_kind::dots;
    op.area = QRect(r->left, r->top, r->right - r->left, r->bottom - r->top);
    const QRect outer = op.area;
    tkqt::draw_on(*w, std::move(op), outer);
}

void tk_draw_text(win_id win, std::int16_t x, std::int16_t y, const char* text, int len)
{
    window_rec* w = canvas_window(win);
    if (w == nullptr || text == nullptr)
        return;
    const QString s = tkqt::text_of(text, len);
    if (s.isEmpty())
        return;
    tkqt::draw_op op = tkqt::text_op(*w, x, y, s);
    if (QPainter* page = w->page_painter) {
        tkqt::draw_op_paint(*page, op, 1);
        return;
    }
    const QFontMetrics fm(w->qfont);
    tkqt::draw_on(*w, std::move(op), tkqt::text_area(fm, x, y, s));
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
    if (QPainter* page = w->page_painter) {
        // Every pixel as it is, with no JPEG blur on the screen pictures'
        // flat colours and sharp lines; they come out smaller, too.
        page->setRenderHint(QPainter::LosslessImageRendering, true);
        page->drawImage(QRectF(target), obj->image.convertToFormat(QImage::Format_RGB32));
        return true;
    }
    tkqt::draw_op op;
    op.kind = tkqt::draw_kind::bitmap;
    op.area = target;
    op.picture = obj->image;
    tkqt::draw_on(*w, std::move(op), target);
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
