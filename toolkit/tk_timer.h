// Timers on the toolkit's clock.
#pragma once

#include "toolkit/tk_types.h"

// A periodic timer delivering E_TIMER to `win` every `interval_ms`, through
// the event loop. Returns its id, 0 when it cannot be made. Timers run on the
// toolkit's clock, which tests advance by hand.
std::int32_t tk_timer_create(win_id win, std::int32_t interval_ms);
void tk_timer_kill(std::int32_t id);
