// Printing: a print record wraps a QPrinter aimed at the default printer,
// or at a PDF file in the user's documents folder when the machine has no
// printer. A job's page window draws with the printer's own painter, so
// text reaches the paper (or the file) as text and lines as lines, on a
// printer and in a PDF file alike. A PDF file is written by a QPdfWriter
// of the printer's page layout into a file of print_file.h: its name is
// only ever given to a whole file, and a write that fails fails the job.
#include "toolkit/core/pdf_info.h"
#include "toolkit/core/print_file.h"
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/print_settings.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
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
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <csignal>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

// A page window counts this many pixels to the inch on every device, from
// the sheet's corner: a left margin of 50 pixels and a first baseline at 75
// come to 7 and 11 millimetres, and a line of 93 characters of Courier 10
// still ends 6 millimetres inside an A4 sheet.
constexpr int page_dpi = TK_PRINT_DPI;

namespace {

// What the PDF engine writes goes through here into the job's file, in
// blocks; the first failed write fails the file and the rest is dropped.
class pdf_sink : public QIODevice {
public:
    explicit pdf_sink(tkcore::print_file& file) : file_(file) { open(QIODevice::WriteOnly); }
    ~pdf_sink() override { QIODevice::close(); }
    bool isSequential() const override { return true; }
    // True when everything written so far is in the file.
    bool flush_out()
    {
        if (!pending_.empty())
            tkcore::print_file_write(file_, pending_.data(), pending_.size());
        pending_.clear();
        return file_.error == 0;
    }
    void close() override
    {
        flush_out();
        QIODevice::close();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        pending_.append(data, static_cast<std::size_t>(size));
        if (pending_.size() >= block)
            flush_out();
        return size;
    }

private:
    static constexpr std::size_t block = 64 * 1024;
    tkcore::print_file& file_;
    std::string pending_;
};

} // namespace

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
    bool paths_hidden = false;
    bool remember = false;    // Print setup's choice is kept for the next runs
    std::string lost_printer; // the printer kept from before, no longer there
    std::string lost_shown;
    bool job_failed = false; // the latest job failed: `failure` says why
    win_id window = NULL_WIN;
    // A job into a PDF file: the file, what writes into it, the writer.
    tkcore::print_file file;
    std::unique_ptr<pdf_sink> sink;
    std::unique_ptr<QPdfWriter> pdf;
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
    // The first reason is the one that counts.
    if (!rec.job_failed)
        rec.failure = why.toStdString();
    rec.job_failed = true;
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

// What an earlier run chose in Print setup. A printer that is gone leaves
// the default in its place, and the record says which one went.
void print_restore(tk_print_record& rec, const tkqt::print_choice& kept)
{
    if (kept.to_pdf) {
        print_aim_at_pdf(rec);
    } else if (const QPrinterInfo info = QPrinterInfo::printerInfo(kept.printer); !info.isNull()) {
        print_aim_at_printer(rec, info);
    } else {
        rec.lost_printer = kept.printer.toUtf8().toStdString();
    }
    rec.printer->setPageSize(QPageSize(kept.paper));
    rec.printer->setPageOrientation(kept.orientation);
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
        if (const std::optional<tkqt::print_choice> kept = tkqt::print_choice_read())
            print_restore(rec, *kept);
    }
    return *rec.printer;
}

// The documents folder, as bytes: the desktop's own (XDG_DOCUMENTS_DIR)
// under a HOME that Qt reads as it is, else "Documents" in the home folder
// from HOME or the user database; empty when there is no home but the root.
std::string print_documents_folder()
{
    const std::string home = tkcore::home_folder();
    if (home.empty())
        return {};
    const char* env_home = std::getenv("HOME");
    if (env_home != nullptr && home == env_home && tkcore::shown_path(home) == home) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!folder.isEmpty() && folder != QStringLiteral("/"))
            return QFile::encodeName(folder).toStdString();
    }
    return home + "/Documents";
}

