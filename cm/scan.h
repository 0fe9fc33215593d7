// Readers for the grammars of property values. Each reads from the start of
// a NUL-terminated text, never past its terminator, and returns the position
// just after what it read, or null when no number is there.
#pragma once

#include <cstdint>

// Blanks skipped, an optional sign, one or more decimal digits; the number
// is clamped to [lo, hi].
const char* cm_scan_integer(const char* s, std::int32_t lo, std::int32_t hi, std::int32_t* out);
const char* cm_scan_int16(const char* s, std::int16_t* out);
// Blanks skipped, an optional sign, digits with an optional fraction (at
// least one digit in all), an optional exponent. A number outside the range
// of a float is no number.
const char* cm_scan_float(const char* s, float* out);
