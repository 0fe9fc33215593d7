/*
 * Finds the widest line of a text while laying out as few lines as it can. Character widths are
 * asked for once and cached until reset; line_sum adds them up, and a negative value passes
 * through it to mark a line that needs a layout. widest_of then takes the sums with a slack, lays
 * out the unknown lines first and after them only those whose sum could still win.
 */
#include "toolkit/core/widest_line.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tkcore {

char_widths::char_widths(ask_fn advance, ask_fn overhang)
    : ask_advance_(std::move(advance)), ask_overhang_(std::move(overhang))
{
}

void char_widths::reset(ask_fn advance, ask_fn overhang)
{
    ask_advance_ = std::move(advance);
    ask_overhang_ = std::move(overhang);
    // Clearing the flags is enough, since a width is read only once its flag is set.
    advance_.asked.fill(false);
    overhang_.asked.fill(false);
}

double char_widths::get(known& table, const ask_fn& ask, unsigned char c, double otherwise)
{
    if (!table.asked[c]) {
        table.width[c] = ask ? ask(c) : otherwise;
        assert(!std::isnan(table.width[c]));
        table.asked[c] = true;
    }
    return table.width[c];
}

double char_widths::advance(unsigned char c)
{
    // With no callback the advance is -1, so every line with characters is left to a layout.
    return get(advance_, ask_advance_, c, -1);
}

double char_widths::overhang(unsigned char c)
{
    const double width = get(overhang_, ask_overhang_, c, 0);
    assert(width >= 0);
    return width;
}

double line_sum(std::string_view line, char_widths& widths)
{
    double sum = 0;
    for (const char ch : line) {
        const double advance = widths.advance(static_cast<unsigned char>(ch));
        if (advance < 0)
            return -1;
        sum += advance;
    }
    if (!line.empty())
        sum += widths.overhang(static_cast<unsigned char>(line.back()));
    return sum;
}

namespace {

double reach(double sum, sum_slack slack)
{
    return sum + sum * slack.ratio + slack.pixels;
}

void take(widest_line& best, std::size_t line, double width)
{
    assert(width >= 0);
    // The test for no line yet lets a line of width 0 be taken; on equal widths the earlier one
    // taken stays.
    if (best.line < 0 || width > best.width) {
        best.width = width;
        best.line = static_cast<std::ptrdiff_t>(line);
    }
}

} // namespace

bool sum_fits(double sum, sum_slack slack, double width)
{
    assert(slack.ratio >= 0 && slack.pixels >= 0);
    return sum >= 0 && reach(sum, slack) <= width;
}

widest_line widest_of(const std::vector<double>& sums, sum_slack slack,
                      const std::function<double(std::size_t)>& lay_out)
{
    assert(slack.ratio >= 0 && slack.pixels >= 0);
    widest_line best;
    const bool exact = slack.ratio == 0 && slack.pixels == 0;
    std::ptrdiff_t top = -1; // the widest sum
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (sums[i] < 0) {
            take(best, i, lay_out(i));
            ++best.laid_out;
        } else if (top < 0 || sums[i] > sums[static_cast<std::size_t>(top)]) {
            top = static_cast<std::ptrdiff_t>(i);
        }
    }
    if (top < 0)
        return best;
    const double top_sum = sums[static_cast<std::size_t>(top)];
    if (exact) {
        take(best, static_cast<std::size_t>(top), top_sum);
        return best;
    }
    // Laid out, the top line is at least its sum less the slack: a line
    // whose sum cannot reach that is never the widest.
    const double floor = std::max(best.width, top_sum - (reach(top_sum, slack) - top_sum));
    // With sums 100, 97 and 90 and a slack of 2 pixels, the floor is 98: 97 can reach 99 and
    // stays, 90 reaches only 92 and drops out.
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] >= 0 && reach(sums[i], slack) >= floor)
            near.push_back(i);
    // Widest first, so that an early layout raises best.width and the loop can stop soon: if the
    // 100 lays out at 101, the 97 needs no layout.
    std::stable_sort(near.begin(), near.end(), [&](std::size_t a, std::size_t b) { return sums[a] > sums[b]; });
    for (const std::size_t i : near) {
        if (best.line >= 0 && reach(sums[i], slack) < best.width)
            break; // sorted: no sum after it reaches either
        take(best, i, lay_out(i));
        ++best.laid_out;
    }
    assert(best.line >= 0);
    return best;
}

} // namespace tkcore
