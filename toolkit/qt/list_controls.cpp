// List controls: list boxes, and list buttons and list edits (a choice from
// a list, typed too in a list edit), filled and read by item position.
#include "toolkit/qt/control_parts.h"
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_string.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

void ctl_notify_choice(win_id ctl, int index)
{
    control_info info = tkqt::ctl_info_of(ctl);
    info.v.choice.sel = static_cast<std::int16_t>(index);
    tkqt::ctl_notify(ctl, info);
}

// A list control is a list box or a list button or edit; exactly one of
// the two is set, or neither when the window is no list.
struct list_ctl {
    QListWidget* box = nullptr;
    QComboBox* combo = nullptr;
    explicit operator bool() const { return box != nullptr || combo != nullptr; }
};

list_ctl list_of(win_id ctl)
{
    QWidget* w = tkqt::client_widget(ctl);
    list_ctl l{qobject_cast<QListWidget*>(w), qobject_cast<QComboBox*>(w)};
    if (!l)
        tkqt::refuse();
    return l;
}

int list_count(const list_ctl& l)
{
    return l.box != nullptr ? l.box->count() : l.combo->count();
}

bool list_selected(const list_ctl& l, int index)
{
    return l.box != nullptr ? l.box->item(index)->isSelected() : l.combo->currentIndex() == index;
}

QString list_text(const list_ctl& l, int index)
{
    return l.box != nullptr ? l.box->item(index)->text() : l.combo->itemText(index);
}

bool list_insert(const list_ctl& l, int pos, const char* text)
{
    if (text == nullptr)
        return tkqt::refuse();
    const int count = list_count(l);
    const int at = pos < 0 || pos > count ? count : pos;
    const QString item = tkqt::text_of(text, -1);
    if (l.box != nullptr)
        l.box->insertItem(at, item);
    else
        l.combo->insertItem(at, item);
    return true;
}

} // namespace

namespace tkqt {

void list_connect(QListWidget* box, win_id ctl)
{
    QObject::connect(box, &QListWidget::itemSelectionChanged, box, [ctl] { ctl_notify_plain(ctl); });
    QObject::connect(box, &QListWidget::itemDoubleClicked, box, [ctl](QListWidgetItem*) {
        control_info info = ctl_info_of(ctl);
        info.v.list.dbl_click = 1;
        ctl_notify(ctl, info);
    });
}

// A choice from the list, or, in a list edit, a text typed and ended with
// Return. Qt itself reports a typed text that names an item as the choice
// of that item; a text of the user's own is reported as no item, -1.
void choice_connect(QComboBox* combo, win_id ctl)
{
    QObject::connect(combo, &QComboBox::activated, combo, [ctl](int index) { ctl_notify_choice(ctl, index); });
    if (QLineEdit* field = combo->lineEdit()) {
        QObject::connect(field, &QLineEdit::returnPressed, combo, [combo, ctl] {
            if (combo->findText(combo->currentText(), Qt::MatchFixedString) < 0)
                ctl_notify_choice(ctl, -1);
        });
    }
}

} // namespace tkqt

bool tk_list_add(win_id ctl, int pos, const char* text)
{
    const list_ctl l = list_of(ctl);
    return l && list_insert(l, pos, text);
}

bool tk_list_add_all(win_id ctl, int pos, const tk_slist* items)
{
    const list_ctl l = list_of(ctl);
    if (!l)
        return false;
    if (items == nullptr)
        return tkqt::refuse();
    const int count = tk_slist_count(items);
    for (int i = 0; i < count; ++i)
        if (!list_insert(l, pos < 0 ? -1 : pos + i, tk_slist_get(items, i, nullptr)))
            return false;
    return true;
}

int tk_list_count(win_id ctl)
{
    const list_ctl l = list_of(ctl);
    return l ? list_count(l) : 0;
}

void tk_list_select(win_id ctl, int index, bool selected)
{
    const list_ctl l = list_of(ctl);
    if (!l)
        return;
    if (index < 0 || index >= list_count(l)) {
        tkqt::refuse();
        return;
    }
    if (l.box != nullptr) {
        const QSignalBlocker quiet(l.box);
        if (l.box->selectionMode() == QAbstractItemView::SingleSelection && selected)
            l.box->setCurrentRow(index);
        else if (selected) // the keys go on from the item selected last
            l.box->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        l.box->item(index)->setSelected(selected);
    } else if (selected) {
        l.combo->setCurrentIndex(index);
    } else if (l.combo->currentIndex() == index) {
        l.combo->setCurrentIndex(-1);
    }
}

int tk_list_sel_index(win_id ctl)
{
    const list_ctl l = list_of(ctl);
    if (!l)
        return -1;
    const int count = list_count(l);
    for (int i = 0; i < count; ++i)
        if (list_selected(l, i))
            return i;
    return -1;
}

tk_slist* tk_list_get_selection(win_id ctl)
{
    const list_ctl l = list_of(ctl);
    if (!l)
        return nullptr;
    tk_slist* selection = tk_slist_create();
    if (selection == nullptr)
        return nullptr;
    const int count = list_count(l);
    for (int i = 0; i < count; ++i) {
        if (list_selected(l, i) && !tk_slist_add(selection, tkqt::bytes_of(list_text(l, i)).constData(), i)) {
            tk_slist_destroy(selection);
            return nullptr;
        }
    }
    return selection;
}

void tk_list_suspend(win_id ctl)
{
    if (const list_ctl l = list_of(ctl))
        (l.box != nullptr ? static_cast<QWidget*>(l.box) : l.combo)->setUpdatesEnabled(false);
}

void tk_list_resume(win_id ctl)
{
    if (const list_ctl l = list_of(ctl))
        (l.box != nullptr ? static_cast<QWidget*>(l.box) : l.combo)->setUpdatesEnabled(true);
}
