/*
 * Cuts toolbar definition values into a range; the property reader passes what it finds through
 * the clamp, which can report a cut.
 */
#include "toolbar/private.h"

#include "cm/cm.h"
#include "toolkit/tk_app.h"

#include <algorithm>
#include <cstdio>

std::int16_t toolbar_bound(const char* entry, std::int16_t value, std::int16_t lo,
                           std::int16_t hi)
{
    // lo must not exceed hi, or std::clamp is undefined; 300 in [0, 256] gives 256.
    const std::int16_t taken = std::clamp(value, lo, hi);
    if (taken != value && entry != nullptr)
        tk_note("Toolbar value out of range in '%s': %d cut to %d", entry, value, taken);
    return taken;
}

bool toolbar_get_bounded(std::int16_t count, prop_list props, const char* name,
                         std::int16_t* out, std::int16_t lo, std::int16_t hi, bool report)
{
    std::int16_t value = 0;
    // On false *out stays untouched, so a default the caller preset, such as height 28, stands.
    if (!XVTCM_get_prop_short(count, props, name, &value))
        return false;
    char entry[TOOLBAR_NOTE_ENTRY_MAX];
    std::snprintf(entry, sizeof entry, "%.20s=%d", name, value);
    *out = toolbar_bound(report ? entry : nullptr, value, lo, hi);
    return true;
}
