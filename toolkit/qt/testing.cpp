// The test hooks: the toolkit without a blocking loop, and input that
// travels through Qt's event delivery, so that the translation of Qt's
// events into the toolkit's is what a test exercises.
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

// The buttons a test holds down between its mouse-down and mouse-up.
Qt::MouseButtons held_buttons = Qt::NoButton;

// An unknown type maps to QEvent::None, which send_mouse takes as a sign to send nothing and to
// leave held_buttons as it was.
QEvent::Type mouse_event_type(std::int16_t type)
{
    switch (type) {
    case E_MOUSE_DOWN:
        return QEvent::MouseButtonPress;
    case E_MOUSE_UP:
        return QEvent::MouseButtonRelease;
    case E_MOUSE_DBL:
        return QEvent::MouseButtonDblClick;
    case E_MOUSE_MOVE:
        return QEvent::MouseMove;
    default:
        return QEvent::None;
    }
}

// The key a character comes from on a keyboard.
int key_of(int ch)
{
    // Backspace, Tab, Return, Escape and Delete have Qt key codes of their own, outside the
    // character range, so they are mapped by hand.
    switch (ch) {
    case '\b':
        return Qt::Key_Backspace;
    case '\t':
        return Qt::Key_Tab;
    case '\r':
    case '\n':
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    case 127:
        return Qt::Key_Delete;
    default:
        // Qt numbers its letter keys by their capitals, so 'q' (113) becomes 113 - 97 + 65 = 81,
        // which is Qt::Key_Q. Other characters serve as their own key code.
        return (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
    }
}

// The innermost widget under `local`, with `local` turned into its
// coordinates.
QWidget* innermost(QWidget* target, QPointF& local)
{
    // childAt() finds the deepest visible child, so one step is enough. Where there is no child,
    // both the target and `local` stay as they are.
    if (QWidget* inner = target->childAt(local.toPoint())) {
        local = inner->mapFrom(target, local);
        return inner;
    }
    return target;
}

// Delivers one left-button event, with `local` in the coordinates of `target`. Delivery is
// synchronous: the handlers have run by the time this returns, and may have destroyed the target.
void send_mouse(QWidget* target, QPointF local, std::int16_t type)
{
    const QEvent::Type qtype = mouse_event_type(type);
    if (qtype == QEvent::None)
        return;
    // A window that holds the mouse gets it wherever it is.
    if (QWidget* grabber = QWidget::mouseGrabber(); grabber != nullptr && grabber != target) {
        // The point goes through global coordinates because the grabber need not be a relative of
        // the target. Both variables change together, since everything below reads `local` as a
        // point in `target`.
        local = grabber->mapFromGlobal(target->mapToGlobal(local));
        target = grabber;
    }
    // Qt wants the button that caused the event here, and a move has none. A drag shows only in
    // held_buttons, which must be updated before the event is built: a press already includes its
    // own button, a release no longer does.
    const Qt::MouseButton button = qtype == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    if (qtype == QEvent::MouseButtonPress || qtype == QEvent::MouseButtonDblClick)
        held_buttons |= Qt::LeftButton;
    else if (qtype == QEvent::MouseButtonRelease)
        held_buttons &= ~Qt::LeftButton;
    const QPointF scene = target->mapTo(target->window(), local);
    QMouseEvent me(qtype, local, scene, target->mapToGlobal(local), button, held_buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &me);
}

// One notch is 15 degrees, as on a common mouse.
void send_wheel(QWidget* target, QPointF local, int notches, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPoint angle(0, notches * 120);
    QWheelEvent we(local, target->mapToGlobal(local), QPoint(), angle, Qt::NoButton, mods,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &we);
}

int key_code(tk_nav_key key)
{
    switch (key) {
    case tk_nav_key::up:
        return Qt::Key_Up;
    case tk_nav_key::down:
        return Qt::Key_Down;
    case tk_nav_key::left:
        return Qt::Key_Left;
    case tk_nav_key::right:
        return Qt::Key_Right;
    case tk_nav_key::page_up:
        return Qt::Key_PageUp;
    case tk_nav_key::page_down:
        return Qt::Key_PageDown;
    case tk_nav_key::home:
        return Qt::Key_Home;
    case tk_nav_key::end:
        return Qt::Key_End;
    }
    // Reached only by a value that none of the cases names.
    return 0;
}

} // namespace

void tk_test_init(const char* platform)
{
    // What a test chooses in Print setup stays in a configuration folder
    // of its own process, never the user's, and never reaches another.
    static char config[] = "/tmp/tav3demo-test-config.XXXXXX";
    if (mkdtemp(config) != nullptr) {
        setenv("XDG_CONFIG_HOME", config, 1);
        std::atexit([] { std::filesystem::remove_all(config); });
    }
    tk_test_use_host();
    tkqt::start_application(platform);
}

