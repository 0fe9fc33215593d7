// What the printing modules of the Qt backend share among themselves: the
// print record, the printers (printers.cpp, through the printer module
// loaded at their first use), the choices a record starts
// with (print_record.cpp), the PDF file a job writes (print_pdf.cpp), Print
// setup (print_setup.cpp) and the job with its pages (print_job.cpp).
#pragma once

#include "toolkit/core/print_file.h"
#include "toolkit/qt/printer_module.h"
#include "toolkit/tk_print.h"

#include <QIODevice>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <cstddef>
#include <memory>
#include <string>

// A page window counts this many pixels to the inch on every device, from
// the sheet's corner: a left margin of 50 pixels and a first baseline at 75
// come to 7 and 11 millimetres, and a line of 93 characters of Courier 10
// still ends 6 millimetres inside an A4 sheet.
constexpr int page_dpi = TK_PRINT_DPI;

namespace tkqt {

// What the PDF engine writes goes through here into the job's file, in
// blocks; the first failed write fails the file and the rest is dropped.
class pdf_sink : public QIODevice {
public:
    explicit pdf_sink(tkcore::print_file& file) : file_(file) { open(QIODevice::WriteOnly); }
    ~pdf_sink() override { QIODevice::close(); }
    bool isSequential() const override { return true; }
    // True when everything written so far is in the file.
    bool flush_out();
    void close() override;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    static constexpr std::size_t block = 64 * 1024;
    tkcore::print_file& file_;
    std::string pending_;
};

// The printer module's table, loaded at the first call; null when the
// module cannot be loaded.
const printer_calls* printers();

// A printer of the module, closed with its owner.
class printer_handle {
public:
    printer_handle() = default;
    printer_handle(const printer_handle&) = delete;
    printer_handle& operator=(const printer_handle&) = delete;
    ~printer_handle() { reset(); }
    void reset(printer* p = nullptr);
    printer* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    printer* p_ = nullptr;
};

} // namespace tkqt

struct tk_print_record {
    // Chosen at the first use: finding the printers takes longer than
    // everything else a program does at its start.
    bool chosen = false;
    bool to_pdf = false;
    tkqt::printer_handle printer; // while it prints on a printer
    // The paper of PDF files; a printer keeps its own.
    QPageSize paper{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPaintDevice* device = nullptr; // the printer's, while a job prints on it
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
    std::unique_ptr<tkqt::pdf_sink> sink;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPainter> painter; // active from the first page of a job on
    int pages_done = 0;
    bool page_open = false;
    bool band_given = false;
};

namespace tkqt {

// ---- The printers (printers.cpp) --------------------------------------

// The default printer, else the first one; empty when there is none.
QString print_default_printer();
QList<printer_entry> print_printers();
bool print_printer_known(const QString& name);
// The paper and orientation carry over from a printer to PDF files.
void print_aim_at_pdf(tk_print_record& rec);
// False, the record unchanged, when the printer cannot be had.
bool print_aim_at_printer(tk_print_record& rec, const QString& name);
// The record's printer; empty when it prints into PDF files.
QString print_printer_name(const tk_print_record& rec);
// The paper and orientation the record prints on.
QPageLayout print_layout(const tk_print_record& rec);
void print_set_page(tk_print_record& rec, const QPageSize& paper, QPageLayout::Orientation orientation);

// ---- The record's choices (print_record.cpp) ---------------------------

// Makes the record's choices at its first use: the default printer (or
// PDF files) and the choice an earlier run kept.
void print_choose(tk_print_record& rec);
// Why a job could not go on, kept for the message that tells the user;
// false.
bool print_fail(tk_print_record& rec, const QString& why);

// ---- The PDF file (print_pdf.cpp) ---------------------------------------

// The documents folder, as bytes; empty when there is no home but the root.
std::string print_documents_folder();
// A path for the user to read, as the record shows paths.
QString print_shown(const tk_print_record& rec, const std::string& path);
// Opens the job's file and the writer that writes into it, named after
// `name` and with the document information's title and creator.
bool print_pdf_start(tk_print_record& rec, const char* name, const QString& title, const QString& creator);
// Ends a PDF job's file: in place under its name when everything went into
// it, else removed, with the reason kept.
void print_pdf_finish(tk_print_record& rec, bool drawn);
// The job's file goes, unfinished and without a word of failure, and the
// writer that memory failed in is let go undestroyed.
void print_pdf_abandon(tk_print_record& rec);

} // namespace tkqt
