// Making the Qt application object, which opens the display. When no
// display can be opened (none set, one that does not answer, a platform
// plugin that is missing or that finds no screen) Qt reports a fatal error
// and aborts, or goes on without a screen; the program says instead, in one
// line, what it tried and how to run it, and exits 1.
//
// The program's scale is Qt's own high-DPI scaling (QT_SCALE_FACTOR): Qt
// then lays out and draws every window, menu, dialog and native control at
// that factor, text at its size, and the backing images are made at the
// device pixel ratio. Qt reads the factor only while the application
// object is made, and a screen's size is known only once the platform is
// up: to fit a screen, a platform object of its own is made first, asked
// for the screen and dropped.
#include "toolkit/core/tk_core.h"
#include "toolkit/qt/window_table.h"

#include <QApplication>
#include <QGuiApplication>
#include <QByteArray>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace tkqt {
namespace {

struct held_message {
    QtMsgType type;
    QByteArray category; // the context's own strings do not outlive the call
    QString text;
};
std::vector<held_message> held;
QtMessageHandler outer_handler = nullptr;

QByteArray env_or(const char* name, const char* absent)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArray(absent) : value;
}

// What the start tried, from what Qt itself reads: the platform named by
// QT_QPA_PLATFORM (or Qt's own choice) and the display variables.
QByteArray what_was_tried()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QByteArray tried = platform.isEmpty() ? QByteArray("Qt's default platform")
                                          : "the Qt platform \"" + platform + "\"";
    if (platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland"))
        tried += " on DISPLAY=" + env_or("DISPLAY", "(not set)") +
                 ", WAYLAND_DISPLAY=" + env_or("WAYLAND_DISPLAY", "(not set)");
    return tried;
}

// All that a start that cannot open a window says, in one line.
[[noreturn]] void cannot_open()
{
    const char* command = program_command() != nullptr ? program_command() : "program";
    std::fprintf(stderr,
                 "%s: cannot open a window with %s; start it on a desktop, or under a virtual X server: "
                 "Xvfb :99 & DISPLAY=:99 %s\n",
                 command, what_was_tried().constData(), command);
    std::fflush(stderr);
    // Not exit(): the half-made application object must not be torn down.
    std::_Exit(1);
}

// While the application object is made, Qt's messages are held back: its
// warnings about the display belong to the one line below, and any other
// ones are passed on once the display is open.
void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        cannot_open();
    held.push_back(held_message{type, QByteArray(context.category), text});
}

// Makes an application object of type App with Qt's messages held back;
// they are passed on when `tell`, else dropped (the probe's: the
// application object made after it says the same).
template <typename App>
App* make_held(int& argc, char** argv, bool tell)
{
    held.clear();
    outer_handler = qInstallMessageHandler(hold_message);
    auto* app = new App(argc, argv);
    // A platform that starts without a screen (linuxfb without a frame
    // buffer, say) has nowhere to show a window.
    if (QGuiApplication::screens().isEmpty())
        cannot_open();
    qInstallMessageHandler(outer_handler);
    for (const held_message& m : std::exchange(held, {}))
        if (tell)
            qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    return app;
}

// The primary screen's size (or the room it leaves for windows), in the
// pixels the platform itself gives windows.
QSize probe_screen(bool whole, int argc, char** argv)
{
    // The probe takes Qt's options (-platform, -display) off a copy of the
    // line: the application object made after it takes them again.
    std::vector<char*> words(argv, argv + argc);
    words.push_back(nullptr);
    std::unique_ptr<QGuiApplication> probe(make_held<QGuiApplication>(argc, words.data(), false));
    const QScreen* screen = QGuiApplication::primaryScreen();
    return whole ? screen->geometry().size() : screen->availableGeometry().size();
}

} // namespace

void set_scale_factor(std::int32_t scale, int argc, char** argv)
{
    if (scale == TK_SCALE_DESKTOP)
        return;
    int factor = scale;
    if (scale == TK_SCALE_FIT_SCREEN || scale == TK_SCALE_FIT_ROOM) {
        // A factor the desktop's owner set for every Qt program stands.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            return;
        const QSize room = probe_screen(scale == TK_SCALE_FIT_SCREEN, argc, argv);
        factor = tkcore::scale_fit(room.width(), room.height());
    }
    if (factor < 1 || factor > TK_SCALE_MAX)
        return;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

QApplication* make_application(int& argc, char** argv)
{
    return make_held<QApplication>(argc, argv, true);
}

} // namespace tkqt
