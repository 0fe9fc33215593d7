// Arbitrary property lists and names for the property search and every
// getter. The input is a 16-bit entry count (little-endian), then the name,
// then the entries, each ended by a NUL. Every string gets a heap block of
// exactly its own size, so the sanitizer sees any read or write past one.
#include "cm/props.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using owned_text = std::unique_ptr<char[]>;

owned_text fuzz_copy(std::string_view s)
{
    owned_text t(new char[s.size() + 1]);
    std::memcpy(t.get(), s.data(), s.size());
    t[s.size()] = '\0';
    return t;
}

void fuzz_check(bool ok)
{
    if (!ok)
        std::abort();
}

// A name without '*' names the same entry at every search, whatever earlier
// searches cut. A '*' is a wildcard, and a cut may end what it matched.
bool fuzz_is_literal(const char* name)
{
    return name && !std::strchr(name, '*');
}

// A found value is never longer than the limit, and a failed getter leaves
// its out-value alone.
void fuzz_getters(std::int16_t count, prop_list props, const char* name)
{
    const char* value = XVTCM_find_prop(count, props, name);
    if (fuzz_is_literal(name))
        fuzz_check(XVTCM_has_prop(count, props, name) == (value != nullptr));
    if (value)
        fuzz_check(strnlen(value, PROP_VALUE_MAX + 1) <= PROP_VALUE_MAX);

    std::int32_t l = 0x5A5A5A5A;
    if (!XVTCM_get_prop_long(count, props, name, &l))
        fuzz_check(l == 0x5A5A5A5A);
    std::int16_t i = 0x5A5A;
    if (!XVTCM_get_prop_int(count, props, name, &i))
        fuzz_check(i == 0x5A5A);
    std::int16_t s = 0x5A5A;
    if (!XVTCM_get_prop_short(count, props, name, &s))
        fuzz_check(s == 0x5A5A);
    char c = 'Z';
    if (!XVTCM_get_prop_char(count, props, name, &c))
        fuzz_check(c == 'Z');
    pnt p{0x5A5A, 0x5A5A};
    if (!XVTCM_get_prop_pnt(count, props, name, &p))
        fuzz_check(p.v == 0x5A5A && p.h == 0x5A5A);
    float f = 0.25f;
    if (!XVTCM_get_prop_float(count, props, name, &f))
        fuzz_check(f == 0.25f);
    color k = 0x5A5A5A5A;
    if (!XVTCM_get_prop_color(count, props, name, &k))
        fuzz_check(k == 0x5A5A5A5A);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto count = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);

    std::vector<std::string_view> pieces;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        pieces.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    if (pieces.empty())
        return 0;
    const owned_text name = fuzz_copy(pieces.front());

    // As many entries as the count asks for, but at most one past the
    // largest count searched: a search beyond that limit would read past the
    // end. Entries the input does not give are empty.
    const std::size_t wanted = count > 0 ? std::min<std::size_t>(static_cast<std::size_t>(count), PROP_COUNT_MAX + 1) : 0;
    std::vector<owned_text> texts;
    for (std::size_t k = 1; k < pieces.size(); ++k)
        texts.push_back(fuzz_copy(pieces[k]));
    while (texts.size() < wanted)
        texts.push_back(fuzz_copy(""));
    if (texts.empty())
        texts.push_back(fuzz_copy(""));
    std::unique_ptr<char*[]> list(new char*[texts.size()]);
    for (std::size_t k = 0; k < texts.size(); ++k)
        list[k] = texts[k].get();
    fuzz_getters(count, list.get(), name.get());
    // The search cuts values in place; a second one finds the same.
    const char* first = XVTCM_find_prop(count, list.get(), name.get());
    const char* second = XVTCM_find_prop(count, list.get(), name.get());
    if (fuzz_is_literal(name.get()))
        fuzz_check(first == second);
    fuzz_getters(count, list.get(), nullptr);
    return 0;
}
