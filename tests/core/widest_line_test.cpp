// The widest line of a text from its characters' advances, with a layout
// (here a table of true widths) only where a sum cannot tell.
#include "toolkit/core/widest_line.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// A font of whole-pixel advances: 'a' 5, 'b' 7, 'f' 3 with 2 pixels of
// overhang (an italic f), a blank 4; a tab and 0xAD only a layout sizes.
double fake_advance(unsigned char c)
{
    switch (c) {
    case 'a':
        return 5;
    case 'b':
        return 7;
    case 'f':
        return 3;
    case ' ':
        return 4;
    default:
        return -1;
    }
}

double fake_overhang(unsigned char c)
{
    return c == 'f' ? 2 : 0;
}

TEST(WidestLine, SumsAdvancesAndTheLastCharactersOverhang)
{
    struct {
        std::string line;
        double sum;
    } cases[] = {
        {"", 0},
        {"ab", 12},
        {"ab ", 16},
        {"af", 10},       // the f ends the line: its ink reaches 2 past
        {"fa", 8},        // inside the line its ink runs under the next
        {"a\tb", -1},     // a tab: only a layout tells
        {"ab\xAD", -1},   // a soft hyphen, shown only where a line breaks
    };
    tkcore::char_widths widths(fake_advance, fake_overhang);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(tkcore::line_sum(c.line, widths), c.sum);
    }
}

TEST(WidestLine, AsksTheBackendOnceACharacterAndAgainForANewFont)
{
    std::string advances, overhangs;
    const auto counting = [&](std::string& asked, double width) {
        return [&asked, width](unsigned char c) {
            asked += static_cast<char>(c);
            return width;
        };
    };
    tkcore::char_widths widths(counting(advances, 1), counting(overhangs, 0));
    tkcore::line_sum("abba", widths);
    tkcore::line_sum("ba b", widths);
    tkcore::line_sum("ab", widths);
    EXPECT_EQ(advances, "ab ");
    EXPECT_EQ(overhangs, "ab") << "only of characters that end a line";
    widths.reset(counting(advances, 2), counting(overhangs, 1));
    EXPECT_EQ(tkcore::line_sum("ab", widths), 5);
    EXPECT_EQ(advances, "ab ab");
    EXPECT_EQ(overhangs, "abb");
}

// Each case: the lines' sums, their true widths (what a layout would say),
// the slack, and what must come out: the widest line and its width, and
// the lines laid out.
TEST(WidestLine, LaysOutOnlyTheLinesASumCannotSize)
{
    struct {
        const char* what;
        std::vector<double> sums, truth;
        tkcore::sum_slack slack;
        std::ptrdiff_t line;
        double width;
        std::vector<std::size_t> laid_out;
    } cases[] = {
        {"no lines", {}, {}, {}, -1, 0, {}},
        {"exact sums: none laid out", {10, 30, 20}, {10, 30, 20}, {}, 1, 30, {}},
        {"an unknown line is laid out and may be the widest", {10, -1, 20}, {10, 40, 20}, {}, 1, 40, {1}},
        {"an unknown narrower line leaves the widest sum", {10, -1, 20}, {10, 5, 20}, {}, 2, 20, {1}},
        {"slack: a near line laid out wider than the top sum wins", {100, 99, 50}, {98, 101, 50}, {0.01, 1}, 1, 101,
         {0, 1}},
        {"slack: lines far below the top are never laid out", {100, 60, 50, 99.5}, {100, 60, 50, 99}, {0.01, 1}, 0,
         100, {0, 3}},
        {"slack: widest sum first, stopping where no sum left can reach", {99, 100, 98.5}, {99, 100.5, 98},
         {0.01, 0}, 1, 100.5, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::size_t> laid;
        const tkcore::widest_line w = tkcore::widest_of(c.sums, c.slack, [&](std::size_t i) {
            laid.push_back(i);
            return c.truth.at(i);
        });
        EXPECT_EQ(w.line, c.line);
        EXPECT_EQ(w.width, c.width);
        EXPECT_EQ(laid, c.laid_out);
        EXPECT_EQ(w.laid_out, laid.size());
    }
}

// A paragraph counts as one wrapped line without a layout only when its
// sum, with the slack, fits; an unknown sum never does.
TEST(WidestLine, ASumFitsOnlyWithItsSlackToSpare)
{
    struct {
        double sum;
        tkcore::sum_slack slack;
        double width;
        bool fits;
    } cases[] = {
        {100, {}, 100, true}, {100.5, {}, 100, false}, {100, {0.03, 3}, 106, true},
        {100, {0.03, 3}, 105.9, false}, {-1, {}, 1000, false}, {0, {}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sum << " in " << c.width);
        EXPECT_EQ(tkcore::sum_fits(c.sum, c.slack, c.width), c.fits);
    }
}

} // namespace
