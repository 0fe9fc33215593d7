// The text a control shows: a button's or label's title, a field's or list
// edit's text; read back from a list too, as its current item.
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstring>

// Both calls turn the id into its Qt widget and try casts until one matches the kind of control.
// Setting is narrower than reading: a combo box that is not editable gives its current text but
// takes none, ending in TK_ERR_INVALID_OP.
void tk_ctl_set_text(win_id ctl, const char* text)
{
    QWidget* w = tkqt::client_widget(ctl);
    if (w == nullptr || text == nullptr) {
        tkqt::refuse();
        return;
    }
    const QString t = tkqt::text_of(text, -1);
    // For a field, setText emits no textEdited, the signal its E_CONTROL report hangs on, so the
    // parent hears nothing.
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
    // Stays empty for a scroll bar or a list without a current item; the caller then gets an empty
    // string, not nullptr.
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
    // Longer text is cut: 7 bytes with size 5 copy 4, and the zero goes to buf[4]. As size is at
    // least 1, the subtraction cannot wrap.
    const std::size_t n = std::min(static_cast<std::size_t>(bytes.size()), static_cast<std::size_t>(size) - 1);
    std::memcpy(buf, bytes.constData(), n);
    buf[n] = '\0';
    return buf;
}
