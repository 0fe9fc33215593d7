/*
 * Paints window frames, bars, buttons, fields and lists onto a caller's painter, built up from
 * one-pixel lines, filled rectangles and text. The font functions report each face to the text
 * sheet, and ui_text and ui_label report a text just before drawing it, so the finished slide can
 * be checked. Frame functions return the client rectangle; the menu, tool and status bars take
 * that rectangle by reference and cut their strip off it, so the order of calls decides how they
 * stack. Later paint covers earlier paint, which many controls rely on for corners and shadows.
 * Fonts and pens set here mostly stay set on the painter afterwards.
 */
#include "widgets.h"

#include "text_sheet.h"

#include <QPolygon>

#include <algorithm>

QColor ui_c(bmp4_index index)
{
    return bmp4_color(index);
}

namespace {

// The three font functions below go through here, so that a face is known to the sheet before any
// text uses it. A font made in another way would miss the check of its dots.
QFont noted(QFont font)
{
    text_sheet_note_font(font);
    return font;
}

} // namespace

QFont ui_font(int pixel_size, bool bold)
{
    return noted(bmp4_font("Helvetica", pixel_size, bold));
}

QFont ui_mono(int pixel_size, bool bold)
{
    return noted(bmp4_font("Courier", pixel_size, bold));
}

QFont ui_serif(int pixel_size, bool bold, bool italic)
{
    return noted(bmp4_font("Times", pixel_size, bold, italic));
}

void ui_fill(QPainter& p, QRect r, bmp4_index colour)
{
    p.fillRect(r, ui_c(colour));
}

QBrush ui_orange()
{
    // Red fills the tile and yellow takes the two pixels of one diagonal, so the repeated tile
    // gives a checker with no two equal colours side by side.
    QImage tile = bmp4_canvas(2, 2, BMP4_RED);
    tile.setPixelColor(1, 0, ui_c(BMP4_YELLOW));
    tile.setPixelColor(0, 1, ui_c(BMP4_YELLOW));
    return QBrush(tile);
}

namespace {

void hline(QPainter& p, int x1, int x2, int y, bmp4_index colour)
{
    // A QRect made from two points includes both, so x 3 to 7 paints five pixels. The min and max
    // let callers give the ends in either order, and filling instead of drawing leaves the pen
    // alone.
    p.fillRect(QRect(QPoint(std::min(x1, x2), y), QPoint(std::max(x1, x2), y)), ui_c(colour));
}

void vline(QPainter& p, int x, int y1, int y2, bmp4_index colour)
{
    p.fillRect(QRect(QPoint(x, std::min(y1, y2)), QPoint(x, std::max(y1, y2))), ui_c(colour));
}

// A solid triangle pointing up, down, left or right, centred in r.
void arrow(QPainter& p, QRect r, char direction, int size = 4)
{
    // Row i is 2 * i + 1 pixels long, counted from the tip. With size 4, 'u' paints rows of 1, 3,
    // 5 and 7 pixels from two above the centre to one below it; 'd' starts its tip two below and
    // works upwards. Any letter other than u, d and l points right.
    const QPoint c = r.center();
    for (int i = 0; i < size; ++i) {
        switch (direction) {
        case 'u': hline(p, c.x() - i, c.x() + i, c.y() - size / 2 + i, BMP4_BLACK); break;
        case 'd': hline(p, c.x() - i, c.x() + i, c.y() + size / 2 - i, BMP4_BLACK); break;
        case 'l': vline(p, c.x() - size / 2 + i, c.y() - i, c.y() + i, BMP4_BLACK); break;
        default: vline(p, c.x() + size / 2 - i, c.y() - i, c.y() + i, BMP4_BLACK); break;
        }
    }
}

// A small square button with raised bevel, as on caption and scroll bars.
void raised_box(QPainter& p, QRect r)
{
    ui_fill(p, r, BMP4_SILVER);
    ui_bevel(p, r, true, 2);
}

} // namespace

void ui_outline(QPainter& p, QRect r, bmp4_index colour)
{
    hline(p, r.left(), r.right(), r.top(), colour);
    hline(p, r.left(), r.right(), r.bottom(), colour);
    vline(p, r.left(), r.top(), r.bottom(), colour);
    vline(p, r.right(), r.top(), r.bottom(), colour);
}

