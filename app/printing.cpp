#include "app/printing.h"

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_resources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace {

tk_print_record* print_record = nullptr;
win_id print_job = NULL_WIN;
// The run's bound on prints between fresh starts (0: none), and the prints
// since the last.
std::int32_t print_limit = 0;
std::int32_t prints_taken = 0;
bool paths_hidden = false;

// Page layout in the print window's pixels, whatever font the document
// window shows.
constexpr std::int16_t PRINT_LEFT = 50;
constexpr int PRINT_TOP_BASELINE = 75;
constexpr font_desc print_font{FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 10};
constexpr int LINE_BUFFER = TK_RES_LINE_BUFFER;
// A last page holds at least this many lines when the page before can
// give them.
constexpr int PRINT_LEAST_LAST_PAGE = 3;

// What print_document hands its job: the text and the name of the
// document it comes from; the job tells whether it went as far as asking
// for a print window.
struct print_request {
    const print_text* text; // nullptr for a window without a document
    char name[LINE_BUFFER];
    bool started;
};

std::vector<std::string> print_lines_load(const print_text& text)
{
    std::vector<std::string> lines;
    char line[LINE_BUFFER];
    for (int j = text.first_string; j <= text.first_string + text.line_count; ++j) {
        const char* s = tk_string_load(j, line, sizeof line);
        lines.emplace_back(s != nullptr ? s : "");
    }
    return lines;
}

bool print_blank(const std::string& line)
{
    return line.find_first_not_of(' ') == std::string::npos;
}

// Letters, every one of them a capital, and at least two.
bool print_capitals(const std::string& line)
{
    int letters = 0;
    for (const char c : line) {
        if (c >= 'a' && c <= 'z')
            return false;
        letters += c >= 'A' && c <= 'Z' ? 1 : 0;
    }
    return letters >= 2;
}

// The last line with text in [from, to), -1 when there is none.
int print_last_text(const std::vector<print_line>& lines, int from, int to)
{
    for (int k = to - 1; k >= from; --k)
        if (lines[static_cast<std::size_t>(k)].has_text)
            return k;
    return -1;
}

int print_text_lines(const std::vector<print_line>& lines, const print_page& p)
{
    int n = 0;
    for (int k = p.first; k < p.first + p.count; ++k)
        n += lines[static_cast<std::size_t>(k)].has_text ? 1 : 0;
    return n;
}

// A page from line `first` on, at most `per_page` lines, that does not end
// with a heading while text follows it: the heading goes over to the next
// page with its text. A page of headings alone keeps them.
print_page print_page_from(const std::vector<print_line>& lines, int first, int per_page)
{
    const int count = static_cast<int>(lines.size());
    const int end = std::min(first + std::max(per_page, 1), count);
    int last = print_last_text(lines, first, end);
    const bool more = print_last_text(lines, end, count) >= 0;
    for (int k = last; more && k > first && lines[static_cast<std::size_t>(k)].heading;) {
        k = print_last_text(lines, first, k);
        if (k < 0)
            break;
        if (!lines[static_cast<std::size_t>(k)].heading) {
            last = k;
            break;
        }
    }
    return print_page{first, last - first + 1};
}

// A last page too short gets lines from the page before, as long as that
// page keeps as many, does not end with a heading, and the lines moved fit
// the last page.
void print_keep_last_page_full(const std::vector<print_line>& lines, std::vector<print_page>& pages, int per_page)
{
    if (pages.size() < 2 || print_text_lines(lines, pages.back()) >= PRINT_LEAST_LAST_PAGE)
        return;
    print_page& before = pages[pages.size() - 2];
    print_page& last = pages.back();
    const int end = last.first + last.count;
    for (int start = print_last_text(lines, before.first + 1, before.first + before.count); start > before.first;
         start = print_last_text(lines, before.first + 1, start)) {
        if (end - start > per_page)
            return;
        const int keep = print_last_text(lines, before.first, start);
        if (keep < 0 || lines[static_cast<std::size_t>(keep)].heading)
            continue;
        const print_page moved{start, end - start};
        if (print_text_lines(lines, moved) < PRINT_LEAST_LAST_PAGE)
            continue;
        const print_page kept{before.first, keep - before.first + 1};
        if (print_text_lines(lines, kept) < PRINT_LEAST_LAST_PAGE)
            return; // it would only move the short page forward
        before = kept;
        last = moved;
        return;
    }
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
    const font_desc font = tk_font_make(print_font.family, print_font.style, print_font.size);
    tk_font_set(print_job, &font);
    const print_layout layout =
        print_layout_make(page.right - page.left, page.bottom - page.top, tk_font_metrics(print_job));

    // Without the memory for the page plan the job ends in print_document,
    // which says so.
    const std::vector<print_page> pages = doc_print_pages(print_line_kinds(print_lines_load(text)), layout.per_page);
    const int count = static_cast<int>(pages.size());
    for (int n = 0; n < count; ++n) {
        const print_page& p = pages[static_cast<std::size_t>(n)];
        if (!tk_print_page_open(print_record)) {
            print_job_end();
            return false;
        }
        rect band{};
        while (tk_print_band_next(print_record, &band)) {
            print_page_frame(print_job, layout, request.name, n + 1, count);
            doc_print_lines(print_job, band, layout, text.first_string + p.first, p.count);
        }
        tk_print_page_close(print_record);
    }
    print_job_end();
    return true;
}

// A window title without the blanks it ends with.
void print_trim(char* name)
{
    for (std::size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n)
        name[n - 1] = '\0';
}

// A thin rule across the text's width, halfway between two lines.
void print_rule(win_id page, const print_layout& layout, int y)
{
    const draw_tools tools{pen_tool{1, PAT_SOLID, COLOR_BLACK}, brush_tool{PAT_HOLLOW, COLOR_WHITE}, COLOR_BLACK,
                           COLOR_WHITE, 0};
    tk_tools_set(page, &tools);
    tk_move_to(page, pnt{static_cast<std::int16_t>(y), PRINT_LEFT});
    tk_line_to(page, pnt{static_cast<std::int16_t>(y), static_cast<std::int16_t>(layout.width - PRINT_LEFT)});
}

void print_right(win_id page, const print_layout& layout, int baseline, const char* text)
{
    const int x = layout.width - PRINT_LEFT - tk_text_width(page, text);
    tk_draw_text(page, static_cast<std::int16_t>(std::max<int>(x, PRINT_LEFT)), static_cast<std::int16_t>(baseline),
                 text);
}

} // namespace

