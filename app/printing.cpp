#include "app/printing.h"

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <cmath>

namespace {

tk_print_record* print_record = nullptr;
win_id print_job = NULL_WIN;

// Page layout in the print window's pixels, whatever font the document
// window shows.
constexpr std::int16_t PRINT_LEFT = 50;
constexpr int PRINT_FIRST_BASELINE = 75;
constexpr font_desc print_font{FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 10};
constexpr int LINE_BUFFER = 256;

// The print job; `arg` is the print_text, 0 for a window without a
// document. The toolkit runs it within print_document's call.
bool print_job_run(std::intptr_t arg)
{
    if (print_job != NULL_WIN) {
        tk_note("The printing function is already used by an other window");
        return false;
    }
    const auto* text = reinterpret_cast<const print_text*>(arg);
    // A window that shows no document has no lines to print.
    if (text == nullptr)
        return false;
    if (print_job_open(text->title) == NULL_WIN)
        return false;

    rect page{};
    tk_win_client_rect(print_job, &page);
    const int page_height = page.bottom - page.top;

    const font_desc font = tk_font_make(print_font.family, print_font.style, print_font.size);
    tk_font_set(print_job, &font);
    const font_metrics m = tk_font_metrics(print_job);
    const int line_height = m.leading + m.ascent + m.descent;
    const int pages = doc_print_page_count(text->line_count, line_height, m.descent, page_height);

    int offset = 0;
    for (int p = 0; p < pages; ++p) {
        if (!tk_print_page_open(print_record)) {
            print_job_end();
            return false;
        }
        rect band{};
        while (tk_print_band_next(print_record, &band))
            doc_print_lines(print_job, band, text->first_string, offset, text->line_count, line_height);
        tk_print_page_close(print_record);
        offset += page_height;
    }
    print_job_end();
    return true;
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
    return tk_print_run(print_job_run, reinterpret_cast<std::intptr_t>(text));
}

win_id print_job_open(const char* title)
{
    print_job = tk_print_window_create(print_record, title);
    return print_job;
}

// The job ends: its window goes and the next job may start.
void print_job_end()
{
    tk_print_window_close(print_job);
    print_job = NULL_WIN;
}

win_id print_job_get() { return print_job; }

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
void doc_print_lines(win_id page, const rect& /*band*/, int first_string, int offset, int line_count,
                     int line_height)
{
    char line[LINE_BUFFER];
    for (int j = first_string; j <= first_string + line_count; ++j) {
        const std::int64_t y =
            static_cast<std::int64_t>(j - first_string) * line_height - offset + PRINT_FIRST_BASELINE;
        if (y < INT16_MIN || y > INT16_MAX)
            continue;
        tk_draw_text(page, PRINT_LEFT, static_cast<std::int16_t>(y), tk_string_load(j, line, sizeof line));
    }
}
