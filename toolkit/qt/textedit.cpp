// Text-edit objects: read-only blocks of paragraphs on a QPlainTextEdit
// placed in a window's client area. The widget scrolls itself; the object
// keeps the numbers its callers rely on (lines, origins, the rectangle as
// last set) and reports every change of the view through its callback.
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/te_record.h"
#include "toolkit/qt/test_hooks.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstring>
#include <string_view>

using tkqt::TE_AIR;
using tkqt::te_alive;
using tkqt::te_change;
using tkqt::te_editor;
using tkqt::te_find;
using tkqt::te_hold_h_range;
using tkqt::te_line_height;
using tkqt::te_lines;
using tkqt::te_lines_shown;
using tkqt::te_lookup;
using tkqt::te_max_v_origin;
using tkqt::te_new_id;
using tkqt::te_notify;
using tkqt::te_record;
using tkqt::te_set_v_origin;
using tkqt::te_style;
using tkqt::te_table;
using tkqt::te_text_extent;

QWidget* tkqt::te_widget(te_id te)
{
    const auto it = te_table.find(te);
    return it != te_table.end() && te_alive(it->second) ? it->second.edit.data() : nullptr;
}

te_id tk_te_create(win_id win, const rect* r, std::uint32_t attrs, const font_desc* font,
                   std::int16_t margin, std::int16_t char_limit)
{
    QWidget* client = tkqt::client_widget(win);
    if (!client)
        return NULL_TE;
    if (!r || !font) {
        tkqt::refuse();
        return NULL_TE;
    }
    const te_id te = te_new_id();
    if (te == NULL_TE) {
        tk_set_last_error(TK_ERR_NO_MEMORY);
        return NULL_TE;
    }

    auto* edit = new te_editor(client, te);
    te_style(*edit, attrs);
    edit->document()->setDocumentMargin(std::max<std::int16_t>(margin, 0));
    edit->setFont(tkqt::make_font(*font));
    edit->setGeometry(tkqt::from_rect(*r));

    te_record& rec = te_table[te];
    rec.edit = edit;
    rec.win = win;
    rec.area = *r;
    rec.font = *font;
    rec.char_limit = std::max<std::int16_t>(char_limit, 0);
    tkqt::te_measure_font(rec);

    const auto changed = [te] { te_notify(te); };
    QObject::connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, edit, changed);
    QObject::connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, edit, changed);
    QObject::connect(edit->horizontalScrollBar(), &QScrollBar::rangeChanged, edit, [te] {
        const auto it = te_table.find(te);
        if (it != te_table.end() && te_alive(it->second) && !it->second.has_pending)
            te_hold_h_range(it->second);
    });
    edit->show();
    return te;
}

void tk_te_destroy(te_id te)
{
    te_record* rec = te_lookup(te);
    if (!rec)
        return;
    QPlainTextEdit* edit = rec->edit;
    te_table.erase(te);
    edit->verticalScrollBar()->disconnect(edit);
    edit->horizontalScrollBar()->disconnect(edit);
    edit->hide();
    // Later, because the call may come from inside the widget's own signal.
    edit->deleteLater();
}

bool tk_te_append_lines(te_id te, const te_line* lines, std::int32_t count)
{
    te_record* rec = te_lookup(te);
    if (!rec)
        return false;
    if (count < 0 || (count > 0 && !lines))
        return tkqt::refuse();
    std::int64_t chars = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (!lines[i].text)
            return tkqt::refuse();
        chars += static_cast<std::int64_t>(std::strlen(lines[i].text));
    }
    // All of them or none, so that a text is never cut at a paragraph the
    // caller cannot tell.
    if (rec->char_limit > 0 && rec->chars + chars > rec->char_limit) {
        tk_set_last_error(TK_ERR_INVALID_OP);
        return false;
    }
    if (count == 0)
        return true;
    rec->chars += chars;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string_view text(lines[i].text);
        if (lines[i].whole)
            rec->kept.push_back(rec->paragraphs);
        ++rec->paragraphs;
        // Summed before the text goes in: the widest line is found from
        // the sums.
        rec->sums.push_back(tkcore::line_sum(text, rec->widths));
        if (rec->has_pending)
            rec->pending += QChar::ParagraphSeparator;
        rec->pending += tkqt::text_of(text.data(), static_cast<int>(text.size()));
        rec->has_pending = true;
    }
    // While suspended, the paragraphs wait for the next call that reads the
    // text, to go in with the others as one insertion.
    if (!rec->suspended)
        te_change(te, *rec, [&] { tkqt::te_settle(*rec); });
    return true;
}