win_id tk_test_app_open(std::uint32_t flags, event_handler task_eh, const tk_config* config)
{
    if (config == nullptr || QCoreApplication::instance() == nullptr)
        return tkqt::refuse(), NULL_WIN;
    return tkqt::app_open(flags, task_eh, *config);
}

// Forgetting the held buttons keeps a press that never got its release from turning the moves of
// the next test into drags.
void tk_test_app_close()
{
    tkqt::app_close();
    held_buttons = Qt::NoButton;
}

void tk_test_process_events()
{
    // Events handled may post more (a paint after a resize, a deletion
    // after a destroy): a few rounds settle them.
    for (int round = 0; round < 4; ++round) {
        // Posted events go first, then whatever the platform has waiting, and deletions last, so
        // that a widget is still there for the events already queued for it. The fixed number of
        // rounds also ends the loop when a handler keeps posting; what is left then waits for the
        // next call.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        tkqt::flush_deletions();
    }
}

bool tk_test_quit_request()
{
    return tkqt::app_quit_request();
}

// The point is in the client coordinates of `win`. For a window that is not a control the event
// goes to its client widget even where a child lies under the point, so a test that wants to click
// a control must pass the control's own id.
void tk_test_mouse(win_id win, std::int16_t type, pnt where)
{
    QWidget* target = tkqt::client_widget(win);
    if (target == nullptr)
        return;
    QPointF local(where.h, where.v);
    // On a native control the innermost widget under the pointer takes the
    // click, as real input does: the item view of a list box, the field of
    // a list edit.
    if (const tkqt::window_rec* w = tkqt::find_window(win); w != nullptr && w->is_control)
        target = innermost(target, local);
    send_mouse(target, local, type);
}

void tk_test_touch(win_id win, pnt from, pnt to)
{
    QWidget* target = tkqt::client_widget(win);
    if (target == nullptr)
        return;
    static QPointingDevice* const screen = QTest::createTouchDevice();
    constexpr int steps = 4;
    QTest::touchEvent(target, screen).press(0, QPoint(from.h, from.v), target);
    for (int i = 1; i <= steps; ++i) {
        const QPoint at(from.h + (to.h - from.h) * i / steps, from.v + (to.v - from.v) * i / steps);
        QTest::touchEvent(target, screen).move(0, at, target);
    }
    QTest::touchEvent(target, screen).release(0, QPoint(to.h, to.v), target);
    tk_test_process_events();
}

void tk_test_wheel(win_id win, pnt where, int notches)
{
    QWidget* target = tkqt::client_widget(win);
    if (target == nullptr)
        return;
    QPointF local(where.h, where.v);
    // Unlike a click, the wheel goes to the innermost widget in every kind of window. Qt offers a
    // wheel event that is not accepted to the parents in turn, so an outer widget can still
    // scroll.
    target = innermost(target, local);
    send_wheel(target, local, notches);
}

void tk_test_te_key(te_id te, tk_nav_key key, bool control)
{
    QWidget* edit = tkqt::te_widget(te);
    if (edit == nullptr)
        return;
    const Qt::KeyboardModifiers mods = control ? Qt::ControlModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key_code(key), mods);
    QApplication::sendEvent(edit, &press);
    // The press may have destroyed the object, so it is looked up again by its id before the
    // release is sent.
    if ((edit = tkqt::te_widget(te)) != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, key_code(key), mods);
        QApplication::sendEvent(edit, &release);
    }
}

void tk_test_te_wheel(te_id te, int notches, bool control)
{
    auto* edit = qobject_cast<QAbstractScrollArea*>(tkqt::te_widget(te));
    if (edit == nullptr)
        return;
    const QRect inside = edit->viewport()->rect();
    send_wheel(edit->viewport(), QPointF(inside.center()), notches,
               control ? Qt::ControlModifier : Qt::NoModifier);
}

std::vector<rect> tk_test_te_marks(te_id te)
{
    std::vector<rect> out;
    const auto it = tkqt::te_table.find(te);
    if (it == tkqt::te_table.end())
        return out;
    for (const QRectF& r : tkqt::te_marks_in_view(it->second)) {
        const QRect px = r.toAlignedRect();
        out.push_back(rect{static_cast<std::int16_t>(px.top()), static_cast<std::int16_t>(px.left()),
                           static_cast<std::int16_t>(px.bottom() + 1), static_cast<std::int16_t>(px.right() + 1)});
    }
    return out;
}

int tk_test_te_rows_of(te_id te, std::int32_t p)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(tkqt::te_widget(te));
    if (edit == nullptr)
        return 0;
    // As the widget paints it: the kept paragraphs as laid out for that.
    tkqt::te_keep_whole(te);
    const QTextBlock block = edit->document()->findBlockByNumber(p);
    if (!block.isValid())
        return 0;
    edit->document()->documentLayout()->blockBoundingRect(block);
    return block.layout()->lineCount();
}

