#include "controls/toglbutn.h"
#include "controls/toglbutn_model.h"

#include "cm/cm.h"
#include "controls/pixels.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <array>

namespace {

// How each state looks. The highlight runs along the top and left edges,
// the shadow along the bottom and right; the shift moves the content right
// and down, so a pressed button seems to sink.
struct toglbutn_look {
    color frame;
    color text;
    std::int16_t shift;
    std::int16_t highlight_width;
    color highlight;
    std::int16_t shadow_width;
    color shadow;
    std::int16_t stretch_inset;
};
constexpr std::array<toglbutn_look, TOGLBUTN_STATE_COUNT> toglbutn_looks{{
    {COLOR_BLACK, COLOR_BLACK, 0, 1, COLOR_WHITE, 2, COLOR_GRAY, 2},   // UP
    {COLOR_BLACK, COLOR_BLACK, 2, 2, COLOR_GRAY, 0, COLOR_DK_GRAY, 2}, // MOUSE_DOWN
    {COLOR_BLACK, COLOR_BLACK, 1, 1, COLOR_DK_GRAY, 1, COLOR_WHITE, 2}, // DOWN
    {COLOR_BLACK, COLOR_BLACK, 0, 0, COLOR_WHITE, 0, COLOR_GRAY, 2},   // INDETERMINATE
    {COLOR_BLACK, COLOR_BLACK, 0, 1, COLOR_WHITE, 2, COLOR_GRAY, 2},   // DISABLED
    {COLOR_BLACK, COLOR_BLACK, 1, 1, COLOR_GRAY, 1, COLOR_WHITE, 2},   // DOWN_DISABLED
}};

// The default tools with a solid one-pixel pen of colour c.
void toglbutn_pen(win_id win, color c, std::int16_t brush_pattern = PAT_SOLID)
{
    draw_tools tools{};
    tk_tools_default(&tools);
    tools.pen = pen_tool{1, PAT_SOLID, c};
    tools.brush.pattern = brush_pattern;
    tk_tools_set(win, &tools);
}

// The end point is not painted.
void toglbutn_line(win_id win, int x1, int y1, int x2, int y2)
{
    tk_move_to(win, pnt{controls_px(y1), controls_px(x1)});
    tk_line_to(win, pnt{controls_px(y2), controls_px(x2)});
}

// Where content of width w starts across the face.
int toglbutn_content_x(const toglbutn_model* m, const toglbutn_look& look, int w, int margin)
{
    const rect& r = m->client_rect;
    switch (m->justify) {
    case JUSTIFY_LEFT:
        return look.highlight_width + margin;
    case JUSTIFY_RIGHT:
        return r.right - w - (look.shadow_width + margin);
    default:
        return r.left + (r.right - r.left) / 2 - w / 2 - 1;
    }
}

void toglbutn_draw_title(win_id win, const toglbutn_model* m, const toglbutn_look& look)
{
    const rect& r = m->client_rect;
    tk_font_set(win, &m->font);
    const int w = tk_text_width(win, m->title);
    const font_metrics fm = tk_font_metrics(win);
    const int y = r.top + (r.bottom - r.top) / 2 + (fm.ascent - fm.descent) / 2 - 1;
    const int x = toglbutn_content_x(m, look, w, 5);
    tk_draw_text(win, controls_px(x + look.shift), controls_px(y + look.shift), m->title);
}

void toglbutn_draw_bitmap(win_id win, const toglbutn_model* m, const toglbutn_look& look)
{
    const rect& r = m->client_rect;
    const int s = look.shift;
    if (m->stretch) {
        const int i = look.stretch_inset;
        rect face{};
        tk_rect_set(&face, controls_px(r.left + i + s + 1), controls_px(r.top + i + s + 1),
                    controls_px(r.left + (r.right - r.left - 2 * i) + s),
                    controls_px(r.top + (r.bottom - r.top - 2 * i) + s));
        tk_draw_bitmap(win, static_cast<std::uint16_t>(m->bitmap & 0xFFFF), &face);
        return;
    }
    rect size{};
    if (bitmap_get_rect(m->bitmap, &size) == nullptr)
        return;
    const int y = r.top + (r.bottom - r.top) / 2 - size.bottom / 2 - 1;
    const int x = toglbutn_content_x(m, look, size.right, 2);
    bitmap_draw_at(win, m->bitmap, controls_px(x + s), controls_px(y + s));
}

// Every other diagonal in the face colour, so the content shows through
// greyed.
void toglbutn_hatch(win_id win, const toglbutn_model* m)
{
    const rect& r = m->client_rect;
    toglbutn_pen(win, m->fill_color);
    for (int k = 1; k <= 2 * r.right || k <= 2 * r.bottom; k += 2)
        toglbutn_line(win, k, 0, 0, k);
}

void toglbutn_bevels(win_id win, const toglbutn_model* m, const toglbutn_look& look)
{
    const rect& r = m->client_rect;
    toglbutn_pen(win, look.highlight);
    for (int i = 1; i <= look.highlight_width; ++i)
        toglbutn_line(win, r.left, r.top + i, r.right - 1, r.top + i);
    for (int i = 1; i <= look.highlight_width; ++i)
        toglbutn_line(win, r.left + i, r.top, r.left + i, r.bottom - 1);
    toglbutn_pen(win, look.shadow);
    for (int i = 1; i <= look.shadow_width; ++i)
        toglbutn_line(win, r.right - 1 - i, r.top, r.right - 1 - i, r.bottom - 1);
    for (int i = 1; i <= look.shadow_width; ++i)
        toglbutn_line(win, r.left, r.bottom - 1 - i, r.right - 1, r.bottom - 1 - i);
}

// One pixel of the background in each corner rounds the button off
// against its parent.
void toglbutn_corners(win_id win, const toglbutn_model* m)
{
    const rect& r = m->client_rect;
    toglbutn_pen(win, m->back_color);
    toglbutn_line(win, r.left, r.top, r.left + 1, r.top);
    toglbutn_line(win, r.right - 1, r.top, r.right, r.top);
    toglbutn_line(win, r.right - 1, r.bottom - 1, r.right, r.bottom - 1);
    toglbutn_line(win, r.left, r.bottom - 1, r.left + 1, r.bottom - 1);
}

// The mark of the keyboard focus lies inside the face, clear of the widest
// bevels of every state, so that the states look as they always do.
void toglbutn_focus_mark(win_id win, const toglbutn_model* m)
{
    const rect& r = m->client_rect;
    rect mark{};
    tk_rect_set(&mark, controls_px(r.left + TOGLBUTN_FOCUS_INSET), controls_px(r.top + TOGLBUTN_FOCUS_INSET),
                controls_px(r.right - TOGLBUTN_FOCUS_INSET), controls_px(r.bottom - TOGLBUTN_FOCUS_INSET));
    tk_draw_focus_rect(win, &mark);
}

} // namespace

