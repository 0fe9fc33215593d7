// The performance history of the busiest WAN link with its baseline and
// threshold, and the threshold dialog that raised alarm 4115 on it.
#include "console.h"
#include "icons.h"
#include "map_sheet.h"
#include "slides.h"
#include "widgets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// Tuesday's baseline for the 2 Mbit/s line from Manchester to London, percent by hour:
// the night backup at two, the working day from eight, a dip at lunch.
constexpr std::array<double, 25> baseline_by_hour = {
    8, 12, 38, 30, 10, 6, 6, 9, 34, 52, 57, 60, 48, 45, 55, 58, 54, 40, 22, 14, 11, 9, 8, 8, 8,
};

// Draws a straight line between the two hourly figures around hour: at 9.75 that is 52 * 0.25 + 57
// * 0.75 = 55.75, the 56% shown as the baseline in the key.
double baseline_at(double hour)
{
    // The limit keeps h at 23 or less, so that h + 1 stays inside the 25 entries. At hour 24, f
    // comes from the unlimited hour and is 1, which yields the last entry.
    const auto h = static_cast<std::size_t>(std::clamp(hour, 0.0, 23.999));
    const double f = hour - static_cast<double>(h);
    return baseline_by_hour[h] * (1 - f) + baseline_by_hour[h + 1] * f;
}

// Today's five-minute samples up to 09:45: near the baseline overnight,
// then a morning well above it, over the threshold from the 09:20 poll on.
std::vector<double> samples_today()
{
    // Sample i belongs to i / 12 hours after midnight, and performance_draw relies on that order.
    // The loop gives 100 samples, 00:00 to 08:15, and the list 18 more.
    std::vector<double> v;
    // A fixed seed, so that each run draws the same curve.
    std::uint32_t seed = 1995;
    for (int i = 0; i < 100; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The high half is used because the low bits of such a generator repeat after short
        // periods. The noise runs from -0.5 to 0.499, so a sample strays at most an eighth from
        // the baseline: near 38% it lies between 33.25 and 42.75.
        const double noise = static_cast<double>((seed >> 16) % 1000) / 1000.0 - 0.5;
        v.push_back(std::clamp(baseline_at(i / 12.0) * (1.0 + 0.25 * noise), 1.0, 99.0));
    }
    // 08:20 to 09:45.
    for (const double value : {52, 56, 61, 59, 63, 64, 62, 66, 68, 65, 69, 67, 72, 76, 80, 86, 84, 82})
        v.push_back(value);
    return v;
}

// A plot of one day: hours 0 to 24 across, 0 to y_max up.
struct graph_area {
    QRect plot;
    double y_max;
    // Hour 0 falls on the leftmost column of the plot and hour 24 on the rightmost, hence the - 1.
    int x(double hour) const { return plot.left() + static_cast<int>(hour / 24.0 * (plot.width() - 1)); }
    int y(double value) const
    {
        // Counted up from the bottom row, as painter rows grow downwards. Nothing is limited here:
        // a value above y_max lands above the plot.
        return plot.bottom() - static_cast<int>(value / y_max * (plot.height() - 1));
    }
};

// A label on the plot, on a white ground of its own a pixel wider than its
// ink, so that no grid line or curve runs through its letters.
void plot_label(QPainter& p, QRect r, const QString& text, int flags, bmp4_index colour)
{
    // The ink is measured in the font p holds now, so callers set the font first. Both calls need
    // the same rectangle and flags, or the ground would miss the letters.
    ui_fill(p, sheet_ink_box(p, r, flags, text).adjusted(-1, -1, 1, 1), BMP4_WHITE);
    ui_text(p, r, text, flags, colour);
}

