// Window chrome and controls of a Windows 3.1 console, drawn in the
// sixteen VGA colours: the slides are screens of the product, so their
// frames, bevels and fonts have to look like the real thing at 1x.
#pragma once

#include "bmp4.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <span>

QColor ui_c(bmp4_index index);
// The pixel size of the bold system face of captions and menus: at 12 the
// face runs the dot of i into its stem and "Tavimor" reads "Tavlmor".
inline constexpr int ui_system_size = 13;
QFont ui_font(int pixel_size = 11, bool bold = false);
QFont ui_mono(int pixel_size = 11, bool bold = false);
QFont ui_serif(int pixel_size, bool bold = false, bool italic = false);

void ui_fill(QPainter& p, QRect r, bmp4_index colour);
// Orange is not among the sixteen: the display drivers of the time mixed it
// from red and yellow in a 2 x 2 checker, and so does this brush.
QBrush ui_orange();
// A one-pixel outline just inside r.
void ui_outline(QPainter& p, QRect r, bmp4_index colour);
// Light on the top and left edges, shadow on the bottom and right (or the
// reverse for a sunken edge), depth pixels deep.
void ui_bevel(QPainter& p, QRect r, bool raised, int depth = 1);
void ui_text(QPainter& p, QRect r, const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter,
             bmp4_index colour = BMP4_BLACK);
// Text in p's current font with its mnemonic letter (after '&') underlined,
// inside box (a null box: anywhere in the picture).
void ui_label(QPainter& p, QPoint baseline_left, const QString& text, bmp4_index colour = BMP4_BLACK,
              QRect box = QRect());

// A top-level window: sizing frame, navy caption with the system-menu box
// and the minimise and maximise buttons. Returns the client rectangle.
QRect ui_window(QPainter& p, QRect outer, const QString& title, bool active = true);
// A dialog frame (thick modal border, caption, system-menu box only).
QRect ui_dialog(QPainter& p, QRect outer, const QString& title);
// The menu bar along the top of client; client shrinks below it.
void ui_menu_bar(QPainter& p, QRect& client, std::initializer_list<const char*> items);
// A silver strip along the top of client for tool buttons; client shrinks.
QRect ui_toolbar(QPainter& p, QRect& client, int height = 28);
// A tool button with a caller-drawn glyph inside; returns the glyph area.
QRect ui_tool_button(QPainter& p, QRect r, bool pressed = false);
// The status line along the bottom of client, divided into sunken panes of
// the given widths (0: the rest); client shrinks above it.
struct ui_pane {
    int width;
    const char* text;
};
void ui_status_bar(QPainter& p, QRect& client, std::initializer_list<ui_pane> panes);

void ui_button(QPainter& p, QRect r, const QString& text, bool is_default = false);
void ui_field(QPainter& p, QRect r, const QString& text, bool mono = false);
void ui_combo(QPainter& p, QRect r, const QString& text);
void ui_check(QPainter& p, QPoint top_left, const QString& text, bool checked);
void ui_radio(QPainter& p, QPoint top_left, const QString& text, bool on);
void ui_group(QPainter& p, QRect r, const QString& title);
// Scroll bars with the square thumb of the time; pos is the thumb's place
// along the track, 0 to 1.
void ui_scroll_v(QPainter& p, QRect r, double pos);
void ui_scroll_h(QPainter& p, QRect r, double pos);
void ui_progress(QPainter& p, QRect r, double fraction);
// A sunken white box, the frame of list boxes and views; returns the inside.
QRect ui_sunken_box(QPainter& p, QRect r, bmp4_index fill = BMP4_WHITE);

struct ui_column {
    const char* title;
    int width;
};
// A header row of raised column buttons.
void ui_table_header(QPainter& p, QRect r, std::span<const ui_column> columns);
// One table row; a selected row is drawn in the highlight colours.
void ui_table_row(QPainter& p, QRect r, std::span<const ui_column> columns, std::span<const char* const> cells,
                  bool selected = false);
void ui_table_row(QPainter& p, QRect r, std::span<const ui_column> columns,
                  std::initializer_list<const char*> cells, bool selected = false);
// A sunken list: header, rows of cells (one per column, row after row) and
// a scroll bar; the row at index selected is highlighted, none if ui_none.
inline constexpr std::size_t ui_none = static_cast<std::size_t>(-1);
void ui_list(QPainter& p, QRect r, std::span<const ui_column> columns, std::span<const char* const> cells,
             std::size_t selected, int row_height = 15);
