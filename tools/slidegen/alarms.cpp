// The alarm browser with a correlated root alarm opened, and the
// escalation rule that paged the engineer about it.
#include "console.h"
#include "icons.h"
#include "slides.h"
#include "widgets.h"

#include <array>

namespace {

// Paints two pictures: a browser window with a table of alarms and the selected one spelled out
// below, and a dialog with the rule that escalates it. Both work from fixed texts and build their
// layout downwards from the client rectangle, so a change of height near the top moves what
// follows. alarms_draw hands its rows to alarm_table_draw, which takes its fills from
// severity_brush. The texts must agree across both pictures: the 15 minute step of the rule is
// what puts the second page at 09:57, counted from the alarm at 09:42:48.
enum class severity { critical, minor, warning, unreachable };

// The switch has no default, so a compiler can warn when a new severity is left out. The
// unreachable case breaks to the final return, which also gives the function a result for a value
// outside the enumeration.
QBrush severity_brush(severity s)
{
    switch (s) {
    case severity::critical: return ui_c(icon_critical);
    case severity::minor: return ui_orange();
    case severity::warning: return ui_c(icon_warning);
    case severity::unreachable: break;
    }
    return ui_c(icon_unreachable);
}

// One line of the table. The cells follow the order of alarm_columns, and sev must match the word
// in cells[0], because the colour comes from the one and the text from the other.
struct alarm_row {
    severity sev;
    int depth; // 1: folded into the root alarm above it
    const char* cells[7];
};

constexpr std::array<ui_column, 7> alarm_columns = {{
    {"Severity", 80},
    {"No.", 38},
    {"Time", 54},
    {"Device", 72},
    {"Site", 84},
    {"Alarm", 148},
    {"State", 80},
}};

// Draws header, scroll bar and rows inside one sunken box. Rows are 15 pixels apart and selected
// is an index into rows, so a value of rows.size() or more highlights none.
void alarm_table_draw(QPainter& p, QRect r, std::span<const alarm_row> rows, std::size_t selected)
{
    const QRect in = ui_sunken_box(p, r);
    ui_table_header(p, QRect(in.left(), in.top(), in.width() - 16, 17), alarm_columns);
    ui_scroll_v(p, QRect(in.right() - 15, in.top(), 16, in.height()), 0.0);
    // QRect built from two points includes both corners, and right() is left + width - 1. Stopping
    // at in.right() - 16 therefore makes the body exactly as wide as the header and leaves the
    // last 16 columns to the scroll bar.
    const QRect body(QPoint(in.left(), in.top() + 17), QPoint(in.right() - 16, in.bottom()));
    p.save();
    // Rows that run past the bottom of the box are cut off here. The clip lasts until the restore
    // below.
    p.setClipRect(body);
    int y = body.top() + 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const alarm_row& a = rows[i];
        const QRect row(body.left(), y, body.width(), 15);
        const bool sel = i == selected;
        // The severity cell is passed empty because the swatch and its word are drawn by hand
        // below, on top of the row background that this call paints.
        ui_table_row(p, row, alarm_columns, {"", a.cells[1], a.cells[2], a.cells[3], a.cells[4], a.cells[5], a.cells[6]},
                     sel);
        // Folded alarms are indented under their root alarm.
        const int x = row.left() + 4 + a.depth * 12;
        // At depth 0 the swatch starts 4 pixels into the row and at depth 1 it starts at 16. The
        // word follows 14 pixels after it in both cases, so the two move together.
        const QRect sw(x, row.top() + 2, 10, 10);
        p.fillRect(sw, severity_brush(a.sev));
        ui_outline(p, sw, BMP4_BLACK);
        ui_text(p, QRect(x + 14, row.top(), 60, row.height()), QString::fromLatin1(a.cells[0]),
                Qt::AlignLeft | Qt::AlignVCenter, sel ? BMP4_WHITE : BMP4_BLACK);
        y += 15;
    }
    p.restore();
}

} // namespace

