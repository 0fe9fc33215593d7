// Zero-filled memory with the memory-low hook, and the last-error code.
#include "toolkit/core/tk_core.h"
#include "toolkit/tk_app.h"

#include <cstdlib>

namespace {
std::int16_t last_error = TK_ERR_NONE;
long counted = 0; // allocations attempted since the start
long fail_at = 0; // the count at which one fails; 0: none
long live = 0;    // tk_zalloc blocks not yet released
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
    if (!tkcore::allocate(size, [&] { return (p = std::calloc(1, n)) != nullptr; }))
        return nullptr;
    ++live;
    return p;
}

void tk_free(void* p)
{
    if (p != nullptr)
        --live;
    std::free(p);
}

namespace tkcore {

bool allocation_refused()
{
    ++counted;
    if (fail_at == 0 || counted != fail_at)
        return false;
    fail_at = 0;
    return true;
}

void memory_low(std::size_t size)
{
    if (auto hook = reinterpret_cast<tk_memory_low_hook>(tk_attr_get(NULL_WIN, ATTR_MEMORY_LOW_HOOK)))
        hook(size);
}

void allocation_failed()
{
    last_error = TK_ERR_NO_MEMORY;
}

void fail_allocation(long n)
{
    fail_at = n > 0 ? counted + n : 0;
}

long allocation_count()
{
    return counted;
}

long live_blocks()
{
    return live;
}

} // namespace tkcore
