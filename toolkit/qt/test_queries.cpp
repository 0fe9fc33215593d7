// The test hooks that read what the program shows: accessibility, tips,
// menus, window states, the banner, a modal dialog's lists, the clock and
// the toolkit's counts.
#include "toolkit/core/tk_core.h"
#include "toolkit/qt/te_record.h"
#include "toolkit/qt/test_hooks.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_testing.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

// The face must not be null: both callers test it first. What comes back is a copy of strings and
// flags, so it stays good after the widget is gone. The depth is stored as given, and a lone query
// passes 0.
tk_accessible_info told_of(QAccessibleInterface* face, int depth)
{
    tk_accessible_info info;
    static const std::map<QAccessible::Role, const char*> roles = {
        {QAccessible::Button, "button"},         {QAccessible::CheckBox, "check box"},
        {QAccessible::ToolBar, "tool bar"},      {QAccessible::Graphic, "image"},
        {QAccessible::StaticText, "label"},      {QAccessible::EditableText, "text"},
        {QAccessible::List, "list"},             {QAccessible::ComboBox, "combo box"},
        {QAccessible::ScrollBar, "scroll bar"},  {QAccessible::Notification, "notification"},
        {QAccessible::Client, "client"},         {QAccessible::LayeredPane, "layered pane"},
        {QAccessible::Window, "window"},         {QAccessible::Dialog, "dialog"},
        {QAccessible::Application, "application"},
    };
    const auto known = roles.find(face->role());
    // A role outside the table is told as its number in decimal, so a test still sees that the
    // node is there and can tell it from others.
    info.role = known != roles.end() ? known->second : std::to_string(static_cast<int>(face->role()));
    info.name = face->text(QAccessible::Name).toStdString();
    info.description = face->text(QAccessible::Description).toStdString();
    // Only a face with a text interface gets a value; for the others it stays empty, just as it
    // does for a text field with nothing in it.
    if (QAccessibleTextInterface* text = face->textInterface())
        info.value = text->text(0, text->characterCount()).toStdString();
    if (QAccessibleActionInterface* act = face->actionInterface())
        for (const QString& a : act->actionNames())
            info.actions.push_back(a.toStdString());
    const QAccessible::State state = face->state();
    info.checked = state.checked;
    info.focused = state.focused;
    info.shown = !state.invisible;
    info.depth = depth;
    return info;
}

// Adds a node before its children, so the flat list with its depths still describes the tree: an
// application holding one window with two buttons gives depths 0, 1, 2, 2. A null or invalid face
// is left out along with all below it.
void walk_tree(QAccessibleInterface* face, int depth, std::vector<tk_accessible_info>& out)
{
    if (face == nullptr || !face->isValid())
        return;
    out.push_back(told_of(face, depth));
    for (int i = 0; i < face->childCount(); ++i)
        walk_tree(face->child(i), depth + 1, out);
}

} // namespace

// A window without an accessible interface gives a default record, not a failure.
tk_accessible_info tk_test_accessible(win_id win)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(tkqt::client_widget(win));
    return face != nullptr ? told_of(face, 0) : tk_accessible_info{};
}

std::vector<tk_accessible_info> tk_test_accessible_tree()
{
    std::vector<tk_accessible_info> nodes;
    walk_tree(QAccessible::queryAccessibleInterface(qApp), 0, nodes);
    return nodes;
}

// Asks for the tip as a pointer resting at the widget's centre would, but sends the event
// directly, so no hover delay has to pass.
std::string tk_test_tooltip(win_id win)
{
    QWidget* target = tkqt::client_widget(win);
    if (target == nullptr)
        return std::string();
    const QPoint mid = target->rect().center();
    QHelpEvent rest(QEvent::ToolTip, mid, target->mapToGlobal(mid));
    QApplication::sendEvent(target, &rest);
    // A widget with a tip (itself or one it lies in) shows it and takes the
    // event; one left over from before may still be fading out.
    const std::string shown = rest.isAccepted() ? QToolTip::text().toStdString() : std::string();
    // Hidden again so that this tip is not still up when the next query or popup test runs.
    QToolTip::hideText();
    return shown;
}

void tk_test_menu(win_id win, std::int16_t tag)
{
    if (QAction* action = tkqt::menu_action(win, tag))
        action->trigger();
}

// The tag may be that of any item in the menu: the menu is found as the action's parent. The list
// is empty when the tag is unknown or the action's parent is no menu.
std::vector<tk_menu_item> tk_test_menu_open(win_id win, std::int16_t tag)
{
    std::vector<tk_menu_item> items;
    QAction* anchor = tkqt::menu_action(win, tag);
    auto* menu = anchor != nullptr ? qobject_cast<QMenu*>(anchor->parent()) : nullptr;
    if (menu == nullptr)
        return items;
    // The menu is never popped up. The signal alone lets whatever is connected to it bring the
    // items up to date before they are read.
    emit menu->aboutToShow();
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            items.push_back({action->isSeparator() ? std::string("-") : action->text().toStdString(),
                             action->isChecked(), action->shortcut().toString(QKeySequence::NativeText).toStdString()});
    return items;
}

