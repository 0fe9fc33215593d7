// The timers' side in the event loop: one Qt timer wakes the loop when the
// next toolkit timer is due.
#include "toolkit/core/driver.h"
#include "toolkit/core/tk_core.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
QPointer<QTimer> wake_up;
}

namespace tkdrv {

void wake_up_at(std::int64_t due, std::int64_t now)
{
    if (due < 0) {
        if (wake_up != nullptr)
            wake_up->stop();
        return;
    }
    if (QCoreApplication::instance() == nullptr)
        return;
    if (wake_up == nullptr) {
        wake_up = new QTimer(QCoreApplication::instance());
        wake_up->setSingleShot(true);
        wake_up->setTimerType(Qt::PreciseTimer);
        QObject::connect(wake_up, &QTimer::timeout, wake_up, tkcore::timers_run_due_now);
    }
    const std::int64_t wait = std::max<std::int64_t>(0, due - now);
    wake_up->start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

} // namespace tkdrv
