// Printing: a print record wraps a QPrinter aimed at the default printer,
// or at a PDF file in the user's documents folder when the machine has no
// printer. A job's page window draws with the printer's own painter, so
// text reaches the paper (or the file) as text and lines as lines, on a
// printer and in a PDF file alike.
#include "toolkit/core/pdf_info.h"
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_print.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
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

// A page window counts this many pixels to the inch on every device, from
// the sheet's corner: a left margin of 50 pixels and a first baseline at 75
// come to 7 and 11 millimetres, and a line of 93 characters of Courier 10
// still ends 6 millimetres inside an A4 sheet.
constexpr int page_dpi = 180;

struct tk_print_record {
    // Made at the first use: finding the printers takes longer than
    // everything else a program does at its start.
    std::unique_ptr<QPrinter> printer;
    bool to_pdf = false;
    std::string pdf_file; // the file of the latest job, empty before the first
    std::string failure;  // why the latest job failed, empty when it did not
    std::string printer_name; // kept for the caller of tk_print_record_printer
    // The document information of the job's PDF file.
    std::string info_title, info_author, info_subject, info_creator;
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
}

void print_aim_at_printer(tk_print_record& rec, const QPrinterInfo& info)
{
    rec.to_pdf = false;
    rec.printer->setOutputFileName(QString());
    rec.printer->setOutputFormat(QPrinter::NativeFormat);
    rec.printer->setPrinterName(info.printerName());
}

QString print_printer_name(const tk_print_record& rec)
{
    return rec.printer->printerName();
}

// Why a job could not go on, kept for the message that tells the user.
bool print_fail(tk_print_record& rec, const QString& why)
{
    rec.failure = why.toLatin1().toStdString();
    tk_set_last_error(TK_ERR_INVALID_OP);
    return false;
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

// A name made fit to be a file name. A file printed before is never
// overwritten: the next job under that name takes the first free name
// "name (2).pdf", "name (3).pdf", ...
QString print_file_name(const QDir& folder, const char* title)
{
    QString name = tkqt::text_of(title, -1).trimmed();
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

// Qt writes a PDF file's title and creator; its author and subject come
// after the pages, as an update of the file's document information.
void print_add_info(const tk_print_record& rec)
{
    QFile file(QString::fromLatin1(rec.pdf_file.c_str()));
    if (!file.open(QIODevice::ReadWrite))
        return;
    const QByteArray pdf = file.readAll();
    const std::string producer = "Qt " QT_VERSION_STR;
    const std::string update = tkcore::pdf_info_update(
        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
        tkcore::pdf_info{rec.info_title.c_str(), rec.info_author.c_str(), rec.info_subject.c_str(),
                         rec.info_creator.c_str(), producer.c_str()});
    if (!update.empty() && file.seek(pdf.size()))
        file.write(update.data(), static_cast<qint64>(update.size()));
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

const char* tk_print_record_printer(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    print_printer(*rec);
    if (rec->to_pdf)
        return nullptr;
    rec->printer_name = print_printer_name(*rec).toLatin1().toStdString();
    return rec->printer_name.c_str();
}

const char* tk_print_record_failure(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    return rec->failure.c_str();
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

win_id tk_print_window_create(tk_print_record* rec, const char* title, const tk_print_doc_info* info)
{
    if (rec == nullptr)
        return tkqt::refuse(), NULL_WIN;
    if (rec->window != NULL_WIN) // one job at a time on a record
        return print_fail(*rec, QStringLiteral("another job is printing")), NULL_WIN;
    rec->failure.clear();
    QPrinter& printer = print_printer(*rec);
    const auto text = [](const char* s) { return s != nullptr ? s : ""; };
    const char* doc_title = info != nullptr && info->title != nullptr ? info->title : text(title);
    rec->info_title = doc_title;
    rec->info_author = info != nullptr ? text(info->author) : "";
    rec->info_subject = info != nullptr ? text(info->subject) : "";
    rec->info_creator = info != nullptr ? text(info->creator) : "";
    // The queue lists the job by its name; a file has no queue, and its
    // title is the document's.
    printer.setDocName(tkqt::text_of(rec->to_pdf ? doc_title : text(title), -1));
    printer.setCreator(QString::fromLatin1(rec->info_creator.c_str()));
    printer.setFullPage(true);
    printer.setResolution(page_dpi);
    if (rec->to_pdf) {
        const QString folder = print_documents_folder();
        if (!QDir().mkpath(folder))
            return print_fail(*rec, QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder))),
                   NULL_WIN;
        const QString file = print_file_name(QDir(folder), doc_title);
        printer.setOutputFileName(file);
        rec->pdf_file = QDir::toNativeSeparators(file).toLatin1().toStdString();
    }
    const QSize page = printer.pageLayout().fullRectPixels(page_dpi).size();
    const win_id win = tkqt::create_page_window(W_PRINT, tkqt::task_window(), page, page_dpi);
    if (win == NULL_WIN)
        return print_fail(*rec, QStringLiteral("no page could be made")), NULL_WIN;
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
        // Finishes the job: the file is complete, or the job goes to the
        // printer's queue, from here.
        rec.painter->end();
        rec.painter.reset();
        if (!rec.to_pdf && rec.printer->printerState() == QPrinter::Error)
            print_fail(rec, QStringLiteral("the printer %1 refused the job").arg(print_printer_name(rec)));
        if (rec.to_pdf)
            print_add_info(rec);
    }
    rec.window = NULL_WIN;
    tk_win_destroy(print_win);
}

bool tk_print_page_open(tk_print_record* rec)
{
    if (rec == nullptr || rec->window == NULL_WIN || rec->page_open)
        return tkqt::refuse();
    if (rec->painter == nullptr) {
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(rec->printer.get()))
            return print_fail(*rec, rec->to_pdf ? QStringLiteral("%1 cannot be written")
                                                      .arg(QString::fromLatin1(rec->pdf_file.c_str()))
                                                : QStringLiteral("the printer %1 cannot be reached")
                                                      .arg(print_printer_name(*rec)));
        rec->painter = std::move(painter);
    } else if (!rec->printer->newPage()) {
        return print_fail(*rec, QStringLiteral("page %1 could not be started").arg(rec->pages_done + 1));
    }
    tkqt::set_page_painter(rec->window, rec->painter.get());
    rec->page_open = true;
    rec->band_given = false;
    return true;
}

// A page is one band: the printer takes vectors and text, not pixels, so
// there is nothing to save by cutting it.
bool tk_print_band_next(tk_print_record* rec, rect* band)
{
    if (rec == nullptr || band == nullptr || !rec->page_open)
        return tkqt::refuse();
    if (rec->band_given)
        return false;
    rect page{};
    tk_win_client_rect(rec->window, &page);
    *band = page;
    rec->painter->setClipRect(tkqt::from_rect(page));
    rec->band_given = true;
    return true;
}

bool tk_print_page_close(tk_print_record* rec)
{
    if (rec == nullptr || !rec->page_open)
        return tkqt::refuse();
    rec->page_open = false;
    tkqt::set_page_painter(rec->window, nullptr);
    ++rec->pages_done;
    return true;
}
