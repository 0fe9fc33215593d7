#include "app/handout.h"

#include "app/printing.h"
#include "app/slides.h"
#include "controls/bitmap.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_print.h"
#include "toolkit/tk_resources.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace {

int handout_per_page = HANDOUT_TWO;

constexpr int LINE_BUFFER = TK_RES_LINE_BUFFER;
// The sheet's side margins, as a document's; the room between two slides.
constexpr int HANDOUT_LEFT = 50;
constexpr int HANDOUT_GAP = 40;
constexpr font_desc header_font{FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 10};
constexpr font_desc caption_font{FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 10};
constexpr font_desc number_font{FONT_FAMILY_HELVETICA, FONT_STYLE_BOLD, 10};
constexpr font_desc title_font{FONT_FAMILY_HELVETICA, FONT_STYLE_BOLD, 24};
constexpr font_desc tagline_font{FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 14};

// A rectangle of the page, in its pixels.
struct box {
    int left, top, width, height;
};

struct handout_job {
    int per_page;
    char title[LINE_BUFFER];
    bool started;
};

win_id handout_page = NULL_WIN; // the print window while a job draws

// What a job works out once and every page asks again: every slide's
// caption cut into lines for boxes of one width (the title page's and a
// page of slides' differ), and the one factor of the slides in boxes of
// one size (every picture read). Forgotten when a job opens its window and
// when it ends.
struct caption_cut {
    int width;
    std::vector<std::vector<std::string>> lines; // by slide
};
struct handout_layout_memo {
    std::vector<caption_cut> cuts;
    int scale_width = -1;
    int scale_height = -1;
    int scale = 1;
};
handout_layout_memo handout_memo;

void handout_font(const font_desc& f)
{
    const font_desc made = tk_font_make(f.family, f.style, f.size);
    tk_font_set(handout_page, &made);
}

int handout_line_height()
{
    const font_metrics m = tk_font_metrics(handout_page);
    return m.leading + m.ascent + m.descent;
}

// Text centred across `b` with its top at `top`; returns the top of the
// next line.
int handout_centred(const box& b, int top, const char* text)
{
    const font_metrics m = tk_font_metrics(handout_page);
    const int x = b.left + std::max(0, (b.width - tk_text_width(handout_page, text)) / 2);
    tk_draw_text(handout_page, static_cast<std::int16_t>(x), static_cast<std::int16_t>(top + m.ascent), text);
    return top + m.leading + m.ascent + m.descent;
}

struct picture_size {
    int width, height;
};

picture_size handout_picture_size(int slide)
{
    const bitmap_handle picture = bitmap_load_resource(static_cast<std::int16_t>(SLIDE_FIRST_BITMAP + slide));
    rect r{};
    if (picture == 0 || bitmap_get_rect(picture, &r) == nullptr)
        return picture_size{0, 0};
    tk_bitmap_release(static_cast<std::uint16_t>(picture & 0xFFFF));
    return picture_size{r.right - r.left, r.bottom - r.top};
}

int handout_scaled(int length, int scale) { return scale >= 1 ? length * scale : length / -scale; }

// The caption lines of slide `slide`, cut to fit `width` in the window's
// font (the captions' font).
const std::vector<std::string>& handout_caption(int slide, int width)
{
    const auto known = std::find_if(handout_memo.cuts.begin(), handout_memo.cuts.end(),
                                    [&](const caption_cut& c) { return c.width == width; });
    if (known != handout_memo.cuts.end())
        return known->lines[static_cast<std::size_t>(slide)];
    const auto measure = [](const std::string& s) { return static_cast<int>(tk_text_width(handout_page, s.c_str())); };
    caption_cut cut{width, std::vector<std::vector<std::string>>(SLIDE_COUNT)};
    char line[LINE_BUFFER];
    for (int s = 0; s < SLIDE_COUNT; ++s)
        for (int i = 0; i < 2; ++i) {
            const char* caption = tk_string_load(CAPTION_FIRST_STRING + 2 * s + i, line, sizeof line);
            for (std::string& part : handout_wrap(caption != nullptr ? caption : "", width, measure))
                cut.lines[static_cast<std::size_t>(s)].push_back(std::move(part));
        }
    handout_memo.cuts.push_back(std::move(cut));
    return handout_memo.cuts.back().lines[static_cast<std::size_t>(slide)];
}

