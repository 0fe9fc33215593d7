// Native controls: Qt widgets in their parent's client area, each a window
// of its own, reporting what the user did to the parent's handler as
// E_CONTROL. Changes made through the calls below are never reported: only
// the user's actions are.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

namespace {

// Qt's range of a scroll bar ends where the thumb's far edge reaches the
// end, so the bar keeps the range and thumb size its owner set beside it.
class ctl_scroll_bar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    void apply()
    {
        setRange(lo, std::max<int>(lo, hi - thumb));
        setPageStep(thumb);
    }

    std::int16_t lo = 0;
    std::int16_t hi = 0;
    std::int16_t thumb = 0;
};

void ctl_notify(win_id ctl, const control_info& info)
{
    const tkqt::window_rec* w = tkqt::find_window(ctl);
    if (w == nullptr || w->dying)
        return;
    event ev{};
    ev.type = E_CONTROL;
    ev.v.ctl = info;
    // The handler may destroy the control, its parent or both: nothing of
    // either is touched after this.
    tkqt::deliver(w->parent, ev);
}

control_info ctl_info_of(win_id ctl)
{
    control_info info{};
    if (const tkqt::window_rec* w = tkqt::find_window(ctl)) {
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

void ctl_notify_scroll(win_id ctl, std::int16_t action, int pos)
{
    control_info info = ctl_info_of(ctl);
    info.v.scroll.action = action;
    info.v.scroll.pos = static_cast<std::int16_t>(pos);
    ctl_notify(ctl, info);
}

// A scroll bar does not move by itself: every action is undone at once and
// reported, and the owner sets the position it wants while it handles it.
void sbar_connect(ctl_scroll_bar* bar, win_id ctl)
{
    bar->setTracking(false);
    // Qt's menu of the bar would move it without a word to its owner.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, ctl](int action) {
        const int wanted = bar->sliderPosition();
        std::int16_t code = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = SC_LINE_UP;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = SC_LINE_DOWN;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = SC_PAGE_UP;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = SC_PAGE_DOWN;
            break;
        case QAbstractSlider::SliderToMinimum:
        case QAbstractSlider::SliderToMaximum:
        case QAbstractSlider::SliderMove: // the thumb let go, or the wheel
            code = SC_THUMB;
            break;
        default:
            return;
        }
        bar->setSliderPosition(bar->value());
        ctl_notify_scroll(ctl, code, code == SC_THUMB ? wanted : bar->value());
    });
    QObject::connect(bar, &QAbstractSlider::sliderMoved, bar,
                     [ctl](int pos) { ctl_notify_scroll(ctl, SC_THUMB_TRACK, pos); });
}

void list_connect(QListWidget* box, win_id ctl)
{
    QObject::connect(box, &QListWidget::itemSelectionChanged, box, [ctl] { ctl_notify_plain(ctl); });
    QObject::connect(box, &QListWidget::itemDoubleClicked, box, [ctl](QListWidgetItem*) {
        control_info info = ctl_info_of(ctl);
        info.v.list.dbl_click = 1;
        ctl_notify(ctl, info);
    });
}

void ctl_notify_choice(win_id ctl, int index)
{
    control_info info = ctl_info_of(ctl);
    info.v.choice.sel = static_cast<std::int16_t>(index);
    ctl_notify(ctl, info);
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
            control_info info = ctl_info_of(ctl_);
            info.v.edit.action = key == Qt::Key_Escape ? EDIT_ESCAPE : EDIT_ENTER;
            info.v.edit.shift = (ev->modifiers() & Qt::ShiftModifier) ? 1 : 0;
            ev->accept();
            ctl_notify(ctl_, info);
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
        return new ctl_scroll_bar(type == WC_HSCROLL ? Qt::Horizontal : Qt::Vertical, parent);
    case WC_LISTBUTTON:
    case WC_LISTEDIT: {
        auto* combo = new QComboBox(parent);
        if (type == WC_LISTEDIT) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
        }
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
                         [ctl] { ctl_notify_plain(ctl); });
        break;
    case WC_LISTBOX:
        list_connect(static_cast<QListWidget*>(widget), ctl);
        break;
    case WC_HSCROLL:
    case WC_VSCROLL:
        sbar_connect(static_cast<ctl_scroll_bar*>(widget), ctl);
        break;
    case WC_LISTBUTTON:
    case WC_LISTEDIT:
        choice_connect(static_cast<QComboBox*>(widget), ctl);
        break;
    case WC_EDIT: {
        auto* field = static_cast<ctl_edit*>(widget);
        field->set_ctl(ctl);
        QObject::connect(field, &QLineEdit::textEdited, widget, [ctl] {
            control_info info = ctl_info_of(ctl);
            info.v.edit.action = EDIT_CHANGED;
            ctl_notify(ctl, info);
        });
        break;
    }
    default:
        break;
    }
}

