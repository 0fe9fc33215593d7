// One filter on the application object sees the input of every window,
// dialogs and native controls included, before the windows do.
#include "toolkit/core/tk_core.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_dialog.h"
#include "toolkit/tk_input.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <map>
#include <vector>

namespace tkqt {
namespace {

std::int64_t last_input = 0;
std::int64_t last_move = 0;
// A key or button pressed, the wheel turned or the screen touched since the
// idle time was last counted afresh. The pointer moved alone changes
// nothing, and a key's release may belong to a press given to another
// program (the Return that started this one): both only tell that someone
// is there.
bool acted = false;
QPointF last_pointer(-1e9, -1e9);
bool pointer_hidden = false;
struct key_binding {
    win_id scope = NULL_WIN; // NULL_WIN: wherever the keys are pressed
    std::int16_t command = 0;
    bool bare = false; // only while no control of the scope has the focus
};
// By QKeyCombination::toCombined(): the same keys may stand for a command
// in several windows at once (each document window binds its own), and
// wherever else they are pressed.
std::map<int, std::vector<key_binding>> key_commands;

// A modal dialog and an opened list keep their keys to themselves.
bool keys_are_ours()
{
    return QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr;
}

// Tab and Shift+Tab walk the tab stops of every window of the program.
bool is_tab_step(const QKeyEvent* ke)
{
    const Qt::KeyboardModifiers mods = ke->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) && mods == Qt::NoModifier;
}

// The window itself holds the focus, or nothing does.
bool no_control_focused(win_id scope)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || window_holding(focus) == scope;
}

// Whether the keys stand for a command here; if so, sends it.
bool key_command(const QKeyEvent* ke)
{
    // Shift+Tab arrives as Backtab, while "Ctrl+Shift+Tab" names Tab.
    const Qt::Key key = ke->key() == Qt::Key_Backtab ? Qt::Key_Tab : Qt::Key(ke->key());
    const QKeyCombination pressed(ke->modifiers() & ~Qt::KeypadModifier, key);
    const auto it = key_commands.find(pressed.toCombined());
    if (it == key_commands.end())
        return false;
    // A window's own binding comes before the one for everywhere.
    const win_id focus = focus_frame();
    std::int16_t global = 0;
    bool has_global = false;
    for (const key_binding& b : it->second) {
        if (b.scope == NULL_WIN) {
            global = b.command;
            has_global = true;
        } else if (b.scope == focus && (!b.bare || no_control_focused(b.scope))) {
            send_command(b.scope, b.command);
            return true;
        }
    }
    if (!has_global)
        return false;
    if (task_window() != NULL_WIN)
        send_command(task_window(), global);
    return true;
}

// Under a modal dialog or an open menu the program's own keys for
// everywhere still act (on a stand, Ctrl+Shift+Q is the only way out): the
// dialogs and menus close, and the command follows once their loops are
// left.
bool key_command_over_modal(const QKeyEvent* ke)
{
    const QKeyCombination pressed(ke->modifiers() & ~Qt::KeypadModifier, Qt::Key(ke->key()));
    const auto it = key_commands.find(pressed.toCombined());
    if (it == key_commands.end())
        return false;
    for (const key_binding& b : it->second) {
        if (b.scope != NULL_WIN)
            continue;
        const std::int16_t command = b.command;
        tk_modal_cancel_all();
        tk_popups_close();
        QTimer::singleShot(0, qApp, [command] {
            if (task_window() != NULL_WIN)
                send_command(task_window(), command);
        });
        return true;
    }
    return false;
}

void watch_first();

