// Document windows, dialogs and plain child windows: made, filled by the
// caller, then announced with their E_CREATE.
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tkqt {

// A widget that shows a window's backing image and reports its input.
QWidget* make_canvas(QWidget* parent)
{
    auto* canvas = new QWidget(parent);
    canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    canvas->setAttribute(Qt::WA_NoSystemBackground);
    canvas->setMouseTracking(true);
    canvas->setFocusPolicy(Qt::ClickFocus);
    return canvas;
}

// The space a document frame takes around its client area.
QMargins frame_margins(QMdiSubWindow* sub)
{
    sub->ensurePolished();
    return sub->contentsMargins();
}

Qt::WindowFlags frame_flags(std::uint32_t flags)
{
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint;
    if (flags & WSF_TITLE)
        f |= Qt::WindowTitleHint;
    if (flags & WSF_CLOSE)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!(flags & WSF_SIZE))
        f |= Qt::MSWindowsFixedSizeDialogHint;
    return f;
}

void place_frame(QMdiSubWindow* sub, const QRect& client)
{
    sub->setGeometry(client.marginsAdded(frame_margins(sub)));
}

win_id create_window_silent(std::int16_t type, const rect* client, const char* title, win_id parent,
                            std::uint32_t flags, std::int32_t event_mask, event_handler eh, tk_data data)
{
    window_rec* p = checked_window(parent);
    if (p == nullptr || p->dying || p->is_control || client == nullptr)
        return refuse(), NULL_WIN;
    const bool framed = type == W_DOC || type == W_MODELESS;
    if (!framed && type != W_PLAIN && type != W_NO_BORDER)
        return refuse(), NULL_WIN;
    // Framed windows live in the task window's client area only.
    if (framed && (parent != the_task || the_mdi == nullptr))
        return refuse(), NULL_WIN;
    QWidget* const opener = QApplication::focusWidget();
    if (p->client == nullptr && parent != the_screen)
        return refuse(), NULL_WIN; // a printer page holds no children

    const QRect area = from_rect(*client);
    auto w = new_record(type, parent, flags, event_mask, eh, data);
    const QString caption = text_of(title, -1);
    QWidget* canvas = nullptr;
    if (framed) {
        canvas = make_canvas(nullptr);
        // A screen reader reads its controls top to bottom, as they show.
        accessible_mark(canvas, face_kind::client);
        // Made inside the area: a frame made on its own and moved in takes
        // the area's font, palette and style anew, through every child.
        auto* sub = new QMdiSubWindow(the_mdi->viewport(), frame_flags(flags));
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWidget(canvas);
        sub->setWindowTitle(caption);
        sub->setWindowIcon(window_menu_icon());
        the_mdi->addSubWindow(sub);
        canvas->resize(area.size());
        place_frame(sub, area);
        w->frame = sub;
        w->opener = opener;
    } else {
        canvas = make_canvas(p->client);
        canvas->setGeometry(area);
        if (p->client == nullptr) {
            canvas->setWindowTitle(caption);
            canvas->setMaximumSize(screen_extent());
        }
        w->frame = canvas;
    }
    w->client = canvas;
    w->sized = area.size();
    // A document window draws through; a smaller window keeps an image.
    w->through = type == W_DOC;
    canvas_resize(*w, backing_size(w->sized), backing_scale(canvas));
    dirty_all(*w);
    canvas->installEventFilter(events_filter());
    if (w->frame != canvas)
        w->frame->installEventFilter(events_filter());
    return add_record(std::move(w));
}

bool announce_window(win_id win)
{
    send_simple(win, E_CREATE);
    window_rec* w = find_window(win);
    if (w == nullptr || w->dying)
        return false;
    if (!(w->flags & WSF_INVISIBLE) && w->frame != nullptr)
        w->frame->show();
    // A document window is sized once as it opens, and its handler is told
    // so; the application lets that first size event pass without a relayout.
    if (w->type == W_DOC) {
        event ev{};
        ev.type = E_SIZE;
        const QRect area = client_area(*w);
        ev.v.size.width = static_cast<std::int16_t>(area.width());
        ev.v.size.height = static_cast<std::int16_t>(area.height());
        deliver(win, ev);
        w = find_window(win);
        if (w == nullptr || w->dying)
            return false;
    }
    return true;
}

} // namespace tkqt

using tkqt::checked_window;
using tkqt::find_window;
using tkqt::window_rec;

win_id tk_win_create(std::int16_t type, const rect* client, const char* title, std::int16_t menu_id,
                     win_id parent, std::uint32_t flags, std::int32_t event_mask, event_handler eh,
                     tk_data data)
{
    (void)menu_id; // child windows carry no menu bar of their own
    const win_id win = tkqt::create_window_silent(type, client, title, parent, flags, event_mask, eh, data);
    if (win == NULL_WIN)
        return NULL_WIN;
    return tkqt::announce_window(win) ? win : NULL_WIN;
}
