// Error and note boxes, banners across the task window, debug output and
// internal-error reports. Every message also goes to stderr, so that a run
// leaves a trace of what it said.
#include "toolkit/core/driver.h"
#include "toolkit/core/tk_core.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/test_hooks.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_host.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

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
    tk_host_current().present(kind, text.c_str());
}

} // namespace

// The host's default presenter.
void tkdrv::present_message(tk_message_kind kind, const char* text)
{
    if (kind == tk_message_kind::internal)
        return; // stderr has it: a person could do nothing with the number
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return; // no display to show it on: stderr is all there is
    QWidget* parent = nullptr;
    if (const tkqt::window_rec* task = tkqt::find_window(tkqt::task_window()))
        parent = task->frame;
    QMessageBox box(kind == tk_message_kind::error ? QMessageBox::Critical : QMessageBox::Information,
                    tkqt::app_name(), QString(), QMessageBox::Ok, parent);
    // A '<' in a message is a character, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(tkqt::text_of(text, -1));
    tkqt::run_modal(box);
}

namespace {

// A banner stays this long on the toolkit's clock; one that tells of a
// failure twice as long, unless it is clicked away first.
constexpr std::int32_t banner_ms = 8000;
constexpr std::int32_t failure_banner_ms = 2 * banner_ms;
// Its sign at the left, a tick or a cross, and the room it takes.
constexpr int banner_icon_size = 16;
constexpr int banner_icon_room = 32;
// Its lower edge keeps clear of the slide caption at the window's foot.
constexpr int banner_foot = 52;

QPointer<QLabel> banner;
QPointer<QLabel> banner_icon;
bool banner_failed = false;
std::int32_t banner_timer = 0;

// Centred near the foot of the task window's client area, over everything
// in it, document windows included.
void banner_place()
{
    const tkqt::window_rec* task = tkqt::find_window(tkqt::task_window());
    if (banner == nullptr || task == nullptr || task->frame == nullptr || task->client == nullptr)
        return;
    const QWidget& client = *task->client;
    // One line when it fits the window, else lines as wide as the window.
    const int widest = std::max(80, client.width() - 20);
    banner->setWordWrap(false);
    QSize size = banner->sizeHint();
    if (size.width() > widest) {
        banner->setWordWrap(true);
        size = QSize(widest, banner->heightForWidth(widest));
    }
    banner->resize(size);
    if (banner_icon != nullptr)
        banner_icon->move(10, (size.height() - banner_icon_size) / 2);
    const QPoint origin = client.mapTo(task->frame.data(), QPoint(0, 0));
    const int x = origin.x() + (client.width() - banner->width()) / 2;
    const int y = origin.y() + std::max(0, client.height() - banner_foot - banner->height());
    banner->move(x, y);
    banner->raise();
}

// Keeps the banner in its place while the task window changes its size.
class banner_follower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* ev) override
    {
        if (ev->type() == QEvent::Resize)
            banner_place();
        return QObject::eventFilter(watched, ev);
    }
};

void banner_hide()
{
    banner_timer = 0;
    if (banner != nullptr)
        banner->hide();
}

// A failure's banner goes when it is clicked.
class banner_clicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* ev) override
    {
        if (ev->type() == QEvent::MouseButtonPress && banner_failed) {
            tk_timer_kill(banner_timer);
            banner_hide();
            return true;
        }
        return QObject::eventFilter(watched, ev);
    }
};

// Told apart at a glance: a good outcome in green with a tick, a failure
// in red with a cross and its words in bold.
void banner_style(bool failed)
{
    banner_failed = failed;
    banner->setStyleSheet(
        (failed ? QStringLiteral("QLabel#banner { background: #fde4e1; color: #5c0000; border: 2px solid #c00000; "
                                 "padding: 4px 10px 4px %1px; font-weight: bold; }")
                : QStringLiteral("QLabel#banner { background: #e6f4e1; color: black; border: 1px solid #3c8c28; "
                                 "padding: 4px 10px 4px %1px; }"))
            .arg(banner_icon_room));
    // Nothing to click on a good outcome: the mouse goes to what lies under
    // it. A failure stays to be read until it is clicked, or for its time.
    banner->setAttribute(Qt::WA_TransparentForMouseEvents, !failed);
    if (failed)
        banner->setCursor(Qt::PointingHandCursor);
    else
        banner->unsetCursor();
    const QStyle* style = QApplication::style();
    banner_icon->setPixmap(style->standardIcon(failed ? QStyle::SP_MessageBoxCritical : QStyle::SP_DialogApplyButton)
                               .pixmap(banner_icon_size, banner_icon_size));
}

void show_banner(const QString& text, bool failed = false)
{
    to_stderr("banner: ", text.toUtf8().toStdString());
    const tkqt::window_rec* task = tkqt::find_window(tkqt::task_window());
    if (task == nullptr || task->frame == nullptr)
        return; // no task window to show it in: stderr is all there is
    if (banner == nullptr || banner->parentWidget() != task->frame) {
        delete banner.data();
        banner = new QLabel(task->frame);
        banner->setObjectName(QStringLiteral("banner"));
        banner->setTextFormat(Qt::PlainText);
        banner->setFocusPolicy(Qt::NoFocus);
        banner_icon = new QLabel(banner);
        banner_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        banner_icon->resize(banner_icon_size, banner_icon_size);
        banner->installEventFilter(new banner_clicks(banner));
        // A screen reader reads it aloud as it shows.
        tkqt::accessible_mark(banner, tkqt::face_kind::banner);
        task->frame->installEventFilter(new banner_follower(banner));
    }
    banner_style(failed);
    banner->setText(text);
    banner_place();
    banner->show();
    // A new banner takes the place of the one before, for its own time.
    tk_timer_kill(banner_timer);
    banner_timer = tkcore::timers_call_after(failed ? failure_banner_ms : banner_ms, banner_hide);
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

void tk_banner(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string text = format_text(fmt, args);
    va_end(args);
    show_banner(tkqt::text_of(text.c_str(), -1));
}

void tk_banner_clear()
{
    tk_timer_kill(banner_timer);
    banner_hide();
}

void tk_banner_utf8(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string text = format_text(fmt, args);
    va_end(args);
    show_banner(QString::fromUtf8(text.c_str()));
}

void tk_banner_failure(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string text = format_text(fmt, args);
    va_end(args);
    show_banner(tkqt::text_of(text.c_str(), -1), true);
}

void tk_banner_failure_utf8(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string text = format_text(fmt, args);
    va_end(args);
    show_banner(QString::fromUtf8(text.c_str()), true);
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
    tk_host_current().present(tk_message_kind::internal, text.c_str());
}

bool tkqt::banner_shown_failed()
{
    return banner != nullptr && banner->isVisible() && banner_failed;
}

QWidget* tkqt::banner_widget()
{
    return banner != nullptr && banner->isVisible() ? banner.data() : nullptr;
}

std::string tkqt::banner_shown()
{
    return banner != nullptr && banner->isVisible() ? tkqt::bytes_of(banner->text()).toStdString() : std::string();
}

std::string tkqt::banner_shown_utf8()
{
    return banner != nullptr && banner->isVisible() ? banner->text().toUtf8().toStdString() : std::string();
}
