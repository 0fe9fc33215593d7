// The host in use and its defaults: the C allocator, a steady clock, the
// backend's message boxes, dialogs run as they come.
#include "toolkit/tk_host.h"

#include "toolkit/core/driver.h"
#include "toolkit/core/tk_core.h"

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

void* c_zalloc(std::size_t size)
{
    return std::calloc(1, size);
}

void c_release(void* block)
{
    std::free(block);
}

bool grant_all(std::size_t)
{
    return true;
}

// Milliseconds since the first time it was read.
std::int64_t steady_ms()
{
    static std::optional<std::chrono::steady_clock::time_point> start;
    const auto now = std::chrono::steady_clock::now();
    if (!start)
        start = now;
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - *start).count();
}

bool run_as_it_comes(const char*, bool (*run)(void*), void* dialog)
{
    return run(dialog);
}

const tk_host defaults{c_zalloc, c_release, grant_all, steady_ms, tkdrv::present_message, run_as_it_comes};
tk_host current = defaults;

} // namespace

const tk_host& tk_host_defaults()
{
    return defaults;
}

const tk_host& tk_host_current()
{
    return current;
}

void tk_host_install(const tk_host& host)
{
    assert(host.zalloc != nullptr && host.release != nullptr && host.grant != nullptr &&
           host.present != nullptr && host.run_modal != nullptr);
    current = host;
    tkcore::timers_clock_changed();
}