// Each pass paints one ring and the next lies a pixel further in, so depth 2 uses up two pixels on
// every side. A sunken edge is the same drawing with the two colours exchanged.
void ui_bevel(QPainter& p, QRect r, bool raised, int depth)
{
    const bmp4_index light = raised ? BMP4_WHITE : BMP4_GREY;
    const bmp4_index dark = raised ? BMP4_GREY : BMP4_WHITE;
    for (int i = 0; i < depth; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        // The top and left lines stop a pixel short, which leaves the top right and bottom left
        // corners to the colour of the lower and right edges.
        hline(p, e.left(), e.right() - 1, e.top(), light);
        vline(p, e.left(), e.top(), e.bottom() - 1, light);
        hline(p, e.left(), e.right(), e.bottom(), dark);
        vline(p, e.right(), e.top(), e.bottom(), dark);
    }
}

void ui_text(QPainter& p, QRect r, const QString& text, int flags, bmp4_index colour)
{
    // The pen is set before the note because the sheet takes the text's colour from it. The font
    // is the caller's to set beforehand.
    p.setPen(ui_c(colour));
    text_sheet_note(p, r, flags, text);
    p.drawText(r, flags, text);
}

void ui_label(QPainter& p, QPoint at, const QString& text, bmp4_index colour, QRect box)
{
    // Only the first '&' is taken out, and its index then points at the mnemonic letter in plain.
    // For "E&xit" amp is 1, plain is "Exit", and the underline starts after the width of "E" and
    // is as wide as "x".
    QString plain = text;
    const qsizetype amp = text.indexOf('&');
    if (amp >= 0)
        plain.remove(amp, 1);
    p.setPen(ui_c(colour));
    text_sheet_note_at(p, at, plain, box);
    p.drawText(at, plain);
    // An '&' at the very end has no letter after it: for "Save&" amp is 4 and plain has 4 letters,
    // so no line is drawn.
    if (amp >= 0 && amp < plain.size()) {
        const QFontMetrics fm(p.font());
        const int x = at.x() + fm.horizontalAdvance(plain.left(amp));
        const int w = fm.horizontalAdvance(plain.mid(amp, 1));
        hline(p, x, x + w - 1, at.y() + 1, colour);
    }
}

namespace {

// The caption strip shared by windows and dialogs.
void caption(QPainter& p, QRect bar, const QString& title, bool active, bool size_buttons)
{
    ui_fill(p, bar, active ? BMP4_NAVY : BMP4_WHITE);
    // System-menu box: a silver square with the bar of the menu's key.
    const QRect sys(bar.left(), bar.top(), bar.height(), bar.height());
    ui_fill(p, sys, BMP4_SILVER);
    vline(p, sys.right() + 1, bar.top(), bar.bottom(), BMP4_BLACK);
    // In a bar 18 pixels high the key is 12 wide and 3 high, with 3 pixels of silver at either
    // side. Its shadow goes down first, so that the key covers all of it but the right and bottom
    // edge.
    const QRect key(sys.left() + 3, sys.center().y() - 1, sys.width() - 6, 3);
    ui_fill(p, key.translated(1, 1), BMP4_GREY);
    ui_fill(p, key, BMP4_WHITE);
    ui_outline(p, key, BMP4_BLACK);
    int right = bar.right();
    if (size_buttons) {
        // The buttons are laid from the right edge inwards, so 'u' ends up outermost. With
        // bar.right() at 200 and a height of 18, the first takes x 183 to 200 and its divider 182;
        // the second takes 164 to 181 and its divider 163, which leaves right at 162 for the
        // title.
        for (const char direction : {'u', 'd'}) {
            const QRect b(right - bar.height() + 1, bar.top(), bar.height(), bar.height());
            raised_box(p, b);
            arrow(p, b.adjusted(0, 0, -1, -1), direction, 5);
            vline(p, b.left() - 1, bar.top(), bar.bottom(), BMP4_BLACK);
            right = b.left() - 2;
        }
    }
    p.setFont(ui_font(ui_system_size, true));
    ui_text(p, QRect(QPoint(sys.right() + 3, bar.top()), QPoint(right - 2, bar.bottom())), title,
            Qt::AlignCenter, active ? BMP4_WHITE : BMP4_BLACK);
}

} // namespace

