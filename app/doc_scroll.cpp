#include "app/doc_scroll.h"

#include "app/doc_text.h"
#include "controls/pixels.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

namespace {

// The top of the client area leaves room for the document toolbar; the
// vertical bar runs down the right edge, 10 pixels in.
constexpr int AREA_TOP = 40;
constexpr int AREA_LEFT = 10;
constexpr int AREA_BOTTOM = 2;
constexpr int AREA_BOTTOM_HBAR = 30;
constexpr int VBAR_LEFT = 30;
constexpr int VBAR_RIGHT = 10;
// The horizontal bar, 20 pixels tall, 10 pixels above the bottom edge, or
// at the very bottom of a low window.
constexpr int HBAR_TOP = 30;
constexpr int HBAR_BOTTOM = 10;
constexpr int HBAR_TOP_LOW = 22;
constexpr int HBAR_BOTTOM_LOW = 2;

// The window must have grown by this much beyond the text area's width for
// the horizontal bar to go; beyond this width it then goes.
constexpr int HBAR_GROWTH = 50;
constexpr int HBAR_WIDE = 600;

// The horizontal bar scrolls a fixed span of pixels.
constexpr std::int16_t HBAR_RANGE = 500;
constexpr std::int16_t HBAR_THUMB = 100;
constexpr std::int32_t LINE_STEP = 1;
constexpr std::int32_t LINE_PAGE = 10;
constexpr std::int32_t PIXEL_STEP = 10;
constexpr std::int32_t PIXEL_PAGE = 100;

int width_of(const rect& r) { return r.right - r.left; }
int height_of(const rect& r) { return r.bottom - r.top; }

// A positive amount moves the view toward the beginning of the text.
std::int32_t scroll_amount(std::int16_t action, std::int32_t step, std::int32_t page,
                           std::int32_t origin, std::int16_t thumb_pos)
{
    switch (action) {
    case SC_LINE_UP:
        return step;
    case SC_LINE_DOWN:
        return -step;
    case SC_PAGE_UP:
        return page;
    case SC_PAGE_DOWN:
        return -page;
    case SC_THUMB:
        return origin - thumb_pos;
    default:
        return 0;
    }
}

} // namespace

rect doc_text_area(const rect& client, bool hbar)
{
    return rect{controls_px(client.top + AREA_TOP), controls_px(client.left + AREA_LEFT),
                controls_px(client.bottom - (hbar ? AREA_BOTTOM_HBAR : AREA_BOTTOM)),
                controls_px(client.right - VBAR_LEFT)};
}

rect doc_vbar_area(const rect& client, bool hbar)
{
    const rect text = doc_text_area(client, hbar);
    return rect{text.top, controls_px(client.right - VBAR_LEFT), text.bottom,
                controls_px(client.right - VBAR_RIGHT)};
}

rect doc_hbar_area(const rect& client, std::int16_t low_threshold)
{
    const bool low = height_of(client) < low_threshold;
    return rect{controls_px(client.bottom - (low ? HBAR_TOP_LOW : HBAR_TOP)),
                controls_px(client.left + AREA_LEFT),
                controls_px(client.bottom - (low ? HBAR_BOTTOM_LOW : HBAR_BOTTOM)),
                controls_px(client.right - VBAR_LEFT)};
}

bool doc_hbar_fit(win_id win, const rect& client, std::int16_t grown_threshold)
{
    const te_id te = doc_text(win);
    rect text{};
    tk_te_get_rect(te, &text);
    const win_id hbar = tk_ctl_find(win, DOC_HBAR_ID);

    if (width_of(client) < width_of(text) + HBAR_GROWTH) {
        const rect area = doc_hbar_area(client, DOC_HBAR_LOW);
        if (hbar == NULL_WIN)
            tk_ctl_create(WC_HSCROLL, &area, "", win, 0, 0, DOC_HBAR_ID);
        else
            tk_win_move(hbar, &area);
        return true;
    }
    if (hbar == NULL_WIN)
        return false;
    if (width_of(client) > HBAR_WIDE) {
        tk_win_destroy(hbar);
        return false;
    }
    const rect area = doc_hbar_area(client, grown_threshold);
    tk_win_move(hbar, &area);
    return true;
}

void doc_areas_move(win_id win, const rect& client, bool hbar)
{
    const rect text = doc_text_area(client, hbar);
    tk_te_move(doc_text(win), &text);
    const rect vbar = doc_vbar_area(client, hbar);
    tk_win_move(tk_ctl_find(win, DOC_VBAR_ID), &vbar);
}

void doc_scroll(te_id te, const control_info& ctl)
{
    if (ctl.type == WC_VSCROLL) {
        tk_te_scroll_lines(te, scroll_amount(ctl.v.scroll.action, LINE_STEP, LINE_PAGE,
                                             tk_te_v_origin(te), ctl.v.scroll.pos));
    } else if (ctl.type == WC_HSCROLL) {
        tk_te_scroll_pixels(te, scroll_amount(ctl.v.scroll.action, PIXEL_STEP, PIXEL_PAGE,
                                              tk_te_h_origin(te), ctl.v.scroll.pos));
    }
}

void doc_scrollbars_update(te_id te, std::int32_t v_origin, std::int32_t lines,
                           std::int32_t h_origin)
{
    const win_id win = tk_te_window(te);
    const win_id vbar = tk_ctl_find(win, DOC_VBAR_ID);
    const win_id hbar = tk_ctl_find(win, DOC_HBAR_ID);

    if (lines != -1) {
        const font_desc font = tk_te_get_font(te);
        tk_font_set(win, &font);
        const font_metrics m = tk_font_metrics(win);
        const int line_height = m.leading + m.ascent + m.descent;
        rect area{};
        tk_te_get_rect(te, &area);
        const int visible = height_of(area) / line_height;
        if (lines <= visible) {
            tk_sbar_set_range(vbar, 0, 0);
            tk_sbar_set_proportion(vbar, 0);
            tk_sbar_set_pos(vbar, 0);
        } else {
            tk_sbar_set_range(vbar, 0, controls_px(lines));
            tk_sbar_set_proportion(vbar, controls_px(visible));
        }
        if (hbar != NULL_WIN) {
            tk_sbar_set_range(hbar, 0, HBAR_RANGE);
            tk_sbar_set_proportion(hbar, HBAR_THUMB);
        }
    }
    if (v_origin != -1)
        tk_sbar_set_pos(vbar, controls_px(v_origin));
    if (h_origin != -1 && hbar != NULL_WIN)
        tk_sbar_set_pos(hbar, controls_px(h_origin));
}

void doc_relayout(win_id win)
{
    const te_id te = doc_text(win);
    rect client{};
    tk_win_client_rect(win, &client);

    const bool had_hbar = tk_ctl_find(win, DOC_HBAR_ID) != NULL_WIN;
    const bool hbar = doc_hbar_fit(win, client, DOC_HBAR_LOW_GROWN);
    if (had_hbar && !hbar)
        tk_te_home(te);
    doc_areas_move(win, client, hbar);

    doc_scrollbars_update(te, tk_te_v_origin(te), tk_te_line_count(te), tk_te_h_origin(te));
    tk_win_invalidate(win, nullptr);
}
