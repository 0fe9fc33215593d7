// What the modules of the Qt backend share among themselves. Nothing above
// the toolkit includes this file.
#pragma once

#include "toolkit/tk_resources.h"
#include "toolkit/tk_types.h"

class QDialog;
class QFont;
class QWidget;

namespace tkqt {

// The widget that is a window's client area (children, text-edit objects
// and native controls are placed in it, in its coordinates). Null, with
// the last-error code set to TK_ERR_BAD_ARG, for an unknown or destroyed
// window.
QWidget* client_widget(win_id win);
// The window whose client area is `w`, or NULL_WIN.
win_id window_of(const QWidget* w);
win_id task_window();

// Sets the last-error code to TK_ERR_BAD_ARG; returns false for chaining.
bool refuse();

// Fonts are sized in points at 96 pixels per inch on the screen, whatever
// the platform reports, so that layouts come out the same everywhere.
QFont make_font(const font_desc& font);

// Runs a modal dialog, or hands its title to the test hook when one is
// installed. Returns whether it was accepted.
bool run_modal(QDialog& dialog);

// Resource lookups in the compiled resource table; null when absent.
const tk_res_string* find_string(std::int32_t id);
const tk_res_menu* find_menu(std::int16_t id);
const tk_res_dialog* find_dialog(std::int16_t id);
const tk_res_bitmap* find_bitmap(std::int32_t id);

} // namespace tkqt