// Qt writes a PDF file's title and creator; its author and subject come
// after the pages, as an update of the file's document information, into
// the job's file before it takes its name.
void print_add_info(tk_print_record& rec)
{
    std::string pdf;
    if (!tkcore::print_file_read(rec.file, pdf))
        return;
    const std::string producer = "Qt " QT_VERSION_STR;
    const std::string update = tkcore::pdf_info_update(
        pdf, tkcore::pdf_info{rec.info_title.c_str(), rec.info_author.c_str(), rec.info_subject.c_str(),
                              rec.info_creator.c_str(), producer.c_str()});
    if (!update.empty())
        tkcore::print_file_write(rec.file, update.data(), update.size());
}

// A path for the user to read: the whole path, or on a stand, where the
// visitor has no business with the machine's folders, its last part.
QString print_shown(const tk_print_record& rec, const std::string& path)
{
    return QString::fromStdString(tkcore::shown_path(rec.paths_hidden ? tkcore::path_leaf(path) : path));
}

// Ends a PDF job's file: in place under its name when everything went into
// it, else removed, with the reason kept.
void print_pdf_finish(tk_print_record& rec, bool drawn)
{
    bool written = rec.sink != nullptr && rec.sink->flush_out();
    rec.pdf.reset();
    rec.sink.reset();
    if (drawn && written) {
        print_add_info(rec);
        written = rec.file.error == 0;
    }
    if (drawn && written && tkcore::print_file_commit(rec.file)) {
        rec.pdf_file = tkcore::shown_path(rec.file.placed);
        return;
    }
    const int error = rec.file.error;
    tkcore::print_file_discard(rec.file);
    if (!rec.job_failed)
        print_fail(rec, QString::fromStdString(error != 0 ? tkcore::print_file_failure(error)
                                                          : std::string("the file could not be completed")));
}

// Opens the job's file and the writer that writes into it.
bool print_pdf_start(tk_print_record& rec, const char* name)
{
    // A file that grows beyond the process's file-size limit is a write
    // that fails, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    rec.pdf_file.clear();
    const std::string folder = print_documents_folder();
    if (folder.empty())
        return print_fail(rec, QStringLiteral("there is no home folder to print into"));
    const std::string base = tkcore::print_file_base(tkqt::text_of(name, -1).toUtf8().toStdString());
    if (!tkcore::print_file_open(rec.file, folder, base)) {
        const int error = rec.file.error;
        const bool in_folder = rec.file.in_folder;
        tkcore::print_file_discard(rec.file);
        if (error == ENOSPC || error == EDQUOT)
            return print_fail(rec, QString::fromStdString(tkcore::print_file_failure(error)));
        if (!in_folder)
            return print_fail(rec, rec.paths_hidden ? QStringLiteral("the documents folder cannot be made")
                                                    : QStringLiteral("the folder %1 cannot be made")
                                                          .arg(print_shown(rec, folder)));
        return print_fail(rec, QStringLiteral("%1 cannot be written").arg(print_shown(rec, folder + "/" + base + ".pdf")));
    }
    rec.sink = std::make_unique<pdf_sink>(rec.file);
    rec.pdf = std::make_unique<QPdfWriter>(rec.sink.get());
    rec.pdf->setTitle(rec.printer->docName());
    rec.pdf->setCreator(rec.printer->creator());
    rec.pdf->setResolution(page_dpi);
    // The page window's pixels count from the sheet's corner, as on a
    // printer with setFullPage.
    QPageLayout layout = rec.printer->pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    rec.pdf->setPageLayout(layout);
    return true;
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
    const std::string folder = print_documents_folder();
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
    tkcore::print_file_discard(rec->file);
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
    rec->printer_name = tkqt::bytes_of(print_printer_name(*rec)).toStdString();
    return rec->printer_name.c_str();
}

void tk_print_record_hide_paths(tk_print_record* rec, bool hidden)
{
    if (rec == nullptr) {
        tkqt::refuse();
        return;
    }
    rec->paths_hidden = hidden;
}

const char* tk_print_record_failure(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    return rec->failure.c_str();
}

