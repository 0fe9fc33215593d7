// What a screen reader is told of each window, and the tips that show while
// the pointer rests on one.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace {

// A window drawn by its handler is a plain widget to Qt: the role it was
// given rides on the widget, for the factory to tell.
constexpr const char* role_property = "tk_accessible_role";

QAccessible::Role qt_role(std::int16_t role)
{
    return role == TK_ROLE_BUTTON ? QAccessible::Button : QAccessible::Client;
}

QAccessibleInterface* role_factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    const QVariant role = widget->property(role_property);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, qt_role(static_cast<std::int16_t>(role.toInt())));
}

void install_factory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(role_factory);
        installed = true;
    }
}

} // namespace

void tk_win_set_accessible(win_id win, std::int16_t role, const char* name, const char* description)
{
    QWidget* w = tkqt::client_widget(win);
    if (w == nullptr)
        return;
    install_factory();
    // Qt asks the factory once for each widget, when a screen reader first
    // looks: a role set after that shows no more.
    const tkqt::window_rec* rec = tkqt::find_window(win);
    if (role != TK_ROLE_NONE && rec != nullptr && !rec->is_control)
        w->setProperty(role_property, static_cast<int>(role));
    const QString named = tkqt::text_of(name, -1);
    w->setAccessibleName(named);
    w->setAccessibleDescription(tkqt::text_of(description, -1));
    // Qt on Linux names a list button by its current item and finds what
    // it chooses in the label whose buddy it is: it gets one, unseen.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->parentWidget() != nullptr) {
        QLabel* label = nullptr;
        for (QLabel* sibling : combo->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling->buddy() == combo)
                label = sibling;
        if (label == nullptr) {
            label = new QLabel(combo->parentWidget());
            label->hide();
            label->setBuddy(combo);
            // It goes with the list button.
            QObject::connect(combo, &QObject::destroyed, label, &QObject::deleteLater);
        }
        label->setText(named);
    }
}

void tk_win_set_tooltip(win_id win, const char* text)
{
    if (QWidget* w = tkqt::client_widget(win))
        w->setToolTip(tkqt::text_of(text, -1));
}
