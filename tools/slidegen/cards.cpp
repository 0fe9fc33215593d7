// The slides that frame the show: the title, the About box, the program
// group and the closing offer. The title and the offer are the only
// pictures that are not screens of the console, so they share a navy
// backdrop of their own.
#include "icons.h"
#include "map_sheet.h"
#include "slides.h"
#include "text_sheet.h"
#include "widgets.h"

#include <array>

namespace {

// Paints four framing pictures: two poster slides on a navy mesh, an About dialog and a desktop
// with a program group. The posters call backdrop_draw first, then put shadow_text, logo and
// panels over it, because the backdrop fills the whole picture. As they go they note the
// rectangles of nodes and of covered areas through the sheet_note functions, so that a node hidden
// under type can be found. The two dialog-like pictures use no mesh and build down from the client
// rectangle of their window. Positions on the posters are mostly fixed pixels, so moving a text or
// panel means looking at the node tables too.
struct net_node {
    int x;
    int y;
    bmp4_index state;
};

using net_link = std::pair<int, int>;

// The meshes behind the title and the closing offer: each node sits where
// no type, logo or panel covers it, which the generator checks.
constexpr std::array<net_node, 14> title_nodes = {{
    {30, 40, BMP4_LIME},   {120, 22, BMP4_LIME},  {230, 30, BMP4_YELLOW}, {330, 30, BMP4_LIME},
    {445, 22, BMP4_LIME},  {560, 26, BMP4_RED},   {612, 118, BMP4_LIME},  {24, 168, BMP4_LIME},
    {505, 166, BMP4_LIME}, {28, 262, BMP4_YELLOW}, {100, 294, BMP4_LIME}, {420, 296, BMP4_LIME},
    {585, 250, BMP4_LIME}, {300, 166, BMP4_LIME},
}};
// Same order and same colours as title_nodes, because both tables are joined up by mesh_links;
// only the positions differ. The fits are tight: node 10 at y 82 covers rows 79 to 85, between the
// subtitle box that ends at 73 and the price panel that starts at 88.
constexpr std::array<net_node, 14> closing_nodes = {{
    {10, 30, BMP4_LIME},   {98, 8, BMP4_LIME},    {200, 8, BMP4_YELLOW},  {320, 12, BMP4_LIME},
    {380, 40, BMP4_LIME},  {450, 15, BMP4_RED},   {498, 60, BMP4_LIME},   {8, 150, BMP4_LIME},
    {470, 80, BMP4_LIME},  {10, 262, BMP4_YELLOW}, {250, 82, BMP4_LIME},  {420, 70, BMP4_LIME},
    {500, 250, BMP4_LIME}, {500, 140, BMP4_LIME},
}};
// Pairs of indices into a node table, used for both meshes. An index must stay below 14, since the
// lookup in backdrop_draw does not check it, and reordering a node table rewires its picture.
constexpr std::array<net_link, 19> mesh_links = {{
    {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {0, 7}, {7, 2}, {4, 8}, {8, 6}, {7, 9},
    {9, 10}, {10, 13}, {13, 2}, {13, 4}, {13, 11}, {11, 8}, {11, 12}, {12, 6},
}};

// A faint mesh of managed nodes behind the big type: teal links on navy,
// each node a small square in its alarm colour.
void backdrop_draw(QPainter& p, QSize size, const std::array<net_node, 14>& nodes)
{
    ui_fill(p, QRect(QPoint(0, 0), size), BMP4_NAVY);
    auto at = [&](int i) {
        const net_node& n = nodes[static_cast<std::size_t>(i)];
        return QPoint(n.x, n.y);
    };
    // Links go down before nodes, so that the squares cover the line ends that meet at their
    // centres.
    p.setPen(ui_c(BMP4_TEAL));
    for (const auto& [a, b] : mesh_links)
        p.drawLine(at(a), at(b));
    for (const net_node& n : nodes) {
        // Seven pixels from n.x - 3 reach n.x + 3, which puts the node's point exactly in the
        // middle of the square.
        const QRect r(n.x - 3, n.y - 3, 7, 7);
        ui_fill(p, r, n.state);
        ui_outline(p, r, BMP4_BLACK);
        // Notes the square for the check against the labels, so the noted rectangle must be the
        // one that was drawn.
        sheet_note_node(p, r);
    }
}

// Text with a black shadow, so that it stands off the mesh; the mesh is
// cleared from a margin around it, so that no link runs through a letter,
// and none of its nodes may sit on it.
void shadow_text(QPainter& p, QRect r, const QString& text, int flags, bmp4_index colour)
{
    // Only the box of the ink is cleared, not all of r. The title relies on this: its name and its
    // version number are drawn in overlapping rectangles, and clearing the whole of the second
    // would erase the first. The margin is 3 to the left and above but 5 to the right and below,
    // because the shadow reaches 2 further that way. The text is measured with the painter's font,
    // so the caller must set that first.
    ui_fill(p, sheet_ink_box(p, r, flags, text).adjusted(-3, -3, 5, 5), BMP4_NAVY);
    p.setPen(ui_c(BMP4_BLACK));
    // The shadow is painted straight through the painter, two pixels right and down, and has to
    // come before the coloured text that covers most of it.
    p.drawText(r.translated(2, 2), flags, text);
    // The shadow colour is set for the one ui_text call that follows and taken back right after
    // it, so that later plain text is not treated as shadowed.
    text_sheet_shadow(ui_c(BMP4_BLACK));
    ui_text(p, r, text, flags, colour);
    text_sheet_shadow(std::nullopt);
    // The noted box includes the shadow and stays one pixel inside the cleared one: 2 and 4
    // against 3 and 5.
    sheet_note_label(p, sheet_ink_box(p, r, flags, text).adjusted(-2, -2, 4, 4), text);
}

// A silver band across the foot of a backdrop slide.
QRect foot_band(QPainter& p, QSize size, int height)
{
    // The band ends flush with the bottom of the picture. The black line lies one pixel above the
    // returned rectangle, so a band of 52 takes up 53 rows in all.
    const QRect band(0, size.height() - height, size.width(), height);
    ui_fill(p, band, BMP4_SILVER);
    ui_fill(p, QRect(0, band.top() - 1, size.width(), 1), BMP4_BLACK);
    ui_bevel(p, band, true, 1);
    return band;
}

} // namespace

void title_draw(QPainter& p, QSize size)
{
    // The backdrop must come first, as it fills the whole picture. Title node 13 shows how little
    // room there is: at y 166 it covers rows 163 to 169, between the subtitle box ending at 155
    // and the aqua line at 176.
    backdrop_draw(p, size, title_nodes);
    const int w = size.width();
    icon_logo(p, QRect(48, 58, 96, 96));
    sheet_note_label(p, QRect(48, 58, 96, 96), "logo");

    p.setFont(ui_serif(84, true));
    // This and the version number below share top and height, so that they stand on one line. One
    // is aligned left and the other right, in a box 50 pixels wider.
    shadow_text(p, QRect(164, 44, 380, 96), "Tavimor", Qt::AlignLeft | Qt::AlignVCenter, BMP4_WHITE);
    p.setFont(ui_serif(84, true, true));
    shadow_text(p, QRect(164, 44, 430, 96), "3.0", Qt::AlignRight | Qt::AlignVCenter, BMP4_YELLOW);
    p.setFont(ui_font(17, true));
    shadow_text(p, QRect(166, 132, 440, 24), "NETWORK MANAGEMENT SYSTEM", Qt::AlignLeft | Qt::AlignVCenter,
                BMP4_AQUA);

    // The two aqua lines keep the logo's margin of 48 on both sides, hence w - 96, and enclose the
    // tagline box from 186 to 219.
    ui_fill(p, QRect(48, 176, w - 96, 2), BMP4_AQUA);
    p.setFont(ui_serif(25, false, true));
    shadow_text(p, QRect(0, 186, w, 34), "See the whole network. Fix it before the phone rings.", Qt::AlignCenter,
                BMP4_WHITE);
    ui_fill(p, QRect(48, 228, w - 96, 2), BMP4_AQUA);

    p.setFont(ui_font(14, true));
    shadow_text(p, QRect(0, 240, w, 20), "Discover  -  Map  -  Alarms  -  Performance  -  Inventory  -  Reports",
                Qt::AlignCenter, BMP4_YELLOW);
    p.setFont(ui_font(13));
    shadow_text(p, QRect(0, 262, w, 18), "For corporate LANs and WANs of 50 to 5,000 devices", Qt::AlignCenter,
                BMP4_WHITE);

    const QRect band = foot_band(p, size, 52);
    // The band hides any node beneath it, so it is noted like a piece of text.
    sheet_note_label(p, band, "foot band");
    p.setFont(ui_serif(20, true));
    ui_text(p, QRect(14, band.top() + 4, 330, 26), "Orvane Systems Ltd.", Qt::AlignLeft | Qt::AlignVCenter,
            BMP4_NAVY);
    p.setFont(ui_font(12));
    ui_text(p, QRect(14, band.top() + 29, 330, 16), "Cambridge, England  /  Burlington, Massachusetts");
    p.setFont(ui_font(ui_system_size, true));
    // A box of 330 starting at w - 344 leaves 14 pixels at the right, the same margin as the texts
    // on the left.
    ui_text(p, QRect(w - 344, band.top() + 8, 330, 16), "Windows 3.1  /  Windows for Workgroups 3.11",
            Qt::AlignRight | Qt::AlignVCenter);
    ui_text(p, QRect(w - 344, band.top() + 27, 330, 16), "SunOS 4.1.3  /  Solaris 2.4  /  HP-UX 9",
            Qt::AlignRight | Qt::AlignVCenter);
}

void maker_draw(QPainter& p, QSize size)
{
    const QRect client = ui_dialog(p, QRect(QPoint(0, 0), size), "About Tavimor");
    const int l = client.left() + 14;
    icon_logo(p, QRect(l, client.top() + 14, 48, 48));

    // The text column starts 64 to the right of the logo's left edge: 48 for the logo and 16 of
    // space. tw then ends it short of the right edge.
    const int x = l + 64;
    const int tw = client.right() - x - 10;
    p.setFont(ui_serif(22, true));
    ui_text(p, QRect(x, client.top() + 8, tw, 28), "Tavimor Enterprise 3.0", Qt::AlignLeft | Qt::AlignVCenter,
            BMP4_NAVY);
    p.setFont(ui_font(11));
    const std::array<const char*, 4> lines = {
        "Network management station for Windows",
        "Release 3.0, March 1995  (2.1: 1993, 1.0: 1991)",
        "Copyright (c) 1991-1995 Orvane Systems Ltd.",
        "Cambridge, England  -  Burlington, Massachusetts",
    };
    int y = client.top() + 38;
    for (const char* line : lines) {
        ui_text(p, QRect(x, y, tw, 14), QString::fromLatin1(line));
        y += 14;
    }

    // The box hangs from y as the loop above left it, so another line of text pushes it and
    // everything below it down. Its height is fixed: five facts of 15 pixels after a start of 8
    // use 83 of the 86.
    const QRect lic(l, y + 8, client.right() - l - 10, 86);
    ui_group(p, lic, "Licence");
    const std::array<std::pair<const char*, const char*>, 5> facts = {{
        {"Licensed to:", "Greyfield Insurance, IT Services"},
        {"Edition:", "Enterprise, up to 1,500 devices"},
        {"Modules:", "Discover, Map, Alarms, Performance,"},
        {"", "Inventory, Reports"},
        {"Collectors:", "6 licensed, 5 connected"},
    }};
    int fy = lic.top() + 8;
    for (const auto& [key, value] : facts) {
        // Key and value differ in weight, so the font is switched twice for each fact.
        p.setFont(ui_font(11, true));
        ui_text(p, QRect(lic.left() + 10, fy, 80, 14), QString::fromLatin1(key));
        p.setFont(ui_font(11));
        ui_text(p, QRect(lic.left() + 90, fy, lic.width() - 96, 14), QString::fromLatin1(value));
        fy += 15;
    }

    const int by = lic.bottom() + 5;
    p.setFont(ui_font(11));
    ui_text(p, QRect(l, by, 260, 14), "Free memory:  11,264 KB");
    ui_text(p, QRect(l, by + 13, 260, 14), "System resources:  71% free");
    ui_text(p, QRect(l, by + 26, 260, 14), "Support:  +44 1223 555140  /  1-800-555-0177");
    ui_button(p, QRect(client.right() - 84, by + 4, 72, 24), "OK", true);
}

void overview_draw(QPainter& p, QSize size)
{
    QRect client = ui_window(p, QRect(QPoint(0, 0), size), "Program Manager");
    ui_menu_bar(p, client, {"&File", "&Options", "&Window", "&Help"});
    // Clears the desktop area before anything is placed on it; the group icons and the program
    // window are drawn on top.
    ui_fill(p, client, BMP4_WHITE);

    // The minimised groups along the bottom, as every desktop had them.
    const std::array<const char*, 4> groups = {"Main", "Accessories", "Network", "StartUp"};
    p.setFont(ui_font(10));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Each minimised group has a cell 72 wide in steps of 76. The icon is 32 wide, so an
        // offset of 20 centres it over its label.
        const int gx = client.left() + 14 + static_cast<int>(i) * 76;
        const int gy = client.bottom() - 44;
        const QRect g(gx + 20, gy, 32, 22);
        ui_fill(p, g, BMP4_SILVER);
        ui_outline(p, g, BMP4_BLACK);
        ui_fill(p, QRect(g.left() + 1, g.top() + 1, 30, 4), BMP4_NAVY);
        for (int k = 0; k < 3; ++k)
            ui_fill(p, QRect(g.left() + 4 + k * 9, g.top() + 9, 6, 6), k == 1 ? BMP4_YELLOW : BMP4_TEAL);
        ui_text(p, QRect(gx, gy + 24, 72, 12), QString::fromLatin1(groups[i]), Qt::AlignCenter);
    }

