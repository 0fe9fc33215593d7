// The measures of a text-edit object's text and view: the widest line,
// the horizontal range it holds the widget to, lines and origins.
#include "toolkit/qt/te_record.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tkqt {

namespace {

// The advances of the characters from 0x20 to 0xFF in one font, each asked
// of the font only when a text first holds it: a text uses a few dozen of
// them, and asking for one the font lacks looks through the fallback faces.
class advance_table {
public:
    explicit advance_table(const QFont& font) : metrics_(font) { known_.fill(-1); }
    double operator[](char16_t c)
    {
        if (known_[c] < 0)
            known_[c] = metrics_.horizontalAdvance(QChar(c));
        return known_[c];
    }

private:
    QFontMetricsF metrics_;
    std::array<double, 256> known_{};
};

// A line's width as the sum of its characters' own advances, or -1 for a
// line with a tab or a control character, whose width only a layout tells.
double advance_sum(const QString& text, advance_table& advance)
{
    double width = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0xFF)
            return -1;
        width += advance[c];
    }
    return width;
}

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

} // namespace

namespace {

// The widget lays out only the lines it has shown, and sizes its horizontal
// range by the widest line it has ever laid out, in any font: the object
// measures its whole text itself, once after each change, and holds the
// widget's range to that.
//
// Laying out every line to find the widest costs several times the fill of
// a long text. Each line is first sized by the sum of its characters' own
// advances, which kerning and rounding move from its laid-out width by a
// few pixels (at most 2, 1.4%, on the program's texts); lines are laid out
// widest sum first, until a sum with 3% and 3 pixels to spare falls short
// of the widest width laid out: no line after it can be wider. A line of
// the same text as one laid out before has its width already.
int measure_extent(te_record& rec)
{
    QTextDocument* doc = rec.edit->document();
    // An empty text is as wide as its margins, whatever its font.
    if (doc->isEmpty() || (rec.wrap && rec.kept.empty()))
        return static_cast<int>(std::ceil(2 * doc->documentMargin()));
    const measuring guard(rec);
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
    advance_table advance(doc->defaultFont());

    struct line_sum {
        double sum; // -1: only a layout tells, so it goes first
        QTextBlock block;
        QString text;
    };
    std::vector<line_sum> lines;
    lines.reserve(static_cast<std::size_t>(doc->blockCount()));
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Wrapped paragraphs fit the object's width: only those kept whole
        // can be wider.
        if (rec.wrap && !te_is_kept(rec, block.blockNumber()))
            continue;
        QString text = block.text();
        const double sum = advance_sum(text, advance);
        lines.push_back({sum, block, std::move(text)});
    }
    const auto key = [](const line_sum& l) { return l.sum < 0 ? HUGE_VAL : l.sum; };
    std::sort(lines.begin(), lines.end(), [&](const line_sum& a, const line_sum& b) { return key(a) > key(b); });

    double widest = 0;
    QSet<QString> measured;
    for (const line_sum& line : lines) {
        if (layout == nullptr || (line.sum >= 0 && line.sum * 1.03 + 3 < widest))
            break;
        if (measured.contains(line.text))
            continue;
        measured.insert(line.text);
        layout->ensureBlockLayout(line.block);
        widest = std::max(widest, line.block.layout()->maximumWidth());
    }
    return static_cast<int>(std::ceil(widest + 2 * doc->documentMargin()));
}

} // namespace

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
