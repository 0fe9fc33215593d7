// The icon of a framed window's window-menu box.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace tkqt {

// The box at the left of a framed window's title opens its window menu; it
// shows the bar of that menu, as the demonstration's own platform drew it,
// rather than the toolkit vendor's logo.
//
// One icon serves every window: the style caches each icon's scaled pixmap
// under the icon's own key, so an icon made afresh for each window would
// add an entry to the pixmap cache with every document opened.
const QIcon& window_menu_icon()
{
    static const QIcon* const icon = [] {
        QPixmap bar(16, 16);
        bar.fill(Qt::transparent);
        QPainter painter(&bar);
        painter.fillRect(2, 6, 12, 4, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(2, 6, 11, 3);
        painter.end();
        // Never destroyed: it would outlive the application object.
        return new QIcon(bar);
    }();
    return *icon;
}

} // namespace tkqt
