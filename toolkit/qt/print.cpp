// Printing: a print record wraps a QPrinter aimed at the default printer,
// or at a PDF file in the user's documents folder when the machine has no
// printer. A job draws each page into an image window at the printer's
// resolution; closing the page sends the image to the printer.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_print.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <new>
#include <string>

// Pages of a PDF file are drawn at this resolution: sharp on paper, and a
// page image stays within a few tens of megabytes.
constexpr int pdf_dpi = 300;

struct tk_print_record {
    // Made at the first use: finding the printers takes longer than
    // everything else a program does at its start.
    std::unique_ptr<QPrinter> printer;
    bool to_pdf = false;
    std::string pdf_file; // the file of the latest job, empty before the first
    win_id window = NULL_WIN;
    std::unique_ptr<QPainter> painter; // active from the first page of a job on
    int pages_done = 0;
    bool page_open = false;
    bool band_given = false;
};

namespace {

// Open print windows and the records they print with.
std::map<win_id, tk_print_record*> print_windows;

void print_aim_at_pdf(tk_print_record& rec)
{
    rec.to_pdf = true;
    rec.printer->setOutputFormat(QPrinter::PdfFormat);
    rec.printer->setResolution(pdf_dpi);
}

void print_aim_at_printer(tk_print_record& rec, const QPrinterInfo& info)
{
    rec.to_pdf = false;
    rec.printer->setOutputFormat(QPrinter::NativeFormat);
    rec.printer->setPrinterName(info.printerName());
}

QPrinterInfo print_default_printer()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (!all.isEmpty())
            info = all.first();
    }
    return info;
}

QPrinter& print_printer(tk_print_record& rec)
{
    if (rec.printer == nullptr) {
        rec.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const QPrinterInfo info = print_default_printer();
        if (info.isNull())
            print_aim_at_pdf(rec);
        else
            print_aim_at_printer(rec, info);
    }
    return *rec.printer;
}

// The job's title, made fit to be a file name. A file printed before is
// never overwritten (the four reviews share one job title): the next job
// takes the first free name "title (2).pdf", "title (3).pdf", ...
QString print_file_name(const QDir& folder, const char* title)
{
    QString name = QString::fromLatin1(title != nullptr ? title : "").trimmed();
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Print"));
    QString file = name + QStringLiteral(".pdf");
    for (int n = 2; folder.exists(file); ++n)
        file = QStringLiteral("%1 (%2).pdf").arg(name).arg(n);
    return folder.filePath(file);
}

QString print_documents_folder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder;
}

// What the page-setup dialog offers, in its order.
const QPageSize::PageSizeId paper_sizes[] = {
    QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::A5, QPageSize::B5, QPageSize::Executive,
};

// The user's choices, read back from the dialog once it was accepted.
struct setup_form {
    QComboBox* target = nullptr; // printers by name, then the PDF file
    QComboBox* paper = nullptr;
    QRadioButton* landscape = nullptr;
};

setup_form setup_build(QDialog& dialog, const tk_print_record& rec)
{
    setup_form form;
    auto* layout = new QVBoxLayout(&dialog);

    auto* target_box = new QGroupBox(QStringLiteral("Printer"), &dialog);
    auto* target_layout = new QVBoxLayout(target_box);
    form.target = new QComboBox(target_box);
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        form.target->addItem(info.description().isEmpty() ? info.printerName() : info.description(),
                             info.printerName());
        if (!rec.to_pdf && info.printerName() == rec.printer->printerName())
            form.target->setCurrentIndex(form.target->count() - 1);
    }
    form.target->addItem(QStringLiteral("PDF file in %1").arg(QDir::toNativeSeparators(print_documents_folder())));
    if (rec.to_pdf)
        form.target->setCurrentIndex(form.target->count() - 1);
    target_layout->addWidget(form.target);
    layout->addWidget(target_box);

    auto* paper_box = new QGroupBox(QStringLiteral("Paper"), &dialog);
    auto* paper_layout = new QFormLayout(paper_box);
    form.paper = new QComboBox(paper_box);
    const QPageSize::PageSizeId current = rec.printer->pageLayout().pageSize().id();
    for (const QPageSize::PageSizeId id : paper_sizes) {
        form.paper->addItem(QPageSize::name(id), static_cast<int>(id));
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
    (rec.printer->pageLayout().orientation() == QPageLayout::Landscape ? form.landscape : portrait)->setChecked(true);
    orientation_layout->addWidget(portrait);
    orientation_layout->addWidget(form.landscape);
    layout->addWidget(orientation_box);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return form;
}