// White plot area with grid, axis numbers and the hours beneath; the
// plot ends far enough inside the box for the last hour's label to fit.
graph_area graph_axes(QPainter& p, QRect box, double y_max, int y_step, const char* unit, int hour_step)
{
    const QRect in = ui_sunken_box(p, box);
    // The margins hold the labels: the numbers take 30 of the 34 pixels on the left, the hours end
    // 15 below the plot, and the last hour reaches 14 past its right edge.
    graph_area g{QRect(QPoint(in.left() + 34, in.top() + 8), QPoint(in.right() - 18, in.bottom() - 18)), y_max};
    p.setFont(ui_font(10));
    QPen grid(ui_c(BMP4_SILVER));
    grid.setStyle(Qt::DotLine);
    // Both steps must be above zero, or these loops would not end.
    for (int v = 0; v <= static_cast<int>(y_max); v += y_step) {
        const int y = g.y(v);
        p.setPen(grid);
        p.drawLine(g.plot.left(), y, g.plot.right(), y);
        ui_text(p, QRect(in.left(), y - 6, 30, 12), QString::number(v) + QString::fromLatin1(unit),
                Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int h = 0; h <= 24; h += hour_step) {
        const int x = g.x(h);
        p.setPen(grid);
        p.drawLine(x, g.plot.top(), x, g.plot.bottom());
        ui_fill(p, QRect(x, g.plot.bottom() + 1, 1, 3), BMP4_BLACK);
        // The box is centred on the grid line; the remainder turns hour 24 into 00:00.
        ui_text(p, QRect(x - 15, g.plot.bottom() + 3, 30, 13), QString::asprintf("%02d:00", h % 24),
                Qt::AlignCenter);
    }
    // The axes come last, over the dotted lines for zero and midnight that share their pixels.
    ui_fill(p, QRect(g.plot.left(), g.plot.top(), 1, g.plot.height()), BMP4_BLACK);
    ui_fill(p, QRect(g.plot.left(), g.plot.bottom(), g.plot.width(), 1), BMP4_BLACK);
    return g;
}

// Value i stands at i * step_hours after midnight and is joined to the one before it, so an empty
// list or a single value draws nothing.
void series_draw(QPainter& p, const graph_area& g, const std::vector<double>& values, double step_hours,
                 bmp4_index colour, int width)
{
    QPen pen(ui_c(colour));
    pen.setWidth(width);
    p.setPen(pen);
    for (std::size_t i = 1; i < values.size(); ++i)
        p.drawLine(g.x((i - 1) * step_hours), g.y(values[i - 1]), g.x(i * step_hours), g.y(values[i]));
}

void threshold_line(QPainter& p, const graph_area& g, double value, const char* label)
{
    QPen pen(ui_c(BMP4_RED));
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    const int y = g.y(value);
    // Begins a pixel in, to leave the black axis whole.
    p.drawLine(g.plot.left() + 1, y, g.plot.right(), y);
    p.setFont(ui_font(10, true));
    plot_label(p, QRect(g.plot.right() - 110, y - 14, 108, 13), QString::fromLatin1(label), Qt::AlignRight,
               BMP4_RED);
}

} // namespace

