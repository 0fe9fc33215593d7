// The translation of Qt's events on every window's widgets into the
// toolkit's events.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

namespace tkqt {

void send_simple(win_id win, std::int16_t type)
{
    event ev{};
    ev.type = type;
    deliver(win, ev);
}

void on_paint(win_id id, QWidget* widget, const QPaintEvent* pe)
{
    window_rec* w = find_window(id);
    if (w == nullptr)
        return;
    // On a screen of another pixel ratio an image is drawn afresh.
    if (const int scale = backing_scale(widget); !w->image.isNull() && image_scale(w->image) != scale) {
        canvas_blank(*w, scale);
        dirty_all(*w);
    }
    if (!tkcore::region_empty(w->dirty) && !w->in_update && !w->dying) {
        const QRect area = rect_of(tkcore::region_bounds(w->dirty));
        tkcore::region_clear(w->dirty);
        tkcore::region_clear(w->drawn_in_update);
        w->in_update = true;
        event ev{};
        ev.type = E_UPDATE;
        ev.v.update.area = to_rect(area);
        deliver(id, ev);
        w = find_window(id);
        if (w == nullptr)
            return;
        w->in_update = false;
        // What the handler drew beyond this paint's region shows next time.
        for (const QRect& painted : pe->region())
            tkcore::region_subtract(w->drawn_in_update, box_of(painted));
        for (const tkcore::box& beyond : w->drawn_in_update.boxes)
            widget->update(rect_of(beyond));
        tkcore::region_clear(w->drawn_in_update);
    }
    canvas_paint(*w, widget, pe->rect());
}

void on_mouse(win_id id, std::int16_t type, const QMouseEvent* me)
{
    event ev{};
    ev.type = type;
    const QPoint p = me->position().toPoint();
    ev.v.mouse.where = pnt{static_cast<std::int16_t>(p.y()), static_cast<std::int16_t>(p.x())};
    const Qt::MouseButton b = me->button() != Qt::NoButton ? me->button() : Qt::MouseButton(int(me->buttons()) & -int(me->buttons()));
    ev.v.mouse.button = b == Qt::RightButton ? 1 : b == Qt::MiddleButton ? 2 : 0;
    ev.v.mouse.shift = (me->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    ev.v.mouse.control = (me->modifiers() & Qt::ControlModifier) ? 1 : 0;
    deliver(id, ev);
}

bool on_key(win_id id, const QKeyEvent* ke)
{
    const QString text = ke->text();
    if (text.isEmpty() || text.at(0).unicode() > 0xFF)
        return false;
    event ev{};
    ev.type = E_CHAR;
    ev.v.chr.ch = static_cast<std::int16_t>(text.at(0).unicode());
    ev.v.chr.shift = (ke->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    ev.v.chr.control = (ke->modifiers() & Qt::ControlModifier) ? 1 : 0;
    deliver(id, ev);
    return true;
}

void on_resize(win_id id, const QWidget* widget)
{
    window_rec* w = find_window(id);
    if (w == nullptr || w->sized == widget->size() || widget->width() < 1 || widget->height() < 1)
        return;
    w->sized = widget->size();
    // The old picture stays where it was until the handler redraws.
    canvas_resize(*w, backing_size(widget->size()), backing_scale(widget));
    dirty_all(*w);
    event ev{};
    ev.type = E_SIZE;
    ev.v.size.width = static_cast<std::int16_t>(widget->width());
    ev.v.size.height = static_cast<std::int16_t>(widget->height());
    deliver(id, ev);
}

void on_focus(win_id id, bool active)
{
    event ev{};
    ev.type = E_FOCUS;
    ev.v.focus.active = active ? 1 : 0;
    deliver(id, ev);
}

// A window system may still make a top-level window larger than its
// maximum (X without a window manager ignores the hint): it goes back at
// once, before the platform makes a backing store of that size for it.
void keep_within_screens(QObject* obj)
{
    auto* frame = qobject_cast<QWidget*>(obj);
    if (frame == nullptr || !frame->isWindow())
        return;
    const QSize most = frame->maximumSize();
    if (frame->width() > most.width() || frame->height() > most.height())
        frame->resize(frame->size().boundedTo(most));
}

// Turns the Qt events of every window's widgets into toolkit events.
class window_events : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::Close) {
            // The close box only asks; the handler decides.
            const win_id id = by_frame.value(obj, by_client.value(obj, NULL_WIN));
            if (id == NULL_WIN)
                return false;
            ev->ignore();
            send_simple(id, E_CLOSE);
            return true;
        }
        if (ev->type() == QEvent::ZOrderChange || ev->type() == QEvent::Show || ev->type() == QEvent::Move) {
            const window_rec* w = find_window(by_frame.value(obj, NULL_WIN));
            if (w == nullptr || !is_framed(*w) || w->on_top)
                return false;
            if (ev->type() == QEvent::Move)
                keep_below_on_top(*w);
            else
                restack_on_top(w->parent);
            return false;
        }
        if (ev->type() == QEvent::Resize)
            keep_within_screens(obj);
        const auto it = by_client.constFind(obj);
        if (it == by_client.constEnd())
            return false;
        const win_id id = *it;
        auto* widget = static_cast<QWidget*>(obj);
        switch (ev->type()) {
        case QEvent::Paint:
            on_paint(id, widget, static_cast<QPaintEvent*>(ev));
            return true;
        case QEvent::MouseButtonPress:
            on_mouse(id, E_MOUSE_DOWN, static_cast<QMouseEvent*>(ev));
            return true;
        case QEvent::MouseButtonRelease:
            on_mouse(id, E_MOUSE_UP, static_cast<QMouseEvent*>(ev));
            return true;
        case QEvent::MouseButtonDblClick:
            on_mouse(id, E_MOUSE_DBL, static_cast<QMouseEvent*>(ev));
            return true;
        case QEvent::MouseMove:
            on_mouse(id, E_MOUSE_MOVE, static_cast<QMouseEvent*>(ev));
            return true;
        case QEvent::KeyPress:
            return on_key(id, static_cast<QKeyEvent*>(ev));
        case QEvent::Resize:
            on_resize(id, widget);
            return false;
        case QEvent::FocusIn:
            on_focus(id, true);
            return false;
        case QEvent::FocusOut:
            on_focus(id, false);
            return false;
        default:
            return false;
        }
    }
};

QObject* events_filter()
{
    static QPointer<window_events> filter;
    if (filter == nullptr)
        filter = new window_events(qApp);
    return filter;
}

} // namespace tkqt
