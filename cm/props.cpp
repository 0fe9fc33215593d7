/*
 * Finds one entry of a property list by name and converts the text of its value. The typed getters
 * all go through XVTCM_find_prop, pass what it returns to a scanner or to the colour table, and
 * store a result once the whole conversion has succeeded, so a caller can load a default first and
 * let it stand on failure. The search edits a matching entry in place and returns a pointer into
 * it when there is a value, so the list must be writable and must outlive that pointer.
 */
#include "cm/props.h"

#include "cm/scan.h"
#include "toolkit/tk_app.h"

#include <array>
#include <cstring>

namespace {

struct color_word {
    const char* word;
    color value;
};

// Tried in this order.
constexpr std::array<color_word, 11> prop_color_words{{
    {"RED", COLOR_RED},
    {"GREEN", COLOR_GREEN},
    {"BLUE", COLOR_BLUE},
    {"CYAN", COLOR_CYAN},
    {"MAGENTA", COLOR_MAGENTA},
    {"YELLOW", COLOR_YELLOW},
    {"BLACK", COLOR_BLACK},
    {"DK_GRAY", COLOR_DK_GRAY},
    {"GRAY", COLOR_GRAY},
    {"LT_GRAY", COLOR_LT_GRAY},
    {"WHITE", COLOR_WHITE},
}};

// A flag without a value points here; nothing ever writes through it.
constexpr char prop_no_value[] = "";

// "%d%*c%d": a number, exactly one character of any kind, a number.
const char* prop_scan_next(const char* s, std::int16_t* out)
{
    // A text that ends here has no separator to step over, and s + 1 would point past its
    // terminator.
    if (*s == '\0')
        return nullptr;
    // The scanner skips blanks itself, which is why "10, 4" works: the comma is the separator and
    // the blank belongs to the second number.
    return cm_scan_int16(s + 1, out);
}

} // namespace

const char* XVTCM_find_prop(std::int16_t count, prop_list props, const char* name)
{
    if (!name)
        return nullptr;
    // The bounded count looks at 101 characters at most, enough to tell a name that is too long
    // without running to its end.
    const std::size_t name_len = strnlen(name, PROP_NAME_MAX + 1);
    if (name_len > PROP_NAME_MAX)
        return nullptr;
    if (!props || count < PROP_COUNT_MIN || count > PROP_COUNT_MAX)
        return nullptr;

    // The longest name, 100 characters, leaves room for the '*' and for a terminator, which the
    // zero-filled array already holds.
    std::array<char, PROP_NAME_MAX + 2> pattern{};
    std::memcpy(pattern.data(), name, name_len);
    pattern[name_len] = '*';

    for (std::int16_t i = 1; i < count; ++i) {
        char* entry = props[i];
        if (!entry || !tk_match(entry, pattern.data(), false))
            continue;
        // A '*' in the name is a wildcard too, so a matching entry can be
        // shorter than the name: then nothing follows the name's length.
        if (strnlen(entry, name_len) < name_len || entry[name_len] != '=')
            return prop_no_value;
        // With the name SIZE and the entry SIZE="10,4", name_len is 4, entry[4] is the '=', value
        // starts at the quote and the caller receives 10,4.
        char* value = entry + name_len + 1;
        if (*value == '"') {
            ++value;
            // The opening quote stays in the entry, so a later search steps over it again and
            // stops at the terminator written here. Without a closing quote the value runs to the
            // end of the entry.
            if (char* close = std::strchr(value, '"'))
                *close = '\0';
        }
        if (strnlen(value, PROP_VALUE_MAX + 1) > PROP_VALUE_MAX)
            value[PROP_VALUE_MAX] = '\0';
        return value;
    }
    return nullptr;
}

bool XVTCM_has_prop(std::int16_t count, prop_list props, const char* name)
{
    return XVTCM_find_prop(count, props, name) != nullptr;
}

bool XVTCM_get_prop_long(std::int16_t count, prop_list props, const char* name, std::int32_t* out)
{
    const char* value = XVTCM_find_prop(count, props, name);
    // Scanned into a local first, so that a failed read leaves the caller's value alone.
    std::int32_t n = 0;
    if (!value || !cm_scan_integer(value, INT32_MIN, INT32_MAX, &n))
        return false;
    *out = n;
    return true;
}

bool XVTCM_get_prop_int(std::int16_t count, prop_list props, const char* name, std::int16_t* out)
{
    const char* value = XVTCM_find_prop(count, props, name);
    std::int16_t n = 0;
    if (!value || !cm_scan_int16(value, &n))
        return false;
    *out = n;
    return true;
}

bool XVTCM_get_prop_short(std::int16_t count, prop_list props, const char* name, std::int16_t* out)
{
    return XVTCM_get_prop_int(count, props, name, out);
}

bool XVTCM_get_prop_char(std::int16_t count, prop_list props, const char* name, char* out)
{
    const char* value = XVTCM_find_prop(count, props, name);
    if (!value || *value == '\0')
        return false;
    *out = *value;
    return true;
}

bool XVTCM_get_prop_pnt(std::int16_t count, prop_list props, const char* name, pnt* out)
{
    const char* value = XVTCM_find_prop(count, props, name);
    if (!value)
        return false;
    std::int16_t h = 0;
    std::int16_t v = 0;
    const char* p = cm_scan_int16(value, &h);
    if (!p || !prop_scan_next(p, &v))
        return false;
    out->h = h;
    out->v = v;
    return true;
}

bool XVTCM_get_prop_float(std::int16_t count, prop_list props, const char* name, float* out)
{
    const char* value = XVTCM_find_prop(count, props, name);
    float f = 0;
    if (!value || !cm_scan_float(value, &f))
        return false;
    *out = f;
    return true;
}

bool XVTCM_get_prop_color(std::int16_t count, prop_list props, const char* name, color* out)
{
    const char* value = XVTCM_find_prop(count, props, name);
    if (!value)
        return false;
    if (*value >= '0' && *value <= '9') {
        std::int16_t r = 0;
        std::int16_t g = 0;
        std::int16_t b = 0;
        const char* p = cm_scan_int16(value, &r);
        // A null p is carried through both steps, so one missing component fails the whole colour.
        p = p ? prop_scan_next(p, &g) : nullptr;
        p = p ? prop_scan_next(p, &b) : nullptr;
        if (!p)
            return false;
        // Red fills the upper half, green and blue share the lower; a
        // component beyond 0..255 spills into its neighbours' bytes.
        const std::uint32_t red = static_cast<std::uint32_t>(std::int32_t{r} * 65536);
        // For "255,128,0" the parts are 0xFF0000, 0x8000 and 0, which combine to 0xFF8000.
        const std::uint16_t green = static_cast<std::uint16_t>(g * 256);
        const std::uint16_t blue = static_cast<std::uint16_t>(b);
        *out = red | green | blue;
        return true;
    }
    for (const color_word& w : prop_color_words) {
        if (tk_match(value, w.word, false)) {
            *out = w.value;
            return true;
        }
    }
    return false;
}
