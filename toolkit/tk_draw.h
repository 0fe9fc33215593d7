// Drawing into a window. Lines, rectangles and bitmaps are pixel-exact and
// never smoothed; text is smoothed in shades of grey between its colour and
// what lies beneath, with the font's hinting. Drawing shows at once, inside
// E_UPDATE or outside it, because every window keeps a backing image of
// what was drawn.
#pragma once

#include "toolkit/tk_types.h"

void tk_clear(win_id win, color c); // the whole client area

// Tools: black pen 1 pixel wide, solid white brush, black text on white.
draw_tools* tk_tools_default(draw_tools* out);
draw_tools* tk_tools_get(win_id win, draw_tools* out);
void tk_tools_set(win_id win, const draw_tools* tools);
void tk_pen_set(win_id win, const pen_tool* pen);
void tk_brush_set(win_id win, const brush_tool* brush);
void tk_fore_color_set(win_id win, color c); // text colour
void tk_back_color_set(win_id win, color c);

// A line from the current position to `to` with the pen; the end point
// itself is not painted.
void tk_move_to(win_id win, pnt to);
void tk_line_to(win_id win, pnt to);
// Frame with the pen on the border rows and columns (top, bottom - 1, left,
// right - 1), filled inside with the brush unless it is hollow.
void tk_draw_rect(win_id win, const rect* r);
// The mark of the keyboard focus on the border rows and columns of `r`:
// a dotted frame of black and white pixels taken in turn, which shows on
// any colour beneath it.
void tk_draw_focus_rect(win_id win, const rect* r);
// Text with its baseline at (x, y), in the window's font and text colour.
void tk_draw_text(win_id win, std::int16_t x, std::int16_t y, const char* text, int len = -1);

font_desc tk_font_make(std::int16_t family, std::int16_t style, std::int16_t size);
void tk_font_set(win_id win, const font_desc* font);
font_metrics tk_font_metrics(win_id win); // of the window's current font
std::int16_t tk_text_width(win_id win, const char* text, int len = -1);

// Draws a bitmap (a native bitmap handle, see tk_winapi.h) stretched into
// `dest`; returns false for a bad window or handle.
bool tk_draw_bitmap(win_id win, std::uint16_t bitmap, const rect* dest);
void tk_bitmap_release(std::uint16_t bitmap);

bool tk_pt_in_rect(const rect* r, pnt p);
rect* tk_rect_set(rect* r, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
