// The calls that ask about a window or change it: its type, parent,
// data, place, title, visibility, focus and the mouse.
#include "toolkit/core/tk_core.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QScreen>

#include <cstring>
#include <vector>

namespace tkqt {

// Null stands for two cases here: an id that checked_window refuses, and a known window without a
// client widget. One null test by the caller covers both.
QWidget* client_widget(win_id win)
{
    window_rec* w = checked_window(win);
    return w != nullptr ? w->client.data() : nullptr;
}

} // namespace tkqt

using tkqt::checked_window;
using tkqt::find_window;
using tkqt::window_rec;

// Uses find_window where the other calls use checked_window, since an unknown id is a proper
// question here and gets a plain false.
bool tk_win_is_valid(win_id win)
{
    return find_window(win) != nullptr;
}

std::int16_t tk_win_type(win_id win)
{
    const window_rec* w = checked_window(win);
    return w != nullptr ? w->type : 0;
}

win_id tk_win_parent(win_id win)
{
    const window_rec* w = checked_window(win);
    return w != nullptr ? w->parent : NULL_WIN;
}

// A result of 0 may be the stored word itself or a refused window; tk_win_is_valid tells the two
// apart.
tk_data tk_win_get_data(win_id win)
{
    const window_rec* w = checked_window(win);
    return w != nullptr ? w->data : 0;
}

void tk_win_set_data(win_id win, tk_data data)
{
    if (window_rec* w = checked_window(win))
        w->data = data;
}

event_handler tk_win_get_handler(win_id win)
{
    const window_rec* w = checked_window(win);
    return w != nullptr ? w->eh : nullptr;
}

// The result starts at (0, 0) whatever the window's place: a client area of 300 by 200 at (10, 20)
// gives left 0, top 0, right 300, bottom 200.
rect* tk_win_client_rect(win_id win, rect* out)
{
    const window_rec* w = checked_window(win);
    if (w == nullptr || out == nullptr)
        return nullptr;
    QRect area = tkqt::client_area(*w);
    // A W_SCREEN window reports the primary screen's size instead of its own client area. The type
    // number alone does not decide this, so controls are ruled out.
    if (w->type == W_SCREEN && !w->is_control) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = QRect(QPoint(0, 0), screen->geometry().size());
    }
    *out = tkqt::to_rect(QRect(QPoint(0, 0), area.size()));
    return out;
}

rect* tk_win_outer_rect(win_id win, rect* out)
{
    const window_rec* w = checked_window(win);
    if (w == nullptr || out == nullptr)
        return nullptr;
    if (w->frame == nullptr)
        return tk_win_client_rect(win, out);
    // A top-level frame is measured in screen coordinates with the window system's border and
    // title bar; any other frame is measured relative to its parent widget.
    const QRect g = w->frame->isWindow() ? w->frame->frameGeometry() : w->frame->geometry();
    *out = tkqt::to_rect(g);
    return out;
}

void tk_win_move(win_id win, const rect* client)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || client == nullptr || w->frame == nullptr)
        return;
    const QRect area = tkqt::from_rect(*client);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->frame.data())) {
        tkqt::place_frame(sub, area);
    } else if (w->frame != w->client) {
        // The task window: keep its frame around the wanted client area.
        const QSize extra = w->frame->size() - w->client->size();
        // With a frame of 800x630 around a client of 800x600, extra is 0x30, so a wanted 640x480
        // makes the frame 640x510.
        w->frame->setGeometry(QRect(area.topLeft(), area.size() + extra));
    } else {
        w->frame->setGeometry(area);
    }
}

void tk_win_translate(win_id from, win_id to, pnt* points, int count)
{
    const window_rec* a = checked_window(from);
    const window_rec* b = checked_window(to);
    if (a == nullptr || b == nullptr || points == nullptr || count < 0)
        return;
    // Each point goes through global coordinates and is rewritten in place. With client origins at
    // global (100, 50) and (30, 20), the point (5, 5) becomes (105, 55), then (75, 35). A side
    // without a client widget skips its step, so its coordinates count as global.
    for (int i = 0; i < count; ++i) {
        QPoint p(points[i].h, points[i].v);
        if (a->client != nullptr)
            p = a->client->mapToGlobal(p);
        if (b->client != nullptr)
            p = b->client->mapFromGlobal(p);
        // pnt holds the vertical value first, hence y before x.
        points[i] = pnt{static_cast<std::int16_t>(p.y()), static_cast<std::int16_t>(p.x())};
    }
}

