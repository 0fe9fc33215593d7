// The print preview of the monthly availability report: a white page in
// printer's type on the grey desk of the preview window.
#include "console.h"
#include "icons.h"
#include "slides.h"
#include "widgets.h"

#include <array>

namespace {

struct link_row {
    const char* link;
    const char* speed;
    int outages;
    int minutes_down; // all outages of the month together
    const char* longest;
};

// February 1995 had 28 days of 1,440 minutes; the availability shown is
// worked out from the minutes down, so that it always agrees with them.
constexpr double month_minutes = 28 * 1440.0;

double availability(const link_row& row)
{
    return 100.0 * (1.0 - row.minutes_down / month_minutes);
}

} // namespace

void report_draw(QPainter& p, QSize size)
{
    QRect client = console_frame(p, size, "Tavimor Reports - Preview: WAN Availability, February 1995",
                                 {glyph_kind::print, glyph_kind::zoom_in, glyph_kind::zoom_out, glyph_kind::open,
                                  glyph_kind::report, glyph_kind::help},
                                 {1, 3, 5});
    ui_status_bar(p, client, {{90, "Page 1 of 3"}, {170, "Scheduled: 1st of month, 06:00"}, {0, "Mail to: IT Services"}});
    ui_fill(p, client, BMP4_GREY);

    const QRect page(client.left() + 14, client.top() + 6, client.width() - 28 - 16, client.height() + 40);
    ui_scroll_v(p, QRect(client.right() - 15, client.top(), 16, client.height()), 0.0);
    // The page runs on below the window; only its top shows.
    p.save();
    p.setClipRect(client.adjusted(0, 0, -16, 0));
    ui_fill(p, page.translated(4, 4), BMP4_BLACK);
    ui_fill(p, page, BMP4_WHITE);
    ui_outline(p, page, BMP4_BLACK);
    p.setClipRect(page.adjusted(1, 1, -1, -1), Qt::IntersectClip);

    const int l = page.left() + 20;
    const int r = page.right() - 20;
    icon_logo(p, QRect(l, page.top() + 12, 28, 28));
    p.setFont(ui_serif(19, true));
    ui_text(p, QRect(l + 36, page.top() + 9, r - l - 36, 22), "WAN Availability, February 1995");
    // Small italic serif breaks up at this size on a VGA screen, so the
    // smaller lines of the page are upright.
    p.setFont(ui_serif(13));
    ui_text(p, QRect(l + 36, page.top() + 30, r - l - 36, 16),
            "Greyfield Insurance - 41 sites, 1,400 devices - printed 1 March 1995, 06:00");
    ui_fill(p, QRect(l, page.top() + 48, r - l, 2), BMP4_BLACK);

    const std::array<link_row, 8> links = {{
        {"Manchester HQ - London City", "2M", 1, 4, "0:04"},
        {"Manchester HQ - Leeds", "512k", 2, 13, "0:09"},
        {"Manchester HQ - Birmingham", "256k", 0, 0, "-"},
        {"Manchester HQ - Bristol", "256k", 1, 37, "0:37"},
        {"Leeds - Glasgow", "256k", 3, 52, "0:22"},
        {"Leeds - Newcastle", "128k", 2, 234, "3:40"},
        {"London City - Norwich", "128k", 1, 16, "0:16"},
        {"Bristol - Cardiff", "128k", 0, 0, "-"},
    }};
    const std::array<std::pair<const char*, int>, 6> heads = {{
        {"Link", 0}, {"Speed", 178}, {"Available", 222}, {"Outages", 290}, {"Longest", 344}, {"99%", 400},
    }};
    int y = page.top() + 56;
    p.setFont(ui_serif(13, true));
    for (const auto& [text, x] : heads)
        ui_text(p, QRect(l + x, y, 120, 16), QString::fromLatin1(text));
    ui_text(p, QRect(r - 60, y, 60, 16), "100%", Qt::AlignRight | Qt::AlignVCenter);
    y += 18;
    ui_fill(p, QRect(l, y - 1, r - l, 1), BMP4_BLACK);
    const int bar_left = l + 400;
    const int bar_width = r - bar_left - 4;
    for (const link_row& row : links) {
        p.setFont(ui_serif(13));
        ui_text(p, QRect(l, y, 178, 16), QString::fromLatin1(row.link));
        ui_text(p, QRect(l + 178, y, 40, 16), QString::fromLatin1(row.speed));
        const double percent = availability(row);
        ui_text(p, QRect(l + 212, y, 60, 16), QString::number(percent, 'f', 2) + "%", Qt::AlignRight | Qt::AlignVCenter);
        ui_text(p, QRect(l + 290, y, 40, 16), QString::number(row.outages), Qt::AlignRight | Qt::AlignVCenter);
        ui_text(p, QRect(l + 340, y, 44, 16), QString::fromLatin1(row.longest), Qt::AlignRight | Qt::AlignVCenter);
        // The bars start at 99%: every link is above it, the differences lie beyond.
        const int w = static_cast<int>((percent - 99.0) * bar_width);
        const QRect bar(bar_left, y + 3, std::max(w, 1), 10);
        ui_fill(p, bar, percent < 99.5 ? BMP4_RED : BMP4_NAVY);
        y += 16;
    }
    ui_fill(p, QRect(l, y + 1, r - l, 1), BMP4_BLACK);
    y += 5;
    p.setFont(ui_serif(13, true));
    // The whole network: all 44 links, most of them on the pages that follow.
    ui_text(p, QRect(l, y, 200, 16), "All 44 links");
    ui_text(p, QRect(l + 212, y, 60, 16), "99.93%", Qt::AlignRight | Qt::AlignVCenter);
    ui_text(p, QRect(l + 290, y, 40, 16), "27", Qt::AlignRight | Qt::AlignVCenter);
    y += 17;
    p.setFont(ui_serif(13));
    ui_text(p, QRect(l, y, r - l, 16),
            "Alarms this month: 3,412 raised; correlation folded 2,870 of them into 211 root alarms.");
    p.restore();
}