void alarms_draw(QPainter& p, QSize size)
{
    QRect client = console_frame(p, size, "Tavimor Alarms - GREYFIELD: Active Alarms",
                                 {glyph_kind::ack, glyph_kind::note, glyph_kind::bell, glyph_kind::find,
                                  glyph_kind::print, glyph_kind::open, glyph_kind::graph, glyph_kind::help},
                                 {3, 5, 7});
    // Seven root alarms in the list and the 17 folded under 4117.
    ui_status_bar(p, client, {{78, "24 active"}, {74, "3 critical"}, {118, "3 not acknowledged"},
                              {0, "Correlation on: 17 alarms folded"}});
    // This fill comes before the filter line, the list and the buttons, since it would wipe out
    // whatever was already drawn in the client area.
    ui_fill(p, client, BMP4_SILVER);

    // The filter line above the list.
    const int fy = client.top() + 5;
    // The font stays set on the painter, so it has to be chosen again wherever a helper may have
    // changed it.
    p.setFont(ui_font(11));
    ui_label(p, QPoint(client.left() + 6, fy + 13), "&Site:");
    ui_combo(p, QRect(client.left() + 34, fy, 120, 20), "All sites");
    ui_label(p, QPoint(client.left() + 164, fy + 13), "Se&verity:");
    ui_combo(p, QRect(client.left() + 214, fy, 104, 20), "Warning and up");
    ui_check(p, QPoint(client.left() + 330, fy + 4), "&Correlate", true);
    ui_check(p, QPoint(client.left() + 414, fy + 4), "Show c&leared", true);

    // leeds-rtr2 stopped answering at 09:42:00 and is declared down after
    // three unanswered echoes, 48 seconds on; the devices behind it fold
    // in at their next polls. The dead Newcastle line is reported by the
    // Leeds end, the only one that can still reach the station, and cuts
    // off the Newcastle collector.
    const std::array<alarm_row, 9> rows = {{
        {severity::critical, 0, {"Critical", "4117", "09:42:48", "leeds-rtr2", "Leeds", "Not responding, 17 folded", "Paged J. Pike"}},
        {severity::unreachable, 1, {"Folded", "4118", "09:43:05", "lds-hub34", "Leeds", "Unreachable via leeds-rtr2", "Folded"}},
        {severity::unreachable, 1, {"Folded", "", "", "(16 more)", "", "", ""}},
        {severity::critical, 0, {"Critical", "4102", "08:12:03", "leeds-rtr1", "Leeds", "Serial2 link down", "Ack P. Grant"}},
        {severity::critical, 0, {"Critical", "4103", "08:12:51", "nwc-col1", "Newcastle", "Not responding", "Ack P. Grant"}},
        {severity::warning, 0, {"Warning", "4115", "09:31:50", "mcr-rtr1", "Manchester HQ", "Serial1 load 82% > 70%", "New"}},
        {severity::warning, 0, {"Warning", "4116", "09:38:20", "LDS-NT2", "Leeds", "Disk C: 93% full", "New"}},
        {severity::warning, 0, {"Warning", "4109", "08:57:09", "gla-hub2", "Glasgow", "Port 7: 2.1% CRC errors", "Ack P. Grant"}},
        {severity::warning, 0, {"Warning", "4106", "08:30:40", "BHM-FS1", "Birmingham", "Response 420 ms (base 90)", "Ack S. Hale"}},
    }};
    // The height follows the number of rows: 17 for the header, 15 for each row and 6 to spare, so
    // nine rows give 158. The detail group starts below it and shrinks when a row is added.
    const QRect list(client.left() + 3, fy + 26, client.width() - 6, 17 + 15 * static_cast<int>(rows.size()) + 6);
    // Row 0 is alarm 4117, which the group title and the three lines below describe. Selecting
    // another row means changing those texts too.
    alarm_table_draw(p, list, rows, 0);

    // The selected alarm in full, with the buttons that act on it.
    const QRect detail(client.left() + 5, list.bottom() + 9, client.width() - 112, client.bottom() - list.bottom() - 12);
    ui_group(p, detail, "Alarm 4117: leeds-rtr2");
    p.setFont(ui_font(11));
    const std::array<const char*, 3> lines = {
        "Kestrel K-400 at Leeds, Wellington House, segment Floor 3: no answer since 09:42:00,",
        "down after three unanswered echoes. The alarms of the 17 devices behind it are folded in.",
        "Paged J. Pike (on call) 09:43; the network manager at 09:57 unless acknowledged.",
    };
    int y = detail.top() + 7;
    for (const char* line : lines) {
        ui_text(p, QRect(detail.left() + 8, y, detail.width() - 12, 14), QString::fromLatin1(line));
        y += 14;
    }
    // The three buttons share the height of the group, from its title line
    // down, so that none reaches the status bar.
    const int bx = detail.right() + 10;
    const int bw = client.right() - bx - 5;
    const int bh = 21;
    // The space left over by the three buttons is split into two gaps. The first button starts 4
    // above the group's top, and the extra 5 brings the last one down to the group's bottom line,
    // give or take a pixel of rounding. A group with bottom() - top() under 58 would make the gap
    // negative and the buttons overlap.
    const int gap = (detail.bottom() - detail.top() + 5 - 3 * bh) / 2;
    ui_button(p, QRect(bx, detail.top() - 4, bw, bh), "&Acknowledge", true);
    ui_button(p, QRect(bx, detail.top() - 4 + bh + gap, bw, bh), "Add &Note...");
    ui_button(p, QRect(bx, detail.top() - 4 + 2 * (bh + gap), bw, bh), "Show on &Map");
}

