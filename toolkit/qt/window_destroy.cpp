// The destruction of a window: the core's tree destroys children first,
// each with its E_DESTROY; the backend lets go of each one's widgets, which
// are deleted once control is back in the event loop.
#include "toolkit/core/driver.h"
#include "toolkit/core/window_tree.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

#include <QCoreApplication>
#include <QPointer>

namespace tkqt {

} // namespace tkqt

namespace tkdrv {

void window_release(tkcore::window_node& node)
{
    auto& w = static_cast<tkqt::window_rec&>(node);
    const win_id win = w.id;
    tkqt::accessible_forget(win);
    if (tkqt::the_capture == win) {
        tkqt::the_capture = NULL_WIN;
        if (w.client != nullptr)
            w.client->releaseMouse();
    }
    tkqt::by_client.remove(w.client);
    tkqt::by_frame.remove(w.frame);
    // The widgets may be in the middle of their own event: they go once
    // control is back in the event loop.
    if (QWidget* outer = w.frame; outer != nullptr) {
        outer->hide();
        outer->deleteLater();
    }
    if (win == tkqt::the_task)
        tkqt::the_task = NULL_WIN;
}

} // namespace tkdrv

namespace tkqt {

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
    // A static text control shares the screen's type number.
    if (w == nullptr || (w->type == W_SCREEN && !w->is_control))
        return;
    // Closing the window the keyboard is in must not leave the keys nowhere.
    const bool framed = w->type == W_DOC || w->type == W_MODELESS;
    const bool had_focus = framed && tkqt::frame_of(tk_win_focus()) == win;
    const QPointer<QWidget> opener = w->opener;
    tkcore::window_destroy_tree(win);
    if (had_focus)
        tkqt::focus_return(opener);
}