void toglbutn_draw(win_id win)
{
    auto* const m = static_cast<toglbutn_model*>(XVTCM_get_kind_model(win, toglbutn_eh, 0));
    if (m == nullptr || m->state < 0 || m->state >= TOGLBUTN_STATE_COUNT)
        return;
    const toglbutn_look& look = toglbutn_looks[static_cast<std::size_t>(m->state)];

    if (m->use_parent_back) {
        draw_tools parent{};
        tk_tools_get(tk_win_parent(win), &parent);
        m->back_color = parent.back;
    }

    draw_tools tools{};
    tk_tools_default(&tools);
    tools.pen.width = 1;
    tools.pen.fore = look.frame;
    tools.brush.fore = m->fill_color;
    tools.fore = look.text;
    tk_tools_set(win, &tools);
    tk_clear(win, m->fill_color);

    if (m->bitmap == 0)
        toglbutn_draw_title(win, m, look);
    else
        toglbutn_draw_bitmap(win, m, look);

    if (m->state == DISABLED || m->state == DOWN_DISABLED)
        toglbutn_hatch(win, m);
    if (tk_win_focus() == win)
        toglbutn_focus_mark(win, m);
    toglbutn_bevels(win, m, look);

    toglbutn_pen(win, look.frame, PAT_HOLLOW);
    tk_draw_rect(win, &m->client_rect);
    toglbutn_corners(win, m);
}
