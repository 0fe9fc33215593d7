// The pictures inside the console: device icons of the map, in the colour
// of their worst alarm, and the small glyphs of the tool buttons.
#pragma once

#include "bmp4.h"

#include <QPainter>
#include <QRect>
#include <QString>

enum class icon_kind {
    router,
    hub,
    switch_,
    server,
    workstation,
    printer,
    site,
    collector,
    station,
    cloud,
};

// The status colours of the map.
inline constexpr bmp4_index icon_normal = BMP4_LIME;
inline constexpr bmp4_index icon_warning = BMP4_YELLOW;
inline constexpr bmp4_index icon_critical = BMP4_RED;
inline constexpr bmp4_index icon_unreachable = BMP4_GREY;

// Where a device's label goes: beneath the icon, or beside it where a link
// leaves the icon downwards.
enum class label_side {
    below,
    above,
    right,
    left,
};

// A device icon of about 34 x 24 pixels centred on c, its body in the
// status colour, with its label (none if label is empty) on the given side.
void icon_device(QPainter& p, QPoint c, icon_kind kind, bmp4_index status, const QString& label = {},
                 label_side side = label_side::below);
// A link between two icons, three pixels wide, in the colour of its load.
void icon_link(QPainter& p, QPoint a, QPoint b, bmp4_index load, int width = 3);
// The sample of a link in a legend: drawn like one, but no link of the map.
void icon_link_sample(QPainter& p, QPoint a, QPoint b, bmp4_index load, int width = 3);

enum class glyph_kind {
    open,
    print,
    zoom_in,
    zoom_out,
    level_up,
    discover,
    bell,
    graph,
    ack,
    note,
    table,
    find,
    report,
    help,
};

// A 16 x 16 tool-button glyph drawn into r.
void icon_glyph(QPainter& p, QRect r, glyph_kind kind);
// The same glyph doubled to a 32 x 32 program icon at top_left.
void icon_program(QPainter& p, QPoint top_left, glyph_kind kind);

// The product's mark: a ring of managed nodes on navy, square, in r.
void icon_logo(QPainter& p, QRect r);
