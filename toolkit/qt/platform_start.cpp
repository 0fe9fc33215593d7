// Making the Qt application object, which opens the display. When no
// display can be opened (none set, one that does not answer, a platform
// plugin that is missing or that finds no screen) Qt reports a fatal error
// and aborts, or goes on without a screen; the program says instead, in one
// line, what it tried and how to run it, and exits 1.
#include "toolkit/qt/window_table.h"

#include <QApplication>
#include <QGuiApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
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

} // namespace

QApplication* make_application(int& argc, char** argv)
{
    held.clear();
    outer_handler = qInstallMessageHandler(hold_message);
    auto* app = new QApplication(argc, argv);
    // A platform that starts without a screen (linuxfb without a frame
    // buffer, say) has nowhere to show a window.
    if (QGuiApplication::screens().isEmpty())
        cannot_open();
    qInstallMessageHandler(outer_handler);
    for (const held_message& m : std::exchange(held, {}))
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    return app;
}

} // namespace tkqt
