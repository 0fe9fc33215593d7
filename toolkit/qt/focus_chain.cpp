// The order in which Tab and Shift+Tab walk the controls. Qt's own chain
// follows the order the widgets were made in, which puts a document's text
// before the toolbar above it; here each window's controls go in reading
// order, and the windows in the order they opened.
#include "toolkit/core/reading_order.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tkqt {
namespace {

bool is_frame_type(std::int16_t type)
{
    return type == W_TASK || type == W_DOC || type == W_MODELESS;
}

// The framed window a widget lies in.
win_id frame_of_widget(const QWidget* widget)
{
    return frame_of(window_holding(widget));
}

// The task window first, then its documents and dialogs as they opened.
std::vector<win_id> frames_in_order()
{
    std::vector<win_id> frames;
    for (const win_id win : live_windows()) {
        const std::int16_t type = tk_win_type(win);
        if (type == W_TASK)
            frames.insert(frames.begin(), win);
        else if (type == W_DOC || type == W_MODELESS)
            frames.push_back(win);
    }
    return frames;
}

// The widgets of one framed window that Tab stops at, row by row from the
// top and left to right within a row. Widgets whose tops lie within the
// height of a row's first widget share its row, so a list beside a button
// of a toolbar is not taken for a row of its own.
std::vector<QWidget*> stops_of(win_id frame)
{
    std::vector<QWidget*> stops;
    const window_rec* f = find_window(frame);
    QWidget* root = f != nullptr ? f->client.data() : nullptr;
    if (root == nullptr || !root->isVisible())
        return stops;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->focusProxy() != nullptr || w->isWindow()
            || !w->isEnabled() || !w->isVisibleTo(root) || frame_of_widget(w) != frame)
            continue;
        stops.push_back(w);
    }
    std::vector<tkcore::reading_box> boxes;
    boxes.reserve(stops.size());
    for (const QWidget* w : stops) {
        const QPoint at = w->mapTo(root, QPoint(0, 0));
        boxes.push_back(tkcore::reading_box{at.x(), at.y(), w->height()});
    }
    std::vector<QWidget*> ordered;
    ordered.reserve(stops.size());
    for (const std::size_t i : tkcore::reading_order(boxes))
        ordered.push_back(stops[i]);
    return ordered;
}

std::vector<QWidget*> chain()
{
    std::vector<QWidget*> all;
    for (const win_id frame : frames_in_order()) {
        const std::vector<QWidget*> stops = stops_of(frame);
        all.insert(all.end(), stops.begin(), stops.end());
    }
    return all;
}

} // namespace

win_id frame_of(win_id win)
{
    for (const window_rec* w = find_window(win); w != nullptr; w = find_window(w->parent))
        if (is_frame_type(w->type))
            return w->id;
    return NULL_WIN;
}

win_id focus_frame()
{
    if (const QWidget* focus = QApplication::focusWidget())
        return frame_of_widget(focus);
    // Nothing has the focus, but the task window is the active window.
    const window_rec* task = find_window(task_window());
    if (task != nullptr && task->frame != nullptr && task->frame->isActiveWindow())
        return task->id;
    return NULL_WIN;
}

void focus_step(bool forward)
{
    const std::vector<QWidget*> stops = chain();
    if (stops.empty())
        return;
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    const auto at = std::find(stops.begin(), stops.end(), QApplication::focusWidget()) - stops.begin();
    QWidget* next = nullptr;
    if (at < n) {
        next = stops[static_cast<std::size_t>((at + (forward ? 1 : n - 1)) % n)];
    } else {
        // From a window's background: its own first (or last) stop.
        const win_id frame = focus_frame();
        std::vector<QWidget*> own = stops_of(frame);
        if (own.empty())
            own = stops;
        next = forward ? own.front() : own.back();
    }
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void focus_first(win_id frame)
{
    const std::vector<QWidget*> stops = stops_of(frame);
    if (!stops.empty())
        stops.front()->setFocus(Qt::OtherFocusReason);
}

void focus_return(QWidget* opener)
{
    if (opener != nullptr && opener->isVisible() && opener->isEnabled() && frame_of_widget(opener) != NULL_WIN) {
        opener->setFocus(Qt::OtherFocusReason);
        return;
    }
    win_id front = tk_win_front(W_DOC);
    if (const win_id dialog = tk_win_front(W_MODELESS); front == NULL_WIN)
        front = dialog;
    focus_first(front != NULL_WIN ? front : task_window());
}

} // namespace tkqt
