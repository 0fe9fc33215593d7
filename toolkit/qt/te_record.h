// The text-edit objects' own record and the steps the object's calls share
// (the table, the view's numbers, the editor widget); private to the Qt
// backend's text-edit modules.
#pragma once

#include "toolkit/core/widest_line.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_types.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QRectF>
#include <QWheelEvent>
#include <QPointer>
#include <QString>
#include <QTextBlock>

#include <cstdint>
#include <map>
#include <vector>

namespace tkqt {

// Pixels of air between the object's frame and its first column of text.
constexpr int TE_AIR = 3;

struct te_record {
    QPointer<QPlainTextEdit> edit;
    win_id win = NULL_WIN;
    rect area{};
    font_desc font{};
    std::int16_t char_limit = 0; // 0: no limit on the total text
    std::int64_t chars = 0;
    bool has_text = false; // an empty object still has Qt's one empty block
    bool suspended = false;
    // Paragraphs appended while suspended, not yet in the document: they go
    // in with one insertion, laid out once, instead of one layout each.
    QString pending;
    bool has_pending = false;
    bool quiet = false; // inside one of our own changes: report once, at its end
    int extent = -1; // width of the widest line, margins included; -1 until measured
    bool measuring = false; // inside te_text_extent
    // Each paragraph's sum of advances in the object's font (pending ones
    // included), taken as it is appended; the widest line is found from
    // them.
    std::vector<double> sums;
    tkcore::char_widths widths;
    tkcore::sum_slack slack; // how far the font may move a line from its sum
    te_scroll_callback callback = nullptr;
    te_zoom_callback zoom = nullptr;
    // Paragraphs wrap at the right edge, but for those kept whole (by
    // paragraph number, rising), each shown on one line as a table's row.
    bool wrap = false;
    std::vector<int> kept;
    int paragraphs = 0; // appended so far, pending ones included
    mutable std::int32_t rows_seen = -1; // the count of lines the widget's own range was last given
    // What every place in view that shows it is marked for (a find's
    // word); empty: nothing is marked.
    QString marks;
    // What the callback was last told, so that it hears only of changes.
    std::int32_t told_v = 0;
    std::int32_t told_lines = 0;
    std::int32_t told_h = 0;
};

extern std::map<te_id, te_record> te_table;

// ---- The table (te_table.cpp) -----------------------------------------

te_id te_new_id();
bool te_alive(const te_record& rec);
void te_settle(te_record& rec);
// The live object, or null, refused.
te_record* te_lookup(te_id te);
te_record* te_find(te_id te);
void te_notify(te_id te);

// Runs one change of the object, then reports it once; Qt's own signals
// in between would tell the callback of half-made states.
template <typename F>
void te_change(te_id te, te_record& rec, F&& change)
{
    rec.quiet = true;
    change();
    rec.quiet = false;
    te_notify(te);
}

// ---- Measures of the text and the view (te_measure.cpp) ---------------

int te_text_extent(te_record& rec);
// Sizes the characters in the object's font anew and sums every paragraph
// with them: after a change of font.
void te_measure_font(te_record& rec);
void te_hold_h_range(te_record& rec);
std::int32_t te_lines(const te_record& rec);
double te_line_height(const te_record& rec);
std::int32_t te_lines_shown(const te_record& rec);
std::int32_t te_max_v_origin(const te_record& rec);
void te_set_v_origin(te_record& rec, std::int32_t v);

// While it lives, the view's scrolls are jumps: the widget measures no
// distance to move its pixels by (which lays out every paragraph between
// the old top and the new), and the view is painted anew at the end.
class te_view_jump {
public:
    explicit te_view_jump(QPlainTextEdit& edit)
        : view(edit.viewport()), held(view->updatesEnabled())
    {
        if (held)
            view->setUpdatesEnabled(false);
    }
    ~te_view_jump()
    {
        if (held)
            view->setUpdatesEnabled(true);
    }
    te_view_jump(const te_view_jump&) = delete;
    te_view_jump& operator=(const te_view_jump&) = delete;

private:
    QWidget* view;
    bool held;
};

// ---- Finding and marking (te_find.cpp) ----------------------------------

// The places in the view where the marked text stands, in viewport
// coordinates.
std::vector<QRectF> te_marks_in_view(const te_record& rec);
// te_keep_unwrapped for the object, if it is still there.
void te_keep_whole(te_id te);
// Paints the marks beneath the text the widget paints next.
void te_paint_marks(te_id te, QPlainTextEdit& edit);
// The wheel with Ctrl held asks the owner to change the size of the text
// rather than letting the widget change its font by itself; true when it
// was that.
bool te_zoom_wheel(te_id te, const QWheelEvent& ev);

// ---- Wrapping (te_wrap.cpp) ---------------------------------------------

bool te_is_kept(const te_record& rec, int paragraph);
// Lays the paragraphs kept whole out on one line each, where the widget
// has laid them out (or will) to wrap.
void te_keep_unwrapped(const te_record& rec);
// Lines shown of the whole text while it wraps: every paragraph is laid
// out for it, so that the count is the true one.
std::int32_t te_rows(const te_record& rec);

// ---- The widget (te_editor.cpp) ---------------------------------------

// Draws the mark of the keyboard focus around the object's text.
void te_mark_focus(QPlainTextEdit& edit);

// The editor with a little air between its frame and the first column of
// text, as text boxes of the time had; the margin is outside the view, so
// origins and widths of the text are unchanged by it.
//
// The widget moves its own view for keys, the wheel, a selection dragged
// past its edge, with its bars' signals blocked: after each event it
// handled, the object reports what changed.
class te_editor : public QPlainTextEdit {
public:
    te_editor(QWidget* parent, te_id te) : QPlainTextEdit(parent), te_(te) { setViewportMargins(TE_AIR, 0, 0, 0); }

    // The first paragraph in view, and where a paragraph lies in the
    // viewport.
    QTextBlock first_in_view() const { return firstVisibleBlock(); }
    QRectF place_of(const QTextBlock& block) const { return blockBoundingGeometry(block).translated(contentOffset()); }

protected:
    bool event(QEvent* ev) override
    {
        // A deferred delete ends the widget inside the base call: nothing
        // of it may be read afterwards.
        if (ev->type() == QEvent::DeferredDelete)
            return QPlainTextEdit::event(ev);
        const bool used = QPlainTextEdit::event(ev);
        if (ev->type() == QEvent::Resize || ev->type() == QEvent::FontChange)
            te_keep_whole(te_);
        if (ev->type() == QEvent::Paint && hasFocus())
            te_mark_focus(*this);
        te_notify(te_);
        return used;
    }
    void paintEvent(QPaintEvent* ev) override
    {
        te_keep_whole(te_);
        te_paint_marks(te_, *this);
        QPlainTextEdit::paintEvent(ev);
    }
    void wheelEvent(QWheelEvent* ev) override
    {
        if (te_zoom_wheel(te_, *ev))
            ev->accept();
        else
            QPlainTextEdit::wheelEvent(ev);
    }
    // The mark of the focus runs over the frame: it comes and goes with it.
    void focusInEvent(QFocusEvent* ev) override
    {
        QPlainTextEdit::focusInEvent(ev);
        update();
    }
    void focusOutEvent(QFocusEvent* ev) override
    {
        QPlainTextEdit::focusOutEvent(ev);
        update();
    }
    bool viewportEvent(QEvent* ev) override
    {
        const bool used = QPlainTextEdit::viewportEvent(ev);
        te_notify(te_);
        return used;
    }

private:
    te_id te_;
};

void te_style(QPlainTextEdit& edit, std::uint32_t attrs);

} // namespace tkqt
