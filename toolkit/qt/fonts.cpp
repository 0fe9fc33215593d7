// Fonts: the families by code, sizes at a fixed resolution, the dialog
// font and dialog units.
#include "toolkit/core/units.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_draw.h"

#include <QFontMetrics>


namespace tkqt {
namespace {

// Turns a family, style and size into a QFont measured in pixels, and measures text with it.
// Setting a window's font stores the description and the built QFont in the window's record; the
// metrics and width calls read that stored QFont, so they answer for the font set last. Dialog
// fonts take a path of their own at 96 dpi, and their letter width and height scale dialog units
// to pixels.
constexpr std::int16_t default_points = 10;

const char* family_name(std::int16_t family)
{
    switch (family) {
    case FONT_FAMILY_COURIER:
        return "Courier";
    case FONT_FAMILY_TIMES:
        return "Times";
    default: // the default family is Helvetica, like FONT_FAMILY_HELVETICA
        return "Helvetica";
    }
}

// Measures the 52 letters as one run, so the base width comes from their sum and not from a single
// letter.
int dialog_char_width(const QFontMetrics& fm)
{
    return tkcore::dialog_char_width(
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
}

} // namespace

QFont make_font(const font_desc& font, int dpi)
{
    QFont f(QString::fromLatin1(family_name(font.family)));
    const int points = font.size > 0 ? font.size : default_points;
    // Given in pixels, the size follows the dpi passed in; Qt would scale a point size by the
    // screen's resolution. 10 points at 96 dpi come to about 13 pixels.
    f.setPixelSize(tkcore::points_to_pixels(points, dpi));
    f.setBold((font.style & FONT_STYLE_BOLD) != 0);
    f.setItalic((font.style & FONT_STYLE_ITALIC) != 0);
    // The hint steers Qt to a similar font where the named family is not installed.
    f.setStyleHint(font.family == FONT_FAMILY_COURIER ? QFont::TypeWriter
                   : font.family == FONT_FAMILY_TIMES ? QFont::Serif
                                                      : QFont::SansSerif);
    clean_text(f);
    return f;
}

void clean_text(QFont& font)
{
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferVerticalHinting);
}

QFont dialog_font(const tk_res_dialog& dialog)
{
    // Without a face the dialog's size is passed over too: the 0 given here becomes 10 points in
    // make_font.
    if (dialog.font_face == nullptr || dialog.font_face[0] == '\0')
        return make_font(font_desc{FONT_FAMILY_DEFAULT, FONT_STYLE_DEFAULT, 0});
    QFont f(QString::fromLatin1(dialog.font_face));
    const int points = dialog.font_size > 0 ? dialog.font_size : default_points;
    f.setPixelSize(tkcore::points_to_pixels(points, 96));
    clean_text(f);
    return f;
}

// The font must be the one the dialog shows, since the units grow with its measures.
QRect dialog_rect(const QFont& font, int x, int y, int cx, int cy)
{
    const QFontMetrics fm(font);
    const tkcore::dialog_box box = tkcore::dialog_units_to_pixels(dialog_char_width(fm), fm.height(), x, y, cx, cy);
    return QRect(box.left, box.top, box.width, box.height);
}

} // namespace tkqt

font_desc tk_font_make(std::int16_t family, std::int16_t style, std::int16_t size)
{
    return font_desc{family, style, size};
}

void tk_font_set(win_id win, const font_desc* font)
{
    tkqt::window_rec* w = tkqt::checked_window(win);
    if (w == nullptr || font == nullptr)
        return;
    // Kept by value, so the caller's description may go after the call.
    w->font = *font;
    w->qfont = tkqt::make_font(*font, w->dpi);
}

font_metrics tk_font_metrics(win_id win)
{
    const tkqt::window_rec* w = tkqt::checked_window(win);
    if (w == nullptr)
        return font_metrics{};
    const QFontMetrics fm(w->qfont);
    return font_metrics{static_cast<std::int16_t>(fm.leading()), static_cast<std::int16_t>(fm.ascent()),
                        static_cast<std::int16_t>(fm.descent())};
}

std::int16_t tk_text_width(win_id win, const char* text, int len)
{
    const tkqt::window_rec* w = tkqt::checked_window(win);
    if (w == nullptr || text == nullptr)
        return 0;
    return static_cast<std::int16_t>(QFontMetrics(w->qfont).horizontalAdvance(tkqt::text_of(text, len)));
}