// The frame is five pixels thick: black, three of silver, black. An outer rectangle of 200 x 100
// at 0, 0 gives a caption on rows 5 to 22, a black line on row 23 and a client from 5, 24 to 194,
// 94. The client is not filled here, unlike that of ui_dialog, so its background is up to the
// caller.
QRect ui_window(QPainter& p, QRect outer, const QString& title, bool active)
{
    ui_outline(p, outer, BMP4_BLACK);
    const QRect border = outer.adjusted(1, 1, -1, -1);
    for (int i = 0; i < 3; ++i)
        ui_outline(p, border.adjusted(i, i, -i, -i), BMP4_SILVER);
    const QRect inner = outer.adjusted(4, 4, -4, -4);
    ui_outline(p, inner, BMP4_BLACK);
    // The notches in the frame mark where a drag resizes both ways.
    const int n = 19;
    // Each notch runs from the outer black line to the inner one, so it must be drawn after the
    // silver rings.
    for (const int x : {outer.left() + n, outer.right() - n}) {
        vline(p, x, outer.top(), inner.top(), BMP4_BLACK);
        vline(p, x, inner.bottom(), outer.bottom(), BMP4_BLACK);
    }
    for (const int y : {outer.top() + n, outer.bottom() - n}) {
        hline(p, outer.left(), inner.left(), y, BMP4_BLACK);
        hline(p, inner.right(), outer.right(), y, BMP4_BLACK);
    }
    const QRect bar(inner.left() + 1, inner.top() + 1, inner.width() - 2, 18);
    caption(p, bar, title, active, true);
    hline(p, inner.left(), inner.right(), bar.bottom() + 1, BMP4_BLACK);
    return QRect(QPoint(inner.left() + 1, bar.bottom() + 2), QPoint(inner.right() - 1, inner.bottom() - 1));
}

QRect ui_dialog(QPainter& p, QRect outer, const QString& title)
{
    ui_outline(p, outer, BMP4_BLACK);
    for (int i = 1; i < 4; ++i)
        ui_outline(p, outer.adjusted(i, i, -i, -i), BMP4_NAVY);
    const QRect inner = outer.adjusted(4, 4, -4, -4);
    ui_outline(p, inner, BMP4_BLACK);
    const QRect bar(inner.left() + 1, inner.top() + 1, inner.width() - 2, 18);
    caption(p, bar, title, true, false);
    hline(p, inner.left(), inner.right(), bar.bottom() + 1, BMP4_BLACK);
    const QRect client(QPoint(inner.left() + 1, bar.bottom() + 2), QPoint(inner.right() - 1, inner.bottom() - 1));
    ui_fill(p, client, BMP4_SILVER);
    return client;
}

void ui_menu_bar(QPainter& p, QRect& client, std::initializer_list<const char*> items)
{
    // With client.top() at 24 the bar takes rows 24 to 41, the black line row 42, and the client
    // then starts at 43. Its bottom stays put, so it gets shorter instead of moving.
    const QRect bar(client.left(), client.top(), client.width(), 18);
    ui_fill(p, bar, BMP4_WHITE);
    hline(p, bar.left(), bar.right(), bar.bottom() + 1, BMP4_BLACK);
    p.setFont(ui_font(ui_system_size, true));
    const QFontMetrics fm(p.font());
    int x = bar.left() + 8;
    for (const char* item : items) {
        const QString text = QString::fromLatin1(item);
        ui_label(p, QPoint(x, bar.top() + 13), text, BMP4_BLACK, bar);
        QString plain = text;
        // The step to the next item is measured without the '&', which is not drawn; counting it
        // would widen the gaps.
        plain.remove('&');
        x += fm.horizontalAdvance(plain) + 14;
    }
    client.setTop(bar.bottom() + 2);
}

QRect ui_toolbar(QPainter& p, QRect& client, int height)
{
    const QRect bar(client.left(), client.top(), client.width(), height);
    ui_fill(p, bar, BMP4_SILVER);
    ui_bevel(p, bar, true, 1);
    hline(p, bar.left(), bar.right(), bar.bottom() + 1, BMP4_BLACK);
    client.setTop(bar.bottom() + 2);
    return bar;
}

