// The application: the Qt application object, the task window and its
// event loop, quit requests, attributes and the menu bar.
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QProxyStyle>
#include <QSessionManager>
#include <QStyle>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tkqt {
namespace {

// The configuration outlives the caller's record: its texts are copied.
struct app_settings {
    std::int16_t about_box_id = 0;
    std::string app_name;
};
app_settings settings;

std::map<std::int32_t, std::intptr_t> attributes;
bool quit_allowed = false;
std::int32_t scale_asked = TK_SCALE_DESKTOP;

// Without a command line (the tests): one of no words but the program's.
// QApplication keeps a reference to the count for its whole life.
int bare_argc = 1;
char bare_arg0[] = "";
char* bare_argv[] = {bare_arg0, nullptr};

// Fusion, but for the arrows of a toolbar's or menu bar's extension button,
// which it reads from PNG files: the menu bar asks for them as it is made,
// and reading the first image file looks through every image plug-in of
// the machine, at start-up, for a button that shows only on a menu bar too
// narrow for its menus. They are drawn here instead.
class program_style : public QProxyStyle {
public:
    program_style() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        QPixmap arrows(10, 10);
        arrows.fill(Qt::transparent);
        QPainter painter(&arrows);
        painter.setPen(QPen(Qt::black, 1));
        for (int at : {1, 5}) {
            // A double chevron, pointing right or down.
            if (which == SP_ToolBarHorizontalExtensionButton)
                painter.drawPolyline(QPolygon({QPoint(at, 1), QPoint(at + 3, 4), QPoint(at, 7)}));
            else
                painter.drawPolyline(QPolygon({QPoint(1, at), QPoint(4, at + 3), QPoint(7, at)}));
        }
        painter.end();
        return QIcon(arrows);
    }
};

void prepare_application(QApplication& app)
{
    if (const char* command = program_command())
        QCoreApplication::setApplicationName(QString::fromLocal8Bit(command));
    // One widget style everywhere, so native controls look the same on
    // every platform, unless the user asked for another with -style.
    if (!command_line_names_style())
        QApplication::setStyle(new program_style);
    // Message boxes come and go before and after the task window; only the
    // task window's end finishes the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Menus, dialogs and native controls speak the same face as the
    // program's own drawing; one face less to look up also starts faster.
    QApplication::setFont(make_font(font_desc{FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 9}));
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager& manager) {
        if (!app_quit_request())
            manager.cancel();
    });
}

// The offset between cascaded document windows: one title bar and frame.
std::intptr_t cascade_step()
{
    const QStyle* style = QApplication::style();
    if (style == nullptr)
        return 0;
    return style->pixelMetric(QStyle::PM_TitleBarHeight) + style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
}

} // namespace

void send_command(win_id win, std::int16_t tag)
{
    event ev{};
    ev.type = E_COMMAND;
    ev.v.cmd.tag = tag;
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    ev.v.cmd.shift = (mods & Qt::ShiftModifier) ? 1 : 0;
    ev.v.cmd.control = (mods & Qt::ControlModifier) ? 1 : 0;
    deliver(win, ev);
}

QApplication* start_application(const char* platform)
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    if (platform != nullptr && platform[0] != '\0')
        qputenv("QT_QPA_PLATFORM", platform);
    int* line_count = command_line_count();
    int& argc = line_count != nullptr ? *line_count : bare_argc;
    char** argv = line_count != nullptr ? command_line_words() : bare_argv;
    set_scale_factor(scale_asked, argc, argv);
    QApplication* app = make_application(argc, argv);
    command_line_reread();
    prepare_application(*app);
    accessible_install();
    apply_app_icon();
    watch_input();
    return app;
}

win_id app_open(std::uint32_t flags, event_handler eh, const tk_config& config)
{
    settings.about_box_id = config.about_box_id;
    settings.app_name = config.app_name != nullptr ? config.app_name : "";
    quit_allowed = false;
    if (flags & TK_APP_KEEP_AWAKE)
        keep_awake_start(app_name(), QStringLiteral("Running unattended"));
    return create_task_window(eh, config, (flags & TK_APP_FILL_SCREEN) != 0);
}

void app_close()
{
    // Top-level windows first: each takes its children along.
    const std::vector<win_id> live = live_windows();
    for (win_id win : live)
        if (tk_win_is_valid(win) && tk_win_parent(win) == screen_window())
            tk_win_destroy(win);
    for (win_id win : live)
        if (tk_win_is_valid(win))
            tk_win_destroy(win);
    keep_awake_stop();
    quit_allowed = false;
    flush_deletions();
}

bool app_quit_request()
{
    const win_id task = task_window();
    if (task == NULL_WIN)
        return true;
    quit_allowed = false;
    event ev{};
    ev.type = E_QUIT;
    ev.v.quit.query = 1;
    deliver(task, ev);
    if (!quit_allowed)
        return false;
    quit_allowed = false;
    ev = event{};
    ev.type = E_QUIT;
    ev.v.quit.query = 0;
    deliver(task, ev);
    return true;
}

