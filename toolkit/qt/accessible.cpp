// What a screen reader is told of each window, and the tips that show while
// the pointer rests on one.
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/te_record.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QAccessible>
#include <QComboBox>
#include <QWidget>

namespace tkqt {
namespace {

constexpr const char* face_property = "tk_face";

QAccessibleInterface* face_factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    const QVariant kind = widget->property(face_property);
    if (!kind.isValid())
        return nullptr;
    return make_face(static_cast<face_kind>(kind.toInt()), widget);
}

} // namespace

void accessible_install()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(face_factory);
        installed = true;
    }
}

void accessible_mark(QWidget* w, face_kind kind)
{
    if (w == nullptr || w->property(face_property).toInt() == static_cast<int>(kind))
        return;
    w->setProperty(face_property, static_cast<int>(kind));
    // A face Qt made before (every change a widget reports makes one, a
    // screen reader or not) goes: the next question gets the new one.
    if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

} // namespace tkqt

void tk_win_set_accessible(win_id win, std::int16_t role, const char* name, const char* description)
{
    QWidget* w = tkqt::client_widget(win);
    if (w == nullptr)
        return;
    const tkqt::window_rec* rec = tkqt::find_window(win);
    if (role != TK_ROLE_NONE && rec != nullptr && !rec->is_control) {
        tkqt::set_told_role(w, role);
        tkqt::accessible_mark(w, tkqt::face_kind::drawn);
    }
    // Qt on Linux names a list button by its current item: this one is
    // named by what it chooses.
    if (qobject_cast<QComboBox*>(w) != nullptr)
        tkqt::accessible_mark(w, tkqt::face_kind::list_button);
    w->setAccessibleName(tkqt::text_of(name, -1));
    w->setAccessibleDescription(tkqt::text_of(description, -1));
}

void tk_win_set_accessible_state(win_id win, std::uint32_t states)
{
    QWidget* w = tkqt::client_widget(win);
    if (w == nullptr)
        return;
    const std::uint32_t before = tkqt::set_told_states(w, states);
    if (before == states || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = ((before ^ states) & TK_STATE_CHECKED) != 0;
    changed.pressed = ((before ^ states) & TK_STATE_PRESSED) != 0;
    changed.disabled = ((before ^ states) & TK_STATE_DISABLED) != 0;
    QAccessibleStateChangeEvent ev(w, changed);
    QAccessible::updateAccessibility(&ev);
}

void tk_win_set_tooltip(win_id win, const char* text)
{
    if (QWidget* w = tkqt::client_widget(win))
        w->setToolTip(tkqt::text_of(text, -1));
}

void tk_te_set_accessible(te_id te, std::int16_t role, const char* name)
{
    tkqt::te_record* rec = tkqt::te_find(te);
    if (rec == nullptr)
        return;
    if (role == TK_ROLE_LABEL)
        tkqt::accessible_mark(rec->edit, tkqt::face_kind::caption);
    rec->edit->setAccessibleName(tkqt::text_of(name, -1));
}
