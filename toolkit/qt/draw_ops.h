// What the drawing calls draw, as records: painted at once into a window's
// own image, or kept in the window's list and painted into Qt's backing
// store at every paint of the window, so that a window drawn outside its
// updates too needs no full-size image of its own.
#pragma once

#include "toolkit/tk_types.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;
class QWidget;

namespace tkqt {

struct window_rec;

enum class draw_kind : std::uint8_t { fill, line, dots, text, bitmap };

struct draw_op {
    draw_kind kind = draw_kind::fill;
    // The part of the window its drawing could reach: the canvas as it
    // was, narrowed by every smaller size since.
    QRect clip;
    QRect area;   // fill: the pixels; dots: the frame; bitmap: where it goes
    QRgb rgb = 0; // fill, line: the colour
    QPoint from, to; // line: from `from` towards `to`, the last point left out
    int width = 1;   // line: the pen's width
    QPoint at;       // text: the baseline's start
    QString text;
    QFont font;
    draw_tools tools{};
    QImage picture; // bitmap: as loaded, shared with the bitmap object
};

// Paints one record with `painter`, whose device holds `scale` device
// pixels a pixel: each pixel a block of them, text at the device resolution.
void draw_op_paint(QPainter& painter, const draw_op& op, int scale);

// Draws the record into the window: into its own image when it has one,
// else into its list, which forgets what the record covers whole. Then
// shows `shown`.
void draw_on(window_rec& w, draw_op op, const QRect& shown);

// Whether drawing reaches the window: it draws through, or has its image.
bool has_canvas(const window_rec& w);
// An image's extent in pixels (the windows' coordinates).
QRect image_rect(const QImage& image);

// The size the window's drawing reaches: its image's, or the canvas its
// list stands for.
QSize canvas_size(const window_rec& w);
// The window's drawing reaches `size` (whole pixels) now: an image of its
// own keeps what it held at (0, 0), white beyond; the list, likewise.
// Returns false when an image cannot be made.
bool canvas_resize(window_rec& w, const QSize& size, int scale);
// Forgets everything drawn: the window is white, its image (if it has
// one) made anew at `scale`.
void canvas_blank(window_rec& w, int scale);
// Paints what the window shows into `widget`'s paint, within `area`.
void canvas_paint(window_rec& w, QWidget* widget, const QRect& area);

} // namespace tkqt
