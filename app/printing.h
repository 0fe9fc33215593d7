// Printing a document: all of its lines in a fixed font with fixed margins,
// whole lines to a page, through the toolkit's print facility. One job runs
// at a time. The document window hands over what it prints, so printing
// needs nothing of the document table.
#pragma once

#include "toolkit/tk_print.h"
#include "toolkit/tk_types.h"

#include <cstdint>
#include <vector>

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
// open a job runs, and a second one is refused. A PDF file is named after
// `file_name` (the title when null). NULL_WIN when it cannot be made.
// print_job_end closes it.
win_id print_job_open(const char* title, const char* file_name = nullptr);
void print_job_end();
// The print window of the job that is running, NULL_WIN when none runs.
win_id print_job_get();

// How many whole lines of `line_height` a page of `page_height` takes below
// the first baseline's margin, with a bottom margin as deep as the top one.
int doc_print_lines_per_page(int page_height, int line_height, int ascent, int descent);
// A page of the printout: `count` lines from line `first` of the text on.
struct print_page {
    int first;
    int count;
};
// The pages of a text whose lines have something to print or not,
// `per_page` lines to a page at most: every line with text once, in order,
// and no page without.
std::vector<print_page> doc_print_pages(const std::vector<bool>& has_text, int per_page);
// Draws `count` lines from string `first_string` on into print window
// `page`, the first with its baseline 75 pixels below the top of the page,
// for one band of the page.
void doc_print_lines(win_id page, const rect& band, int first_string, int count, int line_height);
