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
    const char* availability;
    const char* outages;
    const char* longest;
    double percent; // for the bar
};

} // namespace

void report_draw(QPainter& p, QSize size)
{
    QRect client = console_frame(p, size, "Tavimor Reports - Preview: WAN availability, February 1995",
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
    p.setFont(ui_serif(13, false, true));
    ui_text(p, QRect(l + 36, page.top() + 30, r - l - 36, 16),
            "Greyfield Insurance - 41 sites, 2,300 devices - printed 1 March 1995, 06:00");
    ui_fill(p, QRect(l, page.top() + 48, r - l, 2), BMP4_BLACK);

    const std::array<link_row, 8> links = {{
        {"Manchester HQ - London City", "T1", "99.98 %", "1", "0:04", 99.98},
        {"Manchester HQ - Leeds", "512k", "99.95 %", "2", "0:09", 99.95},
        {"Manchester HQ - Birmingham", "256k", "100.00 %", "0", "-", 100.0},
        {"Manchester HQ - Bristol", "256k", "99.91 %", "1", "0:37", 99.91},
        {"Leeds - Glasgow", "256k", "99.87 %", "3", "0:22", 99.87},
        {"Leeds - Newcastle", "128k", "99.42 %", "2", "3:40", 99.42},
        {"Leeds - Norwich", "128k", "99.96 %", "1", "0:16", 99.96},
        {"Bristol - Cardiff", "128k", "100.00 %", "0", "-", 100.0},
    }};
    const std::array<std::pair<const char*, int>, 6> heads = {{
        {"Link", 0}, {"Speed", 178}, {"Available", 222}, {"Outages", 290}, {"Longest", 344}, {"99 %", 400},
    }};
    int y = page.top() + 56;
    p.setFont(ui_serif(13, true));
    for (const auto& [text, x] : heads)
        ui_text(p, QRect(l + x, y, 120, 16), QString::fromLatin1(text));
    ui_text(p, QRect(r - 60, y, 60, 16), "100 %", Qt::AlignRight | Qt::AlignVCenter);
    y += 18;
    ui_fill(p, QRect(l, y - 1, r - l, 1), BMP4_BLACK);
    const int bar_left = l + 400;
    const int bar_width = r - bar_left - 4;
    for (const link_row& row : links) {
        p.setFont(ui_serif(13));
        ui_text(p, QRect(l, y, 178, 16), QString::fromLatin1(row.link));
        ui_text(p, QRect(l + 178, y, 40, 16), QString::fromLatin1(row.speed));
        ui_text(p, QRect(l + 212, y, 60, 16), QString::fromLatin1(row.availability), Qt::AlignRight | Qt::AlignVCenter);
        ui_text(p, QRect(l + 290, y, 40, 16), QString::fromLatin1(row.outages), Qt::AlignRight | Qt::AlignVCenter);
        ui_text(p, QRect(l + 340, y, 44, 16), QString::fromLatin1(row.longest), Qt::AlignRight | Qt::AlignVCenter);
        // The bars start at 99 %: every link is above it, the differences lie beyond.
        const int w = static_cast<int>((row.percent - 99.0) * bar_width);
        const QRect bar(bar_left, y + 3, std::max(w, 1), 10);
        ui_fill(p, bar, row.percent < 99.5 ? BMP4_RED : BMP4_NAVY);
        y += 16;
    }
    ui_fill(p, QRect(l, y + 1, r - l, 1), BMP4_BLACK);
    y += 5;
    p.setFont(ui_serif(13, true));
    ui_text(p, QRect(l, y, 200, 16), "Whole network");
    ui_text(p, QRect(l + 212, y, 60, 16), "99.89 %", Qt::AlignRight | Qt::AlignVCenter);
    ui_text(p, QRect(l + 290, y, 40, 16), "10", Qt::AlignRight | Qt::AlignVCenter);
    y += 17;
    p.setFont(ui_serif(13, false, true));
    ui_text(p, QRect(l, y, r - l, 16),
            "Alarms this month: 3,412 raised; correlation folded 2,870 of them into 211 root alarms.");
    ui_text(p, QRect(l, y + 16, r - l, 16),
            "Longest outage: Leeds - Newcastle, 9 February, 3 h 40 min (circuit fault, carrier).");
    p.restore();
}
