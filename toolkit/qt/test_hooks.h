// The places where the test hooks (the toolkit_testing library) stand in
// for a person: the messages shown and the modal dialogs answered. The
// program never sets them.
#pragma once

#include "toolkit/tk_testing.h"

namespace tkqt {

void set_message_sink(tk_message_sink sink);
void set_modal_hook(tk_modal_hook hook);

} // namespace tkqt