// Paints the first chart from back to front, then the error bars and the key. The figures written
// out as text are not worked out from the samples, so a change to samples_today or the baseline
// needs them changed by hand.
void performance_draw(QPainter& p, QSize size)
{
    QRect client = console_frame(p, size, "Tavimor Performance - mcr-rtr1 Serial1: 2 Mbit/s to London City",
                                 {glyph_kind::open, glyph_kind::print, glyph_kind::graph, glyph_kind::zoom_in,
                                  glyph_kind::zoom_out, glyph_kind::table, glyph_kind::bell, glyph_kind::help},
                                 {2, 5, 7});
    // 82% is the last sample, and 09:20 is the first one over 70, with 72%.
    ui_status_bar(p, client, {{120, "Polled every 5 min"}, {96, "Now 82%"}, {150, "Over threshold since 09:20"},
                              {0, "Tuesday 14 March 1995 09:45"}});
    ui_fill(p, client, BMP4_SILVER);

    const int l = client.left() + 6;
    const int top = client.top() + 5;
    p.setFont(ui_font(11));
    ui_label(p, QPoint(l, top + 14), "&Variable:");
    ui_combo(p, QRect(l + 52, top, 200, 20), "Utilisation, higher of in and out (%)");
    ui_label(p, QPoint(l + 264, top + 14), "&Period:");
    ui_combo(p, QRect(l + 306, top, 110, 20), "Today");
    ui_check(p, QPoint(l + 428, top + 4), "&Baseline", true);
    ui_check(p, QPoint(l + 500, top + 4), "T&hreshold", true);

    const int legend_w = 124;
    // Leaves 131 pixels free on the right, of which the key takes 123.
    const QRect chart(l - 3, top + 26, client.width() - legend_w - 10, 158);
    const graph_area g = graph_axes(p, chart, 100, 20, "%", 2);
    // The baseline for the rest of the day, after the last sample.
    std::vector<double> base;
    for (int i = 0; i <= 24 * 4; ++i)
        base.push_back(baseline_at(i / 4.0));
    series_draw(p, g, base, 0.25, BMP4_GREEN, 1);
    threshold_line(p, g, 70, "Threshold 70%");
    const std::vector<double> today = samples_today();
    // The 118 samples end at 117 / 12 = 9.75 hours, so this curve stops at 09:45 while the
    // baseline runs on. Drawn later, it covers the baseline and threshold where they meet.
    series_draw(p, g, today, 1.0 / 12.0, BMP4_BLUE, 2);
    // Where the alarm was raised: three polls over the threshold.
    const QPoint alarm(g.x(9.5), g.y(today[9 * 12 + 6]));
    ui_fill(p, QRect(alarm.x() - 3, alarm.y() - 3, 7, 7), BMP4_YELLOW);
    ui_outline(p, QRect(alarm.x() - 3, alarm.y() - 3, 7, 7), BMP4_BLACK);
    p.setFont(ui_font(10, true));
    plot_label(p, QRect(alarm.x() + 8, g.y(96), 150, 13), "Alarm 4115, 09:31", Qt::AlignLeft, BMP4_NAVY);
    p.setPen(ui_c(BMP4_NAVY));
    p.drawLine(alarm.x() + 2, alarm.y() - 4, alarm.x() + 7, g.y(96) + 10);

    // The second graph: CRC errors on the same line, in bars of an hour.
    const QRect errors_box(chart.left(), chart.bottom() + 4, chart.width(), client.bottom() - chart.bottom() - 6);
    const graph_area e = graph_axes(p, errors_box, 15, 5, "", 2);
    // Hours 0 to 9. Values must stay within the axis limit of 15, as the bars are not cut off at
    // the top.
    const std::array<int, 10> errors = {3, 2, 9, 4, 1, 0, 1, 2, 6, 11};
    for (std::size_t h = 0; h < errors.size(); ++h) {
        // Two pixels in on both sides leave three between neighbours, and the bar stops just above
        // the black axis.
        const QRect bar(QPoint(e.x(static_cast<double>(h)) + 2, e.y(errors[h])),
                        QPoint(e.x(h + 1.0) - 2, e.plot.bottom() - 1));
        ui_fill(p, bar, BMP4_TEAL);
        ui_outline(p, bar, BMP4_BLACK);
    }
    p.setFont(ui_font(10, true));
    // The bars end at hour 10, which leaves the right of the plot free for this title.
    plot_label(p, QRect(e.plot.right() - 160, e.plot.top() + 1, 158, 13), "CRC errors per hour", Qt::AlignRight,
               BMP4_TEAL);

    // The key, with today's figures beside the chart.
    const QRect key(chart.right() + 6, chart.top(), client.right() - chart.right() - 8, errors_box.bottom() - chart.top());
    ui_fill(p, key, BMP4_WHITE);
    ui_sunken_box(p, key);
    p.setFont(ui_font(10, true));
    // From here on y is the top of the next row, and each block adds its own row height and gap.
    int y = key.top() + 6;
    ui_text(p, QRect(key.left() + 6, y, key.width() - 8, 12), "Utilisation");
    y += 16;
    p.setFont(ui_font(10));
    // These colours must match the ones passed to series_draw and threshold_line above.
    const std::array<std::pair<bmp4_index, const char*>, 3> series = {{
        {BMP4_BLUE, "Today"},
        {BMP4_GREEN, "Baseline, Tue"},
        {BMP4_RED, "Threshold"},
    }};
    for (const auto& [colour, name] : series) {
        ui_fill(p, QRect(key.left() + 6, y + 5, 14, 2), colour);
        ui_text(p, QRect(key.left() + 24, y, key.width() - 26, 12), QString::fromLatin1(name));
        y += 14;
    }
    y += 6;
    // The peak is sample 115, at 115 / 12 hours or 09:35; the polls are the 100 + 18 samples.
    const std::array<std::pair<const char*, const char*>, 5> figures = {{
        {"Now", "82%"},
        {"Peak", "86% 09:35"},
        {"Baseline", "56%"},
        {"Speed", "2.048 Mbit/s"},
        {"Polls", "118 of 118"},
    }};
    for (const auto& [name, value] : figures) {
        p.setFont(ui_font(10, true));
        ui_text(p, QRect(key.left() + 6, y, 52, 12), QString::fromLatin1(name));
        p.setFont(ui_font(10));
        ui_text(p, QRect(key.left() + 58, y, key.width() - 60, 12), QString::fromLatin1(value));
        y += 13;
    }
    y += 8;
    p.setFont(ui_font(10, true));
    ui_text(p, QRect(key.left() + 6, y, key.width() - 8, 12), "CRC errors");
    y += 15;
    ui_fill(p, QRect(key.left() + 6, y + 2, 14, 8), BMP4_TEAL);
    ui_outline(p, QRect(key.left() + 6, y + 2, 14, 8), BMP4_BLACK);
    p.setFont(ui_font(10));
    ui_text(p, QRect(key.left() + 24, y, key.width() - 26, 12), "per hour");
}

