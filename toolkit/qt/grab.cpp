// Reading back what a window shows, for tests and for looking at pictures.
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_testing.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QImage>
#include <QWidget>

namespace {

tk_image from_qimage(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    tk_image out;
    out.width = rgb.width();
    out.height = rgb.height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = row[x] & 0x00FFFFFFu;
    }
    return out;
}

} // namespace

tk_image tk_test_grab(win_id win)
{
    // Layout and show events still queued change what the window shows.
    QCoreApplication::sendPostedEvents();
    const tkqt::window_rec* w = tkqt::checked_window(win);
    if (w == nullptr)
        return tk_image{};
    QWidget* client = w->client.data();
    if (client == nullptr) // a printer page shows nothing on the screen
        return w->image.isNull() ? tk_image{} : from_qimage(w->image);
    // Rendering runs the paint of the window and of its children, with
    // any E_UPDATE still owed, in the device pixels of the screen.
    const int scale = tkqt::backing_scale(client);
    QImage picture(client->size().expandedTo(QSize(1, 1)) * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    client->render(&picture);
    return from_qimage(picture);
}

tk_image tk_test_window_icon(win_id win, int size)
{
    const tkqt::window_rec* w = tkqt::checked_window(win);
    if (w == nullptr || w->frame == nullptr || size < 1)
        return tk_image{};
    const QIcon icon = w->frame->windowIcon();
    return icon.isNull() ? tk_image{} : from_qimage(icon.pixmap(QSize(size, size)).toImage());
}

bool tk_image_save_png(const tk_image& image, const char* path)
{
    if (path == nullptr || image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        return false;
    QImage picture(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < image.width; ++x)
            row[x] = 0xFF000000u | image.at(x, y);
    }
    return picture.save(QString::fromLocal8Bit(path), "PNG");
}

bool tk_test_save_png(win_id win, const char* path)
{
    return tk_image_save_png(tk_test_grab(win), path);
}
