// The window table, window creation and destruction, and the translation
// of Qt's events into the toolkit's events.
#include "toolkit/core/tk_core.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>

#include <cstring>
#include <memory>
#include <vector>

namespace tkqt {
namespace {

// Keeps a record per window under a handle, with two hash indexes leading from Qt widgets back to
// handles. Creation builds the widgets, a backing image and the record, and only a record in the
// table can receive events. The event filter finds the window behind a widget, turns the Qt event
// into a toolkit event and passes it to deliver, which applies the event mask and calls the
// handler. Painting first sends E_UPDATE for the dirty region and then copies the image to the
// widget. A handler may destroy windows, so a record pointer must be looked up again after a call
// to deliver.
std::map<win_id, std::unique_ptr<window_rec>> windows; // in creation order
QHash<const QObject*, win_id> by_client;
QHash<const QObject*, win_id> by_frame; // frames that are not the client itself
// Since handles only grow, the map's key order is also creation order; find_control and
// live_windows depend on that.
win_id next_id = 1;                      // handles are never reused
win_id the_task = NULL_WIN;
win_id the_screen = NULL_WIN;
// The window that last asked for the mouse. destroy_tree clears it, so that a destroyed window
// does not keep the grab.
win_id the_capture = NULL_WIN;
QPointer<QMdiArea> the_mdi;

constexpr QRgb white = 0xFFFFFFFF;

// What any screen can show at once: no part of a window beyond it is ever
// seen, so its backing image holds no more, however large the window.
QSize screen_extent()
{
    // Starting at 1 by 1 keeps the result usable when there is no screen. Width and height grow
    // separately: desktops of 1920x1080 and 1200x1600 give 1920x1600.
    QSize extent(1, 1);
    for (const QScreen* screen : QGuiApplication::screens())
        extent = extent.expandedTo(screen->virtualGeometry().size());
    return extent;
}

// On a 1920x1080 desktop a client of 5000x300 gets an image of 1920x300. An empty client still
// gets 1x1, because QImage is null at size zero and a null image here means that memory ran out.
QSize backing_size(const QSize& client)
{
    return client.boundedTo(screen_extent()).expandedTo(QSize(1, 1));
}

// A white image, or a null one after the memory-low hook and a retry,
// which the out-of-memory message reports: the window then shows white
// until a later size brings an image.
QImage blank_image(const QSize& size)
{
    QImage image;
    // Four bytes per RGB32 pixel, so 640x460 asks for 1,177,600 bytes. Both factors are widened
    // before the multiplication, which therefore is not done in int.
    const std::size_t bytes = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4;
    // QImage reports a failed allocation by being null, not by throwing, so the lambda turns that
    // into the success flag that allocate expects.
    if (!tkcore::allocate(bytes, [&] {
            image = QImage(size, QImage::Format_RGB32);
            return !image.isNull();
        })) {
        tk_error("Out of memory: a window of %d by %d pixels cannot be drawn", size.width(),
                 size.height());
        return QImage();
    }
    image.fill(white);
    return image;
}

// For events that carry nothing but their type; the remaining fields are zero. The window may be
// gone when this returns, since the handler has run.
void send_simple(win_id win, std::int16_t type)
{
    event ev{};
    ev.type = type;
    deliver(win, ev);
}

// Runs the handler's E_UPDATE first when something is dirty, then copies the image. A paint with
// nothing dirty, such as one after being uncovered, is served from the image without calling the
// handler.
void on_paint(win_id id, QWidget* widget, const QPaintEvent* pe)
{
    window_rec* w = find_window(id);
    if (w == nullptr)
        return;
    // The in_update test keeps a paint that arrives while the handler is drawing from sending a
    // second, nested E_UPDATE; such a paint just copies the image as it stands.
    if (!w->dirty.isEmpty() && !w->in_update && !w->dying) {
        const QRect area = w->dirty.boundingRect();
        // Emptied before the handler runs, so that an area it invalidates while drawing is kept
        // for the next paint. Clearing it afterwards would lose that area.
        w->dirty = QRegion();
        w->drawn_in_update = QRegion();
        w->in_update = true;
        event ev{};
        ev.type = E_UPDATE;
        ev.v.update.area = to_rect(area);
        deliver(id, ev);
        // The handler may have destroyed the window. The widget still exists then, as its deletion
        // is deferred, but the record and its image do not.
        w = find_window(id);
        if (w == nullptr)
            return;
        w->in_update = false;
        // What the handler drew beyond this paint's region shows next time.
        const QRegion beyond = w->drawn_in_update.subtracted(pe->region());
        if (!beyond.isEmpty())
            widget->update(beyond);
    }
    QPainter painter(widget);
    // The image can be smaller than the widget, or null after a failed allocation. With a 1920
    // wide image and a paint 2500 wide, the whole rectangle is filled white and the left 1920
    // columns are drawn over it; with a null image only the white remains.
    const QRect drawn = pe->rect().intersected(w->image.rect());
    if (drawn != pe->rect())
        painter.fillRect(pe->rect(), Qt::white);
    if (!drawn.isEmpty())
        painter.drawImage(drawn, w->image, drawn);
}

void on_mouse(win_id id, std::int16_t type, const QMouseEvent* me)
{
    event ev{};
    ev.type = type;
    const QPoint p = me->position().toPoint();
    // A pnt holds the vertical coordinate first, so y comes before x here, the reverse of QPoint.
    ev.v.mouse.where = pnt{static_cast<std::int16_t>(p.y()), static_cast<std::int16_t>(p.x())};
    // A move event names no button of its own, so the lowest bit of the held ones is taken: right
    // and middle together are 6, and 6 & -6 is 2, the right button. With nothing held the result
    // is 0, the same as for the left button.
    const Qt::MouseButton b = me->button() != Qt::NoButton ? me->button() : Qt::MouseButton(int(me->buttons()) & -int(me->buttons()));
    ev.v.mouse.button = b == Qt::RightButton ? 1 : b == Qt::MiddleButton ? 2 : 0;
    ev.v.mouse.shift = (me->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    ev.v.mouse.control = (me->modifiers() & Qt::ControlModifier) ? 1 : 0;
    deliver(id, ev);
}

// Returns false for keys without text, such as the arrows, and for characters above 0xFF, and Qt
// then handles them as usual. Otherwise the key counts as used, even when the window's event mask
// holds back E_CHAR. Only the first character of the text is sent.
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

// Works from the widget's present size, not the size in the event, so a resize corrected by
// keep_within_screens is reported with the corrected size. The comparison with `sized` stops the
// same size from being reported twice.
void on_resize(win_id id, const QWidget* widget)
{
    window_rec* w = find_window(id);
    if (w == nullptr || w->sized == widget->size() || widget->width() < 1 || widget->height() < 1)
        return;
    w->sized = widget->size();
    const QSize size = backing_size(widget->size());
    // Growing a window beyond the screens leaves the capped size, and so the image, unchanged. A
    // null image has size 0x0, which no backing size equals, so each later change of size tries
    // the allocation again.
    if (w->image.size() != size) {
        // The old picture stays where it was until the handler redraws.
        QImage next = blank_image(size);
        if (!next.isNull() && !w->image.isNull()) {
            QPainter painter(&next);
            painter.drawImage(0, 0, w->image);
        }
        // A failed allocation also replaces the old picture: the null image makes on_paint show
        // white.
        w->image = std::move(next);
    }
    // The whole client becomes dirty before E_SIZE goes out, so the handler can lay things out
    // first and is asked to draw everything at the next paint. The record is not touched after
    // deliver, hence no new lookup.
    w->dirty = QRegion(client_area(*w));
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

// Windows kept on top come back above the framed windows of the same
// parent whenever one of those is raised or shown.
void restack_on_top(win_id parent)
{
    // The walk follows creation order, so among several windows kept on top the newest ends up
    // highest.
    for (const auto& [id, w] : windows)
        if (w->on_top && !w->dying && w->parent == parent && w->frame != nullptr)
            w->frame->raise();
}

bool is_framed(const window_rec& w) { return w.type == W_DOC || w.type == W_MODELESS; }

// A framed window dragged or moved with its title bar under a window kept
// on top could no longer be taken by its title: it is put back just below.
void keep_below_on_top(const window_rec& moved)
{
    QWidget* frame = moved.frame;
    int floor = frame->y();
    for (const auto& [id, w] : windows) {
        if (!w->on_top || w->dying || w->parent != moved.parent || w->frame == nullptr)
            continue;
        const QRect band = w->frame->geometry();
        // Only a frame that overlaps the band sideways and starts above its lower edge is moved.
        // With a band at y 0 of height 30, a frame at y 12 goes to y 30. The move causes another
        // Move event, but 30 is no longer above the edge, so the correction ends there. With
        // several bands the lowest edge wins.
        if (band.left() < frame->geometry().right() && frame->x() < band.left() + band.width() &&
            frame->y() < band.top() + band.height())
            floor = std::max(floor, band.top() + band.height());
    }
    if (floor != frame->y())
        frame->move(frame->x(), floor);
}

// A window system may still make a top-level window larger than its
// maximum (X without a window manager ignores the hint): it goes back at
// once, before the platform makes a backing store of that size for it.
void keep_within_screens(QObject* obj)
{
    // The limit is the maximum size set at creation, which is screen_extent for the task window
    // and for windows placed directly on the screen. Document frames are not top-level, so
    // isWindow leaves them out.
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

    // Returning true ends the event here; false lets the widget handle it as well. Mouse and paint
    // events end here, while resize and focus events go on, since Qt's own layout and focus
    // handling need them.
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::Close) {
            // The close box only asks; the handler decides.
            const win_id id = by_frame.value(obj, by_client.value(obj, NULL_WIN));
            if (id == NULL_WIN)
                return false;
            // An ignored close event leaves the widget open. The window goes only if the handler
            // of E_CLOSE destroys it.
            ev->ignore();
            send_simple(id, E_CLOSE);
            return true;
        }
        if (ev->type() == QEvent::ZOrderChange || ev->type() == QEvent::Show || ev->type() == QEvent::Move) {
            const window_rec* w = find_window(by_frame.value(obj, NULL_WIN));
            // Windows kept on top are left out, because restack_on_top raises them and each raise
            // sends a ZOrderChange back through this filter; reacting to it would recurse.
            if (w == nullptr || !is_framed(*w) || w->on_top)
                return false;
            if (ev->type() == QEvent::Move)
                keep_below_on_top(*w);
            else
                restack_on_top(w->parent);
            return false;
        }
        // Done before the client lookup, because the task window's frame is not in by_client and
        // would otherwise leave the filter below without being checked.
        if (ev->type() == QEvent::Resize)
            keep_within_screens(obj);
        const auto it = by_client.constFind(obj);
        if (it == by_client.constEnd())
            return false;
        // Copied out of the hash at once: a handler called below may create or destroy windows,
        // which changes by_client and invalidates the iterator.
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

window_events* events_filter()
{
    // The filter belongs to the application object and is deleted with it. The QPointer then reads
    // null, so a later application object gets a filter of its own instead of a dangling one.
    static QPointer<window_events> filter;
    if (filter == nullptr)
        filter = new window_events(qApp);
    return filter;
}

// A widget that shows a window's backing image and reports its input.
QWidget* make_canvas(QWidget* parent)
{
    auto* canvas = new QWidget(parent);
    // Qt need not erase the canvas before a paint, as on_paint covers the whole requested
    // rectangle with image or white. Without these two attributes the background would be filled
    // first, which can flicker.
    canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    canvas->setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports moves only while a button is held, and E_MOUSE_MOVE would be
    // missing for a free pointer.
    canvas->setMouseTracking(true);
    canvas->setFocusPolicy(Qt::ClickFocus);
    return canvas;
}

// The record gets its handle here but stays unknown to find_window until add_record. Its font is
// made for the default 96 dpi; a window with another resolution has to make it again.
std::unique_ptr<window_rec> new_record(std::int16_t type, win_id parent, std::uint32_t flags,
                                       std::int32_t mask, event_handler eh, tk_data data)
{
    auto w = std::make_unique<window_rec>();
    w->id = next_id++;
    w->type = type;
    w->parent = parent;
    w->flags = flags;
    w->event_mask = mask;
    w->eh = eh;
    w->data = data;
    tk_tools_default(&w->tools);
    w->qfont = make_font(w->font, w->dpi);
    return w;
}

// Takes over the record. A frame that is also the client is entered in by_client only, so
// framed_window_of finds just the windows with a separate frame. Screen and page windows have no
// widgets and enter neither index.
win_id add_record(std::unique_ptr<window_rec> w)
{
    const win_id id = w->id;
    if (w->client != nullptr)
        by_client.insert(w->client, id);
    if (w->frame != nullptr && w->frame != w->client)
        by_frame.insert(w->frame, id);
    windows.emplace(id, std::move(w));
    return id;
}

// The space a document frame takes around its client area.
QMargins frame_margins(QMdiSubWindow* sub)
{
    // The margins come from the style, which may not have been applied to a frame that was never
    // shown; polishing first makes them valid.
    sub->ensurePolished();
    return sub->contentsMargins();
}

// The box at the left of a framed window's title opens its window menu; it
// shows the bar of that menu, as the demonstration's own platform drew it,
// rather than the toolkit vendor's logo.
//
// One icon serves every window: the style caches each icon's scaled pixmap
// under the icon's own key, so an icon made afresh for each window would
// add an entry to the pixmap cache with every document opened.
const QIcon& window_menu_icon()
{
    static const QIcon* const icon = [] {
        QPixmap bar(16, 16);
        bar.fill(Qt::transparent);
        QPainter painter(&bar);
        painter.fillRect(2, 6, 12, 4, Qt::white);
        painter.setPen(Qt::black);
        // A one-pixel pen draws an outline one pixel wider and higher than the given size, so 11
        // by 3 traces exactly the edge of the 12 by 4 bar filled above.
        painter.drawRect(2, 6, 11, 3);
        painter.end();
        // Never destroyed: it would outlive the application object.
        return new QIcon(bar);
    }();
    return *icon;
}

Qt::WindowFlags frame_flags(std::uint32_t flags)
{
    // CustomizeWindowHint switches off Qt's default title bar parts, so that the frame has just
    // the parts the flags below ask for.
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint;
    if (flags & WSF_TITLE)
        f |= Qt::WindowTitleHint;
    if (flags & WSF_CLOSE)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!(flags & WSF_SIZE))
        f |= Qt::MSWindowsFixedSizeDialogHint;
    return f;
}

// `client` is the wanted client area in the parent's coordinates. With margins of 4 at the sides
// and bottom and 24 at the top, a client of 300x200 at (100,80) gives a frame of 308x228 at
// (96,56).
void place_frame(QMdiSubWindow* sub, const QRect& client)
{
    sub->setGeometry(client.marginsAdded(frame_margins(sub)));
}

void collect_children(win_id parent, std::vector<win_id>& out)
{
    for (const auto& [id, w] : windows)
        if (w->parent == parent)
            out.push_back(id);
}

// Destroys the children before the window itself, so a child's E_DESTROY comes while its parent's
// record still exists. The record stays in the table during its own E_DESTROY, so the handler can
// still read its data.
void destroy_tree(win_id win)
{
    window_rec* w = find_window(win);
    if (w == nullptr || w->dying)
        return;
    // Set before any handler runs: a second destroy from inside a handler returns at once, and the
    // creation functions refuse a dying parent, so no child can be added after the children were
    // collected.
    w->dying = true;
    // Handles are copied first, because each destroyed child erases entries from the map that
    // collect_children walks.
    std::vector<win_id> children;
    collect_children(win, children);
    for (win_id child : children)
        destroy_tree(child);
    send_simple(win, E_DESTROY);
    w = find_window(win);
    if (w == nullptr)
        return;
    // Timers go after E_DESTROY, so one that the handler starts at that point is dropped too.
    timers_drop_window(win);
    if (the_capture == win) {
        the_capture = NULL_WIN;
        if (w->client != nullptr)
            w->client->releaseMouse();
    }
    // The widgets outlive the record until their deferred deletion. With the index entries gone,
    // Qt events that still reach them find no window.
    by_client.remove(w->client);
    by_frame.remove(w->frame);
    // The widgets may be in the middle of their own event: they go once
    // control is back in the event loop.
    if (QWidget* outer = w->frame; outer != nullptr) {
        outer->hide();
        outer->deleteLater();
    }
    windows.erase(win);
    if (win == the_task)
        the_task = NULL_WIN;
}

} // namespace

// ---- Shared with the other modules --------------------------------------

void flush_deletions()
{
    // A null receiver means every object with a deletion pending, not only widgets of this table.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

window_rec* find_window(win_id win)
{
    // The table holds records by unique_ptr, so a returned pointer stays good while other windows
    // are added, up to the moment its own window is destroyed.
    const auto it = windows.find(win);
    return it != windows.end() ? it->second.get() : nullptr;
}

window_rec* checked_window(win_id win)
{
    window_rec* w = find_window(win);
    if (w == nullptr)
        refuse();
    return w;
}

void deliver(win_id win, event& ev)
{
    window_rec* w = find_window(win);
    if (w == nullptr || w->eh == nullptr || (w->dying && ev.type != E_DESTROY))
        return;
    // Bit n of the mask admits event type n: type 5 passes only if bit 32 is set. A mask of -1
    // lets all 32 types through, and types outside 0 to 31 are not subject to the mask. The
    // unsigned cast keeps the test of bit 31 well defined.
    if (ev.type >= 0 && ev.type < 32 && (static_cast<std::uint32_t>(w->event_mask) & (1u << ev.type)) == 0)
        return;
    w->eh(win, &ev);
}

void show_drawn(window_rec& w, const QRect& area)
{
    if (w.in_update)
        w.drawn_in_update += area;
    else if (w.client != nullptr)
        w.client->update(area);
}

// A page window has neither client nor image, so its page rectangle is tried first. For a window
// with a widget the widget's live size counts, not that of the image, which is capped at the
// screens.
QRect client_area(const window_rec& w)
{
    if (!w.page.isEmpty())
        return w.page;
    if (w.client != nullptr)
        return w.client->rect();
    return w.image.rect(); // a window without a client: its image is all there is
}

std::int64_t image_bytes()
{
    std::int64_t bytes = 0;
    for (const auto& [id, w] : windows)
        bytes += w->image.sizeInBytes();
    return bytes;
}

QString text_of(const char* text, int len)
{
    if (text == nullptr)
        return QString();
    if (len < 0)
        return QString::fromLatin1(text);
    // With len 3, "abcdef" gives "abc" and "ab" gives "ab": strnlen stops at the terminator or the
    // limit, whichever comes first, so text without a terminator is fine when len is given.
    return QString::fromLatin1(text, static_cast<qsizetype>(strnlen(text, static_cast<std::size_t>(len))));
}

win_id screen_window()
{
    // Made at the first request. It has no handler, widget or image, and serves as parent of the
    // task window and of other top-level windows.
    if (the_screen == NULL_WIN) {
        auto w = new_record(W_SCREEN, NULL_WIN, 0, 0, nullptr, 0);
        the_screen = add_record(std::move(w));
    }
    return the_screen;
}

win_id create_task_window(event_handler eh, const tk_config& config, bool fill_screen)
{
    auto* main = new QMainWindow;
    main->setWindowTitle(text_of(config.task_title, -1));
    auto* mdi = new QMdiArea;
    mdi->setFrameShape(QFrame::NoFrame);
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    main->setCentralWidget(mdi);
    // The platform keeps a backing store as large as the window: a window
    // manager may let the user drag the window far past any screen.
    main->setMaximumSize(screen_extent());
    the_mdi = mdi;

    auto w = new_record(W_TASK, screen_window(), 0, -1, eh, 0);
    // The document area's viewport is the client, and the framed windows are its child widgets.
    // Their positions are therefore already in the task window's client coordinates.
    QWidget* client = mdi->viewport();
    client->setAttribute(Qt::WA_OpaquePaintEvent);
    client->setMouseTracking(true);
    client->setFocusPolicy(Qt::ClickFocus);
    w->client = client;
    w->frame = main;
    build_menu_bar(*main->menuBar(), *w, config.menu_bar_id);

    const QScreen* screen = QGuiApplication::primaryScreen();
    if (fill_screen && screen != nullptr) {
        // The size is set before the window shows, so that E_CREATE already
        // lays out the caption for the whole screen.
        main->setWindowFlag(Qt::FramelessWindowHint);
        main->setGeometry(screen->geometry());
        main->showFullScreen();
    } else {
        // Room for the largest slide between the toolbar band and the caption.
        const QSize wanted(640, 460);
        // The menu bar takes its height from the window, so it is added on top: with a bar of 22
        // pixels the window becomes 640x482 and the client keeps 460.
        main->resize(wanted.width(), wanted.height() + main->menuBar()->sizeHint().height());
        if (screen != nullptr) {
            QRect g = main->frameGeometry();
            g.moveCenter(screen->availableGeometry().center());
            main->move(g.topLeft());
        }
        main->show();
    }
    // Read after the window was shown, when the layout has given the viewport its size. The filter
    // is installed later still, so the resizes on the way are not reported and E_CREATE finds size
    // and image in place.
    w->sized = client->size();
    w->image = blank_image(backing_size(w->sized));
    w->dirty = QRegion(client->rect());
    client->installEventFilter(events_filter());
    main->installEventFilter(events_filter());
    the_task = add_record(std::move(w));
    send_simple(the_task, E_CREATE);
    return the_task;
}

// Builds the window hidden and sends its handler nothing; announce_window does both the telling
// and the showing. `client` is the client area, not the frame, in the parent's client coordinates.
// A refused call returns NULL_WIN before any widget is made.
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
    // Read before the new widgets exist, since showing the window can move the focus to it.
    QWidget* const opener = QApplication::focusWidget();
    if (p->client == nullptr && parent != the_screen)
        return refuse(), NULL_WIN; // a printer page holds no children

    const QRect area = from_rect(*client);
    auto w = new_record(type, parent, flags, event_mask, eh, data);
    const QString caption = text_of(title, -1);
    QWidget* canvas = nullptr;
    if (framed) {
        canvas = make_canvas(nullptr);
        auto* sub = new QMdiSubWindow(nullptr, frame_flags(flags));
        // Only destroy_tree may delete the frame, as it must also remove the record and index
        // entries.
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
        // Without a parent widget, which here means the screen as parent, the canvas is a
        // top-level window. It then needs its own title and the size limit that
        // keep_within_screens enforces.
        if (p->client == nullptr) {
            canvas->setWindowTitle(caption);
            canvas->setMaximumSize(screen_extent());
        }
        w->frame = canvas;
    }
    w->client = canvas;
    // Storing the size now means that on_resize stays silent when the window opens at exactly this
    // size. Marking everything dirty makes the first paint send an E_UPDATE for the whole client.
    w->sized = area.size();
    w->image = blank_image(backing_size(w->sized));
    w->dirty = QRegion(QRect(QPoint(0, 0), area.size()));
    canvas->installEventFilter(events_filter());
    if (w->frame != canvas)
        w->frame->installEventFilter(events_filter());
    return add_record(std::move(w));
}

// Sends E_CREATE before showing, so the handler can set the window up unseen. Returns false when
// the handler destroyed the window, and tk_win_create then returns NULL_WIN.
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
        // Sent by hand, because the size was already recorded at creation and on_resize would not
        // report it.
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

// Wraps a widget made elsewhere. The record has no handler and no image, and no event filter is
// installed here, so deliver sends nothing for it. The widget now goes with the record:
// destroy_tree hides it and schedules its deletion.
win_id register_control(QWidget* widget, win_id parent, std::int16_t type, std::int16_t id,
                        std::uint32_t flags, tk_data data)
{
    window_rec* p = checked_window(parent);
    if (p == nullptr || p->dying || widget == nullptr)
        return refuse(), NULL_WIN;
    auto w = new_record(type, parent, flags, -1, nullptr, data);
    w->is_control = true;
    w->ctl_id = id;
    w->client = widget;
    w->frame = widget;
    return add_record(std::move(w));
}

win_id find_control(win_id parent, std::int16_t id)
{
    // Walks from the newest window back, so if two controls of one parent share an id, the one
    // created last is found.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const window_rec& w = *it->second;
        if (w.is_control && !w.dying && w.parent == parent && w.ctl_id == id)
            return w.id;
    }
    return NULL_WIN;
}

win_id create_page_window(std::int16_t type, win_id parent, const QSize& size, int dpi)
{
    if (checked_window(parent) == nullptr || size.isEmpty() || dpi < 1)
        return refuse(), NULL_WIN;
    // A page has no widget and is marked invisible. The font is made again because new_record
    // sized it for 96 dpi, which would come out wrong at a printer's resolution.
    auto w = new_record(type, parent, WSF_INVISIBLE, 0, nullptr, 0);
    w->dpi = dpi;
    w->qfont = make_font(w->font, dpi);
    w->page = QRect(QPoint(0, 0), size);
    return add_record(std::move(w));
}

bool set_page_painter(win_id win, QPainter* painter)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->page.isEmpty())
        return refuse();
    // Only the pointer is kept and the caller still owns the painter, so it must be replaced by
    // null before the painter is destroyed.
    w->page_painter = painter;
    return true;
}

