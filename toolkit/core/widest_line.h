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

// What one font makes of a character of the program's text (a byte of its
// Windows-1252 text).
struct char_width {
    double advance = -1; // negative: only a layout tells
    double overhang = 0; // how far its ink reaches past its advance, at a line's end
};

// A font's character widths, each asked of the backend when a text first
// holds the character: a text uses a few dozen, and asking for one the
// font lacks may look through every fallback face.
class char_widths {
public:
    using ask_fn = std::function<char_width(unsigned char)>;
    explicit char_widths(ask_fn ask = {}) : ask_(std::move(ask)) {}
    // Another font: every width is asked again.
    void reset(ask_fn ask);
    const char_width& operator[](unsigned char c);

private:
    ask_fn ask_;
    std::array<char_width, 256> known_{};
    std::array<bool, 256> asked_{};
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