// Slide `slide` in box `b`: the picture at `scale`, centred across the
// box, and its number and caption lines beneath it.
void handout_slide(int slide, const box& b, int scale)
{
    const bitmap_handle picture = bitmap_load_resource(static_cast<std::int16_t>(SLIDE_FIRST_BITMAP + slide));
    rect r{};
    int bottom = b.top;
    if (picture != 0 && bitmap_get_rect(picture, &r) != nullptr) {
        const int w = handout_scaled(r.right - r.left, scale);
        const int h = handout_scaled(r.bottom - r.top, scale);
        const int x = b.left + std::max(0, (b.width - w) / 2);
        const rect dest{static_cast<std::int16_t>(b.top), static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(b.top + h), static_cast<std::int16_t>(x + w)};
        tk_draw_bitmap(handout_page, static_cast<std::uint16_t>(picture & 0xFFFF), &dest);
        tk_bitmap_release(static_cast<std::uint16_t>(picture & 0xFFFF));
        bottom = b.top + h;
    }

    handout_font(number_font);
    int top = bottom + handout_line_height() / 2;
    char line[LINE_BUFFER];
    std::snprintf(line, sizeof line, "Slide %d of %d", slide + 1, SLIDE_COUNT);
    top = handout_centred(b, top, line);
    handout_font(caption_font);
    for (const std::string& part : handout_caption(slide, b.width))
        top = handout_centred(b, top, part.c_str());
}

// The room the slides' numbers and captions take beneath their pictures in
// boxes `width` wide: as many lines as the longest caption takes, a line
// for the number and half a line above it.
int handout_text_height(int width)
{
    handout_font(caption_font);
    std::size_t most = 0;
    for (int s = 0; s < SLIDE_COUNT; ++s)
        most = std::max(most, handout_caption(s, width).size());
    const int h = handout_line_height();
    return static_cast<int>(most + 1) * h + h / 2;
}

// The one factor of every slide on the pages between the first and the
// last: the largest whole one at which the largest picture fits its box.
int handout_common_scale(int box_width, int box_height)
{
    if (handout_memo.scale_width == box_width && handout_memo.scale_height == box_height)
        return handout_memo.scale;
    int widest = 0, highest = 0;
    for (int s = 1; s + 1 < SLIDE_COUNT; ++s) {
        const picture_size p = handout_picture_size(s);
        widest = std::max(widest, p.width);
        highest = std::max(highest, p.height);
    }
    handout_memo.scale_width = box_width;
    handout_memo.scale_height = box_height;
    handout_memo.scale = handout_scale(widest, highest, box_width, box_height);
    return handout_memo.scale;
}

// The body of the page between the running header and footer.
box handout_body(const print_layout& l)
{
    const int top = l.first_baseline - l.ascent;
    const int bottom = l.footer_baseline - 2 * l.line_height + l.descent;
    return box{HANDOUT_LEFT, top, l.width - 2 * HANDOUT_LEFT, bottom - top};
}

void handout_title_page(const box& body)
{
    char line[LINE_BUFFER];
    handout_font(title_font);
    int top = handout_centred(body, body.top, tk_string_load(HANDOUT_TITLE_STRING, line, sizeof line));
    handout_font(tagline_font);
    top = handout_centred(body, top, tk_string_load(HANDOUT_TAGLINE_STRING, line, sizeof line));
    top += HANDOUT_GAP;
    const picture_size p = handout_picture_size(0);
    const int room = body.top + body.height - top - handout_text_height(body.width);
    handout_slide(0, box{body.left, top, body.width, body.top + body.height - top},
                  handout_scale(p.width, p.height, body.width, room));
}

// The closing offer with its contact lines beneath, in the upper half of
// the page.
void handout_last_page(const box& body)
{
    const int last = SLIDE_COUNT - 1;
    const picture_size p = handout_picture_size(last);
    const int half = (body.height - HANDOUT_GAP) / 2;
    const int text = handout_text_height(body.width);
    const int scale = handout_scale(p.width, p.height, body.width, half - text);
    handout_slide(last, box{body.left, body.top, body.width, half}, scale);

    char line[LINE_BUFFER];
    int top = body.top + handout_scaled(p.height, scale) + text + HANDOUT_GAP;
    handout_font(number_font);
    top = handout_centred(body, top, tk_string_load(HANDOUT_CONTACT_FIRST, line, sizeof line));
    handout_font(caption_font);
    for (int i = 1; i < HANDOUT_CONTACT_LINES; ++i)
        top = handout_centred(body, top, tk_string_load(HANDOUT_CONTACT_FIRST + i, line, sizeof line));
}

