// Memory for the application and the last-error code.
#pragma once

#include "toolkit/tk_types.h"

#include <cstddef>

// Zero-filled memory. A failed allocation calls the memory-low hook
// (attribute ATTR_MEMORY_LOW_HOOK, a tk_memory_low_hook) once and retries.
using tk_memory_low_hook = void (*)(std::size_t size);
void* tk_zalloc(std::size_t size);
void tk_free(void* p);

std::int16_t tk_last_error();
void tk_set_last_error(std::int16_t code);
