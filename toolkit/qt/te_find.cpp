// Finding a text in a text-edit object, the marks on every place in view
// that shows it, and the wheel that asks for a larger or smaller text.
#include "toolkit/qt/te_record.h"
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_controls.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace tkqt {

namespace {

// The marks: a pale yellow beneath the text, as a highlighter leaves.
const QColor MARK_COLOR(0xFF, 0xF0, 0x80);

} // namespace

std::vector<QRectF> te_marks_in_view(const te_record& rec)
{
    std::vector<QRectF> out;
    auto* edit = dynamic_cast<te_editor*>(rec.edit.data());
    if (edit == nullptr || rec.marks.isEmpty())
        return out;
    const QRectF view(QPointF(0, 0), QSizeF(edit->viewport()->size()));
    // Only the paragraphs in view are looked at, however long the text.
    for (QTextBlock block = edit->first_in_view(); block.isValid(); block = block.next()) {
        const QRectF box = edit->place_of(block);
        if (box.top() >= view.bottom())
            break;
        QTextLayout* tl = block.layout();
        if (!block.isVisible() || tl == nullptr)
            continue;
        const QString text = block.text();
        for (qsizetype at = text.indexOf(rec.marks, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(rec.marks, at + 1, Qt::CaseInsensitive)) {
            const auto from = static_cast<int>(at);
            const auto to = static_cast<int>(at + rec.marks.size());
            const QTextLine line = tl->lineForTextPosition(from);
            if (!line.isValid())
                continue;
            // A match that a wrapped line breaks is marked to its line's end.
            const QTextLine last = tl->lineForTextPosition(to);
            const double x1 = last.isValid() && last.lineNumber() == line.lineNumber()
                                  ? line.cursorToX(to)
                                  : line.x() + line.naturalTextWidth();
            const double x0 = line.cursorToX(from);
            const QRectF r(box.left() + x0, box.top() + line.y(), x1 - x0, line.height());
            if (r.intersects(view))
                out.push_back(r);
        }
    }
    return out;
}

void te_paint_marks(te_id te, QPlainTextEdit& edit)
{
    const auto it = te_table.find(te);
    if (it == te_table.end() || it->second.marks.isEmpty())
        return;
    QPainter painter(edit.viewport());
    for (const QRectF& r : te_marks_in_view(it->second))
        painter.fillRect(r, MARK_COLOR);
}

bool te_zoom_wheel(te_id te, const QWheelEvent& ev)
{
    if (!(ev.modifiers() & Qt::ControlModifier))
        return false;
    const auto it = te_table.find(te);
    // The widget would change its own font: the owner decides instead.
    if (it == te_table.end() || it->second.zoom == nullptr)
        return true;
    const int steps = ev.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        it->second.zoom(te, steps); // last: it may change the object
    return true;
}

} // namespace tkqt

using tkqt::te_record;

std::int16_t tk_te_find(te_id te, const char* text, bool forward, bool again)
{
    te_record* rec = tkqt::te_find(te);
    if (rec == nullptr)
        return TE_NOT_FOUND;
    const QString word = tkqt::text_of(text, -1);
    rec->marks = word;
    rec->edit->viewport()->update();
    if (word.isEmpty())
        return TE_NOT_FOUND;
    QTextDocument* doc = rec->edit->document();
    const QTextCursor now = rec->edit->textCursor();
    QTextCursor from(doc);
    from.setPosition(!again || !forward ? now.selectionStart() : now.selectionEnd());
    const QTextDocument::FindFlags flags = forward ? QTextDocument::FindFlags() : QTextDocument::FindBackward;
    QTextCursor hit = doc->find(word, from, flags);
    std::int16_t result = TE_FOUND;
    if (hit.isNull()) {
        QTextCursor end(doc);
        if (!forward)
            end.movePosition(QTextCursor::End);
        hit = doc->find(word, end, flags);
        result = TE_FOUND_WRAPPED;
    }
    if (hit.isNull())
        return TE_NOT_FOUND;
    tkqt::te_change(te, *rec, [&] {
        rec->edit->setTextCursor(hit);
        rec->edit->ensureCursorVisible();
        // The view's first line stays where the object's own bar can show it.
        tkqt::te_set_v_origin(*rec, rec->edit->verticalScrollBar()->value());
    });
    return result;
}

void tk_te_mark(te_id te, const char* text)
{
    te_record* rec = tkqt::te_find(te);
    if (rec == nullptr)
        return;
    rec->marks = text != nullptr ? tkqt::text_of(text, -1) : QString();
    rec->edit->viewport()->update();
}

void tk_te_focus(te_id te)
{
    if (te_record* rec = tkqt::te_find(te))
        rec->edit->setFocus(Qt::OtherFocusReason);
}

void tk_te_set_zoom_callback(te_id te, te_zoom_callback callback)
{
    if (te_record* rec = tkqt::te_find(te))
        rec->zoom = callback;
}
