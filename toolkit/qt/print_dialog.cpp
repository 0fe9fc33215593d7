// The print dialog of a job with a choice of layouts: where it prints, and
// the list of layouts.
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_print.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

// Shows the choices in a modal dialog and returns the index of the one picked, or -1 when the
// arguments are refused or the dialog is not accepted. Nothing is printed here.
int tk_print_dialog(tk_print_record* rec, const char* title, const char* label, const char* const* choices, int count,
                    int current)
{
    if (rec == nullptr || choices == nullptr || count < 1)
        return tkqt::refuse(), -1;
    // On the stack, and parent of the widgets below, which are destroyed with it on every return.
    QDialog dialog;
    dialog.setWindowTitle(tkqt::text_of(title, -1));
    auto* form = new QFormLayout(&dialog);
    const char* printer = tk_print_record_printer(rec);
    const QString target = printer != nullptr ? tkqt::text_of(printer, -1)
                                              : QStringLiteral("a PDF file in the documents folder");
    form->addRow(QStringLiteral("Printer:"), new QLabel(target, &dialog));
    auto* list = new QComboBox(&dialog);
    for (int i = 0; i < count; ++i)
        list->addItem(tkqt::text_of(choices[i], -1));
    // An index out of range falls back to the first choice: of 3 choices, 2 stays 2, while 3 or -1
    // becomes 0.
    list->setCurrentIndex(current >= 0 && current < count ? current : 0);
    form->addRow(tkqt::text_of(label, -1), list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Only the caption changes; the button keeps its accept role, so `accepted` still fires.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Print"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (!tkqt::run_modal(dialog))
        return -1;
    // Items were added in the order of `choices`, so the row is the caller's index.
    return list->currentIndex();
}
