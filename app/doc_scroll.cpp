#include "app/doc_scroll.h"

#include "app/doc_text.h"
#include "controls/pixels.h"
#include "toolkit/tk_app.h"

#include <algorithm>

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

// The find bar's band: a row of controls 22 pixels tall with 3 pixels of
// air above and below.
constexpr int FIND_BAND = 28;
constexpr int FIND_ROW_TOP = 3;
constexpr int FIND_ROW = 22;
constexpr int FIND_FIELD_W = 170;
constexpr int FIND_BUTTON_W = 64;
constexpr int FIND_GAP = 4;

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
    case SC_THUMB_TRACK:
    case SC_THUMB:
        return origin - thumb_pos;
    default:
        return 0;
    }
}

} // namespace

doc_find_parts doc_find_layout(const rect& client)
{
    const int top = client.top + AREA_TOP + FIND_ROW_TOP;
    const int bottom = top + FIND_ROW;
    const int right = client.right - VBAR_RIGHT;
    // Each piece ends by the band's right edge in a narrow window.
    const auto piece = [&](int left, int width) {
        const int l = std::min(left, right);
        return rect{controls_px(top), controls_px(l), controls_px(bottom), controls_px(std::min(l + width, right))};
    };
    doc_find_parts parts{};
    int x = client.left + AREA_LEFT;
    parts.field = piece(x, FIND_FIELD_W);
    x += FIND_FIELD_W + FIND_GAP;
    parts.previous = piece(x, FIND_BUTTON_W);
    x += FIND_BUTTON_W + FIND_GAP;
    parts.next = piece(x, FIND_BUTTON_W);
    x += FIND_BUTTON_W + FIND_GAP;
    parts.close = piece(x, FIND_BUTTON_W);
    x += FIND_BUTTON_W + FIND_GAP;
    parts.note = piece(x, std::max(0, right - x));
    return parts;
}

rect doc_text_area(const rect& client, bool hbar, bool find_bar)
{
    return rect{controls_px(client.top + AREA_TOP + (find_bar ? FIND_BAND : 0)), controls_px(client.left + AREA_LEFT),
                controls_px(client.bottom - (hbar ? AREA_BOTTOM_HBAR : AREA_BOTTOM)),
                controls_px(client.right - VBAR_LEFT)};
}

rect doc_vbar_area(const rect& client, bool hbar, bool find_bar)
{
    const rect text = doc_text_area(client, hbar, find_bar);
    return rect{text.top, controls_px(client.right - VBAR_LEFT), text.bottom,
                controls_px(client.right - VBAR_RIGHT)};
}

rect doc_hbar_area(const rect& client)
{
    const bool low = height_of(client) < DOC_HBAR_LOW;
    return rect{controls_px(client.bottom - (low ? HBAR_TOP_LOW : HBAR_TOP)),
                controls_px(client.left + AREA_LEFT),
                controls_px(client.bottom - (low ? HBAR_BOTTOM_LOW : HBAR_BOTTOM)),
                controls_px(client.right - VBAR_LEFT)};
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
    if (win == NULL_WIN)
        return;
    const win_id vbar = tk_ctl_find(win, DOC_VBAR_ID);
    const win_id hbar = tk_ctl_find(win, DOC_HBAR_ID);

    if (lines != -1) {
        // The object's own count of the lines it shows, so that the bar's
        // last position is the text's last first line.
        const std::int32_t visible = tk_te_lines_shown(te);
        if (lines <= visible) {
            tk_sbar_set_range(vbar, 0, 0);
            tk_sbar_set_proportion(vbar, 0);
            tk_sbar_set_pos(vbar, 0);
        } else {
            tk_sbar_set_range(vbar, 0, controls_px(lines));
            tk_sbar_set_proportion(vbar, controls_px(visible));
        }
        if (hbar != NULL_WIN) {
            // The bar spans the widest line and its thumb the text area.
            rect area{};
            tk_te_get_rect(te, &area);
            const int shown = width_of(area);
            tk_sbar_set_range(hbar, 0, controls_px(std::max(tk_te_text_width(te), shown)));
            tk_sbar_set_proportion(hbar, controls_px(shown));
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
    // A handle that is not set, or whose object is gone, leaves no text to
    // lay out.
    const bool has_text = te != NULL_TE && tk_te_window(te) == win;
    rect client{};
    tk_win_client_rect(win, &client);

    const bool hbar = has_text && tk_te_text_width(te) > width_of(doc_text_area(client, false));
    const win_id bar = tk_ctl_find(win, DOC_HBAR_ID);
    if (hbar) {
        const rect area = doc_hbar_area(client);
        if (bar == NULL_WIN)
            tk_win_set_accessible(tk_ctl_create(WC_HSCROLL, &area, "", win, 0, 0, DOC_HBAR_ID), TK_ROLE_NONE,
                                  "Scroll left and right", "Scrolls the document's long lines sideways");
        else
            tk_win_move(bar, &area);
    } else if (bar != NULL_WIN) {
        tk_win_destroy(bar);
        if (has_text)
            tk_te_home(te);
    }

    const bool find_bar = tk_ctl_find(win, DOC_FIND_FIELD_ID) != NULL_WIN;
    if (find_bar) {
        const doc_find_parts parts = doc_find_layout(client);
        tk_win_move(tk_ctl_find(win, DOC_FIND_FIELD_ID), &parts.field);
        tk_win_move(tk_ctl_find(win, DOC_FIND_PREVIOUS_ID), &parts.previous);
        tk_win_move(tk_ctl_find(win, DOC_FIND_NEXT_ID), &parts.next);
        tk_win_move(tk_ctl_find(win, DOC_FIND_CLOSE_ID), &parts.close);
        tk_win_move(tk_ctl_find(win, DOC_FIND_NOTE_ID), &parts.note);
    }
    const rect vbar = doc_vbar_area(client, hbar, find_bar);
    tk_win_move(tk_ctl_find(win, DOC_VBAR_ID), &vbar);
    if (has_text) {
        const rect text = doc_text_area(client, hbar, find_bar);
        tk_te_move(te, &text);
        doc_scrollbars_update(te, tk_te_v_origin(te), tk_te_line_count(te), tk_te_h_origin(te));
    }
    tk_win_invalidate(win, nullptr);
}
