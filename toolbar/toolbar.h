// The toolbar: a row or a column of native buttons, list controls and
// picture or text toggle buttons, built from a definition list (entry 0 its
// title, then property entries, then one control entry per control), which
// reports every activity of its controls to its parent as an E_USER event
// carrying a toolbar_notice.
#pragma once

#include "cm/cm_types.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_types.h"

#include <cstdint>

// Control type codes, stored per control and reported in every notice.
enum : std::int16_t {
    TOOLBAR_BUTTON = 1,
    TOOLBAR_LISTBUTTON = 2,
    TOOLBAR_LISTEDIT = 3,
    TOOLBAR_PICBUTN = 4,
    TOOLBAR_TOGLBUTN = 5,
    TOOLBAR_TOGLTEXT = 6,
    TOOLBAR_CUSTOM = 7,    // added with toolbar_add_custom, never from a definition list
    TOOLBAR_SEPARATOR = 8, // a gap only: never stored
};

// How far a toolbar reaches along its parent, and the bound of every
// position and extent its definition gives: past the far edge of any
// desktop of screens (four 3840-pixel screens side by side), and half the
// 16-bit range, so that a control placed at the far edge with the largest
// extent still ends inside it. The toolkit keeps no more of a window's
// picture than the screens show, so a long bar costs no more memory.
inline constexpr std::int16_t TOOLBAR_FAR_EDGE = 16383;

inline constexpr int TOOLBAR_MAX_CONTROLS = 20;
inline constexpr int TOOLBAR_TITLE_MAX = 30;
inline constexpr std::int16_t TOOLBAR_DEF_MAX = 30; // entries of a definition list
inline constexpr std::int16_t TOOLBAR_NOTICE_VALUE = 101;

// What the parent receives, as the pointer of an E_USER event whose id is
// the toolbar's; valid only while that event is handled.
struct toolbar_notice {
    notice note;             // window: the toolbar; value 101; class "toolbar"
    std::int16_t ctl_id;
    std::int16_t ctl_type;
    std::int16_t ctl_index;  // in the toolbar's tables, separators not counted
    win_id ctl_win;
    control_info ctl_info;   // a native control's E_CONTROL information
    std::int16_t ctl_value;  // a toglbutn's or custom control's own notice value
    win_id focus_win;        // XVTCM_get_last_focus at the time of the notice
};

// Forgets the task window's toolbar, as a new task window has none yet.
void toolbar_reset();

// Creates a toolbar under `parent` from its definition list (1 to 30
// entries, which must stay alive and writable while the toolbar is made).
// The rectangle, in design units, counts only when the list switches
// automatic placement off without POS and SIZE. reserved16, reserved32 and
// creator are passed through to the framework. 0 on failure.
win_id toolbar_create(std::int16_t id, std::int16_t left, std::int16_t top, std::int16_t right,
                      std::int16_t bottom, std::int16_t count, prop_list list, win_id parent,
                      std::int16_t reserved16, std::int32_t reserved32, const char* creator);
void toolbar_set_creation_args(creation_args* args);
// Re-fits the toolbar to its parent's client width, `height` tall.
void toolbar_autosize(win_id win);

std::int32_t toolbar_eh(win_id win, event* ev);

// Adds one control at the end of the bar (type 1 to 6, or a gap of type 8)
// with `width` pixels along it, 0 for the default. title, desc and list stay
// the caller's. The new window, or 0 for a gap and on failure.
win_id toolbar_add_control(win_id toolbar, std::int16_t id, std::int16_t type, const char* title,
                           std::int16_t resource_id, std::int16_t width, std::int16_t sel,
                           const char* desc, const tk_slist* list);

// A creation function of the form of toolbar_create and toglbutn_create.
using custom_create_fn = win_id (*)(std::int16_t id, std::int16_t left, std::int16_t top,
                                    std::int16_t right, std::int16_t bottom, std::int16_t count,
                                    prop_list list, win_id parent, std::int16_t reserved16,
                                    std::int32_t reserved32, const char* creator);
// Adds a control of the application's own kind, made by custom_create from
// the caller's property list (count entries, entry 0 its title) with SIZE
// and POS appended.
win_id toolbar_add_custom(win_id toolbar, std::int16_t id, std::int16_t width,
                          std::int16_t count, prop_list props, custom_create_fn custom_create);

// The first control with that id, 0 when none.
win_id toolbar_get_ctl_window(win_id toolbar, std::int16_t id);
// Destroys every control; the next one added starts the bar afresh.
void toolbar_del_controls(win_id toolbar);
// Repaints the toolbar and every control.
void toolbar_force_update(win_id toolbar);
// Paints the background; the controls paint themselves.
void toolbar_draw(win_id toolbar);
