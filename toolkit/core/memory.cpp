// Zero-filled memory from the host, with the memory-low hook, and the
// last-error code.
#include "toolkit/core/tk_core.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_host.h"

namespace {
std::int16_t last_error = TK_ERR_NONE;
} // namespace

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
    void* p = nullptr;
    if (!tkcore::allocate(size, [&] { return (p = tk_host_current().zalloc(n)) != nullptr; }))
        return nullptr;
    return p;
}

void tk_free(void* p)
{
    if (p != nullptr)
        tk_host_current().release(p);
}

namespace tkcore {

void memory_low(std::size_t size)
{
    if (auto hook = reinterpret_cast<tk_memory_low_hook>(tk_attr_get(NULL_WIN, ATTR_MEMORY_LOW_HOOK)))
        hook(size);
}

void allocation_failed()
{
    last_error = TK_ERR_NO_MEMORY;
}

} // namespace tkcore