void tk_win_invalidate(win_id win, const rect* area)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || !tkqt::has_canvas(*w))
        return;
    const QRect all = tkqt::client_area(*w);
    // Null means the whole client area. A given area is clipped to it, and one wholly outside
    // changes nothing.
    const QRect r = area != nullptr ? tkqt::from_rect(*area).intersected(all) : all;
    if (r.isEmpty())
        return;
    // The area joins what is already dirty, so several calls before the next paint add up;
    // update() only schedules that paint.
    tkcore::region_add(w->dirty, tkqt::box_of(r));
    if (w->client != nullptr)
        w->client->update(r);
}

void tk_win_show(win_id win, bool shown)
{
    window_rec* w = checked_window(win);
    // A window flagged WSF_INVISIBLE ignores requests to show and to hide alike.
    if (w == nullptr || w->frame == nullptr || (w->flags & WSF_INVISIBLE))
        return;
    w->frame->setVisible(shown);
}

void tk_win_set_title(win_id win, const char* title)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->frame == nullptr)
        return;
    // The frame widget holds the only copy used here: tk_win_get_title and tk_win_list read the
    // title back from it.
    w->frame->setWindowTitle(tkqt::text_of(title, -1));
}

char* tk_win_get_title(win_id win, char* buf, int size)
{
    const window_rec* w = checked_window(win);
    if (w == nullptr || buf == nullptr || size < 1)
        return nullptr;
    const QByteArray t = w->frame != nullptr ? tkqt::bytes_of(w->frame->windowTitle()) : QByteArray();
    // The check above ensures size is at least 1, so the subtraction cannot wrap. A size of 5
    // keeps 4 bytes of a longer title and leaves room for the terminating zero.
    const std::size_t n = std::min(static_cast<std::size_t>(t.size()), static_cast<std::size_t>(size) - 1);
    std::memcpy(buf, t.constData(), n);
    buf[n] = '\0';
    return buf;
}

win_id tk_win_focus()
{
    return tkqt::window_holding(QApplication::focusWidget());
}

void tk_win_set_tab_stop(win_id win, bool tab_stop)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->client == nullptr)
        return;
    // Without the tab stop the window still takes the focus by a click; only Tab passes it by.
    w->client->setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void tk_win_set_focus(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->client == nullptr)
        return;
    w->client->setFocus(Qt::OtherFocusReason);
}

void tk_win_capture_mouse(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->client == nullptr)
        return;
    // Recorded even when the client is hidden and the grab below is skipped, as Qt lets only
    // visible widgets grab the mouse.
    tkqt::the_capture = win;
    if (w->client->isVisible())
        w->client->grabMouse();
}

void tk_win_release_mouse()
{
    // The capturing window may have been destroyed since, or there may be none, so the lookup may
    // fail; the record is cleared either way.
    if (window_rec* w = find_window(tkqt::the_capture); w != nullptr && w->client != nullptr)
        w->client->releaseMouse();
    tkqt::the_capture = NULL_WIN;
}

std::int32_t tk_win_dispatch(win_id win, event* ev)
{
    window_rec* w = checked_window(win);
    // A dying window gets no more events through here. The 0 returned then looks the same as a
    // handler's own 0.
    if (w == nullptr || ev == nullptr || w->eh == nullptr || w->dying)
        return 0;
    return w->eh(win, ev);
}

// Each entry pairs a window's title with its id as the data word. The caller receives the list and
// releases it with tk_slist_destroy.
tk_slist* tk_win_list()
{
    tk_slist* list = tk_slist_create();
    if (list == nullptr)
        return nullptr;
    std::vector<std::pair<win_id, QByteArray>> live;
    for (const win_id id : tkqt::live_windows()) {
        // Dereferenced without a test: this relies on find_window knowing every id that
        // live_windows returns. A window without a frame is listed with an empty title.
        const tkqt::window_rec& w = *tkqt::find_window(id);
        live.emplace_back(id, w.frame != nullptr ? tkqt::bytes_of(w.frame->windowTitle()) : QByteArray());
    }
    for (const auto& [id, title] : live)
        tk_slist_add(list, title.constData(), id);
    return list;
}
