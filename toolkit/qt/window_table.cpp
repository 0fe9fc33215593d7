// The backend's side of the window tree: its records in the core's tree,
// and the widgets that lead back to them.
#include "toolkit/core/window_tree.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <QHash>
#include <QMdiArea>

#include <memory>
#include <vector>

namespace tkqt {

QHash<const QObject*, win_id> by_client;
QHash<const QObject*, win_id> by_frame; // frames that are not the client itself
win_id the_task = NULL_WIN;
win_id the_screen = NULL_WIN;
win_id the_capture = NULL_WIN;
QPointer<QMdiArea> the_mdi;

std::unique_ptr<window_rec> new_record(std::int16_t type, win_id parent, std::uint32_t flags,
                                       std::int32_t mask, event_handler eh, tk_data data)
{
    auto w = std::make_unique<window_rec>();
    w->id = tkcore::window_new_id();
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

win_id add_record(std::unique_ptr<window_rec> w)
{
    const win_id id = w->id;
    if (w->client != nullptr)
        by_client.insert(w->client, id);
    if (w->frame != nullptr && w->frame != w->client)
        by_frame.insert(w->frame, id);
    return tkcore::window_add(std::move(w));
}

window_rec* find_window(win_id win)
{
    // Every record of the tree is one of the backend's.
    return static_cast<window_rec*>(tkcore::window_find(win));
}

window_rec* checked_window(win_id win)
{
    window_rec* w = find_window(win);
    if (w == nullptr)
        refuse();
    return w;
}

win_id screen_window()
{
    if (the_screen == NULL_WIN) {
        auto w = new_record(W_SCREEN, NULL_WIN, 0, 0, nullptr, 0);
        the_screen = add_record(std::move(w));
    }
    return the_screen;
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

std::vector<win_id> live_windows()
{
    return tkcore::window_live();
}

} // namespace tkqt
