// bmp4: the 16-colour VGA palette and a writer of 4-bit Windows BMP files,
// for the build-time picture generators (slides, toolbar icons).
//
// Use:
//     QImage img = bmp4_canvas(120, 80, BMP4_SILVER);
//     QPainter p(&img);
//     bmp4_prepare_painter(p);               // no anti-aliasing
//     p.setFont(bmp4_font("Helvetica", 12, true));
//     p.setPen(bmp4_color(BMP4_NAVY));
//     p.drawText(10, 20, "Map");
//     p.end();
//     if (!bmp4_write(img, "out.bmp")) ...   // false: file not written
//
// Draw with palette colours only: every pixel is mapped to the nearest of
// the sixteen, so a blended edge would come out as a stray colour rather
// than a smooth one.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The start of a picture generator: Qt's GUI on the offscreen platform
// (unless QT_QPA_PLATFORM names another), for a build-time tool must run
// without a display, and a command line of one argument. Null, after the
// usage line on stderr, when the command line is not that.
std::unique_ptr<QGuiApplication> bmp4_tool_start(int& argc, char** argv, const char* usage);

// Palette indices, in the order of the standard VGA palette.
enum bmp4_index : int {
    BMP4_BLACK = 0,
    BMP4_MAROON,
    BMP4_GREEN,
    BMP4_OLIVE,
    BMP4_NAVY,
    BMP4_PURPLE,
    BMP4_TEAL,
    BMP4_SILVER,
    BMP4_GREY,
    BMP4_RED,
    BMP4_LIME,
    BMP4_YELLOW,
    BMP4_BLUE,
    BMP4_FUCHSIA,
    BMP4_AQUA,
    BMP4_WHITE,
};

// 0xRRGGBB of each index.
inline constexpr std::array<std::uint32_t, 16> bmp4_palette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

QColor bmp4_color(bmp4_index index);

// The palette index closest to an RGB value (squared distance; ties go to
// the lower index).
int bmp4_nearest(QRgb rgb);

// How many pixels of the image are not exactly a palette colour.
int bmp4_stray_pixels(const QImage& image);

// An RGB32 image of the given size filled with one palette colour.
QImage bmp4_canvas(int width, int height, bmp4_index fill);

// Turns off every kind of anti-aliasing that would blend colours.
void bmp4_prepare_painter(QPainter& painter);

// A font by family and pixel size, rendered without anti-aliasing.
QFont bmp4_font(std::string_view family, int pixel_size, bool bold = false,
                bool italic = false);

// The complete file image: BITMAPFILEHEADER, BITMAPINFOHEADER, 16-entry
// palette, bottom-up rows of two pixels a byte padded to 4 bytes.
std::vector<std::uint8_t> bmp4_encode(const QImage& image);

// Writes bmp4_encode(image) to path; false if the file could not be
// written completely.
bool bmp4_write(const QImage& image, std::string_view path);
