// The measures of a text-edit object's text and view: the widest line,
// the horizontal range it holds the widget to, lines and origins.
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/te_record.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>
#include <vector>

namespace tkqt {

namespace {

// Marks the object as being measured for as long as it lives: laying a line
// out changes the widget's range, whose handler would otherwise measure the
// whole text again inside the measurement.
class measuring {
public:
    explicit measuring(te_record& rec) : rec_(rec) { rec_.measuring = true; }
    ~measuring() { rec_.measuring = false; }
    measuring(const measuring&) = delete;
    measuring& operator=(const measuring&) = delete;

private:
    te_record& rec_;
};

// A character of the program's text as the font sets it, or none: a
// control, a tab, a soft hyphen (shown only where a line breaks) and a
// character the font lacks (set in another face) take a layout.
QChar char_of(const QFontMetricsF& metrics, unsigned char byte)
{
    const char c = static_cast<char>(byte);
    const QString text = text_of(&c, 1);
    if (text.size() != 1)
        return QChar();
    const QChar ch = text.front();
    if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format || !metrics.inFont(ch))
        return QChar();
    return ch;
}

// A font with kerning pairs or glyph substitutions may set a line narrower
// or wider than its sum, by a few pixels (at most 2, 1.4%, on the
// program's texts in such faces): its sums leave 3% and 3 pixels of slack.
// A font with neither sets every line at its sum.
tkcore::sum_slack slack_of(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char* table : {"kern", "GPOS", "GSUB", "morx", "mort", "kerx"})
        if (!raw.fontTable(table).isEmpty())
            return {0.03, 3};
    return {};
}

double paragraph_sum(te_record& rec, const QString& text)
{
    const QByteArray bytes = bytes_of(text);
    return tkcore::line_sum(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), rec.widths);
}

// The widget lays out only the lines it has shown, and sizes its horizontal
// range by the widest line it has ever laid out, in any font: the object
// finds its whole text's widest line itself, once after each change, from
// the paragraphs' sums, and holds the widget's range to that.
int measure_extent(te_record& rec)
{
    QTextDocument* doc = rec.edit->document();
    const double margins = 2 * doc->documentMargin();
    // An empty text is as wide as its margins, whatever its font.
    if (doc->isEmpty() || (rec.wrap && rec.kept.empty()))
        return static_cast<int>(std::ceil(margins));
    assert(rec.sums.size() == static_cast<std::size_t>(doc->blockCount()));
    const measuring guard(rec);
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
    // Wrapped paragraphs fit the object's width: only those kept whole can
    // be wider.
    std::vector<double> kept_sums;
    if (rec.wrap)
        for (const int p : rec.kept)
            kept_sums.push_back(rec.sums[static_cast<std::size_t>(p)]);
    const std::vector<double>& sums = rec.wrap ? kept_sums : rec.sums;
    const auto lay_out = [&](std::size_t i) {
        const int number = rec.wrap ? rec.kept[i] : static_cast<int>(i);
        const QTextBlock block = doc->findBlockByNumber(number);
        if (layout == nullptr || !block.isValid())
            return 0.0;
        layout->ensureBlockLayout(block);
        return block.layout()->maximumWidth();
    };
    const tkcore::widest_line widest = tkcore::widest_of(sums, rec.slack, lay_out);
    return static_cast<int>(std::ceil(widest.width + margins));
}

} // namespace

void te_measure_font(te_record& rec)
{
    const QFont font = rec.edit->document()->defaultFont();
    const QFontMetricsF metrics(font);
    rec.widths.reset(
        [metrics](unsigned char c) {
            const QChar ch = char_of(metrics, c);
            return ch.isNull() ? -1.0 : metrics.horizontalAdvance(ch);
        },
        [metrics](unsigned char c) {
            const QChar ch = char_of(metrics, c);
            return ch.isNull() ? 0.0 : std::max(0.0, -metrics.rightBearing(ch));
        });
    rec.slack = slack_of(font);
    rec.sums.clear();
    if (!rec.has_text)
        return;
    QTextDocument* doc = rec.edit->document();
    rec.sums.reserve(static_cast<std::size_t>(doc->blockCount()));
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        rec.sums.push_back(paragraph_sum(rec, block.text()));
}

int te_text_extent(te_record& rec)
{
    if (rec.extent < 0) {
        rec.extent = measure_extent(rec);
        // Laying lines out moved the widget's range while it was held off.
        te_hold_h_range(rec);
    }
    return rec.extent;
}

void te_hold_h_range(te_record& rec)
{
    if (rec.measuring)
        return; // the measurement holds the range once it has its width
    QScrollBar* bar = rec.edit->horizontalScrollBar();
    const int most = std::max(0, te_text_extent(rec) - rec.edit->viewport()->width());
    if (bar->minimum() != 0 || bar->maximum() != most)
        bar->setRange(0, most);
}

std::int32_t te_lines(const te_record& rec)
{
    if (!rec.has_text)
        return 0;
    return rec.wrap ? te_rows(rec) : rec.edit->document()->blockCount();
}

// Height of one line as the widget lays it out (the font's line spacing,
// rounded up by the text layout).
double te_line_height(const te_record& rec)
{
    QTextDocument* doc = rec.edit->document();
    // A wrapped paragraph is as tall as its lines together.
    const QTextBlock first = doc->firstBlock();
    double h = doc->documentLayout()->blockBoundingRect(first).height() / std::max(1, first.layout()->lineCount());
    if (h <= 0)
        h = QFontMetricsF(rec.edit->font()).lineSpacing();
    return std::max(h, 1.0);
}

// Whole lines the object's inside holds.
std::int32_t te_lines_shown(const te_record& rec)
{
    return static_cast<std::int32_t>(rec.edit->contentsRect().height() / te_line_height(rec));
}

// The first line shown may go down until the last line reaches the bottom
// of the object, and no further.
std::int32_t te_max_v_origin(const te_record& rec)
{
    return std::max(0, te_lines(rec) - te_lines_shown(rec));
}

void te_set_v_origin(te_record& rec, std::int32_t v)
{
    rec.edit->verticalScrollBar()->setValue(std::clamp(v, 0, te_max_v_origin(rec)));
}

} // namespace tkqt
