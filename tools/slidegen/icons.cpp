/*
 * Paints the console's icons, glyphs and links with plain QPainter calls, from fixed pixel offsets
 * around a centre or a corner. icon_device picks a shape by kind, fills part of it with the status
 * colour, then adds the label. Labels and map links are also noted with the map sheet, while
 * legend samples and glyphs are not; main reads the sheet's faults after each slide and writes no
 * picture that has one. Apart from icon_program, the drawing functions leave their pen, brush or
 * font set on the painter, so callers set their own before drawing text or shapes.
 */
#include "icons.h"

#include "map_sheet.h"
#include "widgets.h"

#include <QPolygon>

#include <algorithm>
#include <array>

namespace {

// A filled rectangle with a black outline, covering exactly the pixels of r. It ends with an empty
// brush, which icon_logo relies on to draw its ring unfilled.
void box(QPainter& p, QRect r, bmp4_index fill)
{
    p.setPen(ui_c(BMP4_BLACK));
    p.setBrush(ui_c(fill));
    // With a one-pixel pen drawRect covers one column and row more than its rectangle, hence the
    // -1s. The outline lies inside r, so a box two pixels wide is all outline and the fill shows
    // only from three up.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::NoBrush);
}

void line(QPainter& p, int x1, int y1, int x2, int y2, bmp4_index colour, int width = 1)
{
    QPen pen(ui_c(colour));
    pen.setWidth(width);
    // The default square cap would run past the end points by half the width: 2.5 pixels for a
    // 5-pixel casing but 1.5 for its 3-pixel link, leaving a black edge across each end.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(x1, y1, x2, y2);
}

// Builds the drum from back to front: side and lower ellipse, a fill without outline, then the lid
// and its arrows. The order matters, as each step covers lines of the one before.
void router(QPainter& p, QPoint c, bmp4_index status)
{
    // A drum seen from the side, with the four arrows of routing on top.
    const QRect body(c.x() - 16, c.y() - 7, 33, 16);
    p.setPen(ui_c(BMP4_BLACK));
    p.setBrush(ui_c(status));
    p.drawRect(body.adjusted(0, 3, -1, -4));
    p.drawEllipse(QRect(body.left(), body.bottom() - 7, body.width() - 1, 7));
    // Without a pen this repaints only the inside of the side, wiping out the upper arc of the
    // bottom ellipse, which would otherwise show through the drum.
    p.setPen(Qt::NoPen);
    p.drawRect(body.adjusted(1, 4, -2, -5));
    p.setPen(ui_c(BMP4_BLACK));
    p.drawEllipse(QRect(body.left(), body.top(), body.width() - 1, 7));
    p.setBrush(Qt::NoBrush);
    const int y = body.top() + 3;
    line(p, c.x() - 9, y, c.x() - 3, y, BMP4_BLACK);
    line(p, c.x() + 3, y, c.x() + 9, y, BMP4_BLACK);
    line(p, c.x() - 9, y, c.x() - 7, y - 2, BMP4_BLACK);
    line(p, c.x() + 9, y, c.x() + 7, y - 2, BMP4_BLACK);
    line(p, c.x() - 9, y, c.x() - 7, y + 2, BMP4_BLACK);
    line(p, c.x() + 9, y, c.x() + 7, y + 2, BMP4_BLACK);
}

void hub(QPainter& p, QPoint c, bmp4_index status)
{
    const QRect body(c.x() - 17, c.y() - 6, 34, 13);
    box(p, body, status);
    // Ports are 4 pixels wide at a step of 5, so one pixel of status colour parts them. The last
    // covers left + 28 to left + 31, inside the body's edge at left + 33.
    for (int i = 0; i < 6; ++i)
        box(p, QRect(body.left() + 3 + i * 5, body.top() + 5, 4, 4), BMP4_WHITE);
    line(p, body.left() + 1, body.top() + 2, body.right() - 1, body.top() + 2, BMP4_BLACK);
}

void switch_box(QPainter& p, QPoint c, bmp4_index status)
{
    const QRect body(c.x() - 17, c.y() - 7, 34, 15);
    box(p, body, status);
    // Two arrows crossing each other: frames switched between ports.
    const int y1 = c.y() - 3, y2 = c.y() + 3;
    line(p, c.x() - 11, y1, c.x() + 10, y1, BMP4_BLACK);
    line(p, c.x() + 10, y1, c.x() + 7, y1 - 2, BMP4_BLACK);
    line(p, c.x() + 10, y1, c.x() + 7, y1 + 2, BMP4_BLACK);
    line(p, c.x() - 10, y2, c.x() + 11, y2, BMP4_BLACK);
    line(p, c.x() - 10, y2, c.x() - 7, y2 - 2, BMP4_BLACK);
    line(p, c.x() - 10, y2, c.x() - 7, y2 + 2, BMP4_BLACK);
}

void server(QPainter& p, QPoint c, bmp4_index status)
{
    const QRect body(c.x() - 9, c.y() - 12, 19, 25);
    box(p, body, status);
    for (int i = 0; i < 3; ++i)
        box(p, QRect(body.left() + 3, body.top() + 3 + i * 5, 13, 4), BMP4_SILVER);
    // At 3 x 3 the outline leaves a single lime pixel in the middle.
    box(p, QRect(body.left() + 3, body.bottom() - 5, 3, 3), BMP4_LIME);
}

void workstation(QPainter& p, QPoint c, bmp4_index status)
{
    const QRect monitor(c.x() - 11, c.y() - 11, 22, 17);
    box(p, monitor, status);
    // The screen hides all but a frame of the monitor: of the 3 pixels of inset one is outline, so
    // the status shows as a band 2 pixels wide.
    box(p, monitor.adjusted(3, 3, -3, -3), BMP4_NAVY);
    box(p, QRect(c.x() - 3, monitor.bottom() + 1, 7, 3), BMP4_SILVER);
    box(p, QRect(c.x() - 13, monitor.bottom() + 3, 27, 5), BMP4_SILVER);
}

void printer(QPainter& p, QPoint c, bmp4_index status)
{
    box(p, QRect(c.x() - 8, c.y() - 11, 16, 9), BMP4_WHITE);
    // Drawn after the paper and overlapping its last row, c.y() - 3, so that the two share one
    // black edge.
    box(p, QRect(c.x() - 14, c.y() - 3, 28, 12), status);
    line(p, c.x() - 9, c.y() + 2, c.x() + 9, c.y() + 2, BMP4_BLACK);
}

void site(QPainter& p, QPoint c, bmp4_index status)
{
    // An office block: the map's icon for a whole site.
    const QRect body(c.x() - 12, c.y() - 11, 24, 23);
    box(p, body, status);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            box(p, QRect(body.left() + 3 + col * 7, body.top() + 3 + row * 5, 4, 3), BMP4_NAVY);
    // The door comes last because it covers the middle window of the bottom row: both start at
    // body.left() + 10 and body.top() + 18.
    box(p, QRect(c.x() - 2, body.bottom() - 4, 5, 5), BMP4_BLACK);
}

void collector(QPainter& p, QPoint c, bmp4_index status)
{
    // A desktop PC with its own small monitor: a polling agent.
    box(p, QRect(c.x() - 14, c.y() + 1, 28, 9), status);
    box(p, QRect(c.x() + 6, c.y() + 4, 5, 2), BMP4_BLACK);
    box(p, QRect(c.x() - 9, c.y() - 12, 18, 13), BMP4_SILVER);
    box(p, QRect(c.x() - 6, c.y() - 9, 12, 7), BMP4_TEAL);
}

void station(QPainter& p, QPoint c, bmp4_index status)
{
    const QRect monitor(c.x() - 15, c.y() - 13, 30, 21);
    box(p, monitor, BMP4_SILVER);
    box(p, monitor.adjusted(3, 3, -3, -3), BMP4_NAVY);
    // A miniature map on the station's own screen.
    line(p, c.x() - 7, c.y() - 6, c.x() + 6, c.y() - 1, BMP4_LIME);
    // The two nodes are drawn after the line so that they cover its ends.
    box(p, QRect(c.x() - 9, c.y() - 8, 4, 4), BMP4_LIME);
    box(p, QRect(c.x() + 5, c.y() - 3, 4, 4), BMP4_YELLOW);
    // Only the base carries the status here; monitor and screen keep fixed colours.
    box(p, QRect(c.x() - 17, monitor.bottom() + 1, 34, 6), status);
}

void cloud(QPainter& p, QPoint c, bmp4_index status)
{
    p.setPen(ui_c(BMP4_BLACK));
    p.setBrush(ui_c(status));
    p.drawEllipse(QPoint(c.x() - 11, c.y() + 2), 10, 8);
    p.drawEllipse(QPoint(c.x() + 10, c.y() + 2), 11, 8);
    p.drawEllipse(QPoint(c.x(), c.y() - 4), 12, 9);
    // Three outlined ellipses overlap; this fill without a pen removes the arcs that cross the
    // middle. The line after it joins the lowest points of the two side ellipses at c.y() + 10.
    p.setPen(Qt::NoPen);
    p.drawRect(c.x() - 14, c.y() - 2, 28, 9);
    p.setPen(ui_c(BMP4_BLACK));
    p.drawLine(c.x() - 11, c.y() + 10, c.x() + 10, c.y() + 10);
    p.setBrush(Qt::NoBrush);
}

} // namespace