    // Taking 56 off the height after starting 6 down puts the window's last row at client.bottom()
    // - 50. The minimised groups start at client.bottom() - 44 and stay clear of it.
    const QRect group_outer(client.left() + 8, client.top() + 6, client.width() - 16, client.height() - 56);
    const QRect group = ui_window(p, group_outer, "Tavimor 3.0");
    ui_fill(p, group, BMP4_WHITE);

    struct program {
        glyph_kind glyph;
        const char* name;
        const char* line2;
    };
    // Map shows the product's mark and Collector Setup the collector's
    // own icon; the others show their tool-button glyph doubled.
    const std::array<program, 10> programs = {{
        {glyph_kind::open, "Tavimor", "Map"},
        {glyph_kind::bell, "Tavimor", "Alarms"},
        {glyph_kind::discover, "Tavimor", "Discover"},
        {glyph_kind::graph, "Tavimor", "Performance"},
        {glyph_kind::table, "Tavimor", "Inventory"},
        {glyph_kind::report, "Tavimor", "Reports"},
        {glyph_kind::find, "MIB", "Toolkit"},
        {glyph_kind::discover, "Collector", "Setup"},
        {glyph_kind::note, "Read Me", ""},
        {glyph_kind::help, "Tavimor", "Help"},
    }};
    // Five programs to a row, with the width left after a margin of 5 at each side shared equally.
    // The division rounds down, so up to 4 pixels stay empty at the right.
    const int cell_w = (group.width() - 10) / 5;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        // Index 7, for instance, falls in column 2 of row 1. cx is the middle of the cell and both
        // the icon and the label are centred on it.
        const int col = static_cast<int>(i % 5), row = static_cast<int>(i / 5);
        const int cx = group.left() + 5 + col * cell_w + cell_w / 2;
        const int cy = group.top() + 6 + row * 64;
        const QPoint icon(cx - 16, cy);
        // The two special icons are chosen by position in the table, so moving an entry of
        // programs means changing these tests as well.
        if (i == 0)
            icon_logo(p, QRect(icon, QSize(32, 32)));
        else if (i == 7)
            icon_device(p, QPoint(cx, cy + 18), icon_kind::collector, icon_normal);
        else
            icon_program(p, icon, programs[i].glyph);
        p.setFont(ui_font(11));
        const bool selected = i == 0;
        // Two lines of the label and their descenders.
        const QRect label(cx - cell_w / 2 + 4, cy + 34, cell_w - 8, 29);
        if (selected) {
            // The bar is sized from one fixed long word instead of the label itself, using the
            // font set just above. If that word were 60 wide, lw would be 34 and the bar 48 wide
            // from cx - 24, centred on the cell. It has to be filled before the white text goes
            // on.
            const QFontMetrics fm(p.font());
            const int lw = fm.horizontalAdvance("Performance") / 2 + 4;
            ui_fill(p, QRect(cx - lw + 10, cy + 34, 2 * lw - 20, 29), BMP4_NAVY);
        }
        // An empty second line still leaves its line break. With the text aligned to the top, the
        // first lines of all labels in a row stay level.
        ui_text(p, label, QString::fromLatin1(programs[i].name) + "\n" + QString::fromLatin1(programs[i].line2),
                Qt::AlignHCenter | Qt::AlignTop, selected ? BMP4_WHITE : BMP4_BLACK);
    }
}

