// A print job and its pages. The job's page window draws with the
// printer's own painter (or the PDF writer's), so text reaches the paper or
// the file as text and lines as lines, on a printer and in a PDF file alike.
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/print_parts.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QPageLayout>
#include <QPaintDevice>
#include <QSize>

#include <map>
#include <new>

namespace {

// Open print windows and the records they print with.
std::map<win_id, tk_print_record*> print_windows;

} // namespace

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
    // The latest job's file is the one this job makes, or none.
    rec->pdf_file.clear();
    tkqt::print_choose(*rec);
    const auto text = [](const char* s) { return s != nullptr ? s : ""; };
    const char* doc_title = info != nullptr && info->title != nullptr ? info->title : text(title);
    rec->info_title = doc_title;
    rec->info_author = info != nullptr ? text(info->author) : "";
    rec->info_subject = info != nullptr ? text(info->subject) : "";
    rec->info_creator = info != nullptr ? text(info->creator) : "";
    // The queue lists the job by its name; a file has no queue, and its
    // title is the document's.
    const QString creator = tkqt::text_of(rec->info_creator.c_str(), -1);
    win_id win = NULL_WIN;
    try {
        if (rec->to_pdf) {
            if (!tkqt::print_pdf_start(*rec, doc_title, tkqt::text_of(doc_title, -1), creator))
                return NULL_WIN;
        } else {
            rec->device =
                tkqt::printers()->start(rec->printer.get(), tkqt::text_of(text(title), -1), creator, page_dpi);
        }
        const QSize page = tkqt::print_layout(*rec).fullRectPixels(page_dpi).size();
        // A print from the command line has no task window: its pages
        // belong to the screen.
        const win_id task = tkqt::task_window();
        win = tkqt::create_page_window(W_PRINT, task != NULL_WIN ? task : tkqt::screen_window(), page, page_dpi);
        if (win == NULL_WIN) {
            if (rec->to_pdf)
                tkqt::print_pdf_finish(*rec, false);
            return tkqt::print_fail(*rec, QStringLiteral("no page could be made")), NULL_WIN;
        }
        print_windows[win] = rec;
    } catch (const std::bad_alloc&) {
        // The job never started: neither its page window nor a part of its
        // file stays, and the record takes the next job.
        if (win != NULL_WIN)
            tk_win_destroy(win);
        if (rec->to_pdf)
            tkqt::print_pdf_abandon(*rec);
        throw;
    }
    rec->window = win;
    rec->pages_done = 0;
    rec->page_open = false;
    return win;
}

namespace {

// Ends the job on the record: its last page closed, the painter ended, and
// the file complete under its name or gone.
void print_job_finish(tk_print_record& rec)
{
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
            tkqt::print_fail(rec, QStringLiteral("out of memory"));
        }
        if (!ended)
            tkqt::print_fail(rec, QStringLiteral("the job could not be finished"));
        else if (!rec.to_pdf && tkqt::printers()->refused(rec.printer.get()))
            tkqt::print_fail(rec, QStringLiteral("the printer %1 refused the job").arg(tkqt::print_printer_name(rec)));
    } else if (rec.to_pdf && !rec.job_failed) {
        tkqt::print_fail(rec, QStringLiteral("there was nothing to print"));
    }
    if (rec.to_pdf)
        tkqt::print_pdf_finish(rec, ended && !rec.job_failed);
}

} // namespace

void tk_print_window_close(win_id print_win)
{
    const auto it = print_windows.find(print_win);
    if (it == print_windows.end()) {
        tkqt::refuse();
        return;
    }
    tk_print_record& rec = *it->second;
    try {
        print_job_finish(rec);
    } catch (const std::bad_alloc&) {
        tk_print_window_abandon(print_win);
        throw;
    }
    print_windows.erase(it);
    if (!rec.job_failed)
        rec.failure.clear();
    rec.window = NULL_WIN;
    rec.device = nullptr;
    tk_win_destroy(print_win);
}

void tk_print_window_abandon(win_id print_win)
{
    const auto it = print_windows.find(print_win);
    if (it == print_windows.end()) {
        tkqt::refuse();
        return;
    }
    tk_print_record& rec = *it->second;
    print_windows.erase(it);
    // Qt's painter and writer are not safe to end or destroy once an
    // exception went through them: they are let go, and the file is
    // removed beneath them.
    (void)rec.painter.release();
    rec.page_open = false;
    if (rec.to_pdf)
        tkqt::print_pdf_abandon(rec);
    rec.window = NULL_WIN;
    rec.device = nullptr;
    tk_win_destroy(print_win);
}

bool tk_print_page_open(tk_print_record* rec)
{
    if (rec == nullptr || rec->window == NULL_WIN || rec->page_open)
        return tkqt::refuse();
    if (rec->painter == nullptr) {
        auto painter = std::make_unique<QPainter>();
        QPaintDevice* device = rec->to_pdf ? static_cast<QPaintDevice*>(rec->pdf.get()) : rec->device;
        bool begun = false;
        try {
            begun = device != nullptr && painter->begin(device);
        } catch (const std::bad_alloc&) {
            // Half begun: its destructor would end what never started.
            (void)painter.release();
            throw;
        }
        if (!begun)
            return tkqt::print_fail(*rec, rec->to_pdf ? QStringLiteral("%1 cannot be written")
                                                            .arg(tkqt::print_shown(*rec, rec->file.folder + "/" +
                                                                                              rec->file.base + ".pdf"))
                                                      : QStringLiteral("the printer %1 cannot be reached")
                                                            .arg(tkqt::print_printer_name(*rec)));
        rec->painter = std::move(painter);
    } else if (!(rec->to_pdf ? rec->pdf->newPage() : tkqt::printers()->new_page(rec->printer.get()))) {
        return tkqt::print_fail(*rec, QStringLiteral("page %1 could not be started").arg(rec->pages_done + 1));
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
