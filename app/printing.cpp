#include "app/printing.h"

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace {

tk_print_record* print_record = nullptr;
win_id print_job = NULL_WIN;

// Page layout in the print window's pixels, whatever font the document
// window shows.
constexpr std::int16_t PRINT_LEFT = 50;
constexpr int PRINT_FIRST_BASELINE = 75;
constexpr font_desc print_font{FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 10};
constexpr int LINE_BUFFER = 256;

// What print_document hands its job: the text and the name of the
// document it comes from; the job tells whether it went as far as asking
// for a print window.
struct print_request {
    const print_text* text; // nullptr for a window without a document
    char name[LINE_BUFFER];
    bool started;
};

// Whether each line of the text has anything to print.
std::vector<bool> print_lines_with_text(const print_text& text)
{
    std::vector<bool> has_text;
    char line[LINE_BUFFER];
    for (int j = text.first_string; j <= text.first_string + text.line_count; ++j) {
        const char* s = tk_string_load(j, line, sizeof line);
        has_text.push_back(s != nullptr && std::string_view(s).find_first_not_of(' ') != std::string_view::npos);
    }
    return has_text;
}

// The print job; `arg` is the print_request. The toolkit runs it within
// print_document's call.
bool print_job_run(std::intptr_t arg)
{
    if (print_job != NULL_WIN) {
        tk_note("The printing function is already used by an other window");
        return false;
    }
    auto& request = *reinterpret_cast<print_request*>(arg);
    // A window that shows no document has no lines to print.
    if (request.text == nullptr)
        return false;
    const print_text& text = *request.text;
    request.started = true;
    // A PDF file takes the name the reader knows the document by.
    if (print_job_open(text.title, request.name) == NULL_WIN)
        return false;

    rect page{};
    tk_win_client_rect(print_job, &page);
    const int page_height = page.bottom - page.top;

    const font_desc font = tk_font_make(print_font.family, print_font.style, print_font.size);
    tk_font_set(print_job, &font);
    const font_metrics m = tk_font_metrics(print_job);
    const int line_height = m.leading + m.ascent + m.descent;
    const int per_page = doc_print_lines_per_page(page_height, line_height, m.ascent, m.descent);

    // The page plan is the one thing here that asks for memory; without it
    // the job ends, and the report says nothing was printed.
    std::vector<print_page> pages;
    try {
        pages = doc_print_pages(print_lines_with_text(text), per_page);
    } catch (const std::bad_alloc&) {
        print_job_end();
        return false;
    }
    for (const print_page& p : pages) {
        if (!tk_print_page_open(print_record)) {
            print_job_end();
            return false;
        }
        rect band{};
        while (tk_print_band_next(print_record, &band))
            doc_print_lines(print_job, band, text.first_string + p.first, p.count, line_height);
        tk_print_page_close(print_record);
    }
    print_job_end();
    return true;
}

// Tells the visitor, without stopping the show, what the job printed and
// where, or why it printed nothing.
void print_report(const char* name, bool done)
{
    const char* failure = tk_print_record_failure(print_record);
    if (!done || (failure != nullptr && failure[0] != '\0'))
        tk_banner("Could not print \"%s\": %s", name, failure != nullptr ? failure : "");
    else if (const char* file = tk_print_record_file(print_record))
        tk_banner("Printed \"%s\" to %s", name, file);
    else
        tk_banner("Printed \"%s\" on %s", name, tk_print_record_printer(print_record));
}

// A window title without the blanks it ends with.
void print_trim(char* name)
{
    for (std::size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n)
        name[n - 1] = '\0';
}

} // namespace

void print_record_create()
{
    std::int32_t record_size = 0;
    print_record = tk_print_record_create(&record_size);
}

void print_record_free()
{
    if (print_record != nullptr) {
        tk_print_record_free(print_record);
        print_record = nullptr;
    }
}

tk_print_record* print_record_get() { return print_record; }

void printing_reset()
{
    print_record = nullptr;
    print_job = NULL_WIN;
}

bool print_document(win_id win, const print_text* text)
{
    if (win == NULL_WIN) {
        tk_note("Print function called with invalide window");
        return false;
    }
    if (print_record == nullptr) {
        tk_note("Print function called with a NULL PRINT_RCD structure");
        return false;
    }
    print_request request{text, "", false};
    tk_win_get_title(win, request.name, sizeof request.name);
    print_trim(request.name);
    const bool done = tk_print_run(print_job_run, reinterpret_cast<std::intptr_t>(&request));
    if (request.started)
        print_report(request.name, done);
    return done;
}

win_id print_job_open(const char* title, const char* file_name)
{
    print_job = tk_print_window_create(print_record, title, file_name);
    return print_job;
}

// The job ends: its window goes and the next job may start.
void print_job_end()
{
    tk_print_window_close(print_job);
    print_job = NULL_WIN;
}

win_id print_job_get() { return print_job; }

// The last line's descent keeps as far from the bottom edge as the first
// line's ascent keeps from the top. A page too small for that still takes
// one line: a line cut by the paper's edge is better than none.
int doc_print_lines_per_page(int page_height, int line_height, int ascent, int descent)
{
    if (line_height <= 0)
        return 1;
    const int room = page_height - 2 * PRINT_FIRST_BASELINE + ascent - descent;
    return room < 0 ? 1 : room / line_height + 1;
}

// A page never starts with an empty line: the gap between two paragraphs
// that a page break falls into is not carried over to the top of the next
// page, and the empty lines after the text make no page of their own.
std::vector<print_page> doc_print_pages(const std::vector<bool>& has_text, int per_page)
{
    std::vector<print_page> pages;
    const int count = static_cast<int>(has_text.size());
    for (int i = 0;; ) {
        while (i < count && !has_text[static_cast<std::size_t>(i)])
            ++i;
        if (i == count)
            return pages;
        const int n = std::min(std::max(per_page, 1), count - i);
        pages.push_back(print_page{i, n});
        i += n;
    }
}

void doc_print_lines(win_id page, const rect& /*band*/, int first_string, int count, int line_height)
{
    char line[LINE_BUFFER];
    for (int k = 0; k < count; ++k) {
        const int y = PRINT_FIRST_BASELINE + k * line_height;
        tk_draw_text(page, PRINT_LEFT, static_cast<std::int16_t>(y), tk_string_load(first_string + k, line, sizeof line));
    }
}