QImage* backing_image(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->image.isNull())
        return refuse(), nullptr;
    // Points into the record: it is good until the window is destroyed, and a resize puts a
    // different picture into the same object.
    return &w->image;
}

QWidget* client_widget(win_id win)
{
    window_rec* w = checked_window(win);
    return w != nullptr ? w->client.data() : nullptr;
}

win_id window_of(const QWidget* widget)
{
    return by_client.value(widget, NULL_WIN);
}

win_id task_window()
{
    return the_task;
}

win_id framed_window_of(const QWidget* w)
{
    return by_frame.value(w, NULL_WIN);
}

// Climbs from the widget to its ancestors until one is registered. An inner part of a control thus
// leads to the control, and an unregistered widget in a document leads to that document.
win_id window_holding(const QWidget* w)
{
    // A window's client may hand its focus to the widget around it (the
    // task window's to its document area): the frame counts as the window.
    for (; w != nullptr; w = w->parentWidget()) {
        win_id win = window_of(w);
        if (win == NULL_WIN)
            win = framed_window_of(w);
        if (win != NULL_WIN)
            return win;
    }
    return NULL_WIN;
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

void tk_win_destroy(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->type == W_SCREEN)
        return;
    // Closing the window the keyboard is in must not leave the keys nowhere.
    const bool framed = w->type == W_DOC || w->type == W_MODELESS;
    // Asked before the destruction, which hides the widgets and so moves the focus elsewhere.
    const bool had_focus = framed && tkqt::frame_of(tk_win_focus()) == win;
    // Copied because the record is erased below; as a QPointer it reads null if the widget is
    // deleted in the meantime.
    const QPointer<QWidget> opener = w->opener;
    tkqt::destroy_tree(win);
    if (had_focus)
        tkqt::focus_return(opener);
}

