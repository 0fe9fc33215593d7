// The places where the test hooks (the toolkit_testing library) stand in
// for a person: the messages shown and the modal dialogs answered. The
// program never sets them.
#pragma once

#include "toolkit/tk_testing.h"

#include <string>

class QDialog;

namespace tkqt {

void set_message_sink(tk_message_sink sink);
void set_modal_hook(tk_modal_hook hook);
// The modal dialog the hook is answering now; null outside the hook.
QDialog* hooked_dialog();
// The text of the banner the task window shows now; empty when none.
std::string banner_shown();
std::string banner_shown_utf8();

} // namespace tkqt
