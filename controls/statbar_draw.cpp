#include "controls/statbar.h"
#include "controls/statbar_model.h"

#include "cm/cm.h"
#include "controls/pixels.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <string_view>

namespace {

void statbar_line(win_id win, pnt from, pnt to, color c)
{
    const pen_tool pen{1, PAT_SOLID, c};
    tk_pen_set(win, &pen);
    tk_move_to(win, from);
    tk_line_to(win, to);
}

} // namespace

void statbar_hline(win_id win, std::int16_t y, std::int16_t x1, std::int16_t x2, color c)
{
    statbar_line(win, pnt{y, x1}, pnt{y, x2}, c);
}

void statbar_vline(win_id win, std::int16_t x, std::int16_t y1, std::int16_t y2, color c)
{
    statbar_line(win, pnt{y1, x}, pnt{y2, x}, c);
}

void statbar_draw(win_id win)
{
    const auto* const m = static_cast<const statbar_model*>(XVTCM_get_kind_model(win, statbar_eh, 0));
    if (m == nullptr) {
        tk_error("Could not get model for statbar!");
        return;
    }
    const rect& r = m->client_rect;
    // Takes int because sums such as r.top + 1 are int; controls_px brings them back to 16 bits in
    // one place.
    const auto hline = [win](int y, int x1, int x2, color c) {
        statbar_hline(win, controls_px(y), controls_px(x1), controls_px(x2), c);
    };
    const auto vline = [win](int x, int y1, int y2, color c) {
        statbar_vline(win, controls_px(x), controls_px(y1), controls_px(y2), c);
    };
    tk_clear(win, m->fill_color);

    // Raised three-pixel bevels: light above, dark below.
    if (!m->plain) {
        hline(r.top, r.left, r.right, COLOR_WHITE);
        hline(r.top + 1, r.left, r.right, COLOR_LT_GRAY);
        hline(r.top + 2, r.left, r.right, COLOR_DK_GRAY);
        hline(r.bottom - 3, r.left, r.right, COLOR_WHITE);
        hline(r.bottom - 2, r.left, r.right, COLOR_LT_GRAY);
        hline(r.bottom - 1, r.left, r.right, COLOR_DK_GRAY);
    } else {
        hline(r.top, r.left, r.right, COLOR_BLACK);
    }

    tk_font_set(win, &m->font);
    tk_fore_color_set(win, m->text_color);
    // Read after tk_font_set, since the metrics have to be those of the bar's own font.
    const font_metrics fm = tk_font_metrics(win);
    // Centres the text through its baseline: in a bar from 0 to 28 with ascent 11 and descent 3, y
    // is 14 + 4 = 18, so the text covers 7 to 21.
    const std::int16_t y = 
        controls_px(r.top + (r.bottom - r.top) / 2 + (fm.ascent - fm.descent) / 2);

    const std::string_view text(m->text);
    const std::size_t tab = text.find('\t');
    if (tab != std::string_view::npos) {
        // The right field runs to the end of the text, so it stays terminated.
        const std::string_view right = text.substr(tab + 1);
        // A further tab only raises the note; everything after the first tab is still drawn as the
        // right field.
        if (right.find('\t') != std::string_view::npos)
            tk_note("Sorry, statbar only supports two fields right now.");
        const int w = tk_text_width(win, right.data(), static_cast<int>(right.size())) +
                      m->field_offset;
        if (!m->plain) {
            // With r.right 300, text 60 wide and field_offset 10, w is 70, so the light line falls
            // at 230 and the dark one at 233. The light line stops above the bottom bevel and the
            // dark one starts below the top bevel.
            vline(r.right - w, r.top, r.bottom - 3, COLOR_WHITE);
            vline(r.right + 3 - w, r.top + 3, r.bottom, COLOR_DK_GRAY);
        }
        tk_draw_text(win, controls_px(r.right - w + m->left_offset), y, right.data(),
                     static_cast<int>(right.size()));
        if (m->debug)
            tk_debug("statbar_draw found right field '%s' to be %d pixels wide.", right.data(), w);
    }
    if (!text.empty()) {
        // Without a tab, tab is npos and substr yields the whole text.
        const std::string_view left = text.substr(0, tab);
        const std::int16_t x = controls_px(r.left + m->left_offset);
        tk_draw_text(win, x, y, left.data(), static_cast<int>(left.size()));
        if (m->debug)
            tk_debug("statbar_draw placed text '%.*s' at %d,%d.", static_cast<int>(left.size()),
                     left.data(), x, y);
    }

    // Drawn last so the end bevels cover any text that reaches them. The inner columns are one or
    // two pixels shorter at each end, which mitres the corners.
    if (!m->plain) {
        vline(r.left, r.top, r.bottom, COLOR_WHITE);
        vline(r.left + 1, r.top + 1, r.bottom - 1, COLOR_LT_GRAY);
        vline(r.left + 2, r.top + 2, r.bottom - 2, COLOR_DK_GRAY);
        vline(r.right - 3, r.top + 2, r.bottom - 2, COLOR_WHITE);
        vline(r.right - 2, r.top + 1, r.bottom - 1, COLOR_LT_GRAY);
        vline(r.right - 1, r.top, r.bottom, COLOR_DK_GRAY);
    }
}