bool tk_win_is_valid(win_id win)
{
    // Uses find_window, so asking about a dead handle does not set the last-error code. A window
    // still counts as valid during its own E_DESTROY.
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

rect* tk_win_client_rect(win_id win, rect* out)
{
    const window_rec* w = checked_window(win);
    if (w == nullptr || out == nullptr)
        return nullptr;
    QRect area = tkqt::client_area(*w);
    // The screen record has neither widget nor image, so its size is taken from the primary
    // screen. If there is none, the rectangle stays empty.
    if (w->type == W_SCREEN) {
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
    // A top-level window is measured with its system decorations, in screen coordinates; a child
    // window is measured in the coordinates of its parent widget.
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
    // The caller gives the size of the client area, so the frame's share is added: a document
    // frame adds its margins, while the task window adds the present difference of frame and
    // client. With 640x482 around 640x460, a wanted 800x600 makes the frame 800x622.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->frame.data())) {
        tkqt::place_frame(sub, area);
    } else if (w->frame != w->client) {
        // The task window: keep its frame around the wanted client area.
        const QSize extra = w->frame->size() - w->client->size();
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
    // Each point goes through screen coordinates. A window without a client skips its step, so for
    // the screen window the points simply are screen coordinates.
    for (int i = 0; i < count; ++i) {
        QPoint p(points[i].h, points[i].v);
        if (a->client != nullptr)
            p = a->client->mapToGlobal(p);
        if (b->client != nullptr)
            p = b->client->mapFromGlobal(p);
        points[i] = pnt{static_cast<std::int16_t>(p.y()), static_cast<std::int16_t>(p.x())};
    }
}

void tk_win_raise(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->frame == nullptr)
        return;
    // Activation gives a document the active title bar. The raise that follows triggers
    // restack_on_top through the event filter, so windows kept on top stay above it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->frame.data()); sub != nullptr && tkqt::the_mdi != nullptr)
        tkqt::the_mdi->setActiveSubWindow(sub);
    w->frame->raise();
}

void tk_win_keep_on_top(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->frame == nullptr)
        return;
    // Set before the raise, so that the event filter already treats the window as one kept on top.
    w->on_top = true;
    w->frame->raise();
}