QRect ui_tool_button(QPainter& p, QRect r, bool pressed)
{
    ui_fill(p, r, BMP4_SILVER);
    ui_outline(p, r, BMP4_BLACK);
    // The outline and the two-pixel bevel together take the three pixels that glyph is inset by. A
    // pressed button has the same glyph area moved one pixel right and down, so the caller's
    // drawing code can serve both states.
    ui_bevel(p, r.adjusted(1, 1, -1, -1), !pressed, pressed ? 1 : 2);
    const QRect glyph = r.adjusted(3, 3, -3, -3);
    return pressed ? glyph.translated(1, 1) : glyph;
}

void ui_status_bar(QPainter& p, QRect& client, std::initializer_list<ui_pane> panes)
{
    // QRect::bottom() is the last row inside, so starting 19 above it gives a strip of 20 rows
    // that ends with the client.
    const QRect bar(client.left(), client.bottom() - 19, client.width(), 20);
    hline(p, bar.left(), bar.right(), bar.top() - 1, BMP4_BLACK);
    ui_fill(p, bar, BMP4_SILVER);
    ui_bevel(p, bar, true, 1);
    p.setFont(ui_font(11));
    int x = bar.left() + 3;
    for (const ui_pane& pane : panes) {
        // A pane of width 0 ends three pixels before bar.right() and so belongs last. In a bar
        // from x 0 to 199, a pane of 60 starts at 3, the next one at 67, and with width 0 that one
        // gets 129 pixels, up to x 195.
        const int w = pane.width > 0 ? pane.width : bar.right() - 3 - x;
        const QRect box(x, bar.top() + 2, w, bar.height() - 4);
        ui_bevel(p, box, false, 1);
        ui_text(p, box.adjusted(4, 0, -2, 0), QString::fromLatin1(pane.text));
        x += w + 4;
    }
    client.setBottom(bar.top() - 2);
}