bool tk_print_record_defaults(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse();
    if (rec->window != NULL_WIN) {
        tk_set_last_error(TK_ERR_INVALID_OP);
        return false;
    }
    // Made again at the next use, as for a new record.
    rec->printer.reset();
    rec->to_pdf = false;
    return true;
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
    // A dialog of the task window, in front of it and minimised with it
    // (or, on a stand, never).
    const tkqt::window_rec* task = tkqt::find_window(tkqt::task_window());
    QDialog dialog(task != nullptr ? task->frame.data() : nullptr,
                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    const setup_form form = setup_build(dialog, *rec);
    if (!tkqt::run_modal(dialog))
        return false;
    setup_apply(form, *rec);
    rec->lost_printer.clear();
    if (rec->remember)
        tkqt::print_choice_write(tkqt::print_choice{rec->to_pdf, rec->to_pdf ? QString() : rec->printer->printerName(),
                                                    rec->printer->pageLayout().pageSize().id(),
                                                    rec->printer->pageLayout().orientation()});
    return true;
}

void tk_print_record_remember(tk_print_record* rec, bool remember)
{
    if (rec == nullptr)
        return (void)tkqt::refuse();
    rec->remember = remember;
}

const char* tk_print_record_lost_printer(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    print_printer(*rec);
    rec->lost_shown = std::exchange(rec->lost_printer, std::string());
    return rec->lost_shown.c_str();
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
    if (rec->window != NULL_WIN) { // one job at a time on a record; the one running goes on
        rec->failure = "another job is printing";
        tk_set_last_error(TK_ERR_INVALID_OP);
        return NULL_WIN;
    }
    rec->failure.clear();
    rec->job_failed = false;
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
    printer.setCreator(tkqt::text_of(rec->info_creator.c_str(), -1));
    printer.setFullPage(true);
    printer.setResolution(page_dpi);
    if (rec->to_pdf && !print_pdf_start(*rec, doc_title))
        return NULL_WIN;
    const QSize page = printer.pageLayout().fullRectPixels(page_dpi).size();
    // A print from the command line has no task window: its pages belong
    // to the screen.
    const win_id task = tkqt::task_window();
    const win_id win =
        tkqt::create_page_window(W_PRINT, task != NULL_WIN ? task : tkqt::screen_window(), page, page_dpi);
    if (win == NULL_WIN) {
        if (rec->to_pdf)
            print_pdf_finish(*rec, false);
        return print_fail(*rec, QStringLiteral("no page could be made")), NULL_WIN;
    }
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
    bool ended = false;
    if (rec.painter != nullptr) {
        // Finishes the job: the file is complete, or the job goes to the
        // printer's queue, from here.
        try {
            ended = rec.painter->end();
            rec.painter.reset();
        } catch (const std::bad_alloc&) {
            // Half torn down: its destructor would end it again.
            (void)rec.painter.release();
            print_fail(rec, QStringLiteral("out of memory"));
        }
        if (!ended)
            print_fail(rec, QStringLiteral("the job could not be finished"));
        else if (!rec.to_pdf && rec.printer->printerState() == QPrinter::Error)
            print_fail(rec, QStringLiteral("the printer %1 refused the job").arg(print_printer_name(rec)));
    } else if (rec.to_pdf && !rec.job_failed) {
        print_fail(rec, QStringLiteral("there was nothing to print"));
    }
    if (rec.to_pdf)
        print_pdf_finish(rec, ended && !rec.job_failed);
    if (!rec.job_failed)
        rec.failure.clear();
    rec.window = NULL_WIN;
    tk_win_destroy(print_win);
}

bool tk_print_page_open(tk_print_record* rec)
{
    if (rec == nullptr || rec->window == NULL_WIN || rec->page_open)
        return tkqt::refuse();
    if (rec->painter == nullptr) {
        auto painter = std::make_unique<QPainter>();
        QPaintDevice* device = rec->to_pdf ? static_cast<QPaintDevice*>(rec->pdf.get()) : rec->printer.get();
        if (device == nullptr || !painter->begin(device))
            return print_fail(*rec, rec->to_pdf ? QStringLiteral("%1 cannot be written")
                                                      .arg(print_shown(*rec, rec->file.folder + "/" + rec->file.base + ".pdf"))
                                                : QStringLiteral("the printer %1 cannot be reached")
                                                      .arg(print_printer_name(*rec)));
        rec->painter = std::move(painter);
    } else if (!(rec->to_pdf ? rec->pdf->newPage() : rec->printer->newPage())) {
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