// Lays the dialog out downwards with y as the running row, except for the buttons. Its values
// agree with the alarm in performance_draw: above 70 for 3 polls is met by 72, 76 and 80.
void threshold_draw(QPainter& p, QSize size)
{
    const QRect client = ui_dialog(p, QRect(QPoint(0, 0), size), "Threshold");
    const int l = client.left() + 8;
    const int r = client.right() - 8;
    const int fx = l + 64;
    int y = client.top() + 7;
    p.setFont(ui_font(11));
    ui_label(p, QPoint(l, y + 14), "Device:");
    ui_field(p, QRect(fx, y, r - fx, 20), "mcr-rtr1  Serial1");
    y += 24;
    ui_label(p, QPoint(l, y + 14), "&Variable:");
    ui_combo(p, QRect(fx, y, r - fx, 20), "Utilisation, higher of in and out (%)");
    y += 30;

    // Positions inside the group count from its own corner, so the block moves as one.
    const QRect when(l, y, r - l, 64);
    ui_group(p, when, "Raise an alarm");
    ui_radio(p, QPoint(when.left() + 8, when.top() + 12), "&Above", true);
    ui_radio(p, QPoint(when.left() + 66, when.top() + 12), "Belo&w", false);
    ui_field(p, QRect(when.left() + 130, when.top() + 9, 38, 19), "70");
    // Set again after a field, so that the next label does not depend on the font ui_field leaves
    // behind.
    p.setFont(ui_font(11));
    ui_label(p, QPoint(when.left() + 172, when.top() + 23), "%  for");
    ui_field(p, QRect(when.left() + 206, when.top() + 9, 24, 19), "3");
    p.setFont(ui_font(11));
    ui_label(p, QPoint(when.left() + 234, when.top() + 23), "polls");
    ui_label(p, QPoint(when.left() + 8, when.top() + 48), "&Severity:");
    ui_combo(p, QRect(when.left() + 62, when.top() + 34, 90, 20), "Warning");
    ui_label(p, QPoint(when.left() + 160, when.top() + 48), "&Rearm:");
    ui_field(p, QRect(when.left() + 200, when.top() + 34, 38, 19), "60");
    p.setFont(ui_font(11));
    ui_label(p, QPoint(when.left() + 242, when.top() + 48), "%");
    y = when.bottom() + 8;

    ui_check(p, QPoint(l, y), "Also alarm when over the &baseline", true);
    p.setFont(ui_font(11));
    ui_label(p, QPoint(l + 17, y + 30), "by");
    ui_field(p, QRect(l + 32, y + 16, 30, 19), "30");
    p.setFont(ui_font(11));
    ui_label(p, QPoint(l + 66, y + 30), "% for that hour of the week");
    // The buttons keep their distance from the dialog's frame.
    y = client.bottom() - 29;
    // Three widths and two gaps of 6 share the row: for 250 pixels bw is 238 / 3 = 79, and the odd
    // pixel stays free at the right.
    const int bw = (r - l - 12) / 3;
    ui_button(p, QRect(l, y, bw, 23), "OK", true);
    ui_button(p, QRect(l + bw + 6, y, bw, 23), "Cancel");
    ui_button(p, QRect(l + 2 * (bw + 6), y, bw, 23), "&Help");
}
