// Dialogs built from resources.
#pragma once

#include "toolkit/tk_types.h"

// A modeless dialog (W_MODELESS) from DIALOG resource `res_id`, a child of
// the task window; its controls carry the ids of the resource and report to
// `eh` as E_CONTROL. E_CREATE arrives before this returns; then the focus
// goes to the dialog's first control (see Tab in tk_input.h). Return
// presses the push button with the focus, or else the default one; Escape
// presses the button with id 2 (Cancel), or without one sends E_CLOSE.
win_id tk_dlg_create_res(std::int16_t type, std::int16_t res_id, std::int32_t event_mask,
                         event_handler eh, tk_data data);

// Cancels every modal dialog that runs (the About box, a message box, the
// page setup), as its Cancel button would: each returns to its caller as
// cancelled once the handler that called this has returned.
void tk_modal_cancel_all();
// Closes every menu and opened list that is up, as Escape would.
void tk_popups_close();
