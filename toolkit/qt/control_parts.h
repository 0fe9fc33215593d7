// What the native control files of the Qt backend share: how a control's
// widget reports the user's actions to its parent, and the widgets of the
// kinds that live in files of their own (scroll bars, lists). Creation and
// text are in controls.cpp.
#pragma once

#include "toolkit/tk_controls.h"
#include "toolkit/tk_types.h"

#include <cstdint>

class QComboBox;
class QFont;
class QListWidget;
class QWidget;

namespace tkqt {

// ---- Reports (controls.cpp) -------------------------------------------

// A control's E_CONTROL information with nothing of its kind filled in.
control_info ctl_info_of(win_id ctl);
// Hands `info` to the control's parent as E_CONTROL. The handler may
// destroy the control, its parent or both.
void ctl_notify(win_id ctl, const control_info& info);
void ctl_notify_plain(win_id ctl);

// ---- Scroll bars (scroll_bars.cpp) ------------------------------------

QWidget* sbar_make(std::int16_t type, QWidget* parent);
void sbar_connect(QWidget* bar, win_id ctl);

// ---- Lists (list_controls.cpp) ----------------------------------------

void list_connect(QListWidget* box, win_id ctl);
void choice_connect(QComboBox* combo, win_id ctl);
// Gives a drop-down list a font, its drop-down too (controls.cpp).
void list_set_font(QComboBox& combo, const QFont& font);

} // namespace tkqt