void print_record_create(bool hidden)
{
    std::int32_t record_size = 0;
    print_record = tk_print_record_create(&record_size);
    paths_hidden = hidden;
    if (print_record != nullptr)
        tk_print_record_hide_paths(print_record, hidden);
}

void print_record_free()
{
    if (print_record != nullptr) {
        tk_print_record_free(print_record);
        print_record = nullptr;
    }
}

tk_print_record* print_record_get() { return print_record; }

void print_record_defaults()
{
    if (print_record != nullptr)
        tk_print_record_defaults(print_record);
}

void printing_reset()
{
    print_record = nullptr;
    print_job = NULL_WIN;
    prints_taken = 0;
}

void print_limit_configure(std::int32_t prints) { print_limit = prints > 0 ? prints : 0; }

void print_limit_restart() { prints_taken = 0; }

bool print_turn_take()
{
    if (print_limit > 0 && prints_taken >= print_limit) {
        tk_banner("Printing is paused until the show restarts");
        return false;
    }
    ++prints_taken;
    return true;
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
    if (!print_turn_take())
        return false;
    print_request request{text, "", false};
    tk_win_get_title(win, request.name, sizeof request.name);
    print_trim(request.name);
    return print_run_reported(print_job_run, reinterpret_cast<std::intptr_t>(&request), request.name,
                              request.started);
}

