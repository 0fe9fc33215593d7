// Modal dialogs of the toolkit (About box, message boxes, page setup) all
// run here, so that a test can stand in for the person answering them.
#include "toolkit/qt/test_hooks.h"
#include "toolkit/qt/tk_qt.h"

#include <QDialog>
#include <QPointer>

namespace {
tk_modal_hook modal_hook = nullptr;
QPointer<QDialog> hooked; // the dialog the hook answers, while it runs
}

namespace tkqt {

bool run_modal(QDialog& dialog)
{
    if (modal_hook != nullptr) {
        const QByteArray title = dialog.windowTitle().toLatin1();
        hooked = &dialog;
        const bool accepted = modal_hook(title.constData());
        hooked = nullptr;
        return accepted;
    }
    return dialog.exec() == QDialog::Accepted;
}

QDialog* hooked_dialog()
{
    return hooked.data();
}

void set_modal_hook(tk_modal_hook hook)
{
    modal_hook = hook;
}

} // namespace tkqt