void setup_apply(const setup_form& form, tk_print_record& rec)
{
    const QString printer = form.target->currentData().toString();
    if (printer.isEmpty())
        print_aim_at_pdf(rec);
    else
        print_aim_at_printer(rec, QPrinterInfo::printerInfo(printer));
    rec.printer->setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(form.paper->currentData().toInt())));
    rec.printer->setPageOrientation(form.landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

tk_print_record* tk_print_record_create(std::int32_t* size_out)
{
    auto* rec = new (std::nothrow) tk_print_record;
    if (rec == nullptr) {
        tk_set_last_error(TK_ERR_NO_MEMORY);
        return nullptr;
    }
    if (size_out != nullptr)
        *size_out = static_cast<std::int32_t>(sizeof(tk_print_record));
    return rec;
}

void tk_print_record_free(tk_print_record* rec)
{
    if (rec == nullptr)
        return;
    if (rec->window != NULL_WIN)
        tk_print_window_close(rec->window);
    delete rec;
}

const char* tk_print_record_file(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    print_printer(*rec);
    return rec->to_pdf ? rec->pdf_file.c_str() : nullptr;
}

bool tk_print_setup(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse();
    if (rec->window != NULL_WIN) {
        // The printer can not change under a job that is running.
        tk_set_last_error(TK_ERR_INVALID_OP);
        return false;
    }
    print_printer(*rec);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    const setup_form form = setup_build(dialog, *rec);
    if (!tkqt::run_modal(dialog))
        return false;
    setup_apply(form, *rec);
    return true;
}

bool tk_print_run(tk_print_job job, std::intptr_t arg)
{
    if (job == nullptr)
        return tkqt::refuse();
    return job(arg);
}

win_id tk_print_window_create(tk_print_record* rec, const char* title)
{
    if (rec == nullptr)
        return tkqt::refuse(), NULL_WIN;
    if (rec->window != NULL_WIN) {
        tk_set_last_error(TK_ERR_INVALID_OP); // one job at a time on a record
        return NULL_WIN;
    }
    QPrinter& printer = print_printer(*rec);
    printer.setDocName(QString::fromLatin1(title != nullptr ? title : ""));
    if (rec->to_pdf) {
        const QString folder = print_documents_folder();
        QDir().mkpath(folder);
        const QString file = print_file_name(QDir(folder), title);
        printer.setOutputFileName(file);
        rec->pdf_file = QDir::toNativeSeparators(file).toStdString();
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const win_id win = tkqt::create_image_window(W_PRINT, tkqt::task_window(), page.width(), page.height(),
                                                 printer.resolution());
    if (win == NULL_WIN)
        return NULL_WIN;
    rec->window = win;
    rec->pages_done = 0;
    rec->page_open = false;
    print_windows[win] = rec;
    return win;
}

void tk_print_window_close(win_id print_win)
{
    const auto it = print_windows.find(print_win);
    if (it == print_windows.end()) {
        tkqt::refuse();
        return;
    }
    tk_print_record& rec = *it->second;
    print_windows.erase(it);
    if (rec.page_open)
        tk_print_page_close(&rec);
    if (rec.painter != nullptr) {
        rec.painter->end(); // finishes the job: the file is complete from here
        rec.painter.reset();
    }
    rec.window = NULL_WIN;
    tk_win_destroy(print_win);
}

bool tk_print_page_open(tk_print_record* rec)
{
    if (rec == nullptr || rec->window == NULL_WIN || rec->page_open)
        return tkqt::refuse();
    QImage* image = tkqt::backing_image(rec->window);
    if (image == nullptr)
        return false;
    if (rec->painter == nullptr) {
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(rec->printer.get())) {
            tk_set_last_error(TK_ERR_INVALID_OP);
            return false;
        }
        // Text on paper must stay sharp: no lossy compression of the pages.
        painter->setRenderHint(QPainter::LosslessImageRendering);
        rec->painter = std::move(painter);
    } else if (rec->pages_done > 0 && !rec->printer->newPage()) {
        tk_set_last_error(TK_ERR_INVALID_OP);
        return false;
    }
    image->fill(Qt::white);
    rec->page_open = true;
    rec->band_given = false;
    return true;
}

bool tk_print_band_next(tk_print_record* rec, rect* band)
{
    if (rec == nullptr || band == nullptr || !rec->page_open)
        return tkqt::refuse();
    if (rec->band_given)
        return false;
    const QImage* image = tkqt::backing_image(rec->window);
    if (image == nullptr)
        return false;
    *band = rect{0, 0, static_cast<std::int16_t>(image->height()), static_cast<std::int16_t>(image->width())};
    rec->band_given = true;
    return true;
}

bool tk_print_page_close(tk_print_record* rec)
{
    if (rec == nullptr || !rec->page_open)
        return tkqt::refuse();
    rec->page_open = false;
    const QImage* image = tkqt::backing_image(rec->window);
    if (image == nullptr)
        return false;
    rec->painter->drawImage(QPoint(0, 0), *image);
    ++rec->pages_done;
    return true;
}