bool tk_te_append(te_id te, const char* text)
{
    const te_line line{text, false};
    return tk_te_append_lines(te, &line, 1);
}

bool tk_te_append_whole(te_id te, const char* text)
{
    const te_line line{text, true};
    return tk_te_append_lines(te, &line, 1);
}

void tk_te_clear(te_id te)
{
    te_record* rec = te_lookup(te);
    if (!rec)
        return;
    rec->pending.clear();
    rec->has_pending = false;
    te_change(te, *rec, [&] {
        rec->edit->clear();
        rec->has_text = false;
        rec->chars = 0;
        rec->kept.clear();
        rec->paragraphs = 0;
        rec->sums.clear();
        rec->extent = -1;
        te_hold_h_range(*rec);
    });
}

void tk_te_suspend(te_id te)
{
    te_record* rec = te_find(te);
    if (!rec)
        return;
    rec->suspended = true;
    rec->edit->setUpdatesEnabled(false);
}

void tk_te_resume(te_id te)
{
    te_record* rec = te_find(te);
    if (!rec || !rec->suspended)
        return;
    rec->suspended = false;
    rec->edit->setUpdatesEnabled(true);
    rec->edit->viewport()->update();
    te_notify(te);
}

void tk_te_move(te_id te, const rect* r)
{
    te_record* rec = te_find(te);
    if (!rec)
        return;
    if (!r) {
        tkqt::refuse();
        return;
    }
    te_change(te, *rec, [&] {
        rec->area = *r;
        rec->edit->setGeometry(tkqt::from_rect(*r));
        te_set_v_origin(*rec, rec->edit->verticalScrollBar()->value());
    });
}

rect* tk_te_get_rect(te_id te, rect* out)
{
    te_record* rec = te_find(te);
    if (!rec)
        return nullptr;
    if (!out) {
        tkqt::refuse();
        return nullptr;
    }
    *out = rec->area;
    return out;
}

void tk_te_set_font(te_id te, const font_desc* font)
{
    te_record* rec = te_find(te);
    if (!rec)
        return;
    if (!font) {
        tkqt::refuse();
        return;
    }
    te_change(te, *rec, [&] {
        rec->font = *font;
        rec->edit->setFont(tkqt::make_font(*font));
        tkqt::te_measure_font(*rec);
        rec->extent = -1;
        te_hold_h_range(*rec);
        // The widget sets its own vertical range as it lays lines out,
        // which the measure no longer does: it is told now, before the
        // origin is held within it.
        QAbstractTextDocumentLayout* layout = rec->edit->document()->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
        // The view holds another number of lines now: the count is told
        // again, so that the owner can size its scroll bar's thumb anew.
        rec->told_lines = -1;
        te_set_v_origin(*rec, rec->edit->verticalScrollBar()->value());
    });
}

font_desc tk_te_get_font(te_id te)
{
    te_record* rec = te_find(te);
    return rec ? rec->font : font_desc{};
}

win_id tk_te_window(te_id te)
{
    te_record* rec = te_find(te);
    return rec ? rec->win : NULL_WIN;
}

std::int32_t tk_te_line_count(te_id te)
{
    te_record* rec = te_find(te);
    return rec ? te_lines(*rec) : 0;
}

std::int32_t tk_te_lines_shown(te_id te)
{
    te_record* rec = te_find(te);
    return rec ? te_lines_shown(*rec) : 0;
}

