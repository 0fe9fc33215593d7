/*
 * Checks that the texts of a slide can be read in the finished picture. While a slide is drawn,
 * its fonts and texts are noted in lists shared by the whole file; for each text the exact pixels
 * of its ink are found by drawing it again, alone, into a scratch image. text_sheet_faults then
 * compares those pixels with the picture and returns a message for each problem. text_sheet_begin
 * must come before each slide, a shadow must be set before the texts it belongs to, and the check
 * comes after the last drawing.
 */
#include "text_sheet.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace {

// The ink is never empty, because note drops a text that inks nothing.
struct noted_text {
    std::string text;
    QRect box;                 // device pixels: where drawing keeps the ink
    QRect room;                // device pixels: the panel the text is shown in
    std::vector<QPoint> ink;   // device pixels the text inks, unclipped
    QRect ink_box;
    QRgb colour;
    QRgb shadow; // the colour of the text's shadow, or the text's own
};

// One slide at a time, drawn on one thread: the generator's own notebook.
std::vector<QFont> sheet_fonts;
std::vector<noted_text> sheet_texts;
// Applies to the texts noted from now on, until it is changed or the next slide begins.
std::optional<QRgb> sheet_shadow;

// Only these four properties count: fonts that differ in underline alone are one face.
bool same_face(const QFont& a, const QFont& b)
{
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.bold() == b.bold() &&
           a.italic() == b.italic();
}

std::string face_name(const QFont& f)
{
    std::string name = f.family().toStdString() + " " + std::to_string(f.pixelSize()) + " px";
    if (f.bold())
        name += " bold";
    if (f.italic())
        name += " italic";
    return name;
}

// Both corners are inside the box: ten pixels from 0 read as 0 to 9.
std::string describe(QRect r)
{
    return "(" + std::to_string(r.left()) + "," + std::to_string(r.top()) + ")-(" + std::to_string(r.right()) +
           "," + std::to_string(r.bottom()) + ")";
}

// The pixels that p's font inks for a text drawn by draw, in device
// coordinates, found by drawing it alone into a scratch picture that covers
// area (device pixels) with p's transform and no clip.
template <typename Draw>
std::vector<QPoint> ink_of(const QPainter& p, QRect area, Draw draw)
{
    QImage scratch(area.size(), QImage::Format_ARGB32);
    scratch.fill(Qt::transparent);
    {
        QPainter q(&scratch);
        q.setRenderHint(QPainter::Antialiasing, false);
        q.setRenderHint(QPainter::TextAntialiasing, false);
        // The order matters: p's transform leads to device pixels first, then the shift brings
        // area's corner to (0,0). With area.left() at 100, device column 105 lands in scratch
        // column 5, and the loop below adds the 100 again.
        q.setTransform(p.transform() * QTransform::fromTranslate(-area.left(), -area.top()));
        q.setFont(p.font());
        q.setPen(Qt::black);
        draw(q);
    }
    std::vector<QPoint> ink;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x)
            if (qAlpha(line[x]) != 0)
                ink.emplace_back(area.left() + x, area.top() + y);
    }
    return ink;
}

// A null QRect united with another gives the other, so the first pixel sets the box; no ink gives
// a null box.
QRect bounds_of(const std::vector<QPoint>& ink)
{
    QRect r;
    for (const QPoint& at : ink)
        r |= QRect(at, QSize(1, 1));
    return r;
}

// The panel a text is shown in, in device pixels: what p clips to, else
// the whole picture.
QRect device_room(const QPainter& p)
{
    const QRect picture(0, 0, p.device()->width(), p.device()->height());
    if (!p.hasClipping())
        return picture;
    // The clip is held in p's own coordinates, so it is mapped to device pixels and rounded
    // outwards to whole ones.
    return picture & p.transform().mapRect(p.clipBoundingRect()).toAlignedRect();
}

// A text whose ink must lie inside keep and a pixel inside room (device
// pixels).
void note(const QPainter& p, QRect keep, QRect room, const QString& text, std::vector<QPoint> ink)
{
    if (ink.empty())
        return;
    // Must be worked out before ink is moved into the list below.
    const QRect ink_box = bounds_of(ink);
    // The colour is read from p's pen, so the pen must already be the text's when it is noted.
    const QRgb colour = p.pen().color().rgb();
    sheet_texts.push_back({text.toStdString(), keep, room, std::move(ink), ink_box, colour,
                           sheet_shadow.value_or(colour)});
}

// The ink of a glyph in 8-connected pieces: a dotted letter that keeps its
// dot apart has two.
int pieces(const QImage& img)
{
    const int w = img.width(), h = img.height();
    std::vector<int> seen(static_cast<std::size_t>(w * h), 0);
    const auto ink = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    int count = 0;
    std::vector<QPoint> todo;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!ink(x, y) || seen[static_cast<std::size_t>(y * w + x)] != 0)
                continue;
            // An ink pixel not yet seen starts a new piece, and the loop below marks everything
            // connected to it.
            ++count;
            todo.assign(1, QPoint(x, y));
            seen[static_cast<std::size_t>(y * w + x)] = 1;
            while (!todo.empty()) {
                const QPoint c = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = c.x() + dx, ny = c.y() + dy;
                        // The bounds come first, as ink must not read outside the image.
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !ink(nx, ny) ||
                            seen[static_cast<std::size_t>(ny * w + nx)] != 0)
                            continue;
                        seen[static_cast<std::size_t>(ny * w + nx)] = 1;
                        todo.push_back(QPoint(nx, ny));
                    }
            }
        }
    return count;
}

} // namespace

