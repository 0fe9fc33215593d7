// Windows that put themselves back: a modal dialog that a window manager
// minimised would leave every window blocked behind an icon, and a stand's
// full-screen task window, once minimised, hidden, unmapped, resized or put
// in a frame, leaves a black screen that nobody can bring back.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tkqt {
namespace {

void fill_screen_in_front(QWidget* window);

class stay_shown : public QObject {
public:
    stay_shown(QWidget* window, bool full_screen) : QObject(window), window_(window), full_screen_(full_screen)
    {
        if (full_screen) {
            auto* watch = new QTimer(this);
            QObject::connect(watch, &QTimer::timeout, this, [this] { watch_screen(); });
            watch->start(WATCH_MS);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* ev) override
    {
        const QEvent::Type t = ev->type();
        if (watched == window_ &&
            (t == QEvent::WindowStateChange || t == QEvent::Hide || (full_screen_ && t == QEvent::Resize)) &&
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
        if (state & Qt::WindowMinimized)
            return true;
        if (!full_screen_)
            return false;
        const QScreen* screen = window_->screen();
        return !(state & Qt::WindowFullScreen) || window_->isHidden() ||
               (screen != nullptr && window_->geometry() != screen->geometry());
    }

    void put_back()
    {
        // The task window that goes as the program ends stays gone.
        if (window_ == nullptr || withdrawn_ || !out_of_place() || (full_screen_ && task_window() == NULL_WIN))
            return;
        if (full_screen_) {
            fill_screen_in_front(window_);
            return;
        }
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
    }

    // A window manager may take the window off the screen in a way Qt
    // does not see (iconifying a modal dialog's group and bringing back the
    // dialog alone, say): the window then believes it is shown. Off the
    // screen for two looks running, it is withdrawn, and mapped anew at the
    // next look, once the window manager has let it go: a window mapped
    // anew is shown in full.
    void watch_screen()
    {
        if (window_ == nullptr || task_window() == NULL_WIN)
            return;
        if (withdrawn_) {
            withdrawn_ = false;
            fill_screen_in_front(window_);
            return;
        }
        const QWindow* handle = window_->windowHandle();
        if (window_->isHidden() || handle == nullptr || handle->isExposed()) {
            unseen_ = 0;
            return;
        }
        if (++unseen_ < 2)
            return;
        unseen_ = 0;
        withdrawn_ = true;
        window_->hide();
    }

    static constexpr int WATCH_MS = 500;

    QPointer<QWidget> window_;
    bool full_screen_;
    int unseen_ = 0;         // looks in a row that found the window off the screen
    bool withdrawn_ = false; // hidden on purpose until the next look
};

void fill_screen_in_front(QWidget* window)
{
    if (const QScreen* screen = window->screen())
        window->setGeometry(screen->geometry());
    window->showFullScreen();
    window->raise();
    window->activateWindow();
}

// The task window that fills the screen, while it lives.
QPointer<QWidget> screen_filler;

} // namespace

void keep_shown(QWidget* window)
{
    window->installEventFilter(new stay_shown(window, false));
}

void keep_full_screen(QWidget* window)
{
    window->installEventFilter(new stay_shown(window, true));
    screen_filler = window;
}

} // namespace tkqt

void tk_app_reclaim_screen()
{
    QWidget* window = tkqt::screen_filler;
    if (window == nullptr || tkqt::task_window() == NULL_WIN)
        return;
    // Covered by another program's window, the task window sees no change
    // of its own to react to: it is put back whatever its state.
    tkqt::fill_screen_in_front(window);
}
