// Modeless dialogs built from DIALOG resources: a framed window inside the
// task window's client area whose controls exist before its E_CREATE, so
// that the handler can fill them there.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

namespace {

std::int16_t dlg_control_type(tk_res_ctl_kind kind)
{
    switch (kind) {
    case tk_res_ctl_kind::pushbutton:
    case tk_res_ctl_kind::defpushbutton:
        return WC_PUSHBUTTON;
    case tk_res_ctl_kind::listbox:
        return WC_LISTBOX;
    default:
        return WC_TEXT;
    }
}

// What the script's styles say beyond the control's kind.
void dlg_style_control(QWidget* widget, const tk_res_control& c)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const Qt::Alignment across = c.kind == tk_res_ctl_kind::ctext   ? Qt::AlignHCenter
                                     : c.kind == tk_res_ctl_kind::rtext ? Qt::AlignRight
                                                                        : Qt::AlignLeft;
        label->setAlignment(across | Qt::AlignTop);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setDefault(c.kind == tk_res_ctl_kind::defpushbutton);
    } else if (auto* box = qobject_cast<QListWidget*>(widget)) {
        box->setSelectionMode((c.style & TK_RES_LBS_EXTENDEDSEL)    ? QAbstractItemView::ExtendedSelection
                              : (c.style & TK_RES_LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                                    : QAbstractItemView::SingleSelection);
        box->setVerticalScrollBarPolicy((c.style & TK_RES_WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
        if (!(c.style & TK_RES_WS_BORDER))
            box->setFrameShape(QFrame::NoFrame);
    }
}

// Return presses the focused push button, or else the default one; Escape
// presses the button with id 2, Cancel by the platform's custom, or else
// asks the dialog to close as its close box does. The keys reach the
// dialog's face when the control with the focus has no use for them.
class dialog_keys : public QObject {
public:
    dialog_keys(QObject* parent, win_id dlg) : QObject(parent), dlg(dlg) {}

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return QObject::eventFilter(obj, ev);
        const auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return false;
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            if (QPushButton* button = pressed_by_return()) {
                button->click();
                return true;
            }
            return false;
        }
        if (ke->key() == Qt::Key_Escape) {
            if (auto* cancel = qobject_cast<QPushButton*>(tkqt::client_widget(tk_ctl_find(dlg, cancel_id)));
                cancel != nullptr && cancel->isEnabled()) {
                cancel->click();
            } else {
                ::event close{};
                close.type = E_CLOSE;
                tk_win_dispatch(dlg, &close);
            }
            return true;
        }
        return false;
    }

private:
    static constexpr std::int16_t cancel_id = 2;

    QPushButton* pressed_by_return() const
    {
        auto* face = qobject_cast<QWidget*>(parent());
        if (face == nullptr)
            return nullptr;
        if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            focused != nullptr && face->isAncestorOf(focused) && focused->isEnabled())
            return focused;
        for (QPushButton* button : face->findChildren<QPushButton*>())
            if (button->isDefault() && button->isEnabled())
                return button;
        return nullptr;
    }

    win_id dlg;
};

} // namespace

win_id tk_dlg_create_res(std::int16_t type, std::int16_t res_id, std::int32_t event_mask,
                         event_handler eh, tk_data data)
{
    if (type != W_MODELESS)
        return tkqt::refuse(), NULL_WIN;
    const tk_res_dialog* dialog = tkqt::find_dialog(res_id);
    if (dialog == nullptr) {
        tk_set_last_error(TK_ERR_NOT_FOUND);
        return NULL_WIN;
    }
    const QFont font = tkqt::dialog_font(*dialog);
    const rect client = tkqt::to_rect(tkqt::dialog_rect(font, dialog->x, dialog->y, dialog->cx, dialog->cy));
    std::uint32_t flags = 0;
    if (dialog->style & TK_RES_WS_CAPTION)
        flags |= WSF_TITLE;
    if (dialog->style & TK_RES_WS_SYSMENU)
        flags |= WSF_CLOSE;
    const win_id win = tkqt::create_window_silent(W_MODELESS, &client, dialog->caption, tkqt::task_window(),
                                                  flags, event_mask, eh, data);
    if (win == NULL_WIN)
        return NULL_WIN;
    // The face of a dialog, as on the toolkit's modal ones.
    if (QImage* face = tkqt::backing_image(win))
        face->fill(QApplication::palette().color(QPalette::Window));

    for (std::size_t i = 0; i < dialog->count; ++i) {
        const tk_res_control& c = dialog->controls[i];
        const rect r = tkqt::to_rect(tkqt::dialog_rect(font, c.x, c.y, c.cx, c.cy));
        const win_id ctl = tk_ctl_create(dlg_control_type(c.kind), &r, c.text, win, 0, 0, c.id);
        if (QWidget* widget = ctl != NULL_WIN ? tkqt::client_widget(ctl) : nullptr) {
            widget->setFont(font);
            dlg_style_control(widget, c);
        }
    }
    if (QWidget* face = tkqt::client_widget(win))
        face->installEventFilter(new dialog_keys(face, win));
    if (!tkqt::announce_window(win))
        return NULL_WIN;
    // A dialog opens with the focus in its first control, as dialogs do.
    tkqt::focus_first(win);
    return win;
}