void icon_device(QPainter& p, QPoint c, icon_kind kind, bmp4_index status, const QString& label, label_side side)
{
    // Each kind has its case and there is no default, so a compiler that checks enum switches can
    // report a new kind left out. Such a kind would draw nothing but its label.
    switch (kind) {
    case icon_kind::router: router(p, c, status); break;
    case icon_kind::hub: hub(p, c, status); break;
    case icon_kind::switch_: switch_box(p, c, status); break;
    case icon_kind::server: server(p, c, status); break;
    case icon_kind::workstation: workstation(p, c, status); break;
    case icon_kind::printer: printer(p, c, status); break;
    case icon_kind::site: site(p, c, status); break;
    case icon_kind::collector: collector(p, c, status); break;
    case icon_kind::station: station(p, c, status); break;
    case icon_kind::cloud: cloud(p, c, status); break;
    }
    // An empty label ends here, before anything is measured, painted or noted.
    if (label.isEmpty())
        return;
    p.setFont(ui_font(10));
    const QFontMetrics fm(p.font());
    const int w = fm.horizontalAdvance(label) + 4;
    const int h = fm.height();
    // Beside the icon the label keeps clear of its widest body (34 pixels).
    QRect r;
    switch (side) {
    // For a text 46 pixels wide w is 50: below, the box runs from c.x() - 25 to c.x() + 24; on the
    // left it ends at c.x() - 21.
    case label_side::below: r = QRect(c.x() - w / 2, c.y() + 15, w, h); break;
    case label_side::above: r = QRect(c.x() - w / 2, c.y() - 15 - h, w, h); break;
    case label_side::right: r = QRect(c.x() + 20, c.y() - h / 2, w, h); break;
    case label_side::left: r = QRect(c.x() - 20 - w, c.y() - h / 2, w, h); break;
    }
    // The white ground hides whatever lies under the label, so links have to be drawn before the
    // devices.
    ui_fill(p, r, BMP4_WHITE);
    ui_text(p, r, label, Qt::AlignCenter);
    sheet_note_label(p, r, label);
}

