/*
 * Turns Qt images into 4-bit BMP files limited to the sixteen palette colours. A generator starts
 * Qt first, draws on a canvas with the painter and font helpers that keep edges hard, and then has
 * the image encoded. Encoding maps each pixel through the same nearest-colour search that the
 * stray-pixel count uses, so an off-palette pixel is replaced silently and a caller who cares must
 * count strays beforehand. The whole file is built in memory before the output is opened.
 */
#include "bmp4.h"

#include <QString>

#include <cstdio>
#include <string>

// QGuiApplication keeps the reference to argc, so the caller's variable must outlive the returned
// object.
std::unique_ptr<QGuiApplication> bmp4_tool_start(int& argc, char** argv, const char* usage)
{
    // The platform is chosen while QGuiApplication is constructed, so the variable has to be set
    // before that. An empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // Checked after construction because Qt removes the options it recognises, such as -platform,
    // from argc. What remains must be the program name and one argument.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return nullptr;
    }
    return app;
}

QColor bmp4_color(bmp4_index index)
{
    // The mask keeps an out-of-range index inside the table: 17 gives entry 1.
    return QColor(QRgb(0xFF000000u | bmp4_palette[static_cast<std::size_t>(index) & 15u]));
}

int bmp4_nearest(QRgb rgb)
{
    int best = 0;
    // A negative distance means no candidate yet, so entry 0 is always taken first. The strict
    // comparison below then keeps the earlier entry on a tie: 0x404040 is 12288 from both black
    // and grey, and black wins.
    long best_distance = -1;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t c = bmp4_palette[static_cast<std::size_t>(i)];
        const long dr = qRed(rgb) - static_cast<long>((c >> 16) & 0xFF);
        const long dg = qGreen(rgb) - static_cast<long>((c >> 8) & 0xFF);
        const long db = qBlue(rgb) - static_cast<long>(c & 0xFF);
        const long distance = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

int bmp4_stray_pixels(const QImage& image)
{
    int stray = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reads each pixel as a 32-bit word, so the image must be in a 32-bit format such as the
        // canvas's RGB32.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // RGB32 holds 0xFF in the top byte while palette entries hold 0 there; without the
            // mask no pixel would match.
            const QRgb rgb = line[x] & 0xFFFFFFu;
            if (bmp4_palette[static_cast<std::size_t>(bmp4_nearest(rgb))] != rgb)
                ++stray;
        }
    }
    return stray;
}

QImage bmp4_canvas(int width, int height, bmp4_index fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(bmp4_color(fill));
    return image;
}

void bmp4_prepare_painter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QFont bmp4_font(std::string_view family, int pixel_size, bool bold, bool italic)
{
    // The length is passed along because a string_view need not end in a null.
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

namespace {

// Low byte first, whatever the host's byte order: 3780 (0x0EC4) becomes C4 0E.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> bmp4_encode(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // Two pixels a byte, each row rounded up to a whole 32-bit word.
    const std::uint32_t row_bytes = ((width + 7u) / 8u) * 4u;
    // 14 + 40 + 64 = 118 bytes, which is also the offset of the first pixel row. A 16 by 16 image
    // adds 16 rows of 8 bytes, 246 in all.
    const std::uint32_t header_bytes = 14u + 40u + 16u * 4u;
    const std::uint32_t pixel_bytes = row_bytes * height;

    std::vector<std::uint8_t> out;
    out.reserve(header_bytes + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, header_bytes + pixel_bytes);
    put32(out, 0); // reserved
    put32(out, header_bytes);

    put32(out, 40); // BITMAPINFOHEADER
    put32(out, width);
    put32(out, height); // positive: rows stored bottom-up
    put16(out, 1);      // planes
    put16(out, 4);      // bits per pixel
    put32(out, 0);      // BI_RGB, uncompressed
    put32(out, pixel_bytes);
    put32(out, 3780); // 96 dpi in pixels per metre
    put32(out, 3780);
    put32(out, 16); // colours used
    put32(out, 0);  // all of them important

    // Palette entries are stored blue, green, red, then a zero byte.
    for (const std::uint32_t c : bmp4_palette) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
        out.push_back(0);
    }

    // The test comes before the decrement, so the unsigned counter ends cleanly after row 0 and a
    // height of 0 writes no rows.
    for (std::uint32_t row = height; row-- > 0;) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(row)));
        const std::size_t start = out.size();
        // The zero fill supplies the row padding and lets the nibbles be merged with OR: navy (4)
        // followed by white (15) gives 0x4F.
        out.resize(start + row_bytes, 0);
        for (std::uint32_t x = 0; x < width; ++x) {
            const auto index = static_cast<std::uint8_t>(bmp4_nearest(line[x]));
            // The left pixel of each pair is the high nibble.
            out[start + x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(index << 4) : index;
        }
    }
    return out;
}

bool bmp4_write(const QImage& image, std::string_view path)
{
    const std::vector<std::uint8_t> bytes = bmp4_encode(image);
    // fopen needs a null-terminated name, which a string_view does not promise.
    const std::string name(path);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // A full disk may only show when the buffer is flushed at close.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}
