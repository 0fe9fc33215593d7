#include "console.h"
#include "icons.h"
#include "map_sheet.h"
#include "slides.h"
#include "widgets.h"

#include <algorithm>
#include <array>
#include <vector>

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
// the worst alarm beneath it, drawn as the file trees of the time: a
// folder per node, open where its branch is expanded, on solid lines that
// run unbroken past every expanded branch to the node's last child. The
// tree shows whole rows only.
void tree_draw(QPainter& p, QRect r, std::initializer_list<tree_item> items, int selected)
{
    const QRect in = ui_sunken_box(p, r);
    p.save();
    p.setClipRect(in);
    const std::vector<tree_item> rows(items);
    constexpr int row_h = 16, indent = 16;
    const int visible = (in.height() - 3) / row_h;
    const auto x_of = [&](int depth) { return in.left() + 6 + depth * indent; };
    const auto y_of = [&](std::size_t row) { return in.top() + 3 + static_cast<int>(row) * row_h; };
    // The lines first: from each node down to its last child, and across
    // to each child's folder.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t last = i;
        for (std::size_t k = i + 1; k < rows.size() && rows[k].depth > rows[i].depth; ++k)
            if (rows[k].depth == rows[i].depth + 1)
                last = k;
        if (last == i)
            continue;
        const int x = x_of(rows[i].depth) + 5;
        const int bottom = std::min(y_of(last) + 8, in.bottom());
        ui_fill(p, QRect(QPoint(x, y_of(i) + 13), QPoint(x, bottom)), BMP4_BLACK);
        for (std::size_t k = i + 1; k <= last; ++k)
            if (rows[k].depth == rows[i].depth + 1)
                ui_fill(p, QRect(QPoint(x, y_of(k) + 8), QPoint(x_of(rows[k].depth) - 1, y_of(k) + 8)), BMP4_BLACK);
    }
    p.setFont(ui_font(11));
    const QFontMetrics fm(p.font());
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < visible; ++i) {
        const tree_item& it = rows[i];
        const int x = x_of(it.depth), y = y_of(i);
        // A folder in the colour of the node's worst alarm; an open one
        // shows its front flap lowered.
        const QRect back(x, y + 4, 12, 9);
        ui_fill(p, QRect(x, y + 2, 5, 2), it.status);
        ui_outline(p, QRect(x, y + 2, 5, 3), BMP4_BLACK);
        ui_fill(p, back, it.status);
        ui_outline(p, back, BMP4_BLACK);
        if (it.open && it.has_children)
            ui_fill(p, QRect(x + 2, y + 7, 10, 1), BMP4_BLACK);
        const QString text = QString::fromLatin1(it.text);
        const QRect label(x + 16, y, fm.horizontalAdvance(text) + 5, 15);
        if (static_cast<int>(i) == selected)
            ui_fill(p, label, BMP4_NAVY);
        ui_text(p, label.adjusted(2, 0, 0, 0), text, Qt::AlignLeft | Qt::AlignVCenter,
                static_cast<int>(i) == selected ? BMP4_WHITE : BMP4_BLACK);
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
    ui_status_bar(p, client, {{88, "41 sites"}, {104, "1,400 devices"}, {150, "3 critical, 4 warning"}, {0, "Collectors: 5 of 6 reporting"}});
    ui_fill(p, client, BMP4_SILVER);

    const QRect tree(client.left() + 2, client.top() + 2, 160, client.height() - 4);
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
    const QRect map = ui_sunken_box(p, QRect(view.left(), view.top(), view.width() - 16, view.height() - 16));
    ui_scroll_v(p, QRect(view.right() - 15, view.top(), 16, view.height() - 15), 0.2);
    ui_scroll_h(p, QRect(view.left(), view.bottom() - 15, view.width() - 15, 16), 0.35);
    ui_fill(p, QRect(view.right() - 15, view.bottom() - 15, 16, 16), BMP4_SILVER);

    p.save();
    p.setClipRect(map);
    const int ox = map.left(), oy = map.top();
    auto at = [&](int x, int y) { return QPoint(ox + x, oy + y); };
    // Roughly where the sites lie, with the North Sea left for the legend.
    const QPoint glasgow = at(45, 24), newcastle = at(250, 22), leeds = at(205, 70), hq = at(150, 125);
    const QPoint cardiff = at(25, 165), bristol = at(70, 180), birmingham = at(200, 160);
    const QPoint southampton = at(225, 185), london = at(320, 170), norwich = at(372, 150);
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

    legend_draw(p, QRect(map.right() - 102, map.top() + 2, 100, 133));
    p.restore();
}

