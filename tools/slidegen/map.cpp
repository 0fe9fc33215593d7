/*
 * Draws two map pictures, the whole network beside its site tree and one building segment, in a
 * window frame they share. Both add fixed map coordinates to the corner of a clipped view and work
 * from back to front: links, then the icons at their ends, then the legend or the device window on
 * top. The text boxes placed here are noted with the map sheet, whose check after the drawing
 * reports any that cover a link, a node or another label. Colours, loads and states are separate
 * literals, so a change to one has to be carried to the others by hand.
 */
#include "console.h"
#include "icons.h"
#include "map_sheet.h"
#include "slides.h"
#include "widgets.h"

#include <array>

namespace {

// The nodes form a flat list in display order, and depth alone says which node belongs under
// which. The drawing neither sorts nor checks them.
struct tree_item {
    int depth;
    const char* text;
    // The caller supplies the worst status itself, since tree_draw works nothing out from the
    // children. Leeds has to be passed as critical when Wellington House below it is.
    bmp4_index status;
    // Decides only between a plus and a minus in the box. A closed node hides nothing: its
    // children are missing because the caller leaves them out.
    bool open;
    bool has_children;
};

// The map hierarchy: network, site, building, segment, each node showing
// the worst alarm beneath it.
void tree_draw(QPainter& p, QRect r, std::initializer_list<tree_item> items, int selected)
{
    const QRect in = ui_sunken_box(p, r);
    // The clip must not outlive the tree, hence the save here and the restore at the end.
    p.save();
    p.setClipRect(in);
    int y = in.top() + 3;
    int row = 0;
    QPen dots(ui_c(BMP4_GREY));
    dots.setStyle(Qt::DotLine);
    for (const tree_item& it : items) {
        // A level is 14 pixels, so a node of depth 3 starts 46 pixels in from the edge.
        const int x = in.left() + 4 + it.depth * 14;
        if (it.depth > 0) {
            p.setPen(dots);
            // The upright at x - 9 lies under the middle of the parent's flag, which starts 14
            // pixels further left and is 11 wide. The line across reaches the node at y + 7, the
            // middle row of its own flag.
            p.drawLine(x - 9, y - 6, x - 9, y + 7);
            p.drawLine(x - 9, y + 7, x - 2, y + 7);
        }
        if (it.has_children) {
            // The box is 9 pixels square around (x - 9, y + 7), the corner where the dotted lines
            // meet, and is drawn after them to cover it. At depth 0 it falls wholly left of the
            // clip, so the root shows no box.
            const QRect plus(x - 13, y + 3, 9, 9);
            ui_fill(p, plus, BMP4_WHITE);
            ui_outline(p, plus, BMP4_GREY);
            ui_fill(p, QRect(plus.left() + 2, plus.top() + 4, 5, 1), BMP4_BLACK);
            if (!it.open)
                ui_fill(p, QRect(plus.left() + 4, plus.top() + 2, 1, 5), BMP4_BLACK);
        }
        const QRect flag(x, y + 2, 11, 11);
        ui_fill(p, flag, it.status);
        ui_outline(p, flag, BMP4_BLACK);
        p.setFont(ui_font(11));
        const QFontMetrics fm(p.font());
        const QString text = QString::fromLatin1(it.text);
        // The width is measured from the text, so the bar behind the selected row hugs it. The
        // font has to be set before the metrics are taken.
        const QRect label(x + 15, y, fm.horizontalAdvance(text) + 4, 15);
        if (row == selected)
            ui_fill(p, label, BMP4_NAVY);
        ui_text(p, label.adjusted(2, 0, 0, 0), text, Qt::AlignLeft | Qt::AlignVCenter,
                row == selected ? BMP4_WHITE : BMP4_BLACK);
        y += 16;
        ++row;
    }
    p.restore();
}

// The key to the colours, in a raised box in a corner of the map: device
// icons take the colour of their worst alarm, links the colour of their state.
void legend_draw(QPainter& p, QRect r)
{
    // The box paints its own ground first, so it hides whatever part of the map lies under it.
    ui_fill(p, r, BMP4_SILVER);
    ui_outline(p, r, BMP4_BLACK);
    ui_bevel(p, r.adjusted(1, 1, -1, -1), true, 1);
    p.setFont(ui_font(10, true));
    ui_text(p, QRect(r.left() + 6, r.top() + 3, r.width() - 8, 12), "Devices");
    p.setFont(ui_font(10));
    // The states are held as brushes rather than palette indexes because the Minor colour comes
    // from ui_orange() and not through ui_c().
    const std::array<std::pair<QBrush, const char*>, 5> states = {{
        {ui_c(icon_normal), "Normal"},
        {ui_c(icon_warning), "Warning"},
        {ui_orange(), "Minor"},
        {ui_c(icon_critical), "Critical"},
        {ui_c(icon_unreachable), "Unreachable"},
    }};
    // The rows need a fixed height: 16 for the first heading, five states of 11, 14 for the second
    // heading and four links of 11 make 129, which fits the 133 the caller gives. Another row
    // needs a taller box.
    int y = r.top() + 16;
    for (const auto& [brush, name] : states) {
        const QRect sw(r.left() + 7, y + 1, 10, 9);
        p.fillRect(sw, brush);
        ui_outline(p, sw, BMP4_BLACK);
        ui_text(p, QRect(r.left() + 22, y - 1, r.width() - 24, 12), QString::fromLatin1(name));
        y += 11;
    }
    p.setFont(ui_font(10, true));
    ui_text(p, QRect(r.left() + 6, y + 1, r.width() - 8, 12), "Links");
    p.setFont(ui_font(10));
    y += 14;
    const std::array<std::pair<bmp4_index, const char*>, 4> links = {{
        {BMP4_LIME, "Up, load < 70%"},
        {BMP4_YELLOW, "Load over 70%"},
        {BMP4_RED, "Down"},
        {BMP4_GREY, "Unknown"},
    }};
    for (const auto& [colour, name] : links) {
        icon_link_sample(p, QPoint(r.left() + 7, y + 5), QPoint(r.left() + 18, y + 5), colour, 2);
        ui_text(p, QRect(r.left() + 22, y - 1, r.width() - 24, 12), QString::fromLatin1(name));
        y += 11;
    }
    // The whole box counts as one label, so a noted link or node anywhere beneath it is reported
    // as a fault.
    sheet_note_label(p, r, "legend");
}

// The drawn width of a map link: three pixels and the casing.
constexpr int link_band = 5;

// Which way a link's label is pushed off the link: up or down for a flat
// link, left or right for a steep one.
enum class link_side { above, below, left, right };

// The label of a link sits beside it, at fraction at of the way from a to
// b, pushed off the link until it clears the link's band by a pixel.
void link_label(QPainter& p, QPoint a, QPoint b, const char* text, link_side side, double at = 0.5)
{
    p.setFont(ui_font(10));
    const QFontMetrics fm(p.font());
    const QString t = QString::fromLatin1(text);
    // With a at (150, 125), b at (320, 170) and a fraction of 0.6 this gives (252, 152), the point
    // the box is first centred on.
    const QPoint m = a + (b - a) * at;
    const int w = fm.horizontalAdvance(t) + 3;
    const QPoint step = side == link_side::above ? QPoint(0, -1)
                        : side == link_side::below ? QPoint(0, 1)
                        : side == link_side::left  ? QPoint(-1, 0)
                                                   : QPoint(1, 0);
    QRect r(m.x() - w / 2, m.y() - 6, w, 12);
    // The test box is a pixel larger all round, which leaves the gap. For a flat link at y 100 and
    // the side above, the label starts on rows 94 to 105 and stops on 85 to 96, with row 97 free
    // before the band of 98 to 102. The loop ends for any side, as the link has finite length, but
    // a side that runs along the link pushes the label past its end.
    while (sheet_box_meets_link(r.adjusted(-1, -1, 1, 1), a, b, link_band))
        r.translate(step);
    ui_fill(p, r, BMP4_WHITE);
    ui_text(p, r, t, Qt::AlignCenter, BMP4_NAVY);
    // Only the label's own link was tested above. Clashes with other links, nodes and labels come
    // out in sheet_faults, which works from this note.
    sheet_note_label(p, r, t);
}

// The map window with the tool buttons of every map level.
QRect map_frame(QPainter& p, QSize size, const QString& title)
{
    return console_frame(p, size, title,
                         {glyph_kind::open, glyph_kind::print, glyph_kind::level_up, glyph_kind::zoom_in,
                          glyph_kind::zoom_out, glyph_kind::find, glyph_kind::discover, glyph_kind::bell,
                          glyph_kind::graph, glyph_kind::table, glyph_kind::help},
                         {2, 6, 10});
}

} // namespace

