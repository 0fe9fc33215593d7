// Zero-filled memory with the memory-low hook, and the last-error code.
#include "toolkit/core/tk_core.h"
#include "toolkit/tk_app.h"

#include <cstdlib>

namespace {
std::int16_t last_error = TK_ERR_NONE;
}

namespace tkcore {

bool refuse()
{
    last_error = TK_ERR_BAD_ARG;
    return false;
}

} // namespace tkcore

std::int16_t tk_last_error()
{
    return last_error;
}

void tk_set_last_error(std::int16_t code)
{
    last_error = code;
}

void* tk_zalloc(std::size_t size)
{
    // A zero-byte request still yields a block of its own, as callers
    // test the result for null.
    const std::size_t n = size == 0 ? 1 : size;
    void* p = std::calloc(1, n);
    if (p != nullptr)
        return p;
    // The application may free reserves in its hook; one retry after it.
    auto hook = reinterpret_cast<tk_memory_low_hook>(tk_attr_get(NULL_WIN, ATTR_MEMORY_LOW_HOOK));
    if (hook != nullptr) {
        hook(size);
        p = std::calloc(1, n);
        if (p != nullptr)
            return p;
    }
    last_error = TK_ERR_NO_MEMORY;
    return nullptr;
}

void tk_free(void* p)
{
    std::free(p);
}