void ui_button(QPainter& p, QRect r, const QString& text, bool is_default)
{
    ui_fill(p, r, BMP4_SILVER);
    const int border = is_default ? 2 : 1;
    for (int i = 0; i < border; ++i)
        ui_outline(p, r.adjusted(i, i, -i, -i), BMP4_BLACK);
    // Rounded corners: the corner pixels of the outer line are left out.
    for (const QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        p.fillRect(QRect(c, QSize(1, 1)), ui_c(BMP4_SILVER));
    ui_bevel(p, r.adjusted(border, border, -border, -border), true, 2);
    p.setFont(ui_font(11, true));
    QString plain = text;
    const qsizetype amp = plain.indexOf('&');
    if (amp >= 0)
        plain.remove(amp, 1);
    const QFontMetrics fm(p.font());
    const int x = r.center().x() - fm.horizontalAdvance(plain) / 2;
    // Puts the middle of the line, not its baseline, at the centre. With an ascent of 10 and a
    // descent of 2 the baseline lies 4 below the centre, and the text reaches 6 above and 6 below
    // it.
    const int y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    // The box is the flat face inside border and bevel, so a caption too long for its button is
    // reported once it reaches the bevel.
    ui_label(p, QPoint(x, y), text, BMP4_BLACK, r.adjusted(border + 2, border + 2, -border - 2, -border - 2));
}

// The frame takes two pixels on each side, so 20 x 20 leaves 16 x 16 inside. The inner ring is
// first drawn black all round and then gets silver over its bottom and right sides, so those lines
// must come last.
QRect ui_sunken_box(QPainter& p, QRect r, bmp4_index fill)
{
    ui_fill(p, r, fill);
    ui_bevel(p, r, false, 1);
    ui_outline(p, r.adjusted(1, 1, -1, -1), BMP4_BLACK);
    // The inner black line needs the silver corner of a 3-D frame.
    hline(p, r.left() + 1, r.right() - 1, r.bottom() - 1, BMP4_SILVER);
    vline(p, r.right() - 1, r.top() + 1, r.bottom() - 1, BMP4_SILVER);
    return r.adjusted(2, 2, -2, -2);
}

void ui_field(QPainter& p, QRect r, const QString& text, bool mono)
{
    const QRect in = ui_sunken_box(p, r);
    p.setFont(mono ? ui_mono(12) : ui_font(11));
    ui_text(p, in.adjusted(3, 0, -2, 0), text);
}

void ui_combo(QPainter& p, QRect r, const QString& text)
{
    const QRect in = ui_sunken_box(p, r);
    // A square as high as the inside, flush with its right edge: with in.right() at 99 and a
    // height of 16 it covers x 84 to 99.
    const QRect button(in.right() - in.height() + 1, in.top(), in.height(), in.height());
    raised_box(p, button);
    arrow(p, button.adjusted(0, 0, -1, -1), 'd', 4);
    // Seven pixels wide, the same as the widest row of an arrow of size 4.
    hline(p, button.center().x() - 3, button.center().x() + 3, button.bottom() - 3, BMP4_BLACK);
    p.setFont(ui_font(11));
    ui_text(p, QRect(QPoint(in.left() + 3, in.top()), QPoint(button.left() - 2, in.bottom())), text);
}

void ui_check(QPainter& p, QPoint at, const QString& text, bool checked)
{
    const QRect box(at, QSize(12, 12));
    ui_fill(p, box, BMP4_WHITE);
    ui_bevel(p, box, false, 1);
    ui_outline(p, box.adjusted(1, 1, -1, -1), BMP4_BLACK);
    if (checked) {
        p.setPen(ui_c(BMP4_BLACK));
        p.drawLine(box.left() + 3, box.top() + 3, box.right() - 3, box.bottom() - 3);
        p.drawLine(box.left() + 3, box.bottom() - 3, box.right() - 3, box.top() + 3);
    }
    p.setFont(ui_font(11));
    // The baseline lies 9 pixels below at.y(). No box is passed, so the label is held only to the
    // picture or the painter's clip.
    ui_label(p, QPoint(box.right() + 5, box.bottom() - 2), text);
}

void ui_radio(QPainter& p, QPoint at, const QString& text, bool on)
{
    const QRect box(at, QSize(12, 12));
    p.setPen(ui_c(BMP4_GREY));
    p.setBrush(ui_c(BMP4_WHITE));
    // A one-pixel pen makes an ellipse a pixel wider and higher than its rectangle, so the
    // rectangle is cut by one to keep the ring within 12 x 12.
    p.drawEllipse(box.adjusted(0, 0, -1, -1));
    p.setPen(ui_c(BMP4_BLACK));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(1, 1, -2, -2));
    if (on) {
        // Without a pen the square is exactly 4 x 4, with four pixels free on every side; an
        // outline would make it larger.
        p.setPen(Qt::NoPen);
        p.setBrush(ui_c(BMP4_BLACK));
        p.drawRect(box.left() + 4, box.top() + 4, 4, 4);
    }
    // Taken off again so that shapes the caller draws later are not filled black. A brush the
    // caller had set before is not brought back.
    p.setBrush(Qt::NoBrush);
    p.setFont(ui_font(11));
    ui_label(p, QPoint(box.right() + 5, box.bottom() - 2), text);
}

void ui_group(QPainter& p, QRect r, const QString& title)
{
    // An etched line: grey with white beneath and to the right.
    ui_outline(p, r.adjusted(1, 1, 0, 0), BMP4_WHITE);
    // Grey goes over white, so where the two outlines cross the grey one stays whole and white
    // shows only beside it.
    ui_outline(p, r.adjusted(0, 0, -1, -1), BMP4_GREY);
    p.setFont(ui_font(11));
    const QFontMetrics fm(p.font());
    QString plain = title;
    plain.remove('&');
    // The gap straddles the top line and is wiped silver before the title goes in, so that the
    // line does not run through the letters. A title 40 pixels wide gets a gap of 46, three at
    // each end; the group is expected to stand on silver.
    const QRect gap(r.left() + 7, r.top() - fm.ascent() / 2, fm.horizontalAdvance(plain) + 6, fm.height());
    ui_fill(p, gap, BMP4_SILVER);
    ui_label(p, QPoint(gap.left() + 3, r.top() + fm.ascent() / 2 - 1), title, BMP4_BLACK, gap);
}

