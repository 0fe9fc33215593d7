// A stand-in for the backend that records what the core asks of it.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>
#include <vector>

namespace fake_driver {

// Windows let go of, in order.
extern std::vector<win_id> released;
// The last wake-up asked for (-1: none).
extern std::int64_t wake_due;

void reset();

} // namespace fake_driver