std::int32_t tk_te_text_width(te_id te)
{
    te_record* rec = te_find(te);
    if (!rec)
        return 0;
    // Frame and margins by the widget's settings, which hold before it is
    // first shown, while its viewport has no size yet.
    return te_text_extent(*rec) + 2 * rec->edit->frameWidth() + TE_AIR;
}

std::int32_t tk_te_v_origin(te_id te)
{
    te_record* rec = te_find(te);
    return rec ? rec->edit->verticalScrollBar()->value() : 0;
}

std::int32_t tk_te_h_origin(te_id te)
{
    te_record* rec = te_find(te);
    return rec ? rec->edit->horizontalScrollBar()->value() : 0;
}

void tk_te_scroll_lines(te_id te, std::int32_t lines)
{
    te_record* rec = te_find(te);
    if (!rec)
        return;
    te_change(te, *rec, [&] { te_set_v_origin(*rec, rec->edit->verticalScrollBar()->value() - lines); });
}

void tk_te_scroll_pixels(te_id te, std::int32_t pixels)
{
    te_record* rec = te_find(te);
    if (!rec)
        return;
    te_change(te, *rec, [&] {
        QScrollBar* bar = rec->edit->horizontalScrollBar();
        bar->setValue(std::clamp(bar->value() - pixels, 0, bar->maximum()));
    });
}

void tk_te_home(te_id te)
{
    te_record* rec = te_find(te);
    if (!rec)
        return;
    // Moving the cursor makes Qt find its place in the layout again, which
    // Cascade and Tile would pay for every window that is home already.
    const QTextCursor cursor = rec->edit->textCursor();
    if (cursor.position() == 0 && !cursor.hasSelection() && rec->edit->verticalScrollBar()->value() == 0 &&
        rec->edit->horizontalScrollBar()->value() == 0) {
        te_notify(te);
        return;
    }
    te_change(te, *rec, [&] {
        rec->edit->moveCursor(QTextCursor::Start);
        rec->edit->verticalScrollBar()->setValue(0);
        rec->edit->horizontalScrollBar()->setValue(0);
    });
}

void tk_te_set_scroll_callback(te_id te, te_scroll_callback callback)
{
    te_record* rec = te_find(te);
    if (rec)
        rec->callback = callback;
}

void tk_te_set_tab_stop(te_id te, bool tab_stop)
{
    te_record* rec = te_find(te);
    if (rec == nullptr)
        return;
    rec->edit->setFocusPolicy(tab_stop ? Qt::StrongFocus
                              : (rec->edit->textInteractionFlags() & Qt::TextSelectableByMouse) ? Qt::ClickFocus
                                                                                                : Qt::NoFocus);
}

char* tk_te_get_line(te_id te, std::int32_t line, char* buf, int size)
{
    if (!buf || size < 1) {
        tkqt::refuse();
        return nullptr;
    }
    buf[0] = '\0';
    te_record* rec = te_find(te);
    if (!rec)
        return nullptr;
    if (line < 0 || !rec->has_text || line >= rec->edit->document()->blockCount()) {
        tkqt::refuse();
        return nullptr;
    }
    const QByteArray text = tkqt::bytes_of(rec->edit->document()->findBlockByNumber(line).text());
    const auto n = std::min<qsizetype>(text.size(), size - 1);
    std::memcpy(buf, text.constData(), static_cast<std::size_t>(n));
    buf[n] = '\0';
    return buf;
}

bool tk_te_process_event(win_id win, event* ev)
{
    if (!ev)
        return false;
    // The widgets draw and scroll themselves; a window going away takes its
    // objects with it, whether or not its handler destroyed them.
    if (ev->type == E_DESTROY) {
        for (auto it = te_table.begin(); it != te_table.end();) {
            if (it->second.win == win) {
                if (it->second.edit)
                    it->second.edit->deleteLater();
                it = te_table.erase(it);
            } else {
                ++it;
            }
        }
    }
    return false;
}

namespace tkqt {

std::size_t te_count()
{
    return te_table.size();
}

} // namespace tkqt
