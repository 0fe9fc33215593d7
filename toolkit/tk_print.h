// Printing.
#pragma once

#include "toolkit/tk_types.h"

// A print record holds the printer settings: the target (the default
// printer, or a PDF file in the user's documents folder when the machine
// has no printer), paper size and orientation.
struct tk_print_record;

tk_print_record* tk_print_record_create(std::int32_t* size_out);
void tk_print_record_free(tk_print_record* rec);
// The PDF file the record's latest job went into, as UTF-8 to be shown
// (empty before the first job and after a job that failed), or null when
// the record prints on a printer. A file is only ever named once it is
// complete: a job that fails leaves no file.
const char* tk_print_record_file(tk_print_record* rec);
// The name of the printer the record prints on, or null when it prints into
// PDF files.
const char* tk_print_record_printer(tk_print_record* rec);
// Why the record's latest job failed, in words for the user ("the printer
// PDF cannot be reached", "the disk is full"), UTF-8; empty when it did not
// fail.
const char* tk_print_record_failure(tk_print_record* rec);
// On a show stand the visitor has no business with the machine's folders:
// with paths hidden, the record's texts (failures, the page-setup dialog)
// name files by their last part and folders not at all.
void tk_print_record_hide_paths(tk_print_record* rec, bool hidden);
// Puts the record's choices back as a new record has them: the default
// printer (or PDF files), its paper and orientation. Refused while a job
// runs on it.
bool tk_print_record_defaults(tk_print_record* rec);
// Whether the choice made in Print setup is kept for the next runs of the
// program, in the user's configuration folder; off until asked for. A
// record takes the kept choice at its first use either way.
void tk_print_record_remember(tk_print_record* rec, bool remember);
// The printer that the kept choice names when it is no longer there (the
// record prints on the default instead), in UTF-8, once: empty after it
// was told, and when nothing was lost.
const char* tk_print_record_lost_printer(tk_print_record* rec);
// The page-setup dialog on the record (printers, paper, orientation); true
// when the user accepted it.
bool tk_print_setup(tk_print_record* rec);

// The print dialog of a job that lays its pages out one of several ways:
// it names where the job goes (the record's printer or PDF file, as Print
// setup chose) and offers the `count` choices in a list, `current` chosen
// at first. The index of the choice when the user prints, -1 when they
// cancel.
int tk_print_dialog(tk_print_record* rec, const char* title, const char* label, const char* const* choices, int count,
                    int current);

// Runs `job(arg)` as the print job and returns its result. Events go on
// being delivered to the application's windows while the job runs.
using tk_print_job = bool (*)(std::intptr_t arg);
bool tk_print_run(tk_print_job job, std::intptr_t arg);

// What a printed document says of itself: in a PDF file its title, author,
// subject and creator, which a reader's document properties show.
struct tk_print_doc_info {
    const char* title; // also the PDF file's name
    const char* author;
    const char* subject;
    const char* creator;
};

// Pixels to the inch of every page window, whatever the device.
inline constexpr int TK_PRINT_DPI = 180;

// The page window of a job: draw into it with the usual drawing calls. Its
// client rectangle is the whole sheet at TK_PRINT_DPI pixels to the inch, whatever
// the device, and its fonts are made at that resolution. `title` names the
// job for the printer's queue; a PDF file is named after the document's
// title (the job's when `info` is null), never overwrites an earlier file
// ("name.pdf", "name (2).pdf", ...) and carries `info` as its document
// information.
win_id tk_print_window_create(tk_print_record* rec, const char* title, const tk_print_doc_info* info = nullptr);
void tk_print_window_close(win_id print_win);
// Ends a job that memory ran out in (std::bad_alloc came out of one of its
// calls): its window goes and its file with it, and the record takes the
// next job. What the job drew is never finished: the platform's writer that
// the failure went through is let go as it stands.
void tk_print_window_abandon(win_id print_win);
bool tk_print_page_open(tk_print_record* rec);
// Hands out the bands of the open page one by one, and clips drawing to
// each; false when none is left.
bool tk_print_band_next(tk_print_record* rec, rect* band);
bool tk_print_page_close(tk_print_record* rec);