void closing_draw(QPainter& p, QSize size)
{
    backdrop_draw(p, size, closing_nodes);
    const int w = size.width();
    icon_logo(p, QRect(22, 16, 56, 56));
    sheet_note_label(p, QRect(22, 16, 56, 56), "logo");
    p.setFont(ui_serif(40, true));
    shadow_text(p, QRect(92, 12, w - 100, 44), "Tavimor 3.0", Qt::AlignLeft | Qt::AlignVCenter, BMP4_WHITE);
    p.setFont(ui_font(15, true));
    shadow_text(p, QRect(94, 54, w - 100, 20), "Shipping now. Try it free for 30 days.",
                Qt::AlignLeft | Qt::AlignVCenter, BMP4_YELLOW);

    const QRect panel(22, 88, w - 44, 178);
    // The black copy, four pixels right and down, is the panel's drop shadow and must be painted
    // before the panel.
    ui_fill(p, panel.translated(4, 4), BMP4_BLACK);
    ui_fill(p, panel, BMP4_SILVER);
    ui_outline(p, panel, BMP4_BLACK);
    ui_bevel(p, panel.adjusted(1, 1, -1, -1), true, 2);
    // The noted area is widened by the same 4 pixels, so that it covers the shadow as well.
    sheet_note_label(p, panel.adjusted(0, 0, 4, 4), "price panel");
    p.setFont(ui_font(ui_system_size, true));
    // The dollar list beside the pound list that Cambridge sells from.
    const int uk_right = panel.right() - 18, us_right = uk_right - 76;
    ui_text(p, QRect(panel.left() + 12, panel.top() + 6, 250, 18), "List prices, March 1995",
            Qt::AlignLeft | Qt::AlignVCenter, BMP4_NAVY);
    p.setFont(ui_font(11, true));
    ui_text(p, QRect(us_right - 70, panel.top() + 8, 70, 15), "US", Qt::AlignRight | Qt::AlignVCenter, BMP4_NAVY);
    ui_text(p, QRect(uk_right - 74, panel.top() + 8, 74, 15), "UK, ex VAT", Qt::AlignRight | Qt::AlignVCenter,
            BMP4_NAVY);
    // The prices are QString because of the pound sign. As a plain char literal it could become
    // two bytes, which fromLatin1 would turn into two characters.
    struct price {
        const char* what;
        QString us, uk;
    };
    const std::array<price, 7> prices = {{
        {"Base package: Discover, Map, Alarms, 250 devices", "$4,995", QStringLiteral("\u00A33,195")},
        {"Each option: Performance, Inventory, Reports", "$1,995", QStringLiteral("\u00A31,275")},
        {"Enterprise, all six modules, 1,500 devices", "$11,500", QStringLiteral("\u00A37,350")},
        {"Enterprise, all six modules, 5,000 devices", "$19,500", QStringLiteral("\u00A312,450")},
        {"Collector licence, each", "$895", QStringLiteral("\u00A3575")},
        {"Support and updates a year, of the licence", "15%", "15%"},
        {"Upgrade from Tavimor 2.x, of the new price", "40%", "40%"},
    }};
    int y = panel.top() + 28;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        // Rows are 19 high in steps of 20, so a line of silver shows between them. Seven rows from
        // 28 end at 166 of the panel's 178; an eighth would need a taller panel.
        const QRect row(panel.left() + 10, y, panel.width() - 20, 19);
        if (i % 2 == 0)
            ui_fill(p, row, BMP4_WHITE);
        p.setFont(ui_font(12));
        // The description may run up to two pixels before the US column, whose box starts at
        // us_right - 70.
        ui_text(p, QRect(QPoint(row.left() + 6, row.top()), QPoint(us_right - 72, row.bottom())),
                QString::fromLatin1(prices[i].what));
        p.setFont(ui_font(ui_system_size, true));
        ui_text(p, QRect(us_right - 70, row.top(), 70, row.height()), prices[i].us, Qt::AlignRight | Qt::AlignVCenter);
        ui_text(p, QRect(uk_right - 74, row.top(), 74, row.height()), prices[i].uk, Qt::AlignRight | Qt::AlignVCenter);
        y += 20;
    }

    // The three lines below are placed from the band's top and end 60 pixels down, within its
    // height of 66.
    const QRect band = foot_band(p, size, 66);
    sheet_note_label(p, band, "foot band");
    p.setFont(ui_font(13, true));
    ui_text(p, QRect(0, band.top() + 5, w, 18), "Free evaluation copy and brochure:", Qt::AlignCenter, BMP4_NAVY);
    p.setFont(ui_font(13));
    ui_text(p, QRect(0, band.top() + 24, w, 18), "North America 1-800-555-0177  (Orvane Systems Inc., Burlington)",
            Qt::AlignCenter);
    ui_text(p, QRect(0, band.top() + 42, w, 18), "Europe +44 1223 555140  (Orvane Systems Ltd., Cambridge)",
            Qt::AlignCenter);
}
