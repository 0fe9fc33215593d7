// The PDF file of a job: written by a QPdfWriter of the record's paper
// and orientation into a file of print_file.h, whose name is only ever given to a
// whole file; a write that fails fails the job.
#include "toolkit/core/pdf_info.h"
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/print_parts.h"
#include "toolkit/qt/tk_qt.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <new>
#include <utility>

namespace tkqt {

bool pdf_sink::flush_out()
{
    if (!pending_.empty())
        tkcore::print_file_write(file_, pending_.data(), pending_.size());
    pending_.clear();
    return file_.error == 0;
}

void pdf_sink::close()
{
    flush_out();
    QIODevice::close();
}

qint64 pdf_sink::writeData(const char* data, qint64 size)
{
    pending_.append(data, static_cast<std::size_t>(size));
    if (pending_.size() >= block)
        flush_out();
    return size;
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

namespace {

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

} // namespace

// A path for the user to read: the whole path, or on a stand, where the
// visitor has no business with the machine's folders, its last part.
QString print_shown(const tk_print_record& rec, const std::string& path)
{
    return QString::fromStdString(tkcore::shown_path(rec.paths_hidden ? tkcore::path_leaf(path) : path));
}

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
        // The file is whole under its name: without the memory to show its
        // name with its bad bytes replaced, it is shown as it is.
        try {
            rec.pdf_file = tkcore::shown_path(rec.file.placed);
        } catch (const std::bad_alloc&) {
            rec.pdf_file = std::move(rec.file.placed);
        }
        return;
    }
    const int error = rec.file.error;
    tkcore::print_file_discard(rec.file);
    if (!rec.job_failed)
        print_fail(rec, QString::fromStdString(error != 0 ? tkcore::print_file_failure(error)
                                                          : std::string("the file could not be completed")));
}

void print_pdf_abandon(tk_print_record& rec)
{
    (void)rec.pdf.release();
    rec.sink.reset();
    tkcore::print_file_discard(rec.file);
}

bool print_pdf_start(tk_print_record& rec, const char* name, const QString& title, const QString& creator)
{
    // A file that grows beyond the process's file-size limit is a write
    // that fails, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    rec.pdf_file.clear();
    const std::string folder = print_documents_folder();
    if (folder.empty())
        return print_fail(rec, QStringLiteral("there is no home folder to print into"));
    const std::string base = tkcore::print_file_base(text_of(name, -1).toUtf8().toStdString());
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
    rec.pdf->setTitle(title);
    rec.pdf->setCreator(creator);
    rec.pdf->setResolution(page_dpi);
    // The page window's pixels count from the sheet's corner, as on a
    // printer with setFullPage.
    QPageLayout layout = print_layout(rec);
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    rec.pdf->setPageLayout(layout);
    return true;
}

} // namespace tkqt
