// The stacking of framed windows: windows kept on top stay above the
// document windows and dialogs beside them, and the one in front.
#include "toolkit/core/window_tree.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tkqt {

// Windows kept on top come back above the framed windows of the same
// parent whenever one of those is raised or shown.
// Held while a list of windows is raised, so that the windows kept on top
// come back above them once, not after each.
bool restack_held = false;

void restack_on_top(win_id parent)
{
    if (restack_held)
        return;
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

namespace {

QMdiSubWindow* mdi_frame(const window_rec& w)
{
    return tkqt::the_mdi != nullptr ? qobject_cast<QMdiSubWindow*>(w.frame.data()) : nullptr;
}

// Which windows of `order` need a raise. In the stacking of the window to
// be activated (the last framed one, else the first), the first ones need
// none that, in this order, already stand at its top once the rest are
// raised above them. Windows kept on top do not count, as they come back
// above all the others; a minimised window, and the one to be activated,
// always go through a raise. A window stacked elsewhere (a control inside
// a document window, say) is raised as listed: its raise leaves this
// stacking as it is.
std::vector<bool> needs_raise(const std::vector<window_rec*>& order, std::size_t activate)
{
    std::vector<bool> raise(order.size(), true);
    const window_rec& lead = *order[activate < order.size() ? activate : 0];
    QWidget* holder = lead.frame->parentWidget();
    if (holder == nullptr)
        return raise;
    // The windows of that stacking by their place in `order`; up to `most`
    // of the first of them may be left alone.
    std::vector<std::size_t> mine;
    std::size_t most = order.size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const window_rec& w = *order[i];
        if (w.frame->parentWidget() != holder)
            continue;
        if (w.parent != lead.parent)
            return raise;
        const QMdiSubWindow* sub = mdi_frame(w);
        if (i == activate || (sub != nullptr && sub->isMinimized()))
            most = std::min(most, mine.size());
        mine.push_back(i);
    }
    most = std::min(most, mine.size());

    std::vector<const QWidget*> on_top;
    for (const win_id id : tkcore::window_children(lead.parent))
        if (const window_rec* w = find_window(id); w->on_top && w->frame != nullptr)
            on_top.push_back(w->frame);
    // The stacking from the top down.
    std::vector<const QWidget*> stack;
    const QObjectList& kids = holder->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (const auto* widget = qobject_cast<const QWidget*>(*it);
            widget != nullptr && std::find(on_top.begin(), on_top.end(), widget) == on_top.end())
            stack.push_back(widget);

    const auto frame_at = [&](std::size_t k) -> const QWidget* { return order[mine[k]]->frame; };
    for (std::size_t keep = most; keep > 0; --keep) {
        // With mine[keep..] raised, mine[keep - 1] down to mine[0] must be
        // the top of what is left.
        std::size_t next = keep; // mine[next - 1] is looked for next
        for (const QWidget* widget : stack) {
            bool raised = false;
            for (std::size_t k = keep; k < mine.size() && !raised; ++k)
                raised = frame_at(k) == widget;
            if (raised)
                continue;
            if (frame_at(next - 1) != widget)
                break;
            if (--next == 0) {
                for (std::size_t k = 0; k < keep; ++k)
                    raise[mine[k]] = false;
                return raise;
            }
        }
    }
    return raise;
}

} // namespace

void tk_win_raise_in_order(const win_id* wins, int count)
{
    std::vector<window_rec*> order;
    for (int i = 0; wins != nullptr && i < count; ++i) {
        window_rec* w = checked_window(wins[i]);
        if (w == nullptr || w->frame == nullptr)
            continue;
        // A window listed twice ends where its last raise puts it.
        std::erase(order, w);
        order.push_back(w);
    }
    if (order.empty())
        return;
    std::size_t activate = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (mdi_frame(*order[i]) != nullptr)
            activate = i;

    const std::vector<bool> raise = needs_raise(order, activate);
    tkqt::restack_held = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!raise[i])
            continue;
        window_rec& w = *order[i];
        if (QMdiSubWindow* sub = mdi_frame(w); sub != nullptr) {
            if (sub->isMinimized())
                sub->showNormal();
            // Activating restacks the area's other windows too.
            tkqt::the_mdi->setActiveSubWindow(sub);
        }
        w.frame->raise();
    }
    tkqt::restack_held = false;
    std::vector<win_id> parents;
    for (const window_rec* w : order)
        if (tkqt::is_framed(*w) && !w->on_top && std::find(parents.begin(), parents.end(), w->parent) == parents.end())
            parents.push_back(w->parent);
    for (const win_id parent : parents)
        tkqt::restack_on_top(parent);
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
