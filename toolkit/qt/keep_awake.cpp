// Keeping the screen awake while the task window lives (TK_APP_KEEP_AWAKE):
// the desktop's screen saver is asked to hold off over the session bus
// (the freedesktop ScreenSaver interface, which desktops take for display
// power saving too), and on X11 the server's own screen saver and display
// power saving are suspended through its screen-saver extension. Both end
// with the task window; should the program die instead, the bus and the X
// server drop by themselves what a client that is gone asked for.
#include "toolkit/qt/window_table.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QString>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <memory>

namespace tkqt {
namespace {

const QString saver_service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString saver_path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString saver_interface = QStringLiteral("org.freedesktop.ScreenSaver");
// How long the end of the program waits for the bus at most.
constexpr int bus_wait_ms = 2000;

struct awake_state {
    bool on = false;
    std::unique_ptr<QDBusPendingCall> inhibit; // the Inhibit call, its reply the cookie
    xcb_connection_t* x11 = nullptr;           // the connection whose server's saver is suspended
};
awake_state awake;

xcb_connection_t* x11_connection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Suspends (or resumes) the X server's screen saver and display power
// saving, when the server has the extension.
bool x11_suspend(xcb_connection_t* c, bool suspend)
{
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (ext == nullptr || !ext->present)
        return false;
    xcb_screensaver_suspend(c, suspend ? 1 : 0);
    xcb_flush(c);
    return true;
}

} // namespace

void keep_awake_start(const QString& app_name, const QString& reason)
{
    keep_awake_stop();
    awake.on = true;
    if (QDBusConnection bus = QDBusConnection::sessionBus(); bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(saver_service, saver_path, saver_interface,
                                                           QStringLiteral("Inhibit"));
        call << app_name << reason;
        // Not waited for: a slow bus must not hold up the first screen.
        awake.inhibit = std::make_unique<QDBusPendingCall>(bus.asyncCall(call, bus_wait_ms));
    }
    if (xcb_connection_t* c = x11_connection(); c != nullptr && x11_suspend(c, true))
        awake.x11 = c;
}

void keep_awake_stop()
{
    if (!awake.on)
        return;
    awake.on = false;
    if (awake.inhibit != nullptr) {
        QDBusPendingReply<quint32> cookie = *awake.inhibit;
        awake.inhibit.reset();
        cookie.waitForFinished();
        if (cookie.isValid()) {
            QDBusMessage call = QDBusMessage::createMethodCall(saver_service, saver_path, saver_interface,
                                                               QStringLiteral("UnInhibit"));
            call << cookie.value();
            // Waited for, so that it is delivered before the program ends.
            QDBusConnection::sessionBus().call(call, QDBus::Block, bus_wait_ms);
        }
    }
    // The same connection only: a new application object has a new one,
    // and the server resumed the old one's saver as it closed.
    if (awake.x11 != nullptr && awake.x11 == x11_connection())
        x11_suspend(awake.x11, false);
    awake.x11 = nullptr;
}

} // namespace tkqt