void text_sheet_begin()
{
    // Texts left over from the last slide would be checked against the wrong picture.
    sheet_fonts.clear();
    sheet_texts.clear();
    sheet_shadow.reset();
}

void text_sheet_shadow(std::optional<QColor> shadow)
{
    sheet_shadow.reset();
    if (shadow)
        sheet_shadow = shadow->rgb();
}

void text_sheet_note_font(const QFont& font)
{
    // Each face is kept once, so a bad one is reported once per slide.
    if (std::none_of(sheet_fonts.begin(), sheet_fonts.end(), [&](const QFont& f) { return same_face(f, font); }))
        sheet_fonts.push_back(font);
}

void text_sheet_note(const QPainter& p, QRect box, int flags, const QString& text)
{
    const QFontMetrics fm(p.font());
    // Without clipping, ink that runs out of the box is found too; clipped here, such a text would
    // seem to fit.
    const QRect layout = fm.boundingRect(box, flags | Qt::TextDontClip, text);
    // A font's height is added on all sides for strokes that overhang the measured layout, since
    // ink outside area is lost.
    const QRect area = p.transform().mapRect(layout | box).adjusted(-fm.height(), -fm.height(), fm.height(), fm.height());
    note(p, p.transform().mapRect(box), device_room(p), text,
         ink_of(p, area, [&](QPainter& q) { q.drawText(box, flags | Qt::TextDontClip, text); }));
}

void text_sheet_note_at(const QPainter& p, QPoint baseline, const QString& text, QRect box)
{
    const QFontMetrics fm(p.font());
    const QRect layout = fm.boundingRect(text).translated(baseline);
    const QRect area = p.transform().mapRect(layout).adjusted(-fm.height(), -fm.height(), fm.height(), fm.height());
    // With no box the text may use the whole clip; a given box narrows it further. The result
    // serves as both limits in note.
    const QRect room = box.isNull() ? device_room(p) : device_room(p) & p.transform().mapRect(box);
    note(p, room, room, text, ink_of(p, area, [&](QPainter& q) { q.drawText(baseline, text); }));
}

bool text_sheet_dot_apart(const QFont& font, QChar c)
{
    const QFontMetrics fm(font);
    // Twice the height plus 8 leaves space around a letter drawn 4 pixels in from the corner.
    const int size = fm.height() * 2 + 8;
    QImage glyph(size, size, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    {
        QPainter q(&glyph);
        q.setRenderHint(QPainter::Antialiasing, false);
        q.setRenderHint(QPainter::TextAntialiasing, false);
        q.setFont(font);
        q.setPen(Qt::black);
        q.drawText(QPoint(4, 4 + fm.ascent()), QString(c));
    }
    // Stem and dot make two pieces; a dot that touches the stem, even at a corner, leaves one.
    return pieces(glyph) == 2;
}

// The picture must be the finished slide at the size it was drawn. A text is reported for the
// first check it fails, and the later ones are skipped.
std::vector<std::string> text_sheet_faults(const QImage& picture)
{
    std::vector<std::string> faults;
    for (const QFont& f : sheet_fonts)
        for (const QChar c : {QChar('i'), QChar('j')})
            if (!text_sheet_dot_apart(f, c))
                faults.push_back("the face " + face_name(f) + " runs the dot of " + std::string(1, c.toLatin1()) +
                                 " into its stem");
    const QRect whole = picture.rect();
    for (const noted_text& t : sheet_texts) {
        // Also makes the pixel reads below valid, as the ink then lies inside the picture.
        if (!t.box.contains(t.ink_box) || !whole.contains(t.ink_box)) {
            faults.push_back("text \"" + t.text + "\" inks " + describe(t.ink_box) + ", beyond its box " +
                             describe(t.box) + ": it is clipped");
            continue;
        }
        // In a panel from 0 to 99 the ink must stay within 1 to 98.
        if (!t.room.adjusted(1, 1, -1, -1).contains(t.ink_box)) {
            faults.push_back("text \"" + t.text + "\" inks " + describe(t.ink_box) + ", not a pixel inside its panel " +
                             describe(t.room));
            continue;
        }
        // Compares colours exactly, without alpha. Something drawn over the text in the text's own
        // colour is not counted.
        const auto covered = std::count_if(t.ink.begin(), t.ink.end(), [&](const QPoint& at) {
            return (picture.pixel(at) & 0xFFFFFF) != (t.colour & 0xFFFFFF);
        });
        if (covered > 0) {
            faults.push_back("text \"" + t.text + "\" at " + describe(t.ink_box) + " has " + std::to_string(covered) +
                             " pixels of its ink drawn over");
            continue;
        }
        // Around and between its letters a text shows one ground: a line
        // through it, or an edge within a pixel of it, shows a second.
        std::set<QRgb> grounds;
        const QRect around = t.ink_box.adjusted(-1, -1, 1, 1) & whole;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                const QRgb c = picture.pixel(x, y) & 0xFFFFFF;
                // What is neither text nor shadow is ground: letters on silver with a black rule
                // beside them give two colours, one too many.
                if (c != (t.colour & 0xFFFFFF) && c != (t.shadow & 0xFFFFFF))
                    grounds.insert(c);
            }
        if (grounds.size() > 1)
            faults.push_back("text \"" + t.text + "\" at " + describe(t.ink_box) +
                             " is crossed by a line or crowded by an edge: " + std::to_string(grounds.size()) +
                             " colours around its letters");
    }
    return faults;
}
