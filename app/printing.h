// Printing a document: all of its lines in a fixed font with fixed margins,
// cut into pages by the printable height, through the toolkit's print
// facility. One job runs at a time. The document window hands over what
// it prints, so printing needs nothing of the document table.
#pragma once

#include "toolkit/tk_print.h"
#include "toolkit/tk_types.h"

#include <cstdint>

// What a job prints: string resources first_string .. first_string +
// line_count, both included, under the job's title.
struct print_text {
    const char* title;
    std::int16_t first_string;
    std::int16_t line_count;
};

// Makes the print record as the task window opens, frees it as it goes.
void print_record_create();
void print_record_free();
// The record of the run; nullptr when none could be made, and once the task
// window is gone.
tk_print_record* print_record_get();
// Forgets record and job, as a new task window finds none.
void printing_reset();

// Prints `text` for document window `win`; `text` is nullptr when the window
// shows no document. True when the job ran and reported success.
bool print_document(win_id win, const print_text* text);

// A job's print window, made from the record under `title`: while it is
// open a job runs, and a second one is refused. NULL_WIN when it cannot be
// made. print_job_end closes it.
win_id print_job_open(const char* title);
void print_job_end();
// The print window of the job that is running, NULL_WIN when none runs.
win_id print_job_get();

// The pages a document needs: enough to reach the lowest pixel of its last
// line, which sits below the first baseline's margin.
int doc_print_page_count(int line_count, int line_height, int descent, int page_height);
// Draws the document's lines into print window `page` for one band of the
// page that begins `offset` pixels below the top of the document.
void doc_print_lines(win_id page, const rect& band, int first_string, int offset, int line_count,
                     int line_height);
