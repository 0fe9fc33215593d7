// Paragraphs that wrap at the object's right edge, and those kept whole on
// one line however narrow the object is: a table's rows keep their columns.
//
// The widget's layout wraps every paragraph alike and lays each out only
// when it is first shown. A paragraph kept whole is laid out here instead,
// on one line, wherever the widget cleared its layout (a resize, a font);
// the widget then uses that layout as its own. The count of lines lays
// every paragraph out, so that the vertical bar tells the truth.
#include "toolkit/qt/te_record.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_controls.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace tkqt {

namespace {

void lay_out_whole(QTextBlock block, double width, double margin)
{
    QTextLayout* tl = block.layout();
    QTextOption option = block.document()->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    tl->setTextOption(option);
    tl->beginLayout();
    QTextLine line = tl->createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(margin, 0));
    }
    tl->endLayout();
    block.setLineCount(1);
}

} // namespace

bool te_is_kept(const te_record& rec, int paragraph)
{
    return std::binary_search(rec.kept.begin(), rec.kept.end(), paragraph);
}

void te_keep_unwrapped(const te_record& rec)
{
    if (!rec.wrap || rec.kept.empty() || rec.edit == nullptr)
        return;
    QTextDocument* doc = rec.edit->document();
    const double margin = doc->documentMargin();
    const double width = std::max(1.0, rec.edit->viewport()->width() - 2 * margin);
    for (const int p : rec.kept) {
        const QTextBlock block = doc->findBlockByNumber(p);
        if (!block.isValid())
            break;
        const QTextLayout* tl = block.layout();
        if (tl->lineCount() != 1 || tl->textOption().wrapMode() != QTextOption::NoWrap)
            lay_out_whole(block, width, margin);
    }
}

void te_keep_whole(te_id te)
{
    const auto it = te_table.find(te);
    if (it != te_table.end() && te_alive(it->second))
        te_keep_unwrapped(it->second);
}

std::int32_t te_rows(const te_record& rec)
{
    QTextDocument* doc = rec.edit->document();
    te_keep_unwrapped(rec);
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // A paragraph not yet laid out counts as one line, which it is when
    // its sum fits the width the widget wraps at: only the others are laid
    // out to be counted.
    // The widget wraps at its viewport's width, less the margins.
    const double width = rec.edit->viewport()->width() - 2 * doc->documentMargin();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() != 0)
            continue;
        const auto p = static_cast<std::size_t>(block.blockNumber());
        if (width > 0 && p < rec.sums.size() && tkcore::sum_fits(rec.sums[p], rec.slack, width))
            continue;
        layout->blockBoundingRect(block);
    }
    // The widget's own range follows the count it now has.
    const std::int32_t rows = doc->lineCount();
    if (rows != rec.rows_seen) {
        rec.rows_seen = rows;
        emit layout->documentSizeChanged(layout->documentSize());
    }
    return rows;
}

} // namespace tkqt

using tkqt::te_record;

void tk_te_set_wrap(te_id te, bool wrap)
{
    te_record* rec = tkqt::te_find(te);
    if (rec == nullptr || rec->wrap == wrap)
        return;
    tkqt::te_change(te, *rec, [&] {
        rec->wrap = wrap;
        QPlainTextEdit* edit = rec->edit;
        {
            // After relaying out, the widget brings its caret into view,
            // measuring its way down from the view's top to the caret: the
            // text's end, where the insertions left it. Already at the end,
            // it only lays out the last lines; it ends there either way.
            const tkqt::te_view_jump jump(*edit);
            if (edit->textCursor().atEnd())
                edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
            edit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        }
        tkqt::te_keep_unwrapped(*rec);
        rec->extent = -1;
        tkqt::te_hold_h_range(*rec);
        rec->told_lines = -1; // told again: the bar's range is counted anew
        tkqt::te_set_v_origin(*rec, rec->edit->verticalScrollBar()->value());
    });
}

bool tk_te_get_wrap(te_id te)
{
    const te_record* rec = tkqt::te_find(te);
    return rec != nullptr && rec->wrap;
}

std::int32_t tk_te_top_paragraph(te_id te)
{
    te_record* rec = tkqt::te_find(te);
    if (rec == nullptr || !rec->has_text)
        return 0;
    const QTextBlock block = rec->edit->document()->findBlockByLineNumber(rec->edit->verticalScrollBar()->value());
    return block.isValid() ? block.blockNumber() : 0;
}

void tk_te_show_paragraph(te_id te, std::int32_t paragraph)
{
    te_record* rec = tkqt::te_find(te);
    if (rec == nullptr || !rec->has_text)
        return;
    QTextDocument* doc = rec->edit->document();
    if (rec->wrap)
        tkqt::te_rows(*rec);
    const QTextBlock block = doc->findBlockByNumber(std::clamp(paragraph, 0, doc->blockCount() - 1));
    tkqt::te_change(te, *rec, [&] {
        const tkqt::te_view_jump jump(*rec->edit);
        tkqt::te_set_v_origin(*rec, block.firstLineNumber());
    });
}
