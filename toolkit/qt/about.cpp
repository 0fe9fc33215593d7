// The About box: a modal dialog laid out from the configured DIALOG
// resource, its texts and buttons placed in dialog units.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

// Looks up the dialog resource the application configured, builds a QDialog from it on the stack
// and runs it modally. The font is settled first in tk_about_box, because the same font converts
// dialog units for the window's size and, through add_control, for each control's rectangle.
// add_control makes a label or a button from each entry it shows, and text_alignment picks the
// label's side from its kind. If the resource is not found, no box opens and the last error
// becomes TK_ERR_NOT_FOUND.
Qt::Alignment text_alignment(tk_res_ctl_kind kind)
{
    switch (kind) {
    case tk_res_ctl_kind::ctext:
        return Qt::AlignHCenter | Qt::AlignTop;
    case tk_res_ctl_kind::rtext:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

void add_control(QDialog& dialog, const QFont& font, const tk_res_control& ctl)
{
    const QRect place = tkqt::dialog_rect(font, ctl.x, ctl.y, ctl.cx, ctl.cy);
    const QString text = tkqt::text_of(ctl.text, -1);
    switch (ctl.kind) {
    case tk_res_ctl_kind::ltext:
    case tk_res_ctl_kind::ctext:
    case tk_res_ctl_kind::rtext: {
        auto* label = new QLabel(text, &dialog);
        // QLabel otherwise guesses the format, and a text that looks like HTML would be rendered
        // as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(text_alignment(ctl.kind));
        label->setGeometry(place);
        break;
    }
    case tk_res_ctl_kind::pushbutton:
    case tk_res_ctl_kind::defpushbutton: {
        auto* button = new QPushButton(text, &dialog);
        button->setGeometry(place);
        button->setDefault(ctl.kind == tk_res_ctl_kind::defpushbutton);
        // The box only informs: any of its buttons dismisses it.
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        break;
    }
    case tk_res_ctl_kind::listbox:
        break; // an About box lists nothing
    }
}

} // namespace

void tk_about_box()
{
    const tk_res_dialog* res = tkqt::find_dialog(tkqt::app_about_box_id());
    if (res == nullptr) {
        tk_set_last_error(TK_ERR_NOT_FOUND);
        return;
    }
    // Stays null when there is no task window, and the box then opens without a parent.
    QWidget* parent = nullptr;
    if (const tkqt::window_rec* task = tkqt::find_window(tkqt::task_window()))
        parent = task->frame;
    QDialog dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowTitle(tkqt::text_of(res->caption, -1));
    const QFont font = tkqt::dialog_font(*res);
    dialog.setFont(font);
    dialog.setFixedSize(tkqt::dialog_rect(font, 0, 0, res->cx, res->cy).size());
    // A null control table gives an empty box, whatever the count says.
    for (std::size_t i = 0; res->controls != nullptr && i < res->count; ++i)
        add_control(dialog, font, res->controls[i]);
    tkqt::run_modal(dialog);
}
