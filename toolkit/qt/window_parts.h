// What the window modules of the Qt backend share among themselves (the
// table, its records' backing images, the event filter, stacking, creation
// and destruction); the rest of the backend goes through window_table.h.
#pragma once

#include "toolkit/qt/window_table.h"

#include <QHash>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QIcon;
class QMdiArea;
class QMdiSubWindow;
class QObject;
class QWidget;

namespace tkqt {

// ---- The table (window_table.cpp) -------------------------------------

extern QHash<const QObject*, win_id> by_client;
extern QHash<const QObject*, win_id> by_frame; // frames that are not the client itself
extern win_id the_task;
extern win_id the_screen;
extern win_id the_capture;
extern QPointer<QMdiArea> the_mdi;

std::unique_ptr<window_rec> new_record(std::int16_t type, win_id parent, std::uint32_t flags,
                                       std::int32_t mask, event_handler eh, tk_data data);
win_id add_record(std::unique_ptr<window_rec> w);

// ---- Backing images (backing_store.cpp) -------------------------------

QSize screen_extent();
QSize backing_size(const QSize& client);
QImage blank_image(const QSize& size, int scale);

// ---- Events (window_events.cpp) ---------------------------------------

void send_simple(win_id win, std::int16_t type);
// The one filter that turns every window widget's Qt events into toolkit events.
QObject* events_filter();

// ---- Stacking (stacking.cpp) ------------------------------------------

void restack_on_top(win_id parent);
bool is_framed(const window_rec& w);
void keep_below_on_top(const window_rec& moved);

// ---- Creation (window_create.cpp, window_menu_icon.cpp) ---------------

QWidget* make_canvas(QWidget* parent);
QMargins frame_margins(QMdiSubWindow* sub);
Qt::WindowFlags frame_flags(std::uint32_t flags);
void place_frame(QMdiSubWindow* sub, const QRect& client);
const QIcon& window_menu_icon();

} // namespace tkqt
