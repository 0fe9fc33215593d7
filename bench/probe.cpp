// The first-flush probe. A window reaches the screen when Qt syncs its
// backing store: in the handling of an expose, update-request or paint event
// of the window, during which its widgets get their paint events and the
// store is flushed before the handling returns. The probe handles those
// events itself and, when widgets painted inside one, the flush is done.
#include "bench/probe.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <unistd.h>

namespace {

// A child that shows nothing within this many seconds has failed.
constexpr unsigned give_up_seconds = 30;

probe_action action = nullptr;
bool painted = false;
bool flushed = false;
int depth = 0;

void save_picture_if_asked(QObject* window)
{
    static bool saved = false;
    const char* path = std::getenv("BENCH_PROBE_PICTURE");
    if (saved || path == nullptr || path[0] == '\0')
        return;
    saved = true;
    QWidget* widget = nullptr;
    if (auto* w = qobject_cast<QWidget*>(window))
        widget = w->window();
    else if (auto* qw = qobject_cast<QWindow*>(window))
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == qw)
                widget = top;
    if (widget != nullptr)
        widget->grab().save(QString::fromLocal8Bit(path));
}

bool flushes_window(QObject* obj, QEvent::Type type)
{
    if (obj->isWindowType())
        return type == QEvent::Expose || type == QEvent::UpdateRequest || type == QEvent::Paint;
    return type == QEvent::UpdateRequest && obj->isWidgetType() && static_cast<QWidget*>(obj)->isWindow();
}

class first_flush : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::Paint && obj->isWidgetType()) {
            painted = true;
            return false;
        }
        if (depth > 0 || !flushes_window(obj, ev->type()))
            return false;
        painted = false;
        ++depth;
        obj->event(ev);
        --depth;
        if (painted) {
            flushed = true;
            save_picture_if_asked(obj);
            static bool first = true;
            if (first) {
                first = false;
                if (action != nullptr)
                    action();
                else
                    _exit(0);
            }
        }
        return true;
    }
};

void install()
{
    QCoreApplication::instance()->installEventFilter(new first_flush);
}

// Set up before main: Qt calls `install` from the application's constructor.
struct registration {
    registration()
    {
        qAddPreRoutine(install);
        alarm(give_up_seconds);
    }
} registered;

} // namespace

void probe_set_first_flush_action(probe_action a)
{
    action = a;
}

void probe_wait_for_flush()
{
    flushed = false;
    while (!flushed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
