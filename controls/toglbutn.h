// The picture and text button: a push button that springs back, a toggle
// that latches down and up, or a button whose state the application sets.
// Its face shows a bitmap resource named "#n" by its title, or the title
// text; a completed click notifies the parent with 101 (ended up) or 102
// (ended down), and while it is held down its description shows in the
// status bar that serves its window.
#pragma once

#include "cm/cm_types.h"
#include "controls/bitmap.h"
#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr int TOGLBUTN_TEXT_MAX = 100;
// The size of a button placed automatically, in pixels from its corner.
inline constexpr std::int16_t TOGLBUTN_AUTO_SIZE = 22;
// The focus mark runs this far inside the frame, within the bevels.
inline constexpr std::int16_t TOGLBUTN_FOCUS_INSET = 4;

enum toglbutn_state : std::int16_t {
    UP = 0,
    MOUSE_DOWN = 1,    // pressed, pointer over the button
    DOWN = 2,          // latched down
    INDETERMINATE = 3, // flat, neither up nor down
    DISABLED = 4,
    DOWN_DISABLED = 5,
};
inline constexpr int TOGLBUTN_STATE_COUNT = 6;

inline constexpr std::uint32_t JUSTIFY_LEFT = 0x2000;
inline constexpr std::uint32_t JUSTIFY_CENTER = 0x4000;
inline constexpr std::uint32_t JUSTIFY_RIGHT = 0x8000;

inline constexpr std::int16_t TOGLBUTN_NOTICE_UP = 101;
inline constexpr std::int16_t TOGLBUTN_NOTICE_DOWN = 102;

// Creates a button under `parent`; 0 when the window cannot be made or its
// bitmap cannot be loaded.
win_id toglbutn_create(std::int16_t id, std::int16_t left, std::int16_t top, std::int16_t right,
                       std::int16_t bottom, std::int16_t prop_count, prop_list props,
                       win_id parent, std::int16_t reserved16, std::int32_t reserved32,
                       const char* creator);
void toglbutn_set_creation_args(creation_args* args);

std::int32_t toglbutn_eh(win_id win, event* ev);
// A whole click, as Space and Return give it, notice included.
void toglbutn_click(win_id win);
// Tells the parent how a click ended; uses a record of its own when `note`
// is null.
void toglbutn_notify(win_id win, std::int16_t value, notice* note = nullptr);
void toglbutn_draw(win_id win);

// The operations below do nothing and return 0 or null for a window that is
// no toggle button.

// Ends a press in progress and shows `state` (0 to 5; other values are
// ignored). Sends no notice.
void toglbutn_set_state(win_id win, std::int16_t state);
// -1 for a window that is no toggle button.
std::int16_t toglbutn_get_state(win_id win);
// Disables an enabled button, remembering its state, or brings a disabled
// one back to the state it had.
void toglbutn_toggle_disabled(win_id win);
std::int16_t toglbutn_is_toggle(win_id win);
// Takes only JUSTIFY_LEFT, JUSTIFY_CENTER and JUSTIFY_RIGHT.
void toglbutn_set_justify(win_id win, std::uint32_t justify);
std::uint32_t toglbutn_get_justify(win_id win);
// Shows `name` (cut to 100 characters), loading bitmap n for "#n". Null
// with an error box when the bitmap cannot be loaded.
const char* toglbutn_set_title(win_id win, const char* name);
// Copies at most size - 1 characters of the title.
char* toglbutn_get_title(win_id win, char* buf, std::int16_t size);
const font_desc* toglbutn_set_font(win_id win, const font_desc* font);
font_desc* toglbutn_get_font(win_id win, font_desc* font);
