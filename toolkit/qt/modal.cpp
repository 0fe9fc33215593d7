// Modal dialogs of the toolkit (About box, message boxes, page setup) all
// run here, each through the host's run_modal, so that a test's host can
// stand in for the person answering them.
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_host.h"

#include "toolkit/tk_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>

#include <vector>

namespace {

struct running_modal {
    QPointer<QDialog> dialog;
    bool cancelled = false;
};
// The dialogs that run now, the innermost last: a handler called from one
// dialog's loop may run another.
std::vector<running_modal*> running;

bool exec_dialog(void* d)
{
    QDialog& dialog = *static_cast<QDialog*>(d);
    const QPointer<QWidget> was_active = QApplication::activeWindow();
    // Minimised, it would block every window from behind an icon.
    dialog.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    tkqt::keep_shown(&dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The keys go back to the window they came from, also where no
    // window manager hands the focus back (a stand's bare screen).
    if (was_active != nullptr && was_active->isVisible())
        was_active->activateWindow();
    return accepted;
}

} // namespace

namespace tkqt {

bool run_modal(QDialog& dialog)
{
    running_modal self{&dialog};
    running.push_back(&self);
    const QByteArray title = bytes_of(dialog.windowTitle());
    const bool accepted = tk_host_current().run_modal(title.constData(), exec_dialog, &dialog);
    std::erase(running, &self);
    return accepted && !self.cancelled;
}

} // namespace tkqt

void tk_modal_cancel_all()
{
    for (running_modal* m : running) {
        m->cancelled = true;
        if (m->dialog != nullptr)
            m->dialog->reject();
    }
}

void tk_popups_close()
{
    // A submenu lies over its menu: each close uncovers the next. A popup
    // that will not close (none of ours) must not hold the caller here.
    for (int left = 64; left > 0; --left) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr)
            return;
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            return;
    }
}