bool bind_keys(win_id scope, const char* keys, std::int16_t command, bool bare = false)
{
    watch_first();
    // The program names keys the same in every language ("Ctrl+Shift+P"):
    // read as such, with no look-up of translated key names.
    const QKeySequence sequence(QString::fromLatin1(keys != nullptr ? keys : ""), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return false;
    // Bindings of windows that are gone go as a new one comes.
    std::vector<key_binding>& bound = key_commands[sequence[0].toCombined()];
    std::erase_if(bound, [scope](const key_binding& b) {
        return b.scope == scope || (b.scope != NULL_WIN && find_window(b.scope) == nullptr);
    });
    bound.push_back(key_binding{scope, command, bare});
    // A menu item shows the keys that choose it, as menus do, and a screen
    // reader tells them as its shortcut. The keys themselves are the
    // toolkit's: the item takes them only while its own menu is open.
    if (QAction* item = menu_action(scope != NULL_WIN ? scope : task_window(), command)) {
        item->setShortcut(sequence);
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    return true;
}

void pointer_show()
{
    if (pointer_hidden) {
        pointer_hidden = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

class input_watch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::MouseMove: {
            // A window opening or closing under a resting pointer makes Qt
            // report a move to the same place: only a new place counts.
            const QPointF at = static_cast<QMouseEvent*>(ev)->globalPosition();
            if (at != last_pointer) {
                last_pointer = at;
                last_input = last_move = tkcore::timers_clock();
                pointer_show();
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            acted = true;
            last_input = tkcore::timers_clock();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            last_input = tkcore::timers_clock();
            break;
        case QEvent::KeyPress: {
            acted = true;
            last_input = tkcore::timers_clock();
            const auto* ke = static_cast<QKeyEvent*>(ev);
            if (!keys_are_ours()) {
                if (key_command_over_modal(ke))
                    return true;
                break;
            }
            if (is_tab_step(ke) && focus_frame() != NULL_WIN) {
                focus_step(ke->key() == Qt::Key_Tab && !(ke->modifiers() & Qt::ShiftModifier));
                return true;
            }
            if (key_command(ke))
                return true;
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

namespace {

QPointer<input_watch> watch;

// The filter installed last sees the input first: the document area keeps
// Ctrl+Tab for a switcher of its own, which must not take the program's
// keys, so the watch goes to the front again as keys are bound.
void watch_first()
{
    if (watch == nullptr || qApp == nullptr)
        return;
    qApp->removeEventFilter(watch);
    qApp->installEventFilter(watch);
}

} // namespace

void watch_input()
{
    if (watch != nullptr || qApp == nullptr)
        return;
    watch = new input_watch(qApp);
    qApp->installEventFilter(watch);
    last_input = last_move = tkcore::timers_clock();
    acted = false;
}

} // namespace tkqt

std::int64_t tk_input_idle_ms()
{
    return tkcore::timers_clock() - tkqt::last_input;
}

void tk_input_idle_restart()
{
    tkqt::last_input = tkcore::timers_clock();
    tkqt::acted = false;
}

bool tk_input_acted()
{
    // The menu bar takes the keys that open a menu (Alt+F) before the watch
    // sees them; a menu or list is up only because someone opened it.
    return tkqt::acted || QApplication::activePopupWidget() != nullptr;
}

std::int64_t tk_pointer_still_ms()
{
    return tkcore::timers_clock() - tkqt::last_move;
}

void tk_pointer_hide()
{
    if (tkqt::pointer_hidden || qApp == nullptr)
        return;
    tkqt::pointer_hidden = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

bool tk_pointer_hidden()
{
    return tkqt::pointer_hidden;
}

bool tk_key_command(const char* keys, std::int16_t command)
{
    return tkqt::bind_keys(NULL_WIN, keys, command);
}

bool tk_key_command_in(win_id scope, const char* keys, std::int16_t command)
{
    if (tkqt::checked_window(scope) == nullptr)
        return false;
    return tkqt::bind_keys(scope, keys, command);
}

bool tk_key_command_bare(win_id scope, const char* keys, std::int16_t command)
{
    if (tkqt::checked_window(scope) == nullptr)
        return false;
    return tkqt::bind_keys(scope, keys, command, true);
}
