// What the test support (the toolkit_testing library) reads of the backend
// beyond the toolkit's calls: the banner shown, the memory of the backing
// images, the text-edit objects, and the modal dialog its host is
// answering (test_host.cpp). The program calls none of them: its link
// drops them, and the layer test fails when its symbols show one.
#pragma once

#include "toolkit/tk_controls.h"

#include <cstddef>
#include <cstdint>
#include <string>

class QDialog;
class QWidget;

namespace tkqt {

// The modal dialog the test host's answerer is answering now; null outside it.
QDialog* hooked_dialog();
// The text of the banner the task window shows now; empty when none.
std::string banner_shown();
std::string banner_shown_utf8();
// Whether the banner shown tells of a failure; the banner's widget, null
// when none shows.
bool banner_shown_failed();
QWidget* banner_widget();

// Bytes of every window's backing image (backing_store.cpp).
std::int64_t image_bytes();
// Text-edit objects held, and the widget of a live one, or null
// (textedit.cpp).
std::size_t te_count();
QWidget* te_widget(te_id te);

} // namespace tkqt