ctl_scroll_bar* sbar_of(win_id ctl)
{
    auto* bar = dynamic_cast<ctl_scroll_bar*>(tkqt::client_widget(ctl));
    if (bar == nullptr)
        tkqt::refuse();
    return bar;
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

void tk_ctl_set_text(win_id ctl, const char* text)
{
    QWidget* w = tkqt::client_widget(ctl);
    if (w == nullptr || text == nullptr) {
        tkqt::refuse();
        return;
    }
    const QString t = tkqt::text_of(text, -1);
    if (auto* button = qobject_cast<QPushButton*>(w))
        button->setText(t);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(t);
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->isEditable())
        combo->setEditText(t);
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        field->setText(t);
    else
        tk_set_last_error(TK_ERR_INVALID_OP); // lists and scroll bars show no text of their own
}

char* tk_ctl_get_text(win_id ctl, char* buf, int size)
{
    QWidget* w = tkqt::client_widget(ctl);
    if (w == nullptr || buf == nullptr || size < 1)
        return tkqt::refuse(), nullptr;
    QString t;
    if (auto* button = qobject_cast<QPushButton*>(w))
        t = button->text();
    else if (auto* label = qobject_cast<QLabel*>(w))
        t = label->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        t = combo->currentText();
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        t = field->text();
    else if (auto* box = qobject_cast<QListWidget*>(w); box != nullptr && box->currentItem() != nullptr)
        t = box->currentItem()->text();
    const QByteArray bytes = tkqt::bytes_of(t);
    const std::size_t n = std::min(static_cast<std::size_t>(bytes.size()), static_cast<std::size_t>(size) - 1);
    std::memcpy(buf, bytes.constData(), n);
    buf[n] = '\0';
    return buf;
}

// ---- Scroll bars ------------------------------------------------------------

void tk_sbar_set_range(win_id ctl, std::int16_t min, std::int16_t max)
{
    if (ctl_scroll_bar* bar = sbar_of(ctl)) {
        bar->lo = min;
        bar->hi = std::max(min, max);
        bar->apply();
    }
}

void tk_sbar_get_range(win_id ctl, std::int16_t* min, std::int16_t* max)
{
    const ctl_scroll_bar* bar = sbar_of(ctl);
    if (min != nullptr)
        *min = bar != nullptr ? bar->lo : 0;
    if (max != nullptr)
        *max = bar != nullptr ? bar->hi : 0;
}

void tk_sbar_set_proportion(win_id ctl, std::int16_t thumb)
{
    if (ctl_scroll_bar* bar = sbar_of(ctl)) {
        bar->thumb = std::max<std::int16_t>(thumb, 0);
        bar->apply();
    }
}

std::int16_t tk_sbar_get_proportion(win_id ctl)
{
    const ctl_scroll_bar* bar = sbar_of(ctl);
    return bar != nullptr ? bar->thumb : 0;
}

void tk_sbar_set_pos(win_id ctl, std::int16_t pos)
{
    if (ctl_scroll_bar* bar = sbar_of(ctl))
        bar->setValue(pos);
}

std::int16_t tk_sbar_get_pos(win_id ctl)
{
    const ctl_scroll_bar* bar = sbar_of(ctl);
    return bar != nullptr ? static_cast<std::int16_t>(bar->value()) : 0;
}

// ---- Lists --------------------------------------------------------------------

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
