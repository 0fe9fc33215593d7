// Good command lines: the parse returns and answers what they hold. (A bad
// one ends the process; the program's own tests run those.)
#include "toolkit/tk_cmdline.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr tk_program_info program = {"tktest", "1.0", "A test."};
// The parse gets this table with a bare count of 3; an option added here needs that count raised
// as well.
constexpr std::array<tk_option, 3> options = {{
    {"kiosk", tk_option_kind::flag, "A flag."},
    {"idle-timeout", tk_option_kind::seconds, "Seconds."},
    {"scale", tk_option_kind::scale, "A factor."},
}};

// What one command line must give back. Seconds use -1 for not given because 0 is a valid value.
struct good_line {
    std::vector<std::string> args;
    bool kiosk;
    std::int32_t seconds; // -1: not given
    std::int32_t scale = 0; // 0: not given
};

void PrintTo(const good_line& c, std::ostream* os)
{
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class GoodCommandLine : public testing::TestWithParam<good_line> {};

TEST_P(GoodCommandLine, IsReadBack)
{
    // The first word stands for the program's name, as in a real argv.
    std::vector<std::string> words = {"tktest"};
    words.insert(words.end(), GetParam().args.begin(), GetParam().args.end());
    // These pointers lead into the strings of words, so words must be complete before this loop
    // and stay unchanged until the parse is done.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    tk_cmdline_parse(static_cast<int>(argv.size()), argv.data(), program, options.data(), 3);
    EXPECT_EQ(tk_cmdline_flag("kiosk"), GetParam().kiosk);
    // The second argument comes back when the option was not given, which is how -1 and 0 in the
    // table come about.
    EXPECT_EQ(tk_cmdline_seconds("idle-timeout", -1), GetParam().seconds);
    EXPECT_EQ(tk_cmdline_scale("scale", 0), GetParam().scale);
    EXPECT_FALSE(tk_cmdline_flag("nothing-of-that-name"));
    EXPECT_FALSE(tk_cmdline_flag(nullptr));
}

// The rows also fix that one dash works like two, that leading zeros are decimal (007 is 7), and
// that the last of a repeated option wins (5, then 9, gives 9).
const good_line good_lines[] = {
    {{}, false, -1},
    {{"--kiosk"}, true, -1},
    {{"-kiosk"}, true, -1},
    {{"--idle-timeout", "0"}, false, 0},
    {{"--idle-timeout=86400"}, false, 86400},
    {{"--kiosk", "--idle-timeout", "007"}, true, 7},
    {{"--idle-timeout", "5", "--idle-timeout", "9"}, false, 9},
    {{"--scale", "1"}, false, -1, 1},
    {{"--kiosk", "--scale=16"}, true, -1, 16},
    {{"--scale", "auto"}, false, -1, TK_OPTION_SCALE_AUTO},
    {{"--scale", "02"}, false, -1, 2},
};

INSTANTIATE_TEST_SUITE_P(cmdline, GoodCommandLine, testing::ValuesIn(good_lines));

} // namespace
