// The wildcard match: '*' stands for any run of characters.
#include "toolkit/tk_app.h"

#include <cctype>

namespace {

bool same_char(char a, char b, bool ignore_case)
{
    if (!ignore_case)
        return a == b;
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

} // namespace

// Greedy scan that remembers only the last '*': when a later literal part
// fails, that star swallows one more character. Each star before it is
// already satisfied, so this never backtracks further and the work stays
// within length(str) * length(pattern) steps.
bool tk_match(const char* str, const char* pattern, bool ignore_case)
{
    if (str == nullptr || pattern == nullptr)
        return false;
    const char* s = str;
    const char* p = pattern;
    const char* star = nullptr; // just after the last '*' seen
    const char* resume = nullptr; // where that star's run ends so far
    while (*s != '\0') {
        if (*p == '*') {
            star = ++p;
            resume = s;
        } else if (*p != '\0' && same_char(*s, *p, ignore_case)) {
            ++s;
            ++p;
        } else if (star != nullptr) {
            p = star;
            s = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*')
        ++p;
    return *p == '\0';
}