void map_network_draw(QPainter& p, QSize size)
{
    QRect client = map_frame(p, size, "Tavimor Map - GREYFIELD: Network (41 sites)");
    ui_status_bar(p, client, {{88, "41 sites"}, {104, "1,400 devices"}, {150, "2 critical, 3 warning"}, {0, "Collectors: 5 of 6 reporting"}});
    ui_fill(p, client, BMP4_SILVER);

    const QRect tree(client.left() + 2, client.top() + 2, 160, client.height() - 4);
    // The bar takes the last 16 columns of the tree's area and the tree box ends at tree.right() -
    // 15, so the two share one column.
    ui_scroll_v(p, QRect(tree.right() - 15, tree.top(), 16, tree.height()), 0.0);
    tree_draw(p, tree.adjusted(0, 0, -15, 0),
              {{0, "Greyfield Insurance", icon_critical, true, true},
               {1, "Manchester HQ", icon_warning, false, true},
               {1, "Leeds", icon_critical, true, true},
               {2, "Wellington House", icon_critical, true, true},
               {3, "Floor 1", icon_normal, false, true},
               {3, "Floor 2", icon_normal, false, true},
               {3, "Floor 3", icon_critical, false, true},
               {2, "Call Centre", icon_normal, false, true},
               {1, "Newcastle", icon_unreachable, false, true},
               {1, "Glasgow", icon_warning, false, true},
               {1, "Birmingham", icon_warning, false, true},
               {1, "Bristol", icon_normal, false, true},
               {1, "Cardiff", icon_normal, false, true},
               {1, "London City", icon_normal, false, true},
               {1, "Norwich", icon_normal, false, true},
               {1, "Southampton", icon_normal, false, true}},
              0);

    const QRect view(QPoint(tree.right() + 3, client.top() + 2), QPoint(client.right() - 2, client.bottom() - 2));
    // The map stops 16 pixels short at the right and at the bottom, which is the room the scroll
    // bars take.
    const QRect map = ui_sunken_box(p, QRect(view.left(), view.top(), view.width() - 16, view.height() - 16));
    ui_scroll_v(p, QRect(view.right() - 15, view.top(), 16, view.height() - 15), 0.2);
    ui_scroll_h(p, QRect(view.left(), view.bottom() - 15, view.width() - 15, 16), 0.35);
    // Both bars run one pixel into this corner square, so it is filled after them to cover their
    // ends.
    ui_fill(p, QRect(view.right() - 15, view.bottom() - 15, 16, 16), BMP4_SILVER);

    p.save();
    p.setClipRect(map);
    const int ox = map.left(), oy = map.top();
    auto at = [&](int x, int y) { return QPoint(ox + x, oy + y); };
    // Roughly where the sites lie, with the North Sea left for the legend.
    const QPoint glasgow = at(45, 24), newcastle = at(250, 22), leeds = at(205, 70), hq = at(150, 125);
    const QPoint cardiff = at(25, 165), bristol = at(70, 180), birmingham = at(200, 160);
    const QPoint southampton = at(225, 185), london = at(320, 170), norwich = at(372, 150);
    // The line colours follow the legend: a load of 64% is lime, 82% is yellow and a link that is
    // down is red. The figures in the labels below have to stay on the matching side of 70%.
    icon_link(p, hq, leeds, BMP4_LIME);
    icon_link(p, hq, birmingham, BMP4_LIME);
    icon_link(p, hq, bristol, BMP4_LIME);
    icon_link(p, hq, london, BMP4_YELLOW);
    icon_link(p, birmingham, southampton, BMP4_LIME);
    icon_link(p, leeds, glasgow, BMP4_LIME);
    icon_link(p, leeds, newcastle, BMP4_RED);
    icon_link(p, bristol, cardiff, BMP4_LIME);
    icon_link(p, london, norwich, BMP4_LIME);
    link_label(p, hq, london, "2M 82%", link_side::above, 0.6);
    link_label(p, hq, leeds, "512k 64%", link_side::left);
    link_label(p, leeds, glasgow, "256k 47%", link_side::below);
    link_label(p, hq, bristol, "256k 21%", link_side::left, 0.3);
    link_label(p, leeds, newcastle, "down 08:12", link_side::left);

    // The icons go to the very points where the links end, so they are drawn after the links; the
    // other way round the lines would run across them.
    icon_device(p, hq, icon_kind::site, icon_warning, "Manchester HQ", label_side::left);
    icon_device(p, leeds, icon_kind::site, icon_critical, "Leeds", label_side::right);
    icon_device(p, glasgow, icon_kind::site, icon_warning, "Glasgow");
    icon_device(p, newcastle, icon_kind::site, icon_unreachable, "Newcastle", label_side::left);
    icon_device(p, bristol, icon_kind::site, icon_normal, "Bristol", label_side::right);
    icon_device(p, cardiff, icon_kind::site, icon_normal, "Cardiff", label_side::above);
    icon_device(p, birmingham, icon_kind::site, icon_warning, "Birmingham", label_side::left);
    icon_device(p, norwich, icon_kind::site, icon_normal, "Norwich");
    icon_device(p, london, icon_kind::site, icon_normal, "London City");
    icon_device(p, southampton, icon_kind::site, icon_normal, "Southampton", label_side::left);

    // Drawn last, because it paints over what is beneath. Its right edge stays 3 pixels inside the
    // map.
    legend_draw(p, QRect(map.right() - 102, map.top() + 2, 100, 133));
    p.restore();
}

