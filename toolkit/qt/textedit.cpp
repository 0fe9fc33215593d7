// Text-edit objects: read-only blocks of paragraphs on a QPlainTextEdit
// placed in a window's client area. The widget scrolls itself; the object
// keeps the numbers its callers rely on (lines, origins, the rectangle as
// last set) and reports every change of the view through its callback.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace {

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
    te_scroll_callback callback = nullptr;
    // What the callback was last told, so that it hears only of changes.
    std::int32_t told_v = 0;
    std::int32_t told_lines = 0;
    std::int32_t told_h = 0;
};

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

// A line's width as the sum of its characters' own advances, or -1 for a
// line with a tab or a control character, whose width only a layout tells.
double te_advance_sum(const QString& text, const std::array<double, 256>& advance)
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
int te_text_extent(te_record& rec)
{
    if (rec.extent >= 0)
        return rec.extent;
    QTextDocument* doc = rec.edit->document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
    const QFontMetricsF metrics(doc->defaultFont());
    std::array<double, 256> advance{};
    for (std::size_t c = 0x20; c < advance.size(); ++c)
        advance[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));

    struct line_sum {
        double sum; // -1: only a layout tells, so it goes first
        QTextBlock block;
        QString text;
    };
    std::vector<line_sum> lines;
    lines.reserve(static_cast<std::size_t>(doc->blockCount()));
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        const double sum = te_advance_sum(text, advance);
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
    rec.extent = static_cast<int>(std::ceil(widest + 2 * doc->documentMargin()));
    return rec.extent;
}

void te_hold_h_range(te_record& rec)
{
    QScrollBar* bar = rec.edit->horizontalScrollBar();
    const int most = std::max(0, te_text_extent(rec) - rec.edit->viewport()->width());
    if (bar->minimum() != 0 || bar->maximum() != most)
        bar->setRange(0, most);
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

std::int32_t te_lines(const te_record& rec)
{
    return rec.has_text ? rec.edit->document()->blockCount() : 0;
}

// Height of one line as the widget lays it out (the font's line spacing,
// rounded up by the text layout).
double te_line_height(const te_record& rec)
{
    QTextDocument* doc = rec.edit->document();
    double h = doc->documentLayout()->blockBoundingRect(doc->firstBlock()).height();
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

protected:
    bool event(QEvent* ev) override
    {
        // A deferred delete ends the widget inside the base call: nothing
        // of it may be read afterwards.
        if (ev->type() == QEvent::DeferredDelete)
            return QPlainTextEdit::event(ev);
        const bool used = QPlainTextEdit::event(ev);
        te_notify(te_);
        return used;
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

void te_style(QPlainTextEdit& edit, std::uint32_t attrs)
{
    edit.setReadOnly(true);
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.document()->setDocumentMargin(0);
    // Nothing is typed into it: an undo record of every fill is waste.
    edit.document()->setUndoRedoEnabled(false);

    // The border is the classic two-pixel sunken edge, in fixed colours so
    // that it reads as sunken on grey and on white alike.
    edit.setFrameStyle(attrs & TE_BORDER ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    QPalette pal = edit.palette();
    pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Shadow, Qt::black);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, (attrs & TE_TRANSPARENT) ? QColor(Qt::transparent) : QColor(Qt::white));
    edit.setPalette(pal);
    if (attrs & TE_TRANSPARENT) {
        edit.setAutoFillBackground(false);
        edit.viewport()->setAutoFillBackground(false);
    }

    if (attrs & TE_SELECTABLE) {
        edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit.setFocusPolicy(Qt::ClickFocus);
    } else {
        edit.setTextInteractionFlags(Qt::NoTextInteraction);
        edit.setFocusPolicy(Qt::NoFocus);
        edit.setContextMenuPolicy(Qt::NoContextMenu);
    }
}

} // namespace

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

bool tk_te_append(te_id te, const char* text)
{
    te_record* rec = te_lookup(te);
    if (!rec)
        return false;
    if (!text)
        return tkqt::refuse();
    const auto len = static_cast<std::int64_t>(std::strlen(text));
    if (rec->char_limit > 0 && rec->chars + len > rec->char_limit) {
        tk_set_last_error(TK_ERR_INVALID_OP);
        return false;
    }
    rec->chars += len;
    if (rec->suspended) {
        if (rec->has_pending)
            rec->pending += QChar::ParagraphSeparator;
        rec->pending += QString::fromLatin1(text);
        rec->has_pending = true;
        return true;
    }
    te_change(te, *rec, [&] {
        // Not appendPlainText: it drops an empty first paragraph and may
        // move the view to the end.
        QTextCursor cursor(rec->edit->document());
        cursor.movePosition(QTextCursor::End);
        if (rec->has_text)
            cursor.insertBlock();
        cursor.insertText(QString::fromLatin1(text));
        rec->has_text = true;
        rec->extent = -1;
        te_hold_h_range(*rec);
    });
    return true;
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
        rec->extent = -1;
        te_hold_h_range(*rec);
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
    if (line < 0 || line >= te_lines(*rec)) {
        tkqt::refuse();
        return nullptr;
    }
    const QByteArray text = rec->edit->document()->findBlockByNumber(line).text().toLatin1();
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
