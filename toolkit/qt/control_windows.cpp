// Native controls as windows of their parent: registered once their
// widget is made, found again by their id.
#include "toolkit/core/window_tree.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

namespace tkqt {

win_id register_control(QWidget* widget, win_id parent, std::int16_t type, std::int16_t id,
                        std::uint32_t flags, tk_data data)
{
    window_rec* p = checked_window(parent);
    if (p == nullptr || p->dying || widget == nullptr)
        return refuse(), NULL_WIN;
    auto w = new_record(type, parent, flags, -1, nullptr, data);
    w->is_control = true;
    w->ctl_id = id;
    w->client = widget;
    w->frame = widget;
    return add_record(std::move(w));
}

win_id find_control(win_id parent, std::int16_t id)
{
    return tkcore::window_find_control(parent, id);
}

} // namespace tkqt