void map_segment_draw(QPainter& p, QSize size)
{
    QRect client = map_frame(p, size, "Tavimor Map - LEEDS: Wellington House, segment Floor 3");
    ui_status_bar(p, client, {{150, "Segment Floor 3: 64 devices"}, {170, "leeds-rtr2: Critical"}, {0, "Last poll 09:44:05"}});
    const QRect map = ui_sunken_box(p, QRect(client.left() + 2, client.top() + 2, client.width() - 4, client.height() - 4));
    p.save();
    p.setClipRect(map);
    const int ox = map.left(), oy = map.top();
    auto at = [&](int x, int y) { return QPoint(ox + x, oy + y); };

    // The backbone: a thick bar across the segment, as segments were drawn;
    // the device window the operator opened on the failed router floats in
    // the band above it, clear of every link.
    const int spine = 80;
    icon_link(p, at(14, spine), at(576, spine), BMP4_LIME, 5);
    p.setFont(ui_font(10, true));
    const QString backbone = "Backbone 10.12.3.0  Ethernet  38%";
    // The box is as wide as the bold text, so the font has to be set before this line measures it.
    const QRect backbone_box(ox + 16, oy + spine - 19, QFontMetrics(p.font()).horizontalAdvance(backbone) + 2, 12);
    ui_text(p, backbone_box, backbone, Qt::AlignLeft, BMP4_NAVY);
    sheet_note_label(p, backbone_box, backbone);

    const QPoint core = at(520, 30), rtr2 = at(110, 128), hub2 = at(110, 176);
    const QPoint hub1 = at(350, 128), sw = at(485, 128);
    const QPoint prn = at(440, 198), nt2 = at(490, 198), fs1 = at(540, 198);
    // The drops to the backbone are upright, so each repeats the x of its device, such as 520 for
    // core. Moving a device means changing both places.
    icon_link(p, core, at(520, spine), BMP4_LIME);
    icon_link(p, rtr2, at(110, spine), BMP4_RED);
    icon_link(p, hub1, at(350, spine), BMP4_LIME);
    icon_link(p, sw, at(485, spine), BMP4_LIME);
    icon_link(p, sw, fs1, BMP4_LIME);
    icon_link(p, sw, nt2, BMP4_YELLOW);
    icon_link(p, sw, prn, BMP4_LIME);
    // Grey is the legend's colour for an unknown state: the router above the hub is down, so
    // nothing is known of what hangs behind it. The links from hub2 to its workstations are grey
    // for the same reason.
    icon_link(p, rtr2, hub2, BMP4_GREY);
    const std::array<const char*, 4> names = {"ws-3101", "ws-3102", "ws-3103", "ws-3104"};
    // The links to the workstations end at x 296, 330, 364 and 398 under hub1 and at 30, 82, 134
    // and 186 under hub2. The loop that draws the icons repeats these sums and has to agree with
    // them.
    for (int i = 0; i < 4; ++i) {
        icon_link(p, hub1, at(296 + i * 34, 198), BMP4_LIME, 1);
        icon_link(p, hub2, at(30 + i * 52, 222), BMP4_GREY, 1);
    }

    icon_device(p, core, icon_kind::router, icon_normal, "leeds-rtr1  K-900", label_side::left);
    icon_device(p, rtr2, icon_kind::router, icon_critical, "leeds-rtr2  K-400", label_side::right);
    icon_device(p, sw, icon_kind::switch_, icon_normal, "lds-sw3  BL-32", label_side::right);
    icon_device(p, hub1, icon_kind::hub, icon_normal, "lds-hub31  FH-24", label_side::left);
    icon_device(p, hub2, icon_kind::hub, icon_unreachable, "lds-hub34  FH-12", label_side::right);
    icon_device(p, fs1, icon_kind::server, icon_normal, "LDS-FS1");
    icon_device(p, nt2, icon_kind::server, icon_warning, "LDS-NT2");
    icon_device(p, prn, icon_kind::printer, icon_normal, "lds-prn3");
    for (int i = 0; i < 4; ++i) {
        icon_device(p, at(296 + i * 34, 198), icon_kind::workstation, icon_normal);
        icon_device(p, at(30 + i * 52, 222), icon_kind::workstation, icon_unreachable,
                    QString::fromLatin1(names[static_cast<std::size_t>(i)]));
    }

    // The window covers rows 6 to 67 of the map and its shadow reaches row 70, which stays above
    // the backbone at 80. A taller window would run into the backbone and be reported.
    const QRect pop(ox + 214, oy + 6, 192, 62);
    ui_fill(p, pop.translated(3, 3), BMP4_BLACK);
    ui_fill(p, pop, BMP4_YELLOW);
    ui_outline(p, pop, BMP4_BLACK);
    p.setFont(ui_font(11, true));
    ui_text(p, QRect(pop.left() + 5, pop.top() + 2, 184, 14), "leeds-rtr2  Kestrel K-400");
    p.setFont(ui_font(11));
    ui_text(p, QRect(pop.left() + 5, pop.top() + 16, 184, 14), "Critical: not responding since 09:42");
    ui_text(p, QRect(pop.left() + 5, pop.top() + 30, 184, 14), "17 devices behind it unreachable");
    ui_text(p, QRect(pop.left() + 5, pop.top() + 44, 184, 14), "Alarm 4117, not yet acknowledged");
    // The noted box is 3 pixels larger to the right and below, so that the shadow counts as part
    // of the window.
    sheet_note_label(p, pop.adjusted(0, 0, 3, 3), "leeds-rtr2 window");
    p.restore();
}
