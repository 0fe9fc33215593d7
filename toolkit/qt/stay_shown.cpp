// Windows that put themselves back: a modal dialog that a window manager
// minimised would leave every window blocked behind an icon, and a stand's
// full-screen task window, once minimised, hidden or put in a frame, leaves
// a black screen that nobody can bring back.
#include "toolkit/qt/tk_qt.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tkqt {
namespace {

class stay_shown : public QObject {
public:
    stay_shown(QWidget* window, bool full_screen) : QObject(window), window_(window), full_screen_(full_screen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* ev) override
    {
        if (watched == window_ && (ev->type() == QEvent::WindowStateChange || ev->type() == QEvent::Hide) &&
            out_of_place())
            // After the change is handled: a window cannot be shown again
            // from inside its own hiding.
            QTimer::singleShot(0, this, [this] { put_back(); });
        return QObject::eventFilter(watched, ev);
    }

private:
    bool out_of_place() const
    {
        const Qt::WindowStates state = window_->windowState();
        return (state & Qt::WindowMinimized) || (full_screen_ && !(state & Qt::WindowFullScreen)) ||
               (full_screen_ && window_->isHidden());
    }

    void put_back()
    {
        // The task window that goes as the program ends stays gone.
        if (window_ == nullptr || !out_of_place() || (full_screen_ && task_window() == NULL_WIN))
            return;
        if (full_screen_)
            window_->showFullScreen();
        else
            window_->showNormal();
        window_->raise();
        window_->activateWindow();
    }

    QPointer<QWidget> window_;
    bool full_screen_;
};

} // namespace

void keep_shown(QWidget* window)
{
    window->installEventFilter(new stay_shown(window, false));
}

void keep_full_screen(QWidget* window)
{
    window->installEventFilter(new stay_shown(window, true));
}

} // namespace tkqt
