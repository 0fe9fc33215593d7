// The registry of parent windows and their custom controls, with each
// control's id, property list and private model; the bracket every control
// handler opens and closes each event with; notification of parents. The
// registry's own records and calls are in registry_private.h.
#pragma once

#include "cm/cm_types.h"
#include "toolkit/tk_types.h"

#include <cstddef>
#include <cstdint>

// Internal-error codes raised through the toolkit.
inline constexpr std::int32_t CM_ERR_PARENT_HAS_CONTROLS = 29901;
inline constexpr std::int32_t CM_ERR_NOTIFY_NO_NOTICE = 29902;

// ---- For control handlers --------------------------------------------------

// First call of every control handler. Registers the control at E_CREATE
// (false when that fails), records the control losing the focus, clears
// the window to white before an E_UPDATE is drawn. True otherwise.
bool XVTCM_pre_event(win_id win, event* ev);
// Last call of every control handler; unregisters the control at E_DESTROY,
// releasing its model. Always true.
bool XVTCM_post_event(win_id win, event* ev);

// The control's model, allocated zero-filled at the first request with a
// non-zero size and the same block for every later request. Size 0 never
// allocates: null when there is no model yet.
void* XVTCM_get_model(win_id win, std::uint16_t size);
// XVTCM_get_model for a control whose handler is `eh`, null for any other
// window: one kind of control's model is never read as another's, whose
// record may be smaller.
void* XVTCM_get_kind_model(win_id win, event_handler eh, std::uint16_t size);

// The size a handler asks for at `ev`: none at E_DESTROY, where a control
// that never got its model needs none to go.
std::uint16_t XVTCM_model_request(const event* ev, std::uint16_t size);
// For a handler that got no model: ends the event as XVTCM_post_event does
// and, at E_CREATE, destroys the window, which could never work, so that
// its creation fails instead of leaving a dead control. Saying so is the
// handler's.
void XVTCM_abandon_event(win_id win, event* ev);

// The control's property list; the count goes through count_out when it is
// not null (0 for a window that is not a registered control).
prop_list XVTCM_get_prop_list(win_id win, std::int16_t* count_out);
// Entry 0 of the property list; null when missing or empty, or when the
// count lies outside 1 to 999.
const char* XVTCM_get_title(win_id win);

// The newest control of `parent` with that id.
win_id XVTCM_get_ctl_window(win_id parent, std::int16_t id);
// The custom control that most recently lost the keyboard focus.
win_id XVTCM_get_last_focus();

// Writes the notice's kind and window, then delivers one E_USER event (id:
// the control's id, pointer: the notice) to the control's parent before it
// returns. False, with nothing delivered, for a window that is not a
// registered control or a missing notice.
bool XVTCM_notify(win_id win, notice* note);

// ---- For windows that have custom controls ---------------------------------

// Forgets the window's registry entry at E_DESTROY; hands E_COMMAND and
// E_FONT on to the child control that has the keyboard focus.
void XVTCM_parent_event(win_id win, event* ev);
