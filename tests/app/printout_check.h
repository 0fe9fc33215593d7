// What a reader finds in the PDF file of a printed document: every line of
// the document that has text, once, whole, on one page and in order; no
// page without text; every font embedded; the text of every page starting
// at the left and top margins of the first, and ending above a bottom
// margin as deep as the top one, with no room left for two more lines on
// any page but the last.
#pragma once

#include "tests/pdf_tools.h"
#include "toolkit/tk_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The lines of string resources first .. first + count that have text, as
// pdf_tools::words_of gives them.
inline std::vector<std::string> lines_with_text(int first, int count)
{
    std::vector<std::string> lines;
    for (int j = first; j <= first + count; ++j) {
        char buf[256] = "";
        tk_string_load(j, buf, sizeof buf);
        if (std::string line = pdf_tools::words_of(buf); !line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

// The first page's margins, in points: its leftmost word's left edge and
// its topmost word's top.
struct printout_margins {
    double left = 0, top = 0;
};

inline printout_margins margins_of(const pdf_tools::page& page)
{
    printout_margins m{page.words.empty() ? 0 : page.words[0].x_min, page.words.empty() ? 0 : page.words[0].y_min};
    for (const pdf_tools::word& w : page.words) {
        m.left = std::min(m.left, w.x_min);
        m.top = std::min(m.top, w.y_min);
    }
    return m;
}

// The lowest edge of the page's words.
inline double bottom_of(const pdf_tools::page& page)
{
    double bottom = 0;
    for (const pdf_tools::word& w : page.words)
        bottom = std::max(bottom, w.y_max);
    return bottom;
}

// The distance from one line to the next: the smallest step between the
// tops of the page's words.
inline double pitch_of(const pdf_tools::page& page)
{
    std::vector<double> tops;
    for (const pdf_tools::word& w : page.words)
        tops.push_back(w.y_min);
    std::sort(tops.begin(), tops.end());
    double pitch = 0;
    for (std::size_t i = 1; i < tops.size(); ++i)
        if (const double step = tops[i] - tops[i - 1]; step > 1 && (pitch == 0 || step < pitch))
            pitch = step;
    return pitch;
}

inline printout_margins expect_printout(const std::string& file, const std::vector<std::string>& expected)
{
    const std::vector<pdf_tools::page> pages = pdf_tools::read_pages(file);
    EXPECT_FALSE(pages.empty()) << file << " cannot be read";
    if (pages.empty())
        return printout_margins{};
    const printout_margins first = margins_of(pages[0]);
    const double pitch = pitch_of(pages[0]);
    std::vector<std::string> printed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_FALSE(pages[p].lines.empty()) << "a page without text";
        printed.insert(printed.end(), pages[p].lines.begin(), pages[p].lines.end());
        const printout_margins m = margins_of(pages[p]);
        EXPECT_NEAR(m.left, first.left, 0.05);
        EXPECT_NEAR(m.top, first.top, 0.05) << "the first line sits where it sits on page 1";
        const double lowest = bottom_of(pages[p]);
        const double floor = pages[p].height - first.top;
        EXPECT_LE(lowest, floor + 0.5) << "the last line reaches into the bottom margin";
        if (p + 1 < pages.size()) {
            EXPECT_GT(lowest + 2 * pitch, floor) << "the page ends early";
        }
    }
    EXPECT_EQ(printed, expected);
    const std::vector<pdf_tools::font> fonts = pdf_tools::read_fonts(file);
    EXPECT_FALSE(fonts.empty());
    for (const pdf_tools::font& f : fonts)
        EXPECT_TRUE(f.embedded) << f.name;
    return first;
}