void icon_link_sample(QPainter& p, QPoint a, QPoint b, bmp4_index load, int width)
{
    // A black casing keeps yellow and lime links visible on white.
    line(p, a.x(), a.y(), b.x(), b.y(), BMP4_BLACK, width + 2);
    // Must come second: it covers the middle of the casing and leaves one black pixel along each
    // side.
    line(p, a.x(), a.y(), b.x(), b.y(), load, width);
}

void icon_link(QPainter& p, QPoint a, QPoint b, bmp4_index load, int width)
{
    icon_link_sample(p, a, b, load, width);
    // The width noted includes the casing: 5 for the default 3, the same figure as link_band in
    // map.cpp.
    sheet_note_link(p, a, b, width + 2);
}

void icon_glyph(QPainter& p, QRect r, glyph_kind kind)
{
    // Centres the 16-pixel grid in r: a button 22 wide puts it 3 pixels in. Nothing is clipped or
    // scaled to r.
    const int x = r.left() + (r.width() - 16) / 2;
    const int y = r.top() + (r.height() - 16) / 2;
    const QRect g(x, y, 16, 16);
    switch (kind) {
    case glyph_kind::open:
        box(p, QRect(x + 1, y + 4, 13, 10), BMP4_YELLOW);
        box(p, QRect(x + 1, y + 3, 6, 2), BMP4_YELLOW);
        line(p, x + 9, y + 2, x + 14, y + 2, BMP4_BLACK);
        line(p, x + 14, y + 2, x + 14, y + 4, BMP4_BLACK);
        break;
    case glyph_kind::print:
        box(p, QRect(x + 4, y + 1, 8, 6), BMP4_WHITE);
        box(p, QRect(x + 1, y + 6, 14, 7), BMP4_SILVER);
        box(p, QRect(x + 11, y + 8, 2, 2), BMP4_LIME);
        break;
    // One lens serves three glyphs: find leaves it empty, both zooms add the bar, and zoom_in
    // crosses it to make a plus.
    case glyph_kind::zoom_in:
    case glyph_kind::zoom_out:
    case glyph_kind::find:
        p.setPen(ui_c(BMP4_BLACK));
        p.setBrush(ui_c(BMP4_WHITE));
        p.drawEllipse(QRect(x + 1, y + 1, 10, 10));
        p.setBrush(Qt::NoBrush);
        line(p, x + 10, y + 10, x + 14, y + 14, BMP4_BLACK, 2);
        if (kind != glyph_kind::find)
            line(p, x + 4, y + 6, x + 8, y + 6, BMP4_BLACK);
        if (kind == glyph_kind::zoom_in)
            line(p, x + 6, y + 4, x + 6, y + 8, BMP4_BLACK);
        break;
    case glyph_kind::level_up:
        // The arrow head grows by a pixel on each side per row: end points x + 7 and x + 8 at y +
        // 2, x + 2 and x + 13 at y + 7.
        for (int i = 0; i < 6; ++i)
            line(p, x + 7 - i, y + 2 + i, x + 8 + i, y + 2 + i, BMP4_GREEN);
        box(p, QRect(x + 5, y + 8, 6, 6), BMP4_GREEN);
        break;
    case glyph_kind::discover:
        p.setPen(ui_c(BMP4_BLACK));
        p.setBrush(ui_c(BMP4_GREEN));
        p.drawEllipse(QRect(x + 1, y + 1, 14, 14));
        p.setBrush(Qt::NoBrush);
        p.setPen(ui_c(BMP4_LIME));
        p.drawEllipse(QRect(x + 4, y + 4, 8, 8));
        line(p, x + 8, y + 8, x + 13, y + 4, BMP4_LIME);
        box(p, QRect(x + 10, y + 9, 2, 2), BMP4_YELLOW);
        break;
    case glyph_kind::bell:
        p.setPen(ui_c(BMP4_BLACK));
        p.setBrush(ui_c(BMP4_YELLOW));
        p.drawPolygon(QPolygon({QPoint(x + 8, y + 1), QPoint(x + 12, y + 4), QPoint(x + 13, y + 11),
                                QPoint(x + 15, y + 13), QPoint(x + 1, y + 13), QPoint(x + 3, y + 11),
                                QPoint(x + 4, y + 4)}));
        p.setBrush(Qt::NoBrush);
        box(p, QRect(x + 7, y + 13, 3, 3), BMP4_BLACK);
        break;
    case glyph_kind::graph:
        box(p, g.adjusted(1, 1, -1, -1), BMP4_WHITE);
        line(p, x + 3, y + 11, x + 6, y + 6, BMP4_BLUE);
        line(p, x + 6, y + 6, x + 9, y + 9, BMP4_BLUE);
        line(p, x + 9, y + 9, x + 13, y + 3, BMP4_BLUE);
        // A level line over the trace: the first peak at y + 6 stays under it, the last rise to y
        // + 3 crosses it.
        line(p, x + 2, y + 5, x + 13, y + 5, BMP4_RED);
        break;
    case glyph_kind::ack:
        line(p, x + 2, y + 8, x + 6, y + 12, BMP4_GREEN, 2);
        line(p, x + 6, y + 12, x + 14, y + 3, BMP4_GREEN, 2);
        break;
    case glyph_kind::note:
        box(p, QRect(x + 2, y + 1, 12, 14), BMP4_YELLOW);
        for (int i = 0; i < 4; ++i)
            line(p, x + 4, y + 4 + i * 3, x + 11, y + 4 + i * 3, BMP4_BLACK);
        break;
    case glyph_kind::table:
        box(p, g.adjusted(1, 2, -1, -2), BMP4_WHITE);
        box(p, QRect(x + 1, y + 2, 14, 4), BMP4_NAVY);
        for (int i = 0; i < 2; ++i)
            line(p, x + 2, y + 8 + i * 3, x + 13, y + 8 + i * 3, BMP4_BLACK);
        line(p, x + 6, y + 6, x + 6, y + 12, BMP4_BLACK);
        break;
    case glyph_kind::report:
        box(p, QRect(x + 2, y + 1, 12, 14), BMP4_WHITE);
        // Top and height of each bar add up to y + 13, so all three stand on one baseline.
        box(p, QRect(x + 4, y + 9, 2, 4), BMP4_BLUE);
        box(p, QRect(x + 7, y + 5, 2, 8), BMP4_RED);
        box(p, QRect(x + 10, y + 7, 2, 6), BMP4_GREEN);
        break;
    case glyph_kind::help:
        p.setFont(ui_serif(16, true));
        ui_text(p, g, "?", Qt::AlignCenter, BMP4_NAVY);
        break;
    }
}