void tk_win_invalidate(win_id win, const rect* area)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->image.isNull())
        return;
    const QRect all = tkqt::client_area(*w);
    const QRect r = area != nullptr ? tkqt::from_rect(*area).intersected(all) : all;
    if (r.isEmpty())
        return;
    // Both steps are needed: the dirty region makes on_paint send E_UPDATE, and update makes Qt
    // schedule that paint. The handler is not called from here, and several calls before the paint
    // merge into one bounding rectangle.
    w->dirty += r;
    if (w->client != nullptr)
        w->client->update(r);
}

void tk_win_show(win_id win, bool shown)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->frame == nullptr || (w->flags & WSF_INVISIBLE))
        return;
    w->frame->setVisible(shown);
}

void tk_win_set_title(win_id win, const char* title)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->frame == nullptr)
        return;
    w->frame->setWindowTitle(tkqt::text_of(title, -1));
}

char* tk_win_get_title(win_id win, char* buf, int size)
{
    const window_rec* w = checked_window(win);
    if (w == nullptr || buf == nullptr || size < 1)
        return nullptr;
    const QByteArray t = w->frame != nullptr ? w->frame->windowTitle().toLatin1() : QByteArray();
    // One byte is kept for the terminator: with size 5, "Letter" becomes "Lett". With size 1 the
    // result is an empty string.
    const std::size_t n = std::min(static_cast<std::size_t>(t.size()), static_cast<std::size_t>(size) - 1);
    std::memcpy(buf, t.constData(), n);
    buf[n] = '\0';
    return buf;
}

