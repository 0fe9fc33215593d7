// The stacking of framed windows: windows kept on top stay above the
// document windows and dialogs beside them, and the one in front.
#include "toolkit/core/window_tree.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace tkqt {

// Windows kept on top come back above the framed windows of the same
// parent whenever one of those is raised or shown.
void restack_on_top(win_id parent)
{
    for (const win_id id : tkcore::window_children(parent))
        if (const window_rec* w = find_window(id); w->on_top && !w->dying && w->frame != nullptr)
            w->frame->raise();
}

bool is_framed(const window_rec& w) { return w.type == W_DOC || w.type == W_MODELESS; }

// A framed window dragged or moved with its title bar under a window kept
// on top could no longer be taken by its title: it is put back just below.
void keep_below_on_top(const window_rec& moved)
{
    QWidget* frame = moved.frame;
    int floor = frame->y();
    for (const win_id id : tkcore::window_children(moved.parent)) {
        const window_rec* w = find_window(id);
        if (!w->on_top || w->dying || w->frame == nullptr)
            continue;
        const QRect band = w->frame->geometry();
        if (band.left() < frame->geometry().right() && frame->x() < band.left() + band.width() &&
            frame->y() < band.top() + band.height())
            floor = std::max(floor, band.top() + band.height());
    }
    if (floor != frame->y())
        frame->move(frame->x(), floor);
}

} // namespace tkqt

using tkqt::checked_window;
using tkqt::find_window;
using tkqt::window_rec;

void tk_win_raise(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->frame == nullptr)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->frame.data()); sub != nullptr && tkqt::the_mdi != nullptr) {
        // A minimised window comes back to its size to be seen.
        if (sub->isMinimized())
            sub->showNormal();
        tkqt::the_mdi->setActiveSubWindow(sub);
    }
    w->frame->raise();
}

void tk_win_keep_on_top(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->frame == nullptr)
        return;
    w->on_top = true;
    w->frame->raise();
}

win_id tk_win_front(std::int16_t type)
{
    if (tkqt::the_mdi == nullptr)
        return NULL_WIN;
    const QList<QMdiSubWindow*> stacked = tkqt::the_mdi->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        const window_rec* w = find_window(tkqt::framed_window_of(*it));
        if (w != nullptr && !w->dying && (type == 0 || w->type == type))
            return w->id;
    }
    return NULL_WIN;
}
