// Modal dialogs of the toolkit (About box, message boxes, page setup) all
// run here, so that a test can stand in for the person answering them.
#include "toolkit/qt/test_hooks.h"
#include "toolkit/qt/tk_qt.h"

#include <QDialog>

namespace {
tk_modal_hook modal_hook = nullptr;
}

namespace tkqt {

bool run_modal(QDialog& dialog)
{
    if (modal_hook != nullptr) {
        const QByteArray title = dialog.windowTitle().toLatin1();
        return modal_hook(title.constData());
    }
    return dialog.exec() == QDialog::Accepted;
}

void set_modal_hook(tk_modal_hook hook)
{
    modal_hook = hook;
}

} // namespace tkqt
