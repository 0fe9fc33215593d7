// A discovery run in progress over the whole company network, and the
// collectors that poll the remote sites for the station.
#include "console.h"
#include "icons.h"
#include "slides.h"
#include "widgets.h"

#include <array>

void discovery_draw(QPainter& p, QSize size)
{
    const QRect client = ui_dialog(p, QRect(QPoint(0, 0), size), "Tavimor Discover - GREYFIELD");
    const int l = client.left() + 8;
    const int mid = client.left() + 262;
    const int r = client.right() - 8;

    // Left: what to search and how.
    const QRect where(l, client.top() + 10, mid - l - 8, 98);
    ui_group(p, where, "&Networks to search");
    constexpr std::array<ui_column, 2> net_columns = {{{"Address / mask", 120}, {"Site", 100}}};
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
    ui_field(p, QRect(how.left() + 72, how.top() + 74, 92, 19), "********");

    const QRect when(l, how.bottom() + 12, where.width(), client.bottom() - how.bottom() - 18);
    ui_group(p, when, "&When");
    ui_radio(p, QPoint(when.left() + 8, when.top() + 11), "Now", true);
    ui_radio(p, QPoint(when.left() + 62, when.top() + 11), "Every night at", false);
    ui_field(p, QRect(when.left() + 160, when.top() + 8, 48, 19), "01:30");

    // Right: the run under way.
    const QRect run(mid, client.top() + 10, r - mid, 176);
    ui_group(p, run, "Progress");
    p.setFont(ui_font(11));
    ui_text(p, QRect(run.left() + 8, run.top() + 8, run.width() - 16, 14), "Scanning 10.20.4.0 (Glasgow)");
    ui_progress(p, QRect(run.left() + 8, run.top() + 24, run.width() - 16, 18), 0.64);
    ui_text(p, QRect(run.left() + 8, run.top() + 44, run.width() - 16, 14), "Started 09:02, 23 of 36 subnets");

    const std::array<std::pair<const char*, const char*>, 8> found = {{
        {"Routers", "38"},
        {"Bridges and switches", "21"},
        {"Hubs", "164"},
        {"Servers", "57"},
        {"Printers", "88"},
        {"Workstations", "1,410"},
        {"Total", "1,778"},
        {"New since last run", "6"},
    }};
    int y = run.top() + 62;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool total = i >= 6;
        p.setFont(ui_font(11, total));
        if (i == 6)
            ui_fill(p, QRect(run.left() + 10, y, run.width() - 20, 1), BMP4_GREY);
        ui_text(p, QRect(run.left() + 12, y, 140, 14), QString::fromLatin1(found[i].first));
        ui_text(p, QRect(run.left() + 130, y, run.width() - 150, 14), QString::fromLatin1(found[i].second),
                Qt::AlignRight | Qt::AlignVCenter, i == 7 ? BMP4_RED : BMP4_BLACK);
        y += 14;
    }

    const int bw = (r - mid - 8) / 2;
    const int by = run.bottom() + 10;
    ui_button(p, QRect(mid, by, bw, 23), "&Stop");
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
    ui_status_bar(p, client, {{150, "5 of 6 reporting"}, {0, "WAN traffic today: 1.9 MB of summaries"}});
    ui_fill(p, client, BMP4_SILVER);

    // The station at headquarters and the collectors at the remote sites,
    // hung off the company's WAN.
    const QRect map = ui_sunken_box(p, QRect(client.left() + 3, client.top() + 3, client.width() - 6, 98));
    const int bus = map.top() + 48;
    struct remote {
        const char* site;
        int x;
        bool above;
        bmp4_index link;
        bmp4_index state;
    };
    const std::array<remote, 6> remotes = {{
        {"Leeds", 150, true, BMP4_LIME, icon_normal},
        {"Glasgow", 215, false, BMP4_LIME, icon_normal},
        {"Birmingham", 280, true, BMP4_LIME, icon_normal},
        {"London City", 345, false, BMP4_YELLOW, icon_normal},
        {"Bristol", 410, true, BMP4_LIME, icon_normal},
        {"Newcastle", 460, false, BMP4_RED, icon_unreachable},
    }};
    const QPoint station(map.left() + 46, bus + 20);
    icon_link(p, QPoint(station.x(), bus), QPoint(map.right() - 12, bus), BMP4_SILVER, 5);
    p.setFont(ui_font(10, true));
    ui_text(p, QRect(map.left() + 8, bus - 19, 120, 12), "Greyfield WAN", Qt::AlignLeft, BMP4_NAVY);
    icon_link(p, QPoint(station.x(), bus), station, BMP4_LIME, 2);
    icon_device(p, station, icon_kind::station, icon_normal, "Station mcr-nms1");
    for (const remote& c : remotes) {
        const QPoint at(map.left() + c.x, c.above ? map.top() + 17 : bus + 20);
        icon_link(p, QPoint(at.x(), bus), at, c.link, 2);
        icon_device(p, at, icon_kind::collector, c.state, QString::fromLatin1(c.site));
    }

    constexpr std::array<ui_column, 6> columns = {{
        {"Site", 78},
        {"Host", 128},
        {"Devices", 50},
        {"Last report", 68},
        {"Today", 50},
        {"State", 104},
    }};
    const std::array<const char*, 42> rows = {
        "Newcastle", "386 PC, DOS 5", "176", "08:11", "74 KB", "Silent: WAN down",
        "Leeds", "386 PC, DOS 5", "412", "09:44", "310 KB", "Reporting",
        "Glasgow", "386 PC, DOS 5", "268", "09:44", "204 KB", "Reporting",
        "Birmingham", "SPARCstation, SunOS", "355", "09:43", "262 KB", "Reporting",
        "London City", "HP 9000/700, HP-UX 9", "290", "09:44", "233 KB", "Reporting",
        "Bristol", "386 PC, DOS 5", "198", "09:44", "151 KB", "Reporting",
        "Manchester HQ", "polled by the station", "601", "09:45", "-", "Station",
    };
    ui_list(p, QRect(client.left() + 3, map.bottom() + 6, client.width() - 6, client.bottom() - map.bottom() - 8),
            columns, rows, 0, 14);
}
