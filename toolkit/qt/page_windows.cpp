// Printer pages as windows: no widget and no image, their drawing going
// to the printer's painter while a page is open.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

namespace tkqt {

win_id create_page_window(std::int16_t type, win_id parent, const QSize& size, int dpi)
{
    const window_rec* p = checked_window(parent);
    if (p == nullptr || p->dying || size.isEmpty() || dpi < 1)
        return refuse(), NULL_WIN;
    auto w = new_record(type, parent, WSF_INVISIBLE, 0, nullptr, 0);
    w->dpi = dpi;
    w->qfont = make_font(w->font, dpi);
    w->page = QRect(QPoint(0, 0), size);
    return add_record(std::move(w));
}

bool set_page_painter(win_id win, QPainter* painter)
{
    window_rec* w = checked_window(win);
    if (w == nullptr || w->page.isEmpty())
        return refuse();
    w->page_painter = painter;
    return true;
}

} // namespace tkqt