void map_segment_draw(QPainter& p, QSize size)
{
    QRect client = map_frame(p, size, "Tavimor Map - LEEDS: Wellington House, segment Floor 3");
    ui_status_bar(p, client, {{150, "Segment Floor 3: 64 devices"}, {170, "leeds-rtr2: Critical"}, {0, "Last poll 09:44:05"}});
    // The segment is wider than the window: the view shows its west end,
    // the router that failed and the 17 devices behind it.
    const QRect view(client.adjusted(2, 2, -2, -2));
    const QRect map = ui_sunken_box(p, QRect(view.left(), view.top(), view.width(), view.height() - 15));
    ui_scroll_h(p, QRect(view.left(), view.bottom() - 15, view.width(), 16), 0.0);
    p.save();
    p.setClipRect(map);
    const int ox = map.left(), oy = map.top();
    auto at = [&](int x, int y) { return QPoint(ox + x, oy + y); };

    // The backbone: a thick bar across the segment, as segments were drawn.
    const int spine = 80;
    icon_link(p, at(14, spine), at(map.width() + 20, spine), BMP4_LIME, 5);
    p.setFont(ui_font(10, true));
    const QString backbone = "Backbone 10.12.3.0  Ethernet  38%";
    const QRect backbone_box(ox + 16, oy + spine - 20, QFontMetrics(p.font()).horizontalAdvance(backbone) + 2, 13);
    ui_text(p, backbone_box, backbone, Qt::AlignLeft, BMP4_NAVY);
    sheet_note_label(p, backbone_box, backbone);

    const QPoint core = at(520, 30), rtr2 = at(110, 120), hub34 = at(70, 148), hub35 = at(250, 148);
    const QPoint hub1 = at(420, 128), sw = at(485, 128);
    const QPoint prn = at(440, 198), nt2 = at(490, 198), fs1 = at(540, 198);
    icon_link(p, core, at(520, spine), BMP4_LIME);
    icon_link(p, rtr2, at(110, spine), BMP4_RED);
    icon_link(p, hub1, at(420, spine), BMP4_LIME);
    icon_link(p, sw, at(485, spine), BMP4_LIME);
    icon_link(p, sw, fs1, BMP4_LIME);
    icon_link(p, sw, nt2, BMP4_YELLOW);
    icon_link(p, sw, prn, BMP4_LIME);
    icon_link(p, rtr2, hub34, BMP4_GREY);
    icon_link(p, rtr2, hub35, BMP4_GREY);
    // Behind leeds-rtr2: two 12-port hubs, eight and seven workstations.
    constexpr int pc_row = 204, pc_step = 22;
    for (int i = 0; i < 8; ++i)
        icon_link(p, hub34, at(14 + i * pc_step, pc_row), BMP4_GREY, 1);
    for (int i = 0; i < 7; ++i)
        icon_link(p, hub35, at(194 + i * pc_step, pc_row), BMP4_GREY, 1);

    icon_device(p, core, icon_kind::router, icon_normal, "leeds-rtr1  K-900", label_side::left);
    icon_device(p, rtr2, icon_kind::router, icon_critical, "leeds-rtr2  K-400", label_side::left);
    icon_device(p, sw, icon_kind::switch_, icon_normal, "lds-sw3  BL-32", label_side::right);
    icon_device(p, hub1, icon_kind::hub, icon_normal, "lds-hub31  FH-24", label_side::left);
    icon_device(p, hub34, icon_kind::hub, icon_unreachable, "lds-hub34  FH-12", label_side::right);
    icon_device(p, hub35, icon_kind::hub, icon_unreachable, "lds-hub35  FH-12", label_side::right);
    icon_device(p, fs1, icon_kind::server, icon_normal, "LDS-FS1");
    icon_device(p, nt2, icon_kind::server, icon_warning, "LDS-NT2");
    icon_device(p, prn, icon_kind::printer, icon_normal, "lds-prn3");
    for (int i = 0; i < 8; ++i)
        icon_device(p, at(14 + i * pc_step, pc_row), icon_kind::workstation, icon_unreachable);
    for (int i = 0; i < 7; ++i)
        icon_device(p, at(194 + i * pc_step, pc_row), icon_kind::workstation, icon_unreachable);
    p.setFont(ui_font(10));
    const QString pcs = "ws-3101 ... ws-3115: unreachable";
    const QRect pcs_box(ox + 6, oy + pc_row + 15, QFontMetrics(p.font()).horizontalAdvance(pcs) + 4, 13);
    ui_text(p, pcs_box, pcs, Qt::AlignCenter);
    sheet_note_label(p, pcs_box, pcs);

    // The device window the operator opened on the failed router floats in
    // the band above the backbone, clear of every link, and points at it.
    const QRect pop(ox + 204, oy + 6, 192, 62);
    p.setPen(ui_c(BMP4_BLACK));
    p.drawLine(pop.left() + 10, pop.bottom(), rtr2.x() + 14, rtr2.y() - 10);
    ui_fill(p, pop.translated(3, 3), BMP4_BLACK);
    ui_fill(p, pop, BMP4_YELLOW);
    ui_outline(p, pop, BMP4_BLACK);
    p.setFont(ui_font(11, true));
    ui_text(p, QRect(pop.left() + 5, pop.top() + 2, 184, 14), "leeds-rtr2  Kestrel K-400");
    p.setFont(ui_font(11));
    ui_text(p, QRect(pop.left() + 5, pop.top() + 16, 184, 14), "Critical: not responding since 09:42");
    ui_text(p, QRect(pop.left() + 5, pop.top() + 30, 184, 14), "17 devices behind it unreachable");
    ui_text(p, QRect(pop.left() + 5, pop.top() + 44, 184, 14), "Alarm 4117, not yet acknowledged");
    sheet_note_label(p, pop.adjusted(0, 0, 3, 3), "leeds-rtr2 window");
    p.restore();
}