bool print_run_reported(tk_print_job job, std::intptr_t arg, const char* name, const bool& started)
{
    bool done = false;
    try {
        done = tk_print_run(job, arg);
        if (started)
            print_report(name, done);
    } catch (const std::bad_alloc&) {
        // Anywhere in the job, the toolkit's drawing and the PDF writer
        // included: the job ends, its file goes unless it was whole under
        // its name already, and the show goes on.
        if (print_job != NULL_WIN)
            tk_print_window_abandon(print_job);
        print_job = NULL_WIN;
        const char* file = tk_print_record_file(print_record);
        done = done || (file != nullptr && file[0] != '\0');
        try {
            if (done)
                print_report(name, true);
            else
                tk_banner_failure("Could not print \"%s\": out of memory", name);
        } catch (const std::bad_alloc&) {
            // Not even the word of it: the banner stays as it was.
        }
    }
    return done;
}

win_id print_job_open(const char* title, const char* doc_title)
{
    char author[2 * LINE_BUFFER];
    char vendor[LINE_BUFFER];
    tk_string_load(PRINT_VENDOR_STRING, vendor, sizeof vendor);
    std::snprintf(author, sizeof author, "Tav3Demo, %s", vendor);
    const tk_print_doc_info info{doc_title, author, PRINT_SUBJECT, author};
    print_job = tk_print_window_create(print_record, title, &info);
    return print_job;
}

void print_report(const char* name, bool done)
{
    // The file's name and the failure come in UTF-8 from the file system;
    // the document's name joins them in UTF-8 too.
    char shown[3 * LINE_BUFFER];
    tk_text_utf8(name, shown, sizeof shown);
    const char* failure = tk_print_record_failure(print_record);
    // The printer chosen in an earlier run that went: said along with
    // where the job went instead.
    char lost[3 * LINE_BUFFER] = "";
    if (const char* gone = tk_print_record_lost_printer(print_record); gone != nullptr && gone[0] != '\0')
        std::snprintf(lost, sizeof lost, " (the printer %s chosen before is no longer there)", gone);
    if (!done || (failure != nullptr && failure[0] != '\0'))
        tk_banner_failure_utf8("Could not print \"%s\": %s%s", shown, failure != nullptr ? failure : "", lost);
    else if (const char* file = tk_print_record_file(print_record))
        tk_banner_utf8("Printed \"%s\" to %s%s", shown,
                       paths_hidden && std::strrchr(file, '/') != nullptr ? std::strrchr(file, '/') + 1 : file, lost);
    else
        tk_banner_utf8("Printed \"%s\" on %s%s", shown, tk_print_record_printer(print_record), lost);
}

void print_setup(bool remember)
{
    tk_print_record_remember(print_record, remember);
    tk_print_setup(print_record);
    const char* gone = tk_print_record_lost_printer(print_record);
    if (gone == nullptr || gone[0] == '\0')
        return;
    const char* file = tk_print_record_file(print_record);
    if (file != nullptr)
        tk_banner_failure_utf8("The printer %s chosen before is no longer there: printing into PDF files", gone);
    else
        tk_banner_failure_utf8("The printer %s chosen before is no longer there: printing on %s", gone,
                               tk_print_record_printer(print_record));
}

// The job ends: its window goes and the next job may start.
void print_job_end()
{
    tk_print_window_close(print_job);
    print_job = NULL_WIN;
}


win_id print_job_get() { return print_job; }

print_layout print_layout_make(int page_width, int page_height, const font_metrics& m)
{
    print_layout l{};
    l.width = page_width;
    l.height = page_height;
    l.line_height = m.leading + m.ascent + m.descent;
    l.ascent = m.ascent;
    l.descent = m.descent;
    l.header_baseline = PRINT_TOP_BASELINE;
    l.first_baseline = PRINT_TOP_BASELINE + 2 * l.line_height;
    l.footer_baseline = page_height - PRINT_TOP_BASELINE;
    l.per_page = doc_print_lines_per_page(page_height, l.line_height);
    return l;
}

