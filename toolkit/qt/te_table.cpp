// The table of text-edit objects: handles, lookups, and the report of each
// change of the view to the object's callback.
#include "toolkit/qt/te_record.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace tkqt {

std::map<te_id, te_record> te_table;
// Handles count up and go round the 16-bit range once before any comes
// back, so a stale handle is refused rather than reaching a newer object for
// as long as can be, and a live one never comes back: a demonstration that
// opens and closes documents all day never runs out of them.
te_id te_last = 0;

te_id te_new_id()
{
    if (te_table.size() >= 0xFFFF)
        return NULL_TE;
    do
        te_last = static_cast<te_id>(te_last == 0xFFFF ? 1 : te_last + 1);
    while (te_table.count(te_last) != 0);
    return te_last;
}

// An object goes with its window at once, although its widget stays until
// the window's widgets are deleted: a call between the two must not reach it.
bool te_alive(const te_record& rec)
{
    return rec.edit && tk_win_is_valid(rec.win);
}

// The paragraphs held back while suspended go in as one edit.
void te_settle(te_record& rec)
{
    if (!rec.has_pending)
        return;
    QTextCursor cursor(rec.edit->document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (rec.has_text)
        cursor.insertBlock();
    cursor.insertText(rec.pending);
    cursor.endEditBlock();
    rec.pending.clear();
    rec.has_pending = false;
    rec.has_text = true;
    rec.extent = -1;
    te_hold_h_range(rec);
}

te_record* te_lookup(te_id te)
{
    auto it = te_table.find(te);
    if (it == te_table.end() || !te_alive(it->second)) {
        if (it != te_table.end())
            te_table.erase(it);
        tkqt::refuse();
        return nullptr;
    }
    return &it->second;
}

// Every call but an append sees the document whole.
te_record* te_find(te_id te)
{
    te_record* rec = te_lookup(te);
    if (rec)
        te_settle(*rec);
    return rec;
}

void te_notify(te_id te)
{
    auto it = te_table.find(te);
    if (it == te_table.end() || !te_alive(it->second) || it->second.suspended || it->second.quiet)
        return;
    te_record& rec = it->second;
    const std::int32_t v = rec.edit->verticalScrollBar()->value();
    const std::int32_t n = te_lines(rec);
    const std::int32_t h = rec.edit->horizontalScrollBar()->value();
    const std::int32_t dv = v != rec.told_v ? v : -1;
    const std::int32_t dn = n != rec.told_lines ? n : -1;
    const std::int32_t dh = h != rec.told_h ? h : -1;
    rec.told_v = v;
    rec.told_lines = n;
    rec.told_h = h;
    // Last, because the callback may destroy the object.
    if (rec.callback && (dv != -1 || dn != -1 || dh != -1))
        rec.callback(te, dv, dn, dh);
}

} // namespace tkqt
