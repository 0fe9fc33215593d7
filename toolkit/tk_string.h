// String resources and the wildcard match.
#pragma once

#include "toolkit/tk_types.h"

// Copies string resource `id` into buf (at most size - 1 characters, always
// terminated). A number that holds no text gives an empty string. Returns
// buf, or null when size < 1 or buf is null.
char* tk_string_load(std::int32_t id, char* buf, int size);
// tk_res_string_run_last over the table handed over: the last string of
// the unbroken run from `first`, at most `last`; first - 1 when none.
std::int32_t tk_string_run_last(std::int32_t first, std::int32_t last);

// Whether `str` matches `pattern`, where '*' stands for any run of
// characters (empty included). Letter case counts unless ignore_case.
bool tk_match(const char* str, const char* pattern, bool ignore_case);