void ui_scroll_v(QPainter& p, QRect r, double pos)
{
    ui_fill(p, r, BMP4_SILVER);
    ui_outline(p, r, BMP4_BLACK);
    const int s = r.width();
    const QRect up(r.left(), r.top(), s, s);
    const QRect down(r.left(), r.bottom() - s + 1, s, s);
    for (const QRect& b : {up, down}) {
        ui_outline(p, b, BMP4_BLACK);
        raised_box(p, b.adjusted(1, 1, -1, -1));
    }
    arrow(p, up, 'u');
    arrow(p, down, 'd');
    // The thumb shares its border row with the button it touches, hence the 2. For a bar 16 wide
    // and 100 high travel is 54: pos 0 puts the thumb at row 15, the last of the upper button, and
    // pos 1 at rows 69 to 84, where 84 is the first of the lower one. The height must be at least
    // 3 * s - 2, or travel turns negative.
    const int travel = r.height() - 3 * s + 2;
    const int y = up.bottom() + static_cast<int>(std::clamp(pos, 0.0, 1.0) * travel);
    const QRect thumb(r.left(), y, s, s);
    ui_outline(p, thumb, BMP4_BLACK);
    raised_box(p, thumb.adjusted(1, 1, -1, -1));
}

// Works as ui_scroll_v does with the axes exchanged: the height sets the size of buttons and
// thumb, and the width sets the travel.
void ui_scroll_h(QPainter& p, QRect r, double pos)
{
    ui_fill(p, r, BMP4_SILVER);
    ui_outline(p, r, BMP4_BLACK);
    const int s = r.height();
    const QRect left(r.left(), r.top(), s, s);
    const QRect right(r.right() - s + 1, r.top(), s, s);
    for (const QRect& b : {left, right}) {
        ui_outline(p, b, BMP4_BLACK);
        raised_box(p, b.adjusted(1, 1, -1, -1));
    }
    arrow(p, left, 'l');
    arrow(p, right, 'r');
    const int travel = r.width() - 3 * s + 2;
    const int x = left.right() + static_cast<int>(std::clamp(pos, 0.0, 1.0) * travel);
    const QRect thumb(x, r.top(), s, s);
    ui_outline(p, thumb, BMP4_BLACK);
    raised_box(p, thumb.adjusted(1, 1, -1, -1));
}

void ui_progress(QPainter& p, QRect r, double fraction)
{
    // A solid bar with the percentage centred on it, white where the bar
    // lies under it, as the gauges of the time were drawn.
    const QRect in = ui_sunken_box(p, r);
    const double f = std::clamp(fraction, 0.0, 1.0);
    const QRect done(in.left(), in.top(), static_cast<int>(f * in.width()), in.height());
    ui_fill(p, done, BMP4_NAVY);
    p.setFont(ui_font(11, true));
    // The number is rounded while the bar is cut down to whole pixels, so at 0.996 an inside 100
    // wide shows 99 pixels of navy and reads 100%.
    const QString percent = QString::number(static_cast<int>(f * 100 + 0.5)) + "%";
    const int text_w = QFontMetrics(p.font()).horizontalAdvance(percent);
    const QRect text(in.center().x() - text_w / 2 - 2, in.top(), text_w + 4, in.height());
    // Take an inside from x 0 to 99 and a text box from 34 to 63. At 0.8 the bar ends at 79 and
    // holds the whole box, so the text is white; at 0.2 it ends at 19 and the text is black; at
    // 0.5 it ends at 49, inside the box, and the text is drawn in two parts.
    if (done.contains(text))
        ui_text(p, text, percent, Qt::AlignCenter, BMP4_WHITE);
    else if (!done.intersects(text))
        ui_text(p, text, percent, Qt::AlignCenter, BMP4_BLACK);
    else {
        // Split across the edge of the bar: white on it, black beyond.
        p.save();
        // Both parts draw the same text in the same place and only the clip differs, so the
        // letters join at the edge of the bar. They go straight to drawText, so the text sheet
        // gets no note of them. The restore below brings back the caller's clip and pen.
        p.setClipRect(done);
        p.setPen(ui_c(BMP4_WHITE));
        p.drawText(text, Qt::AlignCenter, percent);
        p.setClipRect(QRect(QPoint(done.right() + 1, in.top()), in.bottomRight()));
        p.setPen(ui_c(BMP4_BLACK));
        p.drawText(text, Qt::AlignCenter, percent);
        p.restore();
    }
}

