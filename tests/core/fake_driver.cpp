/*
 * Link-time replacements for the backend calls the core makes: window releases and the last
 * wake-up land in globals that tests read, so a fixture calls reset() before each test.
 */
#include "tests/core/fake_driver.h"

#include "toolkit/core/driver.h"
#include "toolkit/tk_app.h"

namespace fake_driver {

std::vector<win_id> released;
std::int64_t wake_due = -1;

void reset()
{
    released.clear();
    wake_due = -1;
}

} // namespace fake_driver

namespace tkdrv {

void window_release(tkcore::window_node& w)
{
    fake_driver::released.push_back(w.id);
}

void wake_up_at(std::int64_t due, std::int64_t)
{
    fake_driver::wake_due = due;
}

} // namespace tkdrv

std::intptr_t tk_attr_get(win_id, std::int32_t)
{
    return 0;
}

void tk_debug(const char*, ...) {}

void tkdrv::present_message(tk_message_kind, const char*) {}
