// Creating custom control windows.
#pragma once

#include "cm/cm_types.h"
#include "toolkit/tk_types.h"

#include <cstdint>

// Creates a control window of type W_NO_BORDER with the rectangle as given
// (pixels, unless the hook places it), flags 0 and every event, after the
// hook has rewritten the creation_args. Null when the hook cleared the
// parent (silently), when the parent is the task window in MDI mode (with
// an error box) or when the window cannot be made. A null handler gives
// XVTCM_default_eh. reserved16, reserved32 and creator are not used; the
// controls' creation routines pass them through from their callers.
win_id XVTCM_create_control(std::int16_t id, std::int16_t left, std::int16_t top,
                            std::int16_t right, std::int16_t bottom, std::int16_t prop_count,
                            prop_list props, win_id parent, std::int16_t reserved16,
                            std::int32_t reserved32, const char* creator, event_handler eh,
                            set_creation_args_hook hook);

// Creates the window with the id and property list attached as its
// creation_data, which the control's registration consumes at E_CREATE.
win_id XVTCM_create_window(std::int16_t type, const rect* r, win_id parent, std::uint32_t flags,
                           std::int32_t event_mask, event_handler eh, std::int16_t id,
                           std::int16_t prop_count, prop_list props);

// Stands in for a missing handler: paints the window black with the white
// lines "No event handler" and "handler". Never registers the window.
std::int32_t XVTCM_default_eh(win_id win, event* ev);