win_id tk_win_front(std::int16_t type)
{
    if (tkqt::the_mdi == nullptr)
        return NULL_WIN;
    const QList<QMdiSubWindow*> stacked = tkqt::the_mdi->subWindowList(QMdiArea::StackingOrder);
    // The stacking order lists the topmost window last, so the walk runs backwards to meet the
    // front one first.
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        const window_rec* w = find_window(tkqt::framed_window_of(*it));
        if (w != nullptr && !w->dying && w->type == type)
            return w->id;
    }
    return NULL_WIN;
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
    // StrongFocus takes the focus by Tab as well as by click; ClickFocus leaves the window out of
    // tabbing but still lets a click reach it.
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
    tkqt::the_capture = win;
    // Qt allows only a visible widget to grab the mouse. For a hidden one the capture is recorded
    // but no grab is made.
    if (w->client->isVisible())
        w->client->grabMouse();
}

void tk_win_release_mouse()
{
    // Uses find_window, so a release with no capture, or after the window has gone, sets no error.
    if (window_rec* w = find_window(tkqt::the_capture); w != nullptr && w->client != nullptr)
        w->client->releaseMouse();
    tkqt::the_capture = NULL_WIN;
}

// Calls the handler directly and returns its result, without consulting the event mask that
// deliver applies. A dying window gets nothing this way, not even E_DESTROY.
std::int32_t tk_win_dispatch(win_id win, event* ev)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || ev == nullptr || w->eh == nullptr || w->dying)
        return 0;
    return w->eh(win, ev);
}

std::vector<win_id> tkqt::live_windows()
{
    // A copy of the handles, so callers may create or destroy windows while walking it; after
    // that, a handle in it may be dead and needs a new lookup.
    std::vector<win_id> ids;
    for (const auto& [id, w] : tkqt::windows)
        if (!w->dying && w->type != W_SCREEN)
            ids.push_back(id);
    return ids;
}

tk_slist* tk_win_list()
{
    tk_slist* list = tk_slist_create();
    if (list == nullptr)
        return nullptr;
    // The titles are copied out first, so filling the list no longer reads window records; each
    // QByteArray keeps its text alive for the call that adds it.
    std::vector<std::pair<win_id, QByteArray>> live;
    for (const win_id id : tkqt::live_windows()) {
        const tkqt::window_rec& w = *tkqt::find_window(id);
        live.emplace_back(id, w.frame != nullptr ? w.frame->windowTitle().toLatin1() : QByteArray());
    }
    for (const auto& [id, title] : live)
        tk_slist_add(list, title.constData(), id);
    return list;
}
