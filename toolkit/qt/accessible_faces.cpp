// The accessible interfaces of the toolkit's own widgets (see accessible.h).
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tkqt {
namespace {

constexpr const char* role_property = "tk_role";
constexpr const char* states_property = "tk_states";

std::int16_t told_role(const QWidget* w)
{
    return static_cast<std::int16_t>(w->property(role_property).toInt());
}

bool pressable(std::int16_t role) { return role == TK_ROLE_BUTTON || role == TK_ROLE_TOGGLE; }

// A press from a screen reader is the Space key to the button, after the
// reader's call has been answered: the press may open or close windows.
void press_later(QWidget* w)
{
    QTimer::singleShot(0, w, [w] {
        const win_id win = window_of(w);
        if (win == NULL_WIN)
            return;
        event ev{};
        ev.type = E_CHAR;
        ev.v.chr.ch = ' ';
        deliver(win, ev);
    });
}

// The part of a widget its window shows, on the screen.
QRect shown_rect(const QWidget* w)
{
    QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
        shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return shown;
}

// A window its handler draws: a button, a toggle, a toolbar, or a plain
// area.
class drawn_face : public QAccessibleWidget {
public:
    explicit drawn_face(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override { return qt_role(told_role(widget())); }

    // What it does, when the application said more than its name; Qt would
    // tell the tip instead, which repeats the name.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Description ? widget()->accessibleDescription() : QAccessibleWidget::text(t);
    }

    // A toolbar is wider than the window it lies in: what shows is where it is.
    QRect rect() const override { return shown_rect(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const std::uint32_t told = widget()->property(states_property).toUInt();
        if (told_role(widget()) == TK_ROLE_TOGGLE) {
            s.checkable = true;
            s.checked = (told & TK_STATE_CHECKED) != 0;
        }
        s.pressed = (told & TK_STATE_PRESSED) != 0;
        if (told & TK_STATE_DISABLED)
            s.disabled = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (pressable(told_role(widget())) && !(widget()->property(states_property).toUInt() & TK_STATE_DISABLED))
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && actionNames().contains(name))
            press_later(widget());
        else
            QAccessibleWidget::doAction(name);
    }
};

// The task window's client is the viewport of the document area; the area
// itself only holds it.
class area_face : public QAccessibleWidget {
public:
    explicit area_face(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

    QWidget* held() const
    {
        auto* area = qobject_cast<QMdiArea*>(widget());
        return area != nullptr ? area->viewport() : nullptr;
    }
    int childCount() const override { return held() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && held() != nullptr ? QAccessible::queryAccessibleInterface(held()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == held() && held() != nullptr ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* only = child(0);
        return only != nullptr && only->rect().contains(x, y) ? only : nullptr;
    }
};

// The client of the task window, a document window or a dialog: what is
// drawn on it and placed in it, top to bottom and left to right (the
// toolbar, the picture, the caption; a document's toolbar, text and bar),
// then, in the task window, the document windows and dialogs in the order
// they opened.
class client_face : public QAccessibleWidget {
public:
    explicit client_face(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override
    {
        return window_of(widget()) == task_window() ? QAccessible::LayeredPane : QAccessible::Client;
    }

    std::vector<QAccessibleInterface*> children() const
    {
        QWidget* client = widget();
        struct placed {
            QRect box;
            QAccessibleInterface* face;
        };
        std::vector<placed> drawn;
        for (QObject* o : client->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w == nullptr || w->isWindow() || qobject_cast<QMdiSubWindow*>(w) != nullptr || !w->isVisibleTo(client))
                continue;
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w))
                drawn.push_back({w->geometry(), face});
        }
        const told_picture picture = accessible_picture_of(window_of(client));
        if (picture.face != nullptr)
            drawn.push_back({picture.box, picture.face});
        std::stable_sort(drawn.begin(), drawn.end(), [](const placed& a, const placed& b) {
            return a.box.top() != b.box.top() ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
        });
        std::vector<QAccessibleInterface*> all;
        for (const placed& p : drawn)
            all.push_back(p.face);
        if (auto* area = qobject_cast<QMdiArea*>(client->parentWidget())) {
            for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
                if (sub->isVisibleTo(client))
                    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(sub))
                        all.push_back(face);
        }
        return all;
    }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> all = children();
        const auto it = std::find(all.begin(), all.end(), child);
        return it != all.end() ? static_cast<int>(it - all.begin()) : -1;
    }
    // The windows in front come last, and are found first.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const std::vector<QAccessibleInterface*> all = children();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->rect().contains(x, y))
                return *it;
        return nullptr;
    }
};