void notify_draw(QPainter& p, QSize size)
{
    // From here y walks down the dialog and marks the top of the next control, while l and r are
    // the shared side margins. Label points lie 14 below the top of their field to line up with
    // its text.
    const QRect client = ui_dialog(p, QRect(QPoint(0, 0), size), "Escalation Rule");
    const int l = client.left() + 10;
    const int r = client.right() - 10;
    p.setFont(ui_font(11));
    int y = client.top() + 8;
    ui_label(p, QPoint(l, y + 14), "&Rule:");
    ui_field(p, QRect(l + 62, y, r - l - 62, 20), "Leeds: critical alarms");
    y += 25;
    ui_label(p, QPoint(l, y + 14), "Se&verity:");
    ui_combo(p, QRect(l + 62, y, 96, 20), "Critical");
    ui_label(p, QPoint(l + 170, y + 14), "S&ites:");
    ui_combo(p, QRect(l + 206, y, r - l - 206, 20), "Leeds (all buildings)");
    y += 30;

    const QRect steps(l, y, r - l, 110);
    ui_group(p, steps, "Steps while not acknowledged");
    constexpr std::array<ui_column, 4> columns = {{{"After", 48}, {"Action", 50}, {"To", 152}, {"By", 84}}};
    // The cells are one flat list read row by row, so their number must stay a multiple of the
    // four columns: 16 cells make four steps. The steps run in order of time.
    const std::array<const char*, 16> rows = {
        "0 min", "Page", "On-call engineer (rota LDS-A)", "Modem COM2",
        "15 min", "Page", "Network manager, R. Castell", "Modem COM2",
        "15 min", "E-mail", "noc@greyfield.co.uk", "SMTP",
        "45 min", "E-mail", "IT Services director", "SMTP",
    };
    ui_list(p, QRect(steps.left() + 8, steps.top() + 12, steps.width() - 16, 90), columns, rows, 0, 17);
    y = steps.bottom() + 12;

    const int half = (r - l) / 2 - 4;
    const QRect paging(l, y, half, 66);
    ui_group(p, paging, "Paging");
    ui_label(p, QPoint(paging.left() + 8, paging.top() + 24), "Port:");
    ui_combo(p, QRect(paging.left() + 60, paging.top() + 10, paging.width() - 68, 20), "COM2, 2400");
    ui_check(p, QPoint(paging.left() + 8, paging.top() + 38), "Send alarm number", true);
    // The right group takes whatever width is left, not a second half. Its edge thus stays in line
    // with the Steps group above even when r - l is odd.
    const QRect mail(paging.right() + 8, y, r - paging.right() - 8, 66);
    ui_group(p, mail, "E-mail");
    ui_radio(p, QPoint(mail.left() + 8, mail.top() + 12), "&MAPI (Microsoft Mail)", false);
    ui_radio(p, QPoint(mail.left() + 8, mail.top() + 28), "&SMTP host:", true);
    ui_field(p, QRect(mail.left() + 26, mail.top() + 42, mail.width() - 34, 19), "mail.greyfield.co.uk");
    y = paging.bottom() + 8;

    ui_check(p, QPoint(l, y + 4), "Stop when &acknowledged", true);
    const int bw = 62;
    // The buttons are placed from the right margin: 62 wide with 6 between them, they start at r -
    // 198, r - 130 and r - 62.
    ui_button(p, QRect(r - 3 * bw - 12, y, bw, 23), "OK", true);
    ui_button(p, QRect(r - 2 * bw - 6, y, bw, 23), "Cancel");
    ui_button(p, QRect(r - bw, y, bw, 23), "&Test Page");
}
