// Messages: boxes, banners, debug output and internal errors.
#pragma once

#include "toolkit/tk_types.h"

// Modal message boxes with printf-style texts; each text also goes to stderr.
void tk_error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void tk_note(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A message across the foot of the task window, over whatever it shows,
// for eight seconds on the toolkit's clock: it asks for no answer and stops
// nothing, and the mouse goes through it. A later banner takes its place.
// Its text also goes to stderr.
void tk_banner(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Takes the banner away now, as if its time had run out.
void tk_banner_clear();
// The same for a text in UTF-8 rather than the program's code page: one
// that names files and folders, which the system gives in UTF-8. A text of
// the program goes into it through tk_text_utf8.
void tk_banner_utf8(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Banners of a good outcome show a tick on green. One that tells of a
// failure shows a cross on red, in bold, for twice as long; a click puts
// it away.
void tk_banner_failure(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void tk_banner_failure_utf8(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The program's text `text` (Windows-1252) in UTF-8 into buf: at most
// size - 1 bytes, cut between two characters, always terminated. Returns
// buf, or null when size < 1 or buf is null.
char* tk_text_utf8(const char* text, char* buf, int size);
// A line of debug output on stderr.
void tk_debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Logs an internal error of the application; the program goes on.
void tk_internal_error(std::int32_t code);