void ui_table_header(QPainter& p, QRect r, std::span<const ui_column> columns)
{
    p.setFont(ui_font(11, true));
    int x = r.left();
    for (const ui_column& c : columns) {
        // The last column that fits is cut to the space left: in a row of 100 pixels, two columns
        // of 60 get 60 and 40. Columns beyond that are dropped, and space left over is closed by a
        // blank raised cell below.
        const int w = std::min(c.width, r.right() + 1 - x);
        if (w <= 0)
            break;
        const QRect cell(x, r.top(), w, r.height());
        ui_fill(p, cell, BMP4_SILVER);
        ui_bevel(p, cell, true, 1);
        ui_text(p, cell.adjusted(4, 0, -2, 0), QString::fromLatin1(c.title));
        x += w;
    }
    if (x <= r.right()) {
        const QRect rest(QPoint(x, r.top()), r.bottomRight());
        ui_fill(p, rest, BMP4_SILVER);
        ui_bevel(p, rest, true, 1);
    }
}

void ui_table_row(QPainter& p, QRect r, std::span<const ui_column> columns, std::span<const char* const> cells,
                  bool selected)
{
    if (selected)
        ui_fill(p, r, BMP4_NAVY);
    p.setFont(ui_font(11));
    int x = r.left();
    auto cell = cells.begin();
    for (const ui_column& c : columns) {
        // A row may have fewer cells than columns, and its remaining columns then stay empty. The
        // test on x also keeps the width below at one pixel or more.
        if (cell == cells.end() || x > r.right())
            break;
        const QRect box(x, r.top(), std::min(c.width, r.right() + 1 - x), r.height());
        p.save();
        // Text stops two pixels before its column ends, so neighbours do not run together. A clip
        // already set, such as that of ui_list, is narrowed and not replaced; otherwise a cell
        // could paint outside the list.
        p.setClipRect(box.adjusted(0, 0, -2, 0), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        ui_text(p, box.adjusted(4, 0, 0, 0), QString::fromLatin1(*cell), Qt::AlignLeft | Qt::AlignVCenter,
                selected ? BMP4_WHITE : BMP4_BLACK);
        p.restore();
        x += c.width;
        ++cell;
    }
}

void ui_table_row(QPainter& p, QRect r, std::span<const ui_column> columns,
                  std::initializer_list<const char*> cells, bool selected)
{
    // The explicit span selects the overload above. The braced list lives until the caller's
    // statement ends, so the cells need no copy.
    ui_table_row(p, r, columns, std::span<const char* const>(cells.begin(), cells.size()), selected);
}

void ui_list(QPainter& p, QRect r, std::span<const ui_column> columns, std::span<const char* const> cells,
             std::size_t selected, int row_height)
{
    const QRect in = ui_sunken_box(p, r);
    // The header and the rows leave the right 16 pixels to the scroll bar, whose thumb always
    // stands at the top.
    ui_table_header(p, QRect(in.left(), in.top(), in.width() - 16, 17), columns);
    ui_scroll_v(p, QRect(in.right() - 15, in.top(), 16, in.height()), 0.0);
    p.save();
    // Starts below the 17 rows of the header, so that no table row can paint over it.
    p.setClipRect(QRect(QPoint(in.left(), in.top() + 17), QPoint(in.right() - 16, in.bottom())));
    const std::size_t width = columns.size();
    // With an inside of rows 0 to 99 and a row_height of 15, rows start at 18, 33, 48, 63 and 78;
    // a sixth would end at 107 and is not drawn.
    int y = in.top() + 18;
    // A list shows whole rows: one the box cannot hold is left out.
    for (std::size_t i = 0; i * width < cells.size() && y + row_height - 1 <= in.bottom(); ++i) {
        // The slice takes a full set of columns, so the number of cells must be a multiple of the
        // number of columns. ui_none is the largest std::size_t, which i does not reach, so no row
        // is highlighted.
        ui_table_row(p, QRect(in.left(), y, in.width() - 16, row_height), columns, cells.subspan(i * width, width),
                     i == selected);
        y += row_height;
    }
    p.restore();
}