QString shown_text(const QPlainTextEdit* edit)
{
    QString text = edit->toPlainText();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// A widget that only shows words (a caption as a label, the banner as a
// notification): they are its name, and the Text interface reads them.
class words_face : public QAccessibleWidget {
public:
    words_face(QWidget* w, QAccessible::Role role, std::function<QString()> words)
        : QAccessibleWidget(w, role), words_(words), text_(std::move(words))
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? words_() : QAccessibleWidget::text(t);
    }
    QRect rect() const override { return shown_rect(widget()); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = words_().contains(QLatin1Char('\n'));
        // A caption without words is put out of sight below its window.
        if (shown_rect(widget()).isEmpty())
            s.invisible = s.offscreen = true;
        return s;
    }
    // What it is made of inside (a text view, its bars) is its own business.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(&text_)
                                               : QAccessibleWidget::interface_cast(t);
    }

private:
    std::function<QString()> words_;
    fixed_text text_;
};

// A list button: named by what it chooses, its current item its value.
class list_button_face : public QAccessibleWidget {
public:
    explicit list_button_face(QWidget* w)
        : QAccessibleWidget(w, QAccessible::ComboBox),
          value_([w] { return static_cast<QComboBox*>(w)->currentText(); })
    {
    }
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    // Its items, as the list that opens.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            QTimer::singleShot(0, combo(), [c = combo()] { c->showPopup(); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(&value_)
                                               : QAccessibleWidget::interface_cast(t);
    }

private:
    fixed_text value_;
};

// The bounds of one unit of `type` around `offset`: a character, a line,
// or the whole text for any other unit.
void unit_at(const QString& text, int offset, QAccessible::TextBoundaryType type, int* start, int* end)
{
    const int n = static_cast<int>(text.size());
    offset = std::clamp(offset, 0, n);
    if (type == QAccessible::CharBoundary) {
        *start = offset;
        *end = std::min(offset + 1, n);
    } else if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        const int before = offset > 0 ? static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) : -1;
        *start = before + 1;
        const int after = static_cast<int>(text.indexOf(QLatin1Char('\n'), offset));
        *end = after < 0 ? n : after + 1;
    } else {
        *start = 0;
        *end = n;
    }
}

} // namespace

QAccessible::Role qt_role(std::int16_t role)
{
    switch (role) {
    case TK_ROLE_BUTTON:
        return QAccessible::Button;
    case TK_ROLE_TOGGLE:
        // Qt's bridge has no toggle button: a button that can be checked
        // is its check box.
        return QAccessible::CheckBox;
    case TK_ROLE_TOOLBAR:
        return QAccessible::ToolBar;
    case TK_ROLE_LABEL:
        return QAccessible::StaticText;
    case TK_ROLE_TEXT:
        return QAccessible::EditableText;
    default:
        return QAccessible::Client;
    }
}

QAccessibleInterface* make_face(face_kind kind, QWidget* w)
{
    switch (kind) {
    case face_kind::drawn:
        return new drawn_face(w);
    case face_kind::area:
        return new area_face(w);
    case face_kind::client:
        return new client_face(w);
    case face_kind::caption:
        return new words_face(w, QAccessible::StaticText, [w] { return shown_text(static_cast<QPlainTextEdit*>(w)); });
    case face_kind::list_button:
        return new list_button_face(w);
    case face_kind::banner:
        // Read aloud as it shows.
        return new words_face(w, QAccessible::Notification, [w] { return static_cast<QLabel*>(w)->text(); });
    }
    return nullptr;
}

void set_told_role(QWidget* w, std::int16_t role) { w->setProperty(role_property, static_cast<int>(role)); }

std::uint32_t set_told_states(QWidget* w, std::uint32_t states)
{
    const std::uint32_t before = w->property(states_property).toUInt();
    w->setProperty(states_property, states);
    return before;
}

QString fixed_text::text(int start, int end) const
{
    const QString all = text_();
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
}

QString fixed_text::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
{
    const QString all = text_();
    unit_at(all, offset, type, start, end);
    return all.mid(*start, *end - *start);
}

QString fixed_text::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
{
    const QString all = text_();
    int s = 0;
    int e = 0;
    unit_at(all, offset, type, &s, &e);
    if (s == 0) {
        *start = *end = 0;
        return QString();
    }
    unit_at(all, s - 1, type, start, end);
    return all.mid(*start, *end - *start);
}

QString fixed_text::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
{
    const QString all = text_();
    int s = 0;
    int e = 0;
    unit_at(all, offset, type, &s, &e);
    if (e >= all.size()) {
        *start = *end = static_cast<int>(all.size());
        return QString();
    }
    unit_at(all, e, type, start, end);
    return all.mid(*start, *end - *start);
}

QString fixed_text::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    return QString();
}

} // namespace tkqt