bool tk_test_popup_up()
{
    return QApplication::activePopupWidget() != nullptr;
}

void tk_test_minimise(win_id win)
{
    const tkqt::window_rec* w = tkqt::checked_window(win);
    // A window whose frame is its own client widget is left as it is; only one with a separate
    // frame is minimised.
    if (w != nullptr && w->frame != nullptr && w->frame != w->client)
        w->frame->showMinimized();
}

bool tk_test_minimised(win_id win)
{
    const tkqt::window_rec* w = tkqt::checked_window(win);
    return w != nullptr && w->frame != nullptr && w->frame->isMinimized();
}

// Gives the children front to back. Qt keeps sibling widgets in its child list from back to front,
// so the place in that list is the sort key: frames at places 2, 5 and 3 come out as 5, 3, 2.
// Windows without a frame, or whose frame has no parent widget, are left out.
std::vector<win_id> tk_test_stacking(win_id parent)
{
    std::vector<std::pair<qsizetype, win_id>> stacked;
    for (const win_id id : tkcore::window_children(parent)) {
        const tkqt::window_rec* w = tkqt::find_window(id);
        if (w->frame != nullptr && w->frame->parentWidget() != nullptr)
            stacked.emplace_back(w->frame->parentWidget()->children().indexOf(w->frame.data()), id);
    }
    // Sorting through reverse iterators puts the highest place, the frontmost frame, first.
    std::sort(stacked.rbegin(), stacked.rend());
    std::vector<win_id> out;
    for (const auto& [place, id] : stacked)
        out.push_back(id);
    return out;
}

// Sends the event rather than calling close(), so Qt does not hide the frame by itself: what
// follows is up to the frame's own handling of the event.
void tk_test_close_box(win_id win)
{
    const tkqt::window_rec* w = tkqt::checked_window(win);
    if (w == nullptr || w->frame == nullptr)
        return;
    QCloseEvent close;
    QApplication::sendEvent(w->frame, &close);
}

void tk_test_resize(win_id win, std::int16_t width, std::int16_t height)
{
    const tkqt::window_rec* w = tkqt::checked_window(win);
    if (w == nullptr || w->frame == nullptr || width < 1 || height < 1)
        return;
    w->frame->resize(width, height);
    // Delivers the layout and paint events that the resize posted, so the caller sees the settled
    // window.
    tk_test_process_events();
}

std::string tk_test_banner()
{
    return tkqt::banner_shown();
}

bool tk_test_banner_failed()
{
    return tkqt::banner_shown_failed();
}

// Sends a press at the banner's centre with no release after it, so only what the banner does on
// the press is exercised.
void tk_test_banner_click()
{
    QWidget* banner = tkqt::banner_widget();
    if (banner == nullptr)
        return;
    const QPointF at(banner->width() / 2.0, banner->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, banner->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(banner, &press);
}

std::string tk_test_banner_utf8()
{
    return tkqt::banner_shown_utf8();
}

// Qt counts a minimised window as visible, hence the separate test for it.
bool tk_test_win_shown(win_id win)
{
    const tkqt::window_rec* w = tkqt::find_window(win);
    return w != nullptr && w->frame != nullptr && w->frame->isVisible() && !w->frame->isMinimized();
}

namespace {

// Lists are numbered from 0 in the order findChildren() gives them, nested ones included. The
// result is null unless the modal hook is running, since only then is there a hooked dialog.
QComboBox* hooked_list(int list)
{
    QDialog* dialog = tkqt::hooked_dialog();
    if (dialog == nullptr || list < 0)
        return nullptr;
    const QList<QComboBox*> lists = dialog->findChildren<QComboBox*>();
    return list < lists.size() ? lists[list] : nullptr;
}

} // namespace

// An empty result can mean no dialog, a list number out of range, or a list without items.
std::vector<std::string> tk_test_modal_items(int list)
{
    std::vector<std::string> items;
    if (const QComboBox* box = hooked_list(list))
        for (int i = 0; i < box->count(); ++i)
            items.push_back(tkqt::bytes_of(box->itemText(i)).toStdString());
    return items;
}

bool tk_test_modal_choose(int list, int item)
{
    QComboBox* box = hooked_list(list);
    if (box == nullptr || item < 0 || item >= box->count())
        return false;
    // Emits currentIndexChanged when the item differs from the current one, but not activated,
    // which Qt keeps for a choice made by the user.
    box->setCurrentIndex(item);
    return true;
}

void tk_test_advance_clock(std::int32_t ms)
{
    tkcore::timers_advance(ms);
}

std::int64_t tk_test_clock()
{
    return tkcore::timers_clock();
}

int tk_test_timer_count()
{
    return tkcore::timers_count();
}

std::int64_t tk_test_image_bytes()
{
    return tkqt::image_bytes();
}

long tk_test_te_count()
{
    return static_cast<long>(tkqt::te_count());
}
