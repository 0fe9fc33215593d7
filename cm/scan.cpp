/*
 * Reads numbers from the front of a text by stepping a pointer over blanks, sign and digits. The
 * integer reader builds the value itself and clamps it, and the 16-bit reader narrows that result.
 * The float reader marks out the number first and leaves the conversion to std::from_chars.
 */
#include "cm/scan.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

bool scan_is_blank(char c)
{
    // Direct comparison accepts any char value, while the <cctype> functions are undefined for
    // most negative ones.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool scan_is_digit(char c)
{
    return c >= '0' && c <= '9';
}

const char* scan_skip_blanks(const char* s)
{
    while (scan_is_blank(*s))
        ++s;
    return s;
}

const char* scan_skip_digits(const char* s)
{
    while (scan_is_digit(*s))
        ++s;
    return s;
}

} // namespace

const char* cm_scan_integer(const char* s, std::int32_t lo, std::int32_t hi, std::int32_t* out)
{
    s = scan_skip_blanks(s);
    bool negative = false;
    if (*s == '+' || *s == '-') {
        negative = *s == '-';
        ++s;
    }
    if (!scan_is_digit(*s))
        return nullptr;
    // Past this magnitude the number is clamped anyway; stop growing it so
    // that any run of digits is read without overflow.
    constexpr std::int64_t saturated = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    for (; scan_is_digit(*s); ++s) {
        // The last step taken starts below 2^40, so the magnitude stays under about 1.1e13.
        // Further digits are still consumed, and the returned position lies after the whole run.
        if (magnitude < saturated)
            magnitude = magnitude * 10 + (*s - '0');
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    // With 16-bit limits 40000 becomes 32767 and -40000 becomes -32768.
    if (value < lo)
        value = lo;
    if (value > hi)
        value = hi;
    *out = static_cast<std::int32_t>(value);
    return s;
}

const char* cm_scan_int16(const char* s, std::int16_t* out)
{
    std::int32_t value = 0;
    const char* end = cm_scan_integer(s, INT16_MIN, INT16_MAX, &value);
    if (end)
        *out = static_cast<std::int16_t>(value);
    return end;
}

const char* cm_scan_float(const char* s, float* out)
{
    s = scan_skip_blanks(s);
    // from_chars takes a leading minus but no plus.
    const char* number = *s == '+' ? s + 1 : s;
    const char* p = *number == '-' ? number + 1 : number;
    // Without this test "+-5" would be read as -5.
    if (*s == '+' && *number == '-')
        return nullptr;
    const char* int_end = scan_skip_digits(p);
    bool digits = int_end != p;
    p = int_end;
    if (*p == '.') {
        const char* frac_end = scan_skip_digits(p + 1);
        // Both "5." and ".5" pass, a lone "." does not.
        digits = digits || frac_end != p + 1;
        p = frac_end;
    }
    if (!digits)
        return nullptr;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        // An 'e' without digits is not part of the number: "2em" gives 2 and stops at the 'e'.
        if (scan_is_digit(*q))
            p = scan_skip_digits(q);
    }
    float value = 0;
    auto [end, err] = std::from_chars(number, p, value, std::chars_format::general);
    // A number such as 1e99 is well formed but fails here as out of range.
    if (err != std::errc() || end != p)
        return nullptr;
    *out = value;
    return p;
}
