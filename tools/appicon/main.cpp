// appicon <resources-dir>: draws the application icon, the product's mark
// of the title slide, at each size a desktop asks for, and writes it twice:
// as icons/hicolor/NxN/apps/tav3demo.png, the tree the install copies into
// the icon theme, and as bitmaps/logoN.bmp, which the resource script
// compiles into the program for its window icon.
#include "bmp4.h"
#include "icons.h"

#include <QDir>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The sizes of the desktop's icon theme.
constexpr std::array<int, 8> icon_sizes = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<QGuiApplication> app = bmp4_tool_start(argc, argv, "appicon <resources-dir>");
    if (app == nullptr)
        return 2;
    const QString top = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (int size : icon_sizes) {
        QImage image = bmp4_canvas(size, size, BMP4_NAVY);
        {
            QPainter p(&image);
            bmp4_prepare_painter(p);
            icon_logo(p, QRect(0, 0, size, size));
        }
        if (const int stray = bmp4_stray_pixels(image); stray > 0) {
            std::fprintf(stderr, "appicon: the %d-pixel icon has %d pixels off the palette\n", size, stray);
            ++failures;
            continue;
        }
        const QString n = QString::number(size);
        const QString dir = top + "/icons/hicolor/" + n + "x" + n + "/apps";
        const QString png = dir + "/tav3demo.png";
        // The same pixels as the bitmap, so the file keeps to the palette.
        const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        if (!QDir().mkpath(dir) || !indexed.save(png, "PNG")) {
            std::fprintf(stderr, "appicon: cannot write %s\n", qPrintable(png));
            ++failures;
        }
        const std::string bmp = (top + "/bitmaps/logo" + n + ".bmp").toStdString();
        if (!bmp4_write(image, bmp)) {
            std::fprintf(stderr, "appicon: cannot write %s\n", bmp.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