// The text's last line keeps a blank line above the footer, as the first
// keeps one below the header. A page too small for that still takes one
// line: a line cut by the paper's edge is better than none.
int doc_print_lines_per_page(int page_height, int line_height)
{
    if (line_height <= 0)
        return 1;
    const int room = page_height - 2 * PRINT_TOP_BASELINE - 4 * line_height;
    return room < 0 ? 1 : room / line_height + 1;
}

void print_page_frame(win_id page, const print_layout& layout, const char* title, int number, int count)
{
    char product[LINE_BUFFER];
    char vendor[LINE_BUFFER];
    char phone[LINE_BUFFER];
    tk_string_load(PRINT_PRODUCT_STRING, product, sizeof product);
    tk_string_load(PRINT_VENDOR_STRING, vendor, sizeof vendor);
    tk_string_load(PRINT_PHONE_STRING, phone, sizeof phone);

    tk_draw_text(page, PRINT_LEFT, static_cast<std::int16_t>(layout.header_baseline), title);
    print_right(page, layout, layout.header_baseline, product);
    const int h = layout.line_height;
    print_rule(page, layout, layout.header_baseline + h - (layout.ascent - layout.descent) / 2);

    char foot[2 * LINE_BUFFER + 8];
    std::snprintf(foot, sizeof foot, "%s  %s", vendor, phone);
    tk_draw_text(page, PRINT_LEFT, static_cast<std::int16_t>(layout.footer_baseline), foot);
    char numbers[48];
    std::snprintf(numbers, sizeof numbers, "Page %d of %d", number, count);
    print_right(page, layout, layout.footer_baseline, numbers);
    print_rule(page, layout, layout.footer_baseline - h - (layout.ascent - layout.descent) / 2);
}

std::vector<print_line> print_line_kinds(const std::vector<std::string>& lines)
{
    const std::size_t n = lines.size();
    std::vector<print_line> kinds(n);
    for (std::size_t k = 0; k < n; ++k)
        kinds[k].has_text = !print_blank(lines[k]);
    for (std::size_t k = 0; k < n; ++k) {
        if (!kinds[k].has_text)
            continue;
        const bool alone = (k == 0 || !kinds[k - 1].has_text) && k + 2 < n && !kinds[k + 1].has_text &&
                           kinds[k + 2].has_text;
        kinds[k].heading = print_capitals(lines[k]) || alone;
    }
    return kinds;
}

// A page never starts with an empty line: the gap between two paragraphs
// that a page break falls into is not carried over to the top of the next
// page, and the empty lines after the text make no page of their own.
std::vector<print_page> doc_print_pages(const std::vector<print_line>& lines, int per_page)
{
    std::vector<print_page> pages;
    const int count = static_cast<int>(lines.size());
    for (int i = 0;;) {
        while (i < count && !lines[static_cast<std::size_t>(i)].has_text)
            ++i;
        if (i == count)
            break;
        pages.push_back(print_page_from(lines, i, per_page));
        i = pages.back().first + pages.back().count;
    }
    print_keep_last_page_full(lines, pages, std::max(per_page, 1));
    return pages;
}

void doc_print_lines(win_id page, const rect& band, const print_layout& layout, int first_string, int count)
{
    char line[LINE_BUFFER];
    for (int k = 0; k < count; ++k) {
        const int y = layout.first_baseline + k * layout.line_height;
        if (y + layout.descent <= band.top)
            continue;
        if (y - layout.ascent >= band.bottom)
            break;
        tk_draw_text(page, PRINT_LEFT, static_cast<std::int16_t>(y), tk_string_load(first_string + k, line, sizeof line));
    }
}