std::string tk_test_te_selection(te_id te, std::int32_t* line)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(tkqt::te_widget(te));
    if (edit == nullptr)
        return std::string();
    const QTextCursor cursor = edit->textCursor();
    if (line != nullptr)
        *line = edit->document()->findBlock(cursor.selectionStart()).blockNumber();
    return cursor.selectedText().toStdString();
}

void tk_test_te_mouse(te_id te, std::int16_t type, pnt where)
{
    auto* edit = qobject_cast<QAbstractScrollArea*>(tkqt::te_widget(te));
    if (edit == nullptr)
        return;
    // The pointer may be outside the object, as it is when a selection is
    // dragged past its edge: the object that was pressed still gets it.
    QWidget* view = edit->viewport();
    // The point is given in the coordinates of the widget's parent. With the viewport's corner at
    // (11, 21) there, (5, 30) becomes (-6, 9), a point past the left edge, and it is passed on
    // unclipped.
    const QPointF local = view->mapFrom(edit->parentWidget(), QPointF(where.h, where.v));
    send_mouse(view, local, type);
}

void tk_test_key(win_id win, int ch)
{
    QWidget* target = tkqt::client_widget(win);
    if (target == nullptr || ch <= 0 || ch > 0xFF)
        return;
    // Both 'a' and 'A' come from the same key, so Shift and the text are what tell them apart.
    const Qt::KeyboardModifiers mods = (ch >= 'A' && ch <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier;
    // The codes 1 to 255 are Latin-1, whose values are the same in UTF-16, so the cast needs no
    // conversion table.
    const QString text(QChar(static_cast<char16_t>(ch)));
    QKeyEvent press(QEvent::KeyPress, key_of(ch), mods, text);
    QApplication::sendEvent(target, &press);
    // The press may have destroyed the window.
    if (const tkqt::window_rec* w = tkqt::find_window(win); w != nullptr && w->client != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, key_of(ch), mods, text);
        QApplication::sendEvent(w->client, &release);
    }
}

namespace {

// The text a keyboard gives with the keys: Control turns a letter into its
// control character.
QString key_text(const QKeyCombination& combo)
{
    const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
    if (combo.key() >= Qt::Key_A && combo.key() <= Qt::Key_Z) {
        const int letter = combo.key() - Qt::Key_A;
        // Control is tested before Shift and so wins when both are down. For the C key, `letter`
        // is 2: Control gives character 3, Shift gives 'C', and neither gives 'c'.
        return QChar(static_cast<char16_t>((mods & Qt::ControlModifier) ? letter + 1
                                           : (mods & Qt::ShiftModifier) ? 'A' + letter
                                                                        : 'a' + letter));
    }
    switch (combo.key()) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QStringLiteral("\t");
    default:
        return QString();
    }
}

// Takes one key combination in QKeySequence's notation, such as "Ctrl+C". An empty or null string
// has no combination and "Ctrl+K, Ctrl+C" has two, so both are ignored.
void press_keys(QWidget* target, const char* keys)
{
    const QKeySequence sequence(QString::fromLatin1(keys != nullptr ? keys : ""));
    if (target == nullptr || sequence.count() != 1)
        return;
    QKeyCombination combo = sequence[0];
    // Shift+Tab arrives as Backtab, as from a keyboard.
    if (combo.key() == Qt::Key_Tab && (combo.keyboardModifiers() & Qt::ShiftModifier))
        combo = QKeyCombination(combo.keyboardModifiers(), Qt::Key_Backtab);
    const QString text = key_text(combo);
    // Only the widget is known here, not a window id to look up again, so a QPointer is used,
    // which turns null when the widget is destroyed.
    const QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, combo.key(), combo.keyboardModifiers(), text);
    QApplication::sendEvent(target, &press);
    // The press may have destroyed the widget.
    if (guard != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, combo.key(), combo.keyboardModifiers(), text);
        QApplication::sendEvent(guard, &release);
    }
}

} // namespace

void tk_test_key_combo(win_id win, const char* keys)
{
    press_keys(tkqt::client_widget(win), keys);
}

void tk_test_type(const char* keys)
{
    // Keys go where a keyboard would send them: to the widget with the focus, else to the active
    // window. The task window is the last resort, for when Qt reports neither.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    if (target == nullptr)
        target = tkqt::client_widget(tkqt::task_window());
    press_keys(target, keys);
}

bool tk_test_accessible_do(win_id win, const char* action)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(tkqt::client_widget(win));
    QAccessibleActionInterface* act = face != nullptr ? face->actionInterface() : nullptr;
    const QString name = tkqt::text_of(action, -1);
    if (act == nullptr || !act->actionNames().contains(name))
        return false;
    act->doAction(name);
    return true;
}
