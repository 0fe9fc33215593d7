// The text-edit object a window keeps as its application data: a document
// window's text, the task window's caption.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

inline te_id doc_text(win_id win) { return static_cast<te_id>(tk_win_get_data(win)); }
