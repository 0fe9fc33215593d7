// The program's icon: bitmap resources of one picture at several sizes,
// handed to the application object so that every window shows it.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <vector>

namespace {

// Kept as numbers: a pixmap can only be made once the application object
// exists, and the main routine names the icon before that.
std::vector<std::int32_t> icon_bitmaps;

} // namespace

namespace tkqt {

void apply_app_icon()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QIcon icon;
    for (std::int32_t id : icon_bitmaps)
        if (const QImage image = bitmap_resource_image(id); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
}

} // namespace tkqt

void tk_app_set_icon(const std::int32_t* bitmap_ids, int count)
{
    if (count < 0 || (bitmap_ids == nullptr && count > 0)) {
        tkqt::refuse();
        return;
    }
    icon_bitmaps.assign(bitmap_ids, bitmap_ids + count);
    tkqt::apply_app_icon();
}
