// The destruction of a window and all it holds: children first, each with
// its E_DESTROY, the widgets deleted once control is back in the event loop.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace tkqt {

void collect_children(win_id parent, std::vector<win_id>& out)
{
    for (const auto& [id, w] : windows)
        if (w->parent == parent)
            out.push_back(id);
}

void destroy_tree(win_id win)
{
    window_rec* w = find_window(win);
    if (w == nullptr || w->dying)
        return;
    w->dying = true;
    std::vector<win_id> children;
    collect_children(win, children);
    for (win_id child : children)
        destroy_tree(child);
    send_simple(win, E_DESTROY);
    w = find_window(win);
    if (w == nullptr)
        return;
    timers_drop_window(win);
    if (the_capture == win) {
        the_capture = NULL_WIN;
        if (w->client != nullptr)
            w->client->releaseMouse();
    }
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

void flush_deletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tkqt

using tkqt::checked_window;
using tkqt::find_window;
using tkqt::window_rec;

void tk_win_destroy(win_id win)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->type == W_SCREEN)
        return;
    // Closing the window the keyboard is in must not leave the keys nowhere.
    const bool framed = w->type == W_DOC || w->type == W_MODELESS;
    const bool had_focus = framed && tkqt::frame_of(tk_win_focus()) == win;
    const QPointer<QWidget> opener = w->opener;
    tkqt::destroy_tree(win);
    if (had_focus)
        tkqt::focus_return(opener);
}
