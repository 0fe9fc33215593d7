// What the modules of the Qt backend share among themselves. Nothing above
// the toolkit includes this file.
#pragma once

#include "toolkit/core/tk_core.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_resources.h"
#include "toolkit/tk_types.h"
#include "toolkit/tk_winapi.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

#include <algorithm>

class QDialog;
class QPainter;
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

// The platform-neutral parts, under the names the backend calls them by.
using tkcore::find_bitmap;
using tkcore::find_dialog;
using tkcore::find_menu;
using tkcore::find_string;
using tkcore::refuse;

// A toolkit rectangle holds its right and bottom edges, a QRect its size;
// a rectangle turned inside out becomes an empty QRect.
inline rect to_rect(const QRect& r)
{
    return rect{static_cast<std::int16_t>(r.top()), static_cast<std::int16_t>(r.left()),
                static_cast<std::int16_t>(r.top() + r.height()),
                static_cast<std::int16_t>(r.left() + r.width())};
}
inline QRect from_rect(const rect& r)
{
    return QRect(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
}

// Fonts are sized in points at 96 pixels per inch on the screen, whatever
// the platform reports, so that layouts come out the same everywhere. A
// printer page asks for its own resolution.
QFont make_font(const font_desc& font, int dpi = 96);
// Every font of the toolkit draws its text the same way: smoothed in
// shades of grey (no colour fringes, which differ from screen to screen)
// and hinted up and down only, as the outlines' own hints ask: baselines
// and the tops of letters sit on whole pixels, while each letter keeps its
// designed width at its exact place, so words keep their spacing and lines
// their lengths at every size.
void clean_text(QFont& font);

// Runs a modal dialog, or hands its title to the test hook when one is
// installed. Returns whether it was accepted, and not cancelled meanwhile
// by tk_modal_cancel_all.
bool run_modal(QDialog& dialog);

// The pixels of a BITMAP resource; a null image when there is none.
QImage bitmap_resource_image(std::int32_t id);

// ---- Windows made by other modules ------------------------------------

// Makes a window like tk_win_create (W_DOC, W_PLAIN, W_NO_BORDER, and
// W_MODELESS: a framed dialog inside the task window's client area, with a
// title bar and a close box) but holds its E_CREATE back, so that the
// caller can first fill the client area (a dialog's controls).
// announce_window then delivers E_CREATE; it returns false when the window
// did not survive its own E_CREATE.
win_id create_window_silent(std::int16_t type, const rect* client, const char* title,
                            win_id parent, std::uint32_t flags, std::int32_t event_mask,
                            event_handler eh, tk_data data);
bool announce_window(win_id win);

// Registers a native control: `widget` is already a child of the parent's
// client widget, placed in its coordinates. The control becomes a window of
// type `type` (WC_*) without a handler of its own; its client widget is the
// widget itself. From here on the toolkit owns the widget and deletes it
// when the window is destroyed. NULL_WIN when the parent is refused.
win_id register_control(QWidget* widget, win_id parent, std::int16_t type, std::int16_t id,
                        std::uint32_t flags, tk_data data);
// The newest live control of `parent` with id `id`, or NULL_WIN.
win_id find_control(win_id parent, std::int16_t id);
// ATTR_NATIVE_HANDLE of a control window is its window handle, so that a
// native handle can always be checked through client_widget.

// A printer page of `size` pixels at `dpi`: a window without a widget or an
// image, whose fonts are made at `dpi`. It is destroyed with tk_win_destroy
// like any window.
win_id create_page_window(std::int16_t type, win_id parent, const QSize& size, int dpi);
// From here on the page window's drawing calls paint with `painter`, clipped
// to the page; null while no page is open, when they draw nothing.
bool set_page_painter(win_id win, QPainter* painter);
// The image a window's drawing calls paint into; null, refused, when the
// window is unknown or has none.
QImage* backing_image(win_id win);

// ---- Dialog resources -----------------------------------------------------

// The font a dialog resource asks for, or the toolkit's dialog font.
QFont dialog_font(const tk_res_dialog& dialog);
// A rectangle in dialog units, converted with that font the usual way:
// x pixels = du * average character width / 4, y pixels = du * height / 8.
QRect dialog_rect(const QFont& font, int x, int y, int cx, int cy);

// ---- Native object handles (bitmaps and fonts of the winapi stand-in) ----

enum class object_kind : std::uint8_t { bitmap, font };
struct native_object {
    object_kind kind = object_kind::bitmap;
    QImage image;                    // bitmap: decoded once, at load
    std::int16_t bits_per_pixel = 0; // bitmap: as stored in the resource
    win_font_info font_info{};       // font: its description
    bool stock = false;              // a stock object is never deleted
};
// 16-bit handles: a handle comes back only after all the others have been
// given out, and never while its object lives; 0 when all are live.
// win_get_object and win_delete_object serve both kinds from this table.
win_handle object_add(native_object obj);
native_object* object_find(win_handle handle); // null for unknown or deleted

// A modal dialog that undoes its own minimising, and a full-screen window
// that puts itself back full screen and in front whenever it is minimised,
// hidden or framed (stay_shown.cpp).
void keep_shown(QWidget* window);
void keep_full_screen(QWidget* window);

} // namespace tkqt
