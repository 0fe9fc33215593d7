// Native controls: Qt widgets in their parent's client area, each a window
// of its own, reporting what the user did to the parent's handler as
// E_CONTROL. Changes made through the toolkit's calls are never reported:
// only the user's actions are. Here: making each kind and its reports;
// their text in control_text.cpp, scroll bars and lists in files of their own.
#include "toolkit/qt/control_parts.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tkqt {

void ctl_notify(win_id ctl, const control_info& info)
{
    const window_rec* w = find_window(ctl);
    if (w == nullptr || w->dying)
        return;
    event ev{};
    ev.type = E_CONTROL;
    ev.v.ctl = info;
    // The handler may destroy the control, its parent or both: nothing of
    // either is touched after this.
    deliver(w->parent, ev);
}

control_info ctl_info_of(win_id ctl)
{
    control_info info{};
    if (const window_rec* w = find_window(ctl)) {
        info.id = w->ctl_id;
        info.type = w->type;
    }
    info.win = ctl;
    return info;
}

void ctl_notify_plain(win_id ctl)
{
    ctl_notify(ctl, ctl_info_of(ctl));
}

} // namespace tkqt

namespace {

// A drop-down list. At every change of the control's font Qt makes the list
// that drops down, a window of its own, to give it the font too, which
// costs more than the control; a document window's two lists made it twice
// each. Here the list is made and given the font when it first drops down.
class ctl_list : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool dropped() const { return dropped_; }
    void showPopup() override
    {
        if (!dropped_) {
            dropped_ = true;
            view()->setFont(font());
        }
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* ev) override
    {
        if (ev->type() == QEvent::FontChange && !dropped_)
            QWidget::changeEvent(ev);
        else
            QComboBox::changeEvent(ev);
    }

private:
    bool dropped_ = false;
};

// A text field reports each change of its text by the user, and Return and
// Escape, which a field otherwise passes on to its window.
class ctl_edit : public QLineEdit {
public:
    ctl_edit(const QString& text, QWidget* parent, win_id ctl) : QLineEdit(text, parent), ctl_(ctl) {}
    void set_ctl(win_id ctl) { ctl_ = ctl; }

protected:
    void keyPressEvent(QKeyEvent* ev) override
    {
        const int key = ev->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            control_info info = tkqt::ctl_info_of(ctl_);
            info.v.edit.action = key == Qt::Key_Escape ? EDIT_ESCAPE : EDIT_ENTER;
            info.v.edit.shift = (ev->modifiers() & Qt::ShiftModifier) ? 1 : 0;
            ev->accept();
            tkqt::ctl_notify(ctl_, info);
            return;
        }
        QLineEdit::keyPressEvent(ev);
    }

private:
    win_id ctl_;
};

QWidget* ctl_make_widget(std::int16_t type, const QString& title, QWidget* parent)
{
    switch (type) {
    case WC_PUSHBUTTON: {
        auto* button = new QPushButton(title, parent);
        button->setAutoDefault(false);
        return button;
    }
    case WC_TEXT:
        return new QLabel(title, parent);
    case WC_EDIT:
        return new ctl_edit(title, parent, NULL_WIN);
    case WC_LISTBOX: {
        auto* box = new QListWidget(parent);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setUniformItemSizes(true);
        return box;
    }
    case WC_HSCROLL:
    case WC_VSCROLL:
        return tkqt::sbar_make(type, parent);
    case WC_LISTBUTTON:
        return new ctl_list(parent);
    case WC_LISTEDIT: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    default:
        return nullptr;
    }
}

// A list control's rectangle reaches down over its opened list; closed, it
// is only as tall as its selection field.
QRect ctl_geometry(std::int16_t type, const QWidget& widget, const rect& r)
{
    QRect g = tkqt::from_rect(r);
    if (type == WC_LISTBUTTON || type == WC_LISTEDIT)
        g.setHeight(std::min(g.height(), widget.sizeHint().height()));
    return g;
}

void ctl_connect(std::int16_t type, QWidget* widget, win_id ctl)
{
    switch (type) {
    case WC_PUSHBUTTON:
        QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, widget,
                         [ctl] { tkqt::ctl_notify_plain(ctl); });
        break;
    case WC_LISTBOX:
        tkqt::list_connect(static_cast<QListWidget*>(widget), ctl);
        break;
    case WC_HSCROLL:
    case WC_VSCROLL:
        tkqt::sbar_connect(widget, ctl);
        break;
    case WC_LISTBUTTON:
    case WC_LISTEDIT:
        tkqt::choice_connect(static_cast<QComboBox*>(widget), ctl);
        break;
    case WC_EDIT: {
        auto* field = static_cast<ctl_edit*>(widget);
        field->set_ctl(ctl);
        QObject::connect(field, &QLineEdit::textEdited, widget, [ctl] {
            control_info info = tkqt::ctl_info_of(ctl);
            info.v.edit.action = EDIT_CHANGED;
            tkqt::ctl_notify(ctl, info);
        });
        break;
    }
    default:
        break;
    }
}

} // namespace

win_id tk_ctl_create(std::int16_t type, const rect* r, const char* title, win_id parent,
                     std::uint32_t flags, tk_data data, std::int16_t id)
{
    QWidget* client = tkqt::client_widget(parent);
    if (client == nullptr || r == nullptr)
        return tkqt::refuse(), NULL_WIN;
    const QString text = tkqt::text_of(title, -1);
    QWidget* widget = ctl_make_widget(type, text, client);
    if (widget == nullptr)
        return tkqt::refuse(), NULL_WIN;
    widget->setWindowTitle(text); // the control's title in the list of windows
    widget->setFont(tkqt::make_font(font_desc{FONT_FAMILY_DEFAULT, FONT_STYLE_DEFAULT, 0}));
    widget->setGeometry(ctl_geometry(type, *widget, *r));
    widget->setEnabled(!(flags & WSF_DISABLED));
    const win_id ctl = tkqt::register_control(widget, parent, type, id, flags, data);
    if (ctl == NULL_WIN) {
        delete widget;
        return NULL_WIN;
    }
    ctl_connect(type, widget, ctl);
    widget->setVisible(!(flags & WSF_INVISIBLE));
    return ctl;
}

win_id tk_ctl_find(win_id parent, std::int16_t id)
{
    if (tkqt::checked_window(parent) == nullptr)
        return NULL_WIN;
    return tkqt::find_control(parent, id);
}

namespace tkqt {

void list_set_font(QComboBox& combo, const QFont& font)
{
    combo.setFont(font);
    // A list's drop-down is a window of its own, which fonts do not reach;
    // ours takes the font when it first drops down.
    if (auto* list = dynamic_cast<ctl_list*>(&combo); list == nullptr || list->dropped())
        combo.view()->setFont(font);
}

} // namespace tkqt
