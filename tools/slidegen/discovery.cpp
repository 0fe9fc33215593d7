// The result of last night's scheduled discovery of the whole company
// network, and the collectors that poll the largest remote sites for the
// station.
#include "console.h"
#include "icons.h"
#include "map_sheet.h"
#include "slides.h"
#include "widgets.h"

#include <array>

// Paints a discovery dialog, with search settings on the left and the result of the last run on
// the right, and a console window that shows remote collectors first as a small map and then as a
// table. Both functions draw from fixed texts and lay out each part from the edge of the one
// before. The figures are typed in, not computed, so totals, counts and states have to be kept in
// step by hand. In the map the order of drawing matters, because lines run to the centre of the
// icons that later cover them.
void discovery_draw(QPainter& p, QSize size)
{
    const QRect client = ui_dialog(p, QRect(QPoint(0, 0), size), "Tavimor Discover - GREYFIELD");
    const int l = client.left() + 8;
    // The split between the halves is a fixed distance from the left, so the left groups are
    // always 246 wide and a wider dialog only stretches the right side.
    const int mid = client.left() + 262;
    const int r = client.right() - 8;

    // Left: what to search and how.
    const QRect where(l, client.top() + 10, mid - l - 8, 98);
    ui_group(p, where, "&Networks to search");
    constexpr std::array<ui_column, 2> net_columns = {{{"Address / mask", 120}, {"Site", 100}}};
    // Two cells to a row, address and then site, so the 12 strings make six networks.
    const std::array<const char*, 12> nets = {
        "10.1.0.0 / 255.255.0.0", "Manchester HQ", "10.12.0.0 / 255.255.0.0", "Leeds",
        "10.20.0.0 / 255.255.0.0", "Glasgow", "10.31.0.0 / 255.255.0.0", "Birmingham",
        "10.40.0.0 / 255.255.0.0", "London City", "10.52.0.0 / 255.255.0.0", "Bristol",
    };
    ui_list(p, QRect(where.left() + 7, where.top() + 11, where.width() - 14, 80), net_columns, nets, 2, 14);

    const QRect how(l, where.bottom() + 12, where.width(), 96);
    ui_group(p, how, "&Methods");
    ui_check(p, QPoint(how.left() + 8, how.top() + 11), "Subnet scan (ICMP echo)", true);
    ui_check(p, QPoint(how.left() + 8, how.top() + 27), "ARP and routing tables", true);
    ui_check(p, QPoint(how.left() + 8, how.top() + 43), "SNMP neighbour tables", true);
    ui_check(p, QPoint(how.left() + 8, how.top() + 59), "IPX diagnostics (NetWare)", true);
    p.setFont(ui_font(11));
    ui_label(p, QPoint(how.left() + 8, how.top() + 88), "Community:");
    // The field shows asterisks in place of the community string, as an SNMP community serves as a
    // password.
    ui_field(p, QRect(how.left() + 72, how.top() + 74, 92, 19), "********");

    // The last group takes the height that is left and ends 7 pixels above the client's bottom.
    // Making either group above taller shrinks this one.
    const QRect when(l, how.bottom() + 12, where.width(), client.bottom() - how.bottom() - 18);
    ui_group(p, when, "&When");
    // Exactly one of these two is on, since they are the choices of a single setting.
    ui_radio(p, QPoint(when.left() + 8, when.top() + 11), "Now", false);
    ui_radio(p, QPoint(when.left() + 62, when.top() + 11), "Every night at", true);
    ui_field(p, QRect(when.left() + 160, when.top() + 8, 48, 19), "01:30");

    // Right: what the night's run found. It counts workstations that are
    // mapped but not polled, so it finds more than the 1,400 managed devices.
    const QRect run(mid, client.top() + 10, r - mid, 176);
    ui_group(p, run, "Last run");
    p.setFont(ui_font(11));
    ui_text(p, QRect(run.left() + 8, run.top() + 8, run.width() - 16, 14), "Tuesday 14 March, by the schedule");
    // A full bar, to agree with 52 of 52 subnets in the line below.
    ui_progress(p, QRect(run.left() + 8, run.top() + 24, run.width() - 16, 18), 1.0);
    ui_text(p, QRect(run.left() + 8, run.top() + 44, run.width() - 16, 14), "01:30 to 02:14, 52 of 52 subnets");

    // The total is the sum of the six kinds above it: 47 + 24 + 171 + 63 + 92 + 1,390 = 1,787. The
    // loop below knows the last two rows by their index, so a new kind of device also moves the 6
    // and the 7 there.
    const std::array<std::pair<const char*, const char*>, 8> found = {{
        {"Routers", "47"},
        {"Bridges and switches", "24"},
        {"Hubs", "171"},
        {"Servers", "63"},
        {"Printers", "92"},
        {"Workstations", "1,390"},
        {"Total", "1,787"},
        {"New since last run", "6"},
    }};
    int y = run.top() + 62;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool total = i >= 6;
        p.setFont(ui_font(11, total));
        // The grey line lies on the top row of pixels of the total, as a sum line under the six
        // counts, and takes no height of its own.
        if (i == 6)
            ui_fill(p, QRect(run.left() + 10, y, run.width() - 20, 1), BMP4_GREY);
        ui_text(p, QRect(run.left() + 12, y, 140, 14), QString::fromLatin1(found[i].first));
        // This box overlaps the one of the name by some pixels. They do not collide because the
        // name is aligned left and the number right.
        ui_text(p, QRect(run.left() + 130, y, run.width() - 150, 14), QString::fromLatin1(found[i].second),
                Qt::AlignRight | Qt::AlignVCenter, i == 7 ? BMP4_RED : BMP4_BLACK);
        y += 14;
    }

    // Two equal columns with 8 between them. The second row lies 29 lower, which is the button
    // height of 23 and a space of 6.
    const int bw = (r - mid - 8) / 2;
    const int by = run.bottom() + 10;
    ui_button(p, QRect(mid, by, bw, 23), "&Run Now");
    ui_button(p, QRect(mid + bw + 8, by, bw, 23), "Show on &Map", true);
    ui_button(p, QRect(mid, by + 29, bw, 23), "&Schedule...");
    ui_button(p, QRect(mid + bw + 8, by + 29, bw, 23), "Close");
}

