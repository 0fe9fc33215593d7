// The widest line of a text, for a horizontal scroll bar that tells the
// truth: found from the sums of the characters' advances, with a real
// layout only for the lines a sum cannot size for sure.
//
// A line that no font feature changes is as wide as its characters'
// advances side by side, with the ink of its last character where it
// reaches past its advance (an italic's overhang). Tabs, controls and
// characters the font lacks or hides take a layout. Where the font kerns,
// a sum is only near the laid-out width: the lines whose sums come near
// the widest are laid out, widest sum first, until no sum left can reach.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace tkcore {

// A font's character widths, by the byte that stands for a character in
// the program's Windows-1252 text, each asked of the backend when a text
// first needs it: a text uses a few dozen characters, and asking for one
// the font lacks may look through every fallback face. The overhang (how
// far a character's ink reaches past its advance) counts only at a line's
// end, so it is asked apart.
class char_widths {
public:
    using ask_fn = std::function<double(unsigned char)>;
    // `advance` answers negative where only a layout tells; `overhang`
    // answers 0 or more.
    explicit char_widths(ask_fn advance = {}, ask_fn overhang = {});
    // Another font: every width is asked again.
    void reset(ask_fn advance, ask_fn overhang);
    double advance(unsigned char c);
    double overhang(unsigned char c);

private:
    struct known {
        std::array<double, 256> width{};
        std::array<bool, 256> asked{};
    };
    static double get(known& table, const ask_fn& ask, unsigned char c, double otherwise);
    ask_fn ask_advance_, ask_overhang_;
    known advance_, overhang_;
};

// A line's width as its characters' advances and its last character's
// overhang; negative where only a layout tells.
double line_sum(std::string_view line, char_widths& widths);

// How far a line's laid-out width may lie from its sum either way: a part
// of the sum and some pixels. Zero: the sums are the widths.
struct sum_slack {
    double ratio = 0;
    double pixels = 0;
};

// Whether a line of this sum surely fits in `width`: so, it is one line
// when the text wraps, with no layout to tell.
bool sum_fits(double sum, sum_slack slack, double width);

struct widest_line {
    double width = 0;         // 0 for no line, or only empty ones
    std::ptrdiff_t line = -1; // which line, -1 for none
    std::size_t laid_out = 0; // how many lines took a layout
};

// The widest of the lines whose sums are given (negative: unknown). A line
// is laid out, by `lay_out(index)` returning its width, only when its sum
// is unknown or, with slack, could reach the widest width found.
widest_line widest_of(const std::vector<double>& sums, sum_slack slack,
                      const std::function<double(std::size_t)>& lay_out);

} // namespace tkcore