void icon_program(QPainter& p, QPoint top_left, glyph_kind kind)
{
    // The scale doubles pen widths and text as well as positions. Saving and restoring keeps it,
    // and the pen, brush and font the glyph sets, from reaching later drawing.
    p.save();
    p.translate(top_left);
    p.scale(2, 2);
    icon_glyph(p, QRect(0, 0, 16, 16), kind);
    p.restore();
}

void icon_logo(QPainter& p, QRect r)
{
    box(p, r, BMP4_NAVY);
    // All sizes derive from r. At 96 x 96 the inset is 16, the ring 64 across, the pen 4 and the
    // node squares 13; the lower limits keep a small mark visible.
    const QRect ring = r.adjusted(r.width() / 6, r.height() / 6, -r.width() / 6, -r.height() / 6);
    QPen pen(ui_c(BMP4_AQUA));
    pen.setWidth(std::max(1, r.width() / 24));
    p.setPen(pen);
    p.drawEllipse(ring);
    const QPoint c = ring.center();
    const int rx = ring.width() / 2, ry = ring.height() / 2;
    // Top, right, bottom, left. The spokes and the states below go by this order, so the bottom
    // node is yellow and the left one red.
    const std::array<QPoint, 4> nodes = {QPoint(c.x(), c.y() - ry), QPoint(c.x() + rx, c.y()),
                                         QPoint(c.x(), c.y() + ry), QPoint(c.x() - rx, c.y())};
    line(p, nodes[0].x(), nodes[0].y(), nodes[2].x(), nodes[2].y(), BMP4_LIME, pen.width());
    line(p, nodes[3].x(), nodes[3].y(), nodes[1].x(), nodes[1].y(), BMP4_LIME, pen.width());
    const std::array<bmp4_index, 4> states = {BMP4_LIME, BMP4_LIME, BMP4_YELLOW, BMP4_RED};
    const int s = std::max(4, r.width() / 7);
    // Nodes go on after ring and spokes to cover the joints, and the white centre square covers
    // the crossing.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        box(p, QRect(nodes[i].x() - s / 2, nodes[i].y() - s / 2, s, s), states[i]);
    box(p, QRect(c.x() - s / 2, c.y() - s / 2, s, s), BMP4_WHITE);
}
