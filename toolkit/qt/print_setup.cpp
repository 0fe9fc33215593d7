// Print setup: the dialog that chooses a record's printer (or PDF files),
// paper and orientation, and keeps the choice when the record is asked to.
#include "toolkit/qt/print_parts.h"
#include "toolkit/qt/print_settings.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPageLayout>
#include <QPageSize>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// What the page-setup dialog offers, in its order.
const QPageSize::PageSizeId paper_sizes[] = {
    QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::A5, QPageSize::B5, QPageSize::Executive,
};

// The user's choices, read back from the dialog once it was accepted.
struct setup_form {
    // Each printer entry carries its name as item data. The PDF entry has none, and setup_apply
    // tells it by that.
    QComboBox* target = nullptr; // printers by name, then the PDF file
    // The item data is the page size id as an int.
    QComboBox* paper = nullptr;
    QRadioButton* landscape = nullptr;
};

// The widgets are children of the dialog, so the pointers in the returned form are good only while
// the dialog exists.
setup_form setup_build(QDialog& dialog, const tk_print_record& rec)
{
    setup_form form;
    auto* layout = new QVBoxLayout(&dialog);

    auto* target_box = new QGroupBox(QStringLiteral("Printer"), &dialog);
    auto* target_layout = new QVBoxLayout(target_box);
    form.target = new QComboBox(target_box);
    const QString chosen = tkqt::print_printer_name(rec);
    for (const tkqt::printer_entry& printer : tkqt::print_printers()) {
        form.target->addItem(printer.description.isEmpty() ? printer.name : printer.description, printer.name);
        // A combo box selects its first entry by itself, so a record whose printer is not in the
        // list shows the first one instead.
        if (!rec.to_pdf && printer.name == chosen)
            form.target->setCurrentIndex(form.target->count() - 1);
    }
    const std::string folder = tkqt::print_documents_folder();
    // Added without item data, and after the printers, so that count() - 1 below is its index. The
    // folder's path is left out when there is none or when the record hides paths.
    form.target->addItem(folder.empty() || rec.paths_hidden
                             ? QStringLiteral("PDF file in the documents folder")
                             : QStringLiteral("PDF file in %1").arg(QString::fromStdString(tkcore::shown_path(folder))));
    if (rec.to_pdf)
        form.target->setCurrentIndex(form.target->count() - 1);
    target_layout->addWidget(form.target);
    layout->addWidget(target_box);

    auto* paper_box = new QGroupBox(QStringLiteral("Paper"), &dialog);
    auto* paper_layout = new QFormLayout(paper_box);
    form.paper = new QComboBox(paper_box);
    const QPageLayout page = tkqt::print_layout(rec);
    const QPageSize::PageSizeId current = page.pageSize().id();
    for (const QPageSize::PageSizeId id : paper_sizes) {
        form.paper->addItem(QPageSize::name(id), static_cast<int>(id));
        // A paper that is not offered leaves the first entry, A4, selected, and accepting the
        // dialog then sets A4.
        if (id == current)
            form.paper->setCurrentIndex(form.paper->count() - 1);
    }
    paper_layout->addRow(QStringLiteral("Size:"), form.paper);
    layout->addWidget(paper_box);

    auto* orientation_box = new QGroupBox(QStringLiteral("Orientation"), &dialog);
    auto* orientation_layout = new QVBoxLayout(orientation_box);
    auto* portrait = new QRadioButton(QStringLiteral("Portrait"), orientation_box);
    form.landscape = new QRadioButton(QStringLiteral("Landscape"), orientation_box);
    auto* group = new QButtonGroup(orientation_box);
    group->addButton(portrait);
    group->addButton(form.landscape);
    (page.orientation() == QPageLayout::Landscape ? form.landscape : portrait)->setChecked(true);
    orientation_layout->addWidget(portrait);
    orientation_layout->addWidget(form.landscape);
    layout->addWidget(orientation_box);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return form;
}

// The target is set before the page, because print_set_page writes to whatever the record is aimed
// at. Going from an A4 printer to PDF with Letter chosen, print_aim_at_pdf first copies A4 from
// the printer and drops it, then print_set_page puts Letter in the record. Set earlier, the page
// would go to the old printer and be lost when another printer replaced it.
void setup_apply(const setup_form& form, tk_print_record& rec)
{
    const QString printer = form.target->currentData().toString();
    // A printer that cannot be opened also ends in PDF files, so the record always has a target.
    if (printer.isEmpty() || !tkqt::print_aim_at_printer(rec, printer))
        tkqt::print_aim_at_pdf(rec);
    tkqt::print_set_page(rec, QPageSize(static_cast<QPageSize::PageSizeId>(form.paper->currentData().toInt())),
                         form.landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

// Returns true only when the user accepted the dialog and the record was changed to match.
// Cancelling returns false, as do a null record and a running job, which also set an error.
bool tk_print_setup(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse();
    if (rec->window != NULL_WIN) {
        // The printer can not change under a job that is running.
        tk_set_last_error(TK_ERR_INVALID_OP);
        return false;
    }
    // Gives a new or reset record its target first, since setup_build reads the printer, paper and
    // orientation from it to preselect the entries.
    tkqt::print_choose(*rec);
    // A dialog of the task window, in front of it and minimised with it
    // (or, on a stand, never).
    const tkqt::window_rec* task = tkqt::find_window(tkqt::task_window());
    QDialog dialog(task != nullptr ? task->frame.data() : nullptr,
                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    const setup_form form = setup_build(dialog, *rec);
    // On cancel the record keeps its target and page, and a lost printer is still there to be
    // reported.
    if (!tkqt::run_modal(dialog))
        return false;
    setup_apply(form, *rec);
    // The user has just picked a target, so the printer that went missing need no longer be told
    // of by tk_print_record_lost_printer.
    rec->lost_printer.clear();
    if (rec->remember) {
        // Read back from the record and not from the form, so what is kept is what took effect: if
        // the printer could not be opened, the PDF target is stored with an empty name.
        const QPageLayout page = tkqt::print_layout(*rec);
        tkqt::print_choice_write(tkqt::print_choice{rec->to_pdf, tkqt::print_printer_name(*rec),
                                                    page.pageSize().id(), page.orientation()});
    }
    return true;
}