std::int16_t app_about_box_id()
{
    return settings.about_box_id;
}

QString app_name()
{
    return text_of(settings.app_name.c_str(), -1);
}

void build_menu_bar(QMenuBar& bar, window_rec& w, std::int16_t menu_id)
{
    const tk_res_menu* menu = find_menu(menu_id);
    if (menu == nullptr || menu->items == nullptr)
        return;
    const win_id win = w.id;
    QMenu* popup = nullptr;
    for (std::size_t i = 0; i < menu->count; ++i) {
        const tk_res_menu_item& item = menu->items[i];
        if (item.level == 0) {
            popup = bar.addMenu(text_of(item.text, -1));
            popup->setEnabled(!(item.flags & TK_RES_GRAYED));
            continue;
        }
        if (popup == nullptr)
            continue;
        if (item.text == nullptr) {
            popup->addSeparator();
            continue;
        }
        QAction* action = popup->addAction(text_of(item.text, -1));
        action->setEnabled(!(item.flags & TK_RES_GRAYED));
        const std::int16_t tag = item.tag;
        QObject::connect(action, &QAction::triggered, action, [win, tag] { send_command(win, tag); });
        w.menu_items[tag] = action;
    }
}

QAction* menu_action(win_id win, std::int16_t tag)
{
    window_rec* w = checked_window(win);
    if (w == nullptr)
        return nullptr;
    const auto it = w->menu_items.find(tag);
    return it != w->menu_items.end() ? it->second.data() : nullptr;
}

} // namespace tkqt

bool tk_app_batch(bool (*job)())
{
    if (job == nullptr)
        return tkqt::refuse();
    // Nothing is shown: no display is needed, whatever the session has.
    std::unique_ptr<QApplication> owned;
    if (QCoreApplication::instance() == nullptr)
        owned.reset(tkqt::start_application(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "offscreen" : nullptr));
    const bool done = job();
    tkqt::app_close();
    return done;
}

void tk_app_start(std::uint32_t flags, event_handler task_eh, const tk_config* config)
{
    if (config == nullptr)
        return;
    // The application object lives as long as the program's one run.
    std::unique_ptr<QApplication> owned;
    if (QCoreApplication::instance() == nullptr)
        owned.reset(tkqt::start_application(nullptr));
    const win_id task = tkqt::app_open(flags, task_eh, *config);
    if (task != NULL_WIN && tk_win_is_valid(task)) {
        // Not quit(): that asks every window to close first, and a window
        // answers a close only through its handler.
        if (QWidget* frame = tkqt::find_window(task)->frame)
            QObject::connect(frame, &QObject::destroyed, qApp, [] { QCoreApplication::exit(0); });
        QApplication::exec();
    }
    tkqt::app_close();
}

void tk_app_set_scale(std::int32_t scale)
{
    tkqt::scale_asked = scale;
}

void tk_app_allow_quit()
{
    tkqt::quit_allowed = true;
}

win_id tk_task_window() { return static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_TASK_WINDOW)); }

std::intptr_t tk_attr_get(win_id win, std::int32_t attr)
{
    switch (attr) {
    case ATTR_COLOR_DISPLAY:
        return 1;
    case ATTR_SCREEN_WINDOW:
        return tkqt::screen_window();
    case ATTR_TASK_WINDOW:
        return tkqt::task_window();
    case ATTR_CASCADE_H:
    case ATTR_CASCADE_V:
        return tkqt::cascade_step();
    case ATTR_NATIVE_HANDLE:
        return tkqt::checked_window(win) != nullptr ? win : NULL_WIN;
    case ATTR_INSTANCE:
        return 1;
    // ATTR_MDI is 0 unless set: document windows are the toolkit's own
    // children of the task window, so controls may sit on the task window
    // too. Setting it lets a caller see how MDI mode is refused.
    default: {
        const auto it = tkqt::attributes.find(attr);
        return it != tkqt::attributes.end() ? it->second : 0;
    }
    }
}

void tk_attr_set(win_id win, std::int32_t attr, std::intptr_t value)
{
    (void)win; // every settable attribute belongs to the whole process
    tkqt::attributes[attr] = value;
}

void tk_menu_enable(win_id win, std::int16_t tag, bool enabled)
{
    if (QAction* action = tkqt::menu_action(win, tag))
        action->setEnabled(enabled);
}

void tk_menu_show(win_id win, std::int16_t tag, bool shown)
{
    if (QAction* action = tkqt::menu_action(win, tag)) {
        action->setVisible(shown);
        action->setEnabled(shown);
    }
}

void tk_menu_set_text(win_id win, std::int16_t tag, const char* text)
{
    QAction* action = tkqt::menu_action(win, tag);
    if (action == nullptr || text == nullptr)
        return;
    const QString old = action->text();
    const qsizetype tab = old.indexOf(QLatin1Char('\t'));
    action->setText(QString::fromLatin1(text) + (tab >= 0 ? old.mid(tab) : QString()));
}
