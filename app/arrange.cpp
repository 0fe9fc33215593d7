#include "app/arrange.h"

#include "app/doc_scroll.h"
#include "app/doc_text.h"
#include "app/documents.h"
#include "app/geometry.h"
#include "app/win_list.h"
#include "controls/pixels.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <cmath>

namespace {

// Cascade's base rectangle leaves room for the main toolbar at the top of
// the task window and a margin on the other sides.
constexpr int CASCADE_TOP = 70;
constexpr int CASCADE_MARGIN = 10;

struct grid {
    int rows;
    int cols;
};

// As square as the count allows, with more rows than columns where it
// cannot be square: 5 windows take 3 rows of 2.
grid tile_grid(int n)
{
    grid g{static_cast<int>(std::sqrt(n)), 0};
    g.cols = static_cast<int>(static_cast<double>(n) / g.rows);
    if (static_cast<int>(std::ceil(static_cast<double>(n) / g.rows)) != g.cols)
        ++g.rows;
    return g;
}

// Window `win` with its outer frame exactly on the cell whose top-left
// corner is (x, y).
void tile_place(win_id task, win_id win, int x, int y, int cell_w, int cell_h)
{
    rect client{};
    tk_win_client_rect(win, &client);
    const rect inner = rect_translate(win, task, client);
    rect outer{};
    tk_win_outer_rect(win, &outer);
    const rect r{controls_px(y + (inner.top - outer.top)), controls_px(x + (inner.left - outer.left)),
                 controls_px(y + cell_h - (outer.bottom - inner.bottom)),
                 controls_px(x + cell_w - (outer.right - inner.right))};
    // Tile lays the window out itself, judged against the text area from
    // before the move.
    doc_move_without_relayout(win, r);
    const rect own = rect_translate(task, win, r);

    const bool hbar = doc_hbar_fit(win, own, DOC_HBAR_LOW);
    doc_areas_move(win, own, hbar);
    const te_id te = doc_text(win);
    doc_scrollbars_update(te, 0, tk_te_line_count(te), 0);
    tk_te_home(te);
    tk_win_invalidate(win, nullptr);
}

void cascade_place(win_id task, win_id win, const rect& r)
{
    tk_win_move(win, &r);
    tk_win_raise(win);
    const rect own = rect_translate(task, win, r);

    const te_id te = doc_text(win);
    const rect text = doc_text_area(own, false);
    tk_te_move(te, &text);
    if (const win_id hbar = tk_ctl_find(win, DOC_HBAR_ID))
        tk_win_destroy(hbar);
    const rect vbar = doc_vbar_area(own, false);
    tk_win_move(tk_ctl_find(win, DOC_VBAR_ID), &vbar);
    tk_te_home(te);
    doc_scrollbars_update(te, 0, tk_te_line_count(te), 0);
    tk_win_invalidate(win, nullptr);
}

} // namespace

void docs_tile()
{
    const auto task = tk_task_window();
    rect t{};
    tk_win_client_rect(task, &t);
    const int n = doc_window_count(NULL_WIN);
    if (n == 0)
        return;
    const grid g = tile_grid(n);
    const int cell_w = t.right / g.cols;
    const int cell_h = t.bottom / g.rows;

    int cell = 0;
    for (const win_id win : win_list()) {
        if (!doc_is_window(win))
            continue;
        tile_place(task, win, (cell % g.cols) * cell_w, (cell / g.cols) * cell_h, cell_w, cell_h);
        ++cell;
    }
}

void docs_cascade()
{
    const auto task = tk_task_window();
    rect t{};
    tk_win_client_rect(task, &t);
    const rect base{controls_px(t.top + CASCADE_TOP), controls_px(t.left + CASCADE_MARGIN),
                    controls_px(t.bottom - CASCADE_MARGIN), controls_px(t.right - CASCADE_MARGIN)};
    const auto dh = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_H));
    const auto dv = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_V));

    // The list's last window comes to the front, a document window or not.
    win_id last = NULL_WIN;
    int k = 0;
    for (const win_id win : win_list()) {
        last = win;
        if (!doc_is_window(win))
            continue;
        ++k;
        const rect r{controls_px(base.top + k * dv), controls_px(base.left + k * dh),
                     controls_px(base.bottom + k * dv), controls_px(base.right + k * dh)};
        cascade_place(task, win, r);
    }
    tk_win_raise(last);
}
