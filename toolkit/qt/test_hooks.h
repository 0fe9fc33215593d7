// What the test support (the toolkit_testing library) reads of the backend
// beyond the toolkit's calls: the banner shown, and the modal dialog its
// host is answering (test_host.cpp).
#pragma once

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

} // namespace tkqt
