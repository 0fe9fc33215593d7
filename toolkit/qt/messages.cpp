// Error and note boxes, debug output and internal-error reports. Every
// message also goes to stderr, so that a run leaves a trace of what it said.
#include "toolkit/qt/test_hooks.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

tk_message_sink message_sink = nullptr;

// The whole text, however long: measured first, then written.
std::string format_text(const char* fmt, va_list args)
{
    if (fmt == nullptr)
        return std::string();
    va_list measure;
    va_copy(measure, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (n <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    return text;
}

void to_stderr(const char* label, const std::string& text)
{
    std::fprintf(stderr, "%s%s\n", label, text.c_str());
    std::fflush(stderr);
}

void show_box(tk_message_kind kind, const std::string& text)
{
    to_stderr(kind == tk_message_kind::error ? "error: " : "note: ", text);
    if (message_sink != nullptr) {
        message_sink(tk_message{kind, text});
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return; // no display to show it on: stderr is all there is
    QWidget* parent = nullptr;
    if (const tkqt::window_rec* task = tkqt::find_window(tkqt::task_window()))
        parent = task->frame;
    QMessageBox box(kind == tk_message_kind::error ? QMessageBox::Critical : QMessageBox::Information,
                    tkqt::app_name(), QString(), QMessageBox::Ok, parent);
    // A '<' in a message is a character, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromLatin1(text.c_str()));
    tkqt::run_modal(box);
}

} // namespace

void tk_error(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string text = format_text(fmt, args);
    va_end(args);
    show_box(tk_message_kind::error, text);
}

void tk_note(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string text = format_text(fmt, args);
    va_end(args);
    show_box(tk_message_kind::note, text);
}

void tk_debug(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string text = format_text(fmt, args);
    va_end(args);
    // One line each, whether or not the caller ended it.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    to_stderr("", text);
}

void tk_internal_error(std::int32_t code)
{
    const std::string text = std::to_string(code);
    to_stderr("internal error ", text);
    if (message_sink != nullptr)
        message_sink(tk_message{tk_message_kind::internal, text});
}

void tkqt::set_message_sink(tk_message_sink sink)
{
    message_sink = sink;
}
