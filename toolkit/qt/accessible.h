// What a screen reader is told of the toolkit's own widgets: the backend
// marks each widget it makes with the kind of accessible interface it gets,
// before Qt first asks for one, and the faces read what the application
// told of the window (role, state, picture) from the widget each time, so
// that a later change shows at once. Private to the Qt backend.
#pragma once

#include "toolkit/tk_types.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QString>

#include <functional>

class QWidget;

namespace tkqt {

enum class face_kind : int {
    drawn = 1,   // a window its handler draws: role and state as the application tells
    area,        // the task window's document area: it holds the task window's client
    client,      // the task window's client: its children, the pictures drawn on it, the documents
    caption,     // a text-edit object shown as a label: its text is its name
    list_button, // a list button named by what it chooses, its item as its value
    banner,      // the banner across the foot of the task window
};

// Once, right after the application object is made.
void accessible_install();
// Gives `w` the interface of `kind`; a face Qt made for it before is dropped.
void accessible_mark(QWidget* w, face_kind kind);
// The window's picture goes with the window.
void accessible_forget(win_id win);

// The drawn parts the application told of a window, as children of its
// client's face, and their boxes in the client's coordinates.
struct told_picture {
    QAccessibleInterface* face = nullptr;
    QRect box;
};
told_picture accessible_picture_of(win_id win);

// A fixed text, read through the Text interface: a label's words, a list
// button's current item.
class fixed_text : public QAccessibleTextInterface {
public:
    explicit fixed_text(std::function<QString()> text) : text_(std::move(text)) {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    int characterCount() const override { return static_cast<int>(text_().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

private:
    std::function<QString()> text_;
};

// Qt's roles for the toolkit's own (TK_ROLE_*).
QAccessible::Role qt_role(std::int16_t role);
// The interface of `kind` for `w` (accessible_faces.cpp).
QAccessibleInterface* make_face(face_kind kind, QWidget* w);
// What the application told of a drawn window, kept on its widget.
void set_told_role(QWidget* w, std::int16_t role);
// Returns the states told before.
std::uint32_t set_told_states(QWidget* w, std::uint32_t states);

} // namespace tkqt
