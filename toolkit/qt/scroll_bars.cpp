// Scroll bars: Qt's scroll bar kept to the range and thumb its owner sets,
// reporting each action of the user without moving by itself.
#include "toolkit/qt/control_parts.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_controls.h"

#include <QScrollBar>

#include <algorithm>

namespace {

// Qt's range of a scroll bar ends where the thumb's far edge reaches the
// end, so the bar keeps the range and thumb size its owner set beside it.
class ctl_scroll_bar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    void apply()
    {
        setRange(lo, std::max<int>(lo, hi - thumb));
        setPageStep(thumb);
    }

    std::int16_t lo = 0;
    std::int16_t hi = 0;
    std::int16_t thumb = 0;
};

void ctl_notify_scroll(win_id ctl, std::int16_t action, int pos)
{
    control_info info = tkqt::ctl_info_of(ctl);
    info.v.scroll.action = action;
    info.v.scroll.pos = static_cast<std::int16_t>(pos);
    tkqt::ctl_notify(ctl, info);
}

ctl_scroll_bar* sbar_of(win_id ctl)
{
    auto* bar = dynamic_cast<ctl_scroll_bar*>(tkqt::client_widget(ctl));
    if (bar == nullptr)
        tkqt::refuse();
    return bar;
}

} // namespace

namespace tkqt {

QWidget* sbar_make(std::int16_t type, QWidget* parent)
{
    return new ctl_scroll_bar(type == WC_HSCROLL ? Qt::Horizontal : Qt::Vertical, parent);
}

// A scroll bar does not move by itself: every action is undone at once and
// reported, and the owner sets the position it wants while it handles it.
void sbar_connect(QWidget* widget, win_id ctl)
{
    auto* bar = static_cast<ctl_scroll_bar*>(widget);
    bar->setTracking(false);
    // Qt's menu of the bar would move it without a word to its owner.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, ctl](int action) {
        const int wanted = bar->sliderPosition();
        std::int16_t code = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = SC_LINE_UP;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = SC_LINE_DOWN;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = SC_PAGE_UP;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = SC_PAGE_DOWN;
            break;
        case QAbstractSlider::SliderToMinimum:
        case QAbstractSlider::SliderToMaximum:
        case QAbstractSlider::SliderMove: // the thumb let go, or the wheel
            code = SC_THUMB;
            break;
        default:
            return;
        }
        bar->setSliderPosition(bar->value());
        ctl_notify_scroll(ctl, code, code == SC_THUMB ? wanted : bar->value());
    });
    QObject::connect(bar, &QAbstractSlider::sliderMoved, bar,
                     [ctl](int pos) { ctl_notify_scroll(ctl, SC_THUMB_TRACK, pos); });
}

} // namespace tkqt

void tk_sbar_set_range(win_id ctl, std::int16_t min, std::int16_t max)
{
    if (ctl_scroll_bar* bar = sbar_of(ctl)) {
        bar->lo = min;
        bar->hi = std::max(min, max);
        bar->apply();
    }
}

void tk_sbar_get_range(win_id ctl, std::int16_t* min, std::int16_t* max)
{
    const ctl_scroll_bar* bar = sbar_of(ctl);
    if (min != nullptr)
        *min = bar != nullptr ? bar->lo : 0;
    if (max != nullptr)
        *max = bar != nullptr ? bar->hi : 0;
}

void tk_sbar_set_proportion(win_id ctl, std::int16_t thumb)
{
    if (ctl_scroll_bar* bar = sbar_of(ctl)) {
        bar->thumb = std::max<std::int16_t>(thumb, 0);
        bar->apply();
    }
}

std::int16_t tk_sbar_get_proportion(win_id ctl)
{
    const ctl_scroll_bar* bar = sbar_of(ctl);
    return bar != nullptr ? bar->thumb : 0;
}

void tk_sbar_set_pos(win_id ctl, std::int16_t pos)
{
    if (ctl_scroll_bar* bar = sbar_of(ctl))
        bar->setValue(pos);
}

std::int16_t tk_sbar_get_pos(win_id ctl)
{
    const ctl_scroll_bar* bar = sbar_of(ctl);
    return bar != nullptr ? static_cast<std::int16_t>(bar->value()) : 0;
}

