// Searching a property list for NAME or NAME=value and reading the value as
// a number, a character, a pair, a float or a colour.
//
// Every operation takes the list with its count (title included) and a
// NUL-terminated name; entry 0, the title, is never searched. A list is
// searched only when its count lies between 2 and 1000, for a name of at most
// 100 characters. An entry matches when it begins with the name, so a search
// for POS takes an earlier POSITION entry. The getters write their out-value
// only when they return true.
#pragma once

#include "cm/cm_types.h"
#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr int PROP_NAME_MAX = 100;
inline constexpr int PROP_VALUE_MAX = 100;
inline constexpr std::int16_t PROP_COUNT_MIN = 2;
inline constexpr std::int16_t PROP_COUNT_MAX = 1000;

// The value of the first entry that begins with `name`: empty when that entry
// goes on with anything but '=', the text between the quotes of a quoted
// value, cut to 100 characters. Null when no entry matches. The search
// writes terminators into the entry (over a closing quote, after the 100th
// character of a value), so a second search gives the same value.
const char* XVTCM_find_prop(std::int16_t count, prop_list props, const char* name);
bool XVTCM_has_prop(std::int16_t count, prop_list props, const char* name);

// Blanks skipped, an optional sign, decimal digits; what follows is ignored.
// A number beyond the target's range is clamped to it.
bool XVTCM_get_prop_long(std::int16_t count, prop_list props, const char* name, std::int32_t* out);
bool XVTCM_get_prop_int(std::int16_t count, prop_list props, const char* name, std::int16_t* out);
bool XVTCM_get_prop_short(std::int16_t count, prop_list props, const char* name, std::int16_t* out);
// The first character of the value, whatever it is; an empty value fails.
bool XVTCM_get_prop_char(std::int16_t count, prop_list props, const char* name, char* out);
// Two numbers separated by exactly one character of any kind ("10,4",
// "10x4", "10 4", "10, 4"): h the first, v the second.
bool XVTCM_get_prop_pnt(std::int16_t count, prop_list props, const char* name, pnt* out);
// A decimal number with optional sign, fraction and exponent. A number
// outside the range of a float fails.
bool XVTCM_get_prop_float(std::int16_t count, prop_list props, const char* name, float* out);
// A value starting with a digit is three numbers r, g, b each separated by
// one character (palette index 0); anything else must be one of the colour
// words RED GREEN BLUE CYAN MAGENTA YELLOW BLACK DK_GRAY GRAY LT_GRAY WHITE.
bool XVTCM_get_prop_color(std::int16_t count, prop_list props, const char* name, color* out);