// Slides `first` on, `per_page` of them in a grid: one or two columns on
// an upright sheet, two or three across a sideways one.
void handout_slides_page(const box& body, int first, int per_page)
{
    const bool upright = body.height >= body.width;
    const int columns = per_page == HANDOUT_SIX ? (upright ? 2 : 3) : (upright ? 1 : 2);
    const int rows = per_page / columns;
    const int cell_w = (body.width - (columns - 1) * HANDOUT_GAP) / columns;
    const int cell_h = (body.height - (rows - 1) * HANDOUT_GAP) / rows;
    const int scale = handout_common_scale(cell_w, cell_h - handout_text_height(cell_w));
    for (int k = 0; k < per_page && first + k < SLIDE_COUNT - 1; ++k) {
        const int col = k % columns, row = k / columns;
        handout_slide(first + k,
                      box{body.left + col * (cell_w + HANDOUT_GAP), body.top + row * (cell_h + HANDOUT_GAP), cell_w,
                          cell_h},
                      scale);
    }
}

bool handout_job_run(std::intptr_t arg)
{
    if (print_job_get() != NULL_WIN) {
        tk_note("The printing function is already used by an other window");
        return false;
    }
    auto& job = *reinterpret_cast<handout_job*>(arg);
    job.started = true;
    handout_page = print_job_open(HANDOUT_JOB_TITLE, job.title);
    if (handout_page == NULL_WIN)
        return false;
    handout_memo = handout_layout_memo{};
    rect page{};
    tk_win_client_rect(handout_page, &page);
    handout_font(header_font);
    const print_layout layout =
        print_layout_make(page.right - page.left, page.bottom - page.top, tk_font_metrics(handout_page));
    const box body = handout_body(layout);
    const int count = handout_page_count(job.per_page);
    for (int n = 0; n < count; ++n) {
        if (!tk_print_page_open(print_record_get())) {
            print_job_end();
            handout_page = NULL_WIN;
            handout_memo = handout_layout_memo{};
            return false;
        }
        rect band{};
        while (tk_print_band_next(print_record_get(), &band)) {
            handout_font(header_font);
            print_page_frame(handout_page, layout, job.title, n + 1, count);
            if (n == 0)
                handout_title_page(body);
            else if (n + 1 == count)
                handout_last_page(body);
            else
                handout_slides_page(body, 1 + (n - 1) * job.per_page, job.per_page);
        }
        tk_print_page_close(print_record_get());
    }
    print_job_end();
    handout_page = NULL_WIN;
    handout_memo = handout_layout_memo{};
    return true;
}

} // namespace

bool handout_layout_valid(int per_page) { return per_page == HANDOUT_TWO || per_page == HANDOUT_SIX; }

void handout_reset() { handout_per_page = HANDOUT_TWO; }

int handout_per_page_get() { return handout_per_page; }

bool handout_print(int per_page)
{
    if (!handout_layout_valid(per_page))
        per_page = HANDOUT_TWO;
    if (print_record_get() == nullptr) {
        tk_note("Print function called with a NULL PRINT_RCD structure");
        return false;
    }
    if (!print_turn_take())
        return false;
    handout_job job{per_page, "", false};
    tk_string_load(HANDOUT_TITLE_STRING, job.title, sizeof job.title);
    const bool done = print_run_reported(handout_job_run, reinterpret_cast<std::intptr_t>(&job), job.title, job.started);
    handout_page = NULL_WIN;
    if (!done)
        handout_memo = handout_layout_memo{};
    return done;
}

void handout_print_dialog()
{
    static const std::array<const char*, 2> choices = {"Two slides a page", "Six slides a page"};
    const int current = handout_per_page == HANDOUT_SIX ? 1 : 0;
    const int chosen = tk_print_dialog(print_record_get(), "Print show handout", "Slides on a page:", choices.data(),
                                       static_cast<int>(choices.size()), current);
    if (chosen < 0)
        return;
    handout_per_page = chosen == 1 ? HANDOUT_SIX : HANDOUT_TWO;
    handout_print(handout_per_page);
}

int handout_scale(int width, int height, int room_width, int room_height)
{
    if (width <= 0 || height <= 0 || room_width <= 0 || room_height <= 0)
        return 1;
    const int up = std::min(room_width / width, room_height / height);
    if (up >= 1)
        return up;
    int down = 2;
    while (width / down > room_width || height / down > room_height)
        ++down;
    return -down;
}

std::vector<std::string> handout_wrap(const std::string& line, int width,
                                      const std::function<int(const std::string&)>& measure)
{
    std::vector<std::string> lines;
    std::string current;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        const std::string word = line.substr(start, end - start);
        const std::string longer = current.empty() ? word : current + " " + word;
        if (!current.empty() && measure(longer) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = longer;
        }
        at = end;
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

int handout_page_count(int per_page)
{
    const int between = SLIDE_COUNT - 2;
    const int n = std::max(per_page, 1);
    return 1 + (between + n - 1) / n + 1;
}
