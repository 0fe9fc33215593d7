// Printing a document: all of its lines in a fixed font with fixed margins,
// whole lines to a page, through the toolkit's print facility. One job runs
// at a time. The document window hands over what it prints, so printing
// needs nothing of the document table.
#pragma once

#include "resources/ids.h"
#include "toolkit/tk_print.h"
#include "toolkit/tk_types.h"

#include <cstdint>
#include <string>
#include <vector>

// What a job prints: string resources first_string .. first_string +
// line_count, both included, under the job's title.
struct print_text {
    const char* title;
    std::int16_t first_string;
    std::int16_t line_count;
};

// What every printed page says besides its text: the product at the top
// right, the maker and its telephone number at the foot.
inline constexpr std::int32_t PRINT_PRODUCT_STRING = ID_STRING_PRINT_FIRST;
inline constexpr std::int32_t PRINT_VENDOR_STRING = 1001;
inline constexpr std::int32_t PRINT_PHONE_STRING = 1002;
// The subject of every printed document.
inline constexpr const char* PRINT_SUBJECT = "Tavimor 3.0";

// Makes the print record as the task window opens, frees it as it goes.
// With paths hidden (on a show stand) what printing tells names the file
// alone, never the folder it is in.
void print_record_create(bool paths_hidden = false);
// File > Print setup on the record; the choice made is kept for the next
// runs when `remember`. A printer kept from before that is no longer there
// is told of in a banner.
void print_setup(bool remember);
void print_record_free();
// The record of the run; nullptr when none could be made, and once the task
// window is gone.
tk_print_record* print_record_get();
// Puts Print setup's choices back as the run started with them.
void print_record_defaults();
// Forgets record and job, as a new task window finds none.
void printing_reset();

// How many prints a visitor may start on a show stand between two fresh
// starts of the show, unless the command line says otherwise.
inline constexpr std::int32_t PRINT_LIMIT_KIOSK = 3;
// The run's bound on prints from one fresh start to the next, from the
// command line; 0 for none. Kept from one task window to the next.
void print_limit_configure(std::int32_t prints);
// A fresh start of the show: the prints are counted afresh.
void print_limit_restart();
// Every print a visitor starts (a document, the handout) asks this first:
// true, counting the print, while the bound leaves room; false once it is
// reached, with a banner saying that printing is paused until the show
// starts afresh.
bool print_turn_take();

// Prints `text` for document window `win`; `text` is nullptr when the window
// shows no document. True when the job ran and reported success.
bool print_document(win_id win, const print_text* text);
// Runs `job` with `arg` as a print job and, once `started` says the job
// began, tells the visitor how the print named `name` went. A job that
// memory ran out in leaves nothing behind and says so; true when the job
// reported success.
bool print_run_reported(tk_print_job job, std::intptr_t arg, const char* name, const bool& started);

// A job's print window, made from the record under `title`: while it is
// open a job runs, and a second one is refused. A PDF file is named after
// `file_name` (the title when null). NULL_WIN when it cannot be made.
// print_job_end closes it.
win_id print_job_open(const char* title, const char* doc_title = nullptr);
void print_job_end();
// The print window of the job that is running, NULL_WIN when none runs.
win_id print_job_get();

// Tells the visitor, without stopping the show, what the job printed and
// where, or why it printed nothing: `name` is what the reader knows the
// printout by.
void print_report(const char* name, bool done);

// Where things go on a printed page, in the print window's pixels: the
// running header's baseline at the top margin, a blank line under it, the
// text's whole lines, a blank line and the running footer, whose baseline
// keeps as far from the bottom edge as the header's from the top: its
// descent, smaller than the header's ascent, stays clear of the bottom
// margin in whatever font a printer's driver puts in the print font's
// place.
struct print_layout {
    int width, height;
    int line_height, ascent, descent;
    int header_baseline;
    int first_baseline; // of the text's first line
    int footer_baseline;
    int per_page; // whole lines of text a page takes
};
print_layout print_layout_make(int page_width, int page_height, const font_metrics& m);
// How many whole lines of `line_height` a page of `page_height` takes
// between its running header and footer.
int doc_print_lines_per_page(int page_height, int line_height);
// The running header and footer of page `number` of `count`, in the
// window's font: `title` at the top left, the product at the top right,
// the maker and its telephone number at the foot and "Page N of M".
void print_page_frame(win_id page, const print_layout& layout, const char* title, int number, int count);

// What the page breaks need to know of a line: whether it has anything to
// print, and whether it starts a section (a line of capitals, or a line
// alone whose text follows after a blank line), which never ends a page.
struct print_line {
    bool has_text;
    bool heading;
};
// The kinds of the lines of a text, from the lines themselves.
std::vector<print_line> print_line_kinds(const std::vector<std::string>& lines);
// A page of the printout: `count` lines from line `first` of the text on.
struct print_page {
    int first;
    int count;
};
// The pages of a text, `per_page` lines to a page at most: every line with
// text once, in order; no page without text, none that starts with an
// empty line or ends with a heading that has text after it, and a last
// page of fewer than three lines only when the page before cannot spare
// them.
std::vector<print_page> doc_print_pages(const std::vector<print_line>& lines, int per_page);
// Draws `count` lines from string `first_string` on into print window
// `page`, the first on the layout's first baseline: of them, the lines
// that reach into `band`, the part of the page being printed.
void doc_print_lines(win_id page, const rect& band, const print_layout& layout, int first_string, int count);