void collectors_draw(QPainter& p, QSize size)
{
    QRect client = console_frame(p, size, "Tavimor - Collectors",
                                 {glyph_kind::open, glyph_kind::print, glyph_kind::graph, glyph_kind::table,
                                  glyph_kind::help},
                                 {2, 4});
    // The count and the load are totals of the table below: five of its six rows say Reporting,
    // and 1.1 + 2.8 + 1.9 + 2.1 + 2.4 + 1.6 = 11.9.
    ui_status_bar(p, client, {{150, "5 of 6 reporting"}, {0, "WAN load of the collectors today: 11.9 kbit/s"}});
    ui_fill(p, client, BMP4_SILVER);

    // The station at headquarters and the collectors at the six largest
    // remote sites, hung off the company's WAN; each label sits beside its
    // icon, clear of the bus and of the drop to it.
    const QRect map = ui_sunken_box(p, QRect(client.left() + 3, client.top() + 3, client.width() - 6, 80));
    const int bus = map.top() + 45;
    // The link colours the drop line and the state the icon, independently of each other: London
    // City has a yellow line but a collector in its normal state. x counts from the left of the
    // map.
    struct remote {
        const char* site;
        int x;
        bool above;
        bmp4_index link;
        bmp4_index state;
    };
    // Sites alternate above and below the bus. Neighbours on the same side are thus 110 pixels
    // apart, as at 130, 240 and 350, which leaves room for a label to the right of each icon.
    const std::array<remote, 6> remotes = {{
        {"Leeds", 130, true, BMP4_LIME, icon_normal},
        {"Glasgow", 180, false, BMP4_LIME, icon_normal},
        {"Birmingham", 240, true, BMP4_LIME, icon_normal},
        {"London City", 290, false, BMP4_YELLOW, icon_normal},
        {"Bristol", 350, true, BMP4_LIME, icon_normal},
        {"Newcastle", 400, false, BMP4_RED, icon_unreachable},
    }};
    const QPoint station(map.left() + 46, bus + 19);
    // The bus goes down first, so that the drops start on top of it and the icons then cover the
    // far ends of the drops.
    icon_link(p, QPoint(station.x(), bus), QPoint(map.right() - 12, bus), BMP4_SILVER, 5);
    p.setFont(ui_font(10, true));
    const QString wan = "Greyfield WAN";
    // The width is measured with the bold font set just above, so the noted box fits the words. It
    // ends 8 pixels above the middle of the bus.
    const QRect wan_box(map.left() + 8, bus - 20, QFontMetrics(p.font()).horizontalAdvance(wan) + 2, 13);
    ui_text(p, wan_box, wan, Qt::AlignLeft, BMP4_NAVY);
    sheet_note_label(p, wan_box, wan);
    icon_link(p, QPoint(station.x(), bus), station, BMP4_LIME, 2);
    icon_device(p, station, icon_kind::station, icon_normal, "Station mcr-nms1", label_side::right);
    for (const remote& c : remotes) {
        // Icons above the bus sit 29 pixels from it and those below only 19, level with the
        // station.
        const QPoint at(map.left() + c.x, c.above ? map.top() + 16 : bus + 19);
        icon_link(p, QPoint(at.x(), bus), at, c.link, 2);
        icon_device(p, at, icon_kind::collector, c.state, QString::fromLatin1(c.site), label_side::right);
    }

    // The load is each collector's average since midnight: about 1.3 kbit/s
    // for a hundred devices, less for Newcastle, silent since 08:11.
    constexpr std::array<ui_column, 6> columns = {{
        {"Site", 78},
        {"Host", 128},
        {"Devices", 50},
        {"Last report", 68},
        {"kbit/s", 50},
        {"State", 104},
    }};
    // Six cells to a row, in the order of the columns. The silent site leads and the others follow
    // in the order of the map. By the rate given above, the 212 devices in Leeds come to 2.12 x
    // 1.3, or about 2.8 kbit/s.
    const std::array<const char*, 36> rows = {
        "Newcastle", "386 PC, DOS 5", "96", "08:11", "1.1", "Silent: WAN down",
        "Leeds", "386 PC, DOS 5", "212", "09:44", "2.8", "Reporting",
        "Glasgow", "386 PC, DOS 5", "148", "09:44", "1.9", "Reporting",
        "Birmingham", "SPARCstation, SunOS", "164", "09:43", "2.1", "Reporting",
        "London City", "HP 9000/700, HP-UX 9", "188", "09:44", "2.4", "Reporting",
        "Bristol", "386 PC, DOS 5", "120", "09:44", "1.6", "Reporting",
    };
    // The list takes all the height below the map and stops 3 pixels short of the bottom, the same
    // margin as at the sides.
    ui_list(p, QRect(client.left() + 3, map.bottom() + 6, client.width() - 6, client.bottom() - map.bottom() - 8),
            columns, rows, 0, 14);
}
