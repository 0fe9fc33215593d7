#include "app/printing.h"

#include "app/documents.h"
#include "app/task.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_print.h"

#include <cmath>

win_id print_job = NULL_WIN;

namespace {

// Page layout in the print window's pixels, whatever font the document
// window shows.
constexpr std::int16_t PRINT_LEFT = 50;
constexpr int PRINT_FIRST_BASELINE = 75;
constexpr font_desc print_font{FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 10};
constexpr int LINE_BUFFER = 256;

const char* print_title(int doc)
{
    switch (doc) {
    case DOC_INFO:
        return "Printing informations on Tavimor ";
    case DOC_QUESTIONS:
        return "Printing Questions on Tavimor ";
    default:
        return "Printing review on Tavimor";
    }
}

// The job ends: its window goes and the next job may start.
void print_job_end()
{
    tk_print_window_close(print_job);
    print_job = NULL_WIN;
}

} // namespace

bool doc_print(win_id win)
{
    if (win == NULL_WIN) {
        tk_note("Print function called with invalide window");
        return false;
    }
    if (print_record == nullptr) {
        tk_note("Print function called with a NULL PRINT_RCD structure");
        return false;
    }
    return tk_print_run(doc_print_job, win);
}

bool doc_print_job(std::intptr_t arg)
{
    if (print_job != NULL_WIN) {
        tk_note("The printing function is already used by an other window");
        return false;
    }
    const int doc = doc_find(static_cast<win_id>(arg));
    // A window that shows no document has no lines to print.
    if (doc < 0)
        return false;
    print_job = tk_print_window_create(print_record, print_title(doc));
    if (print_job == NULL_WIN)
        return false;

    rect page{};
    tk_win_client_rect(print_job, &page);
    const int page_height = page.bottom - page.top;
    const doc_entry& entry = doc_table[static_cast<std::size_t>(doc)];

    const font_desc font = tk_font_make(print_font.family, print_font.style, print_font.size);
    tk_font_set(print_job, &font);
    const font_metrics m = tk_font_metrics(print_job);
    const int line_height = m.leading + m.ascent + m.descent;
    const int pages = doc_print_page_count(entry.line_count, line_height, m.descent, page_height);

    int offset = 0;
    for (int p = 0; p < pages; ++p) {
        if (!tk_print_page_open(print_record)) {
            print_job_end();
            return false;
        }
        rect band{};
        while (tk_print_band_next(print_record, &band))
            doc_print_lines(band, entry.first_string, offset, entry.line_count, line_height);
        tk_print_page_close(print_record);
        offset += page_height;
    }
    print_job_end();
    return true;
}

// Counting the text's height alone would leave the last lines of a text
// that nearly fills its pages beyond the last page, unprinted: the text
// starts below the top margin and its last line has its descent below the
// baseline.
int doc_print_page_count(int line_count, int line_height, int descent, int page_height)
{
    if (page_height <= 0)
        return 0;
    const std::int64_t lowest =
        PRINT_FIRST_BASELINE + static_cast<std::int64_t>(line_height) * line_count + descent;
    return static_cast<int>(std::ceil(static_cast<double>(lowest) / page_height));
}

// The print window clips to the band and the page, so every line is drawn
// into every band, and a line across a page boundary shows its parts on both
// pages. A baseline beyond 16 bits lies far off the page; cut to 16 bits it
// would wrap around onto it, so such a line is left out.
void doc_print_lines(const rect& /*band*/, int first_string, int offset, int line_count, int line_height)
{
    char line[LINE_BUFFER];
    for (int j = first_string; j <= first_string + line_count; ++j) {
        const std::int64_t y =
            static_cast<std::int64_t>(j - first_string) * line_height - offset + PRINT_FIRST_BASELINE;
        if (y < INT16_MIN || y > INT16_MAX)
            continue;
        tk_draw_text(print_job, PRINT_LEFT, static_cast<std::int16_t>(y), tk_string_load(j, line, sizeof line));
    }
}
