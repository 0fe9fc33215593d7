// What a reader finds in the PDF file of a printed document: every line of
// the document that has text, once, whole, on one page and in order; no
// page without text; every font embedded; the text of every page starting
// at the left and top margins of the first, and ending above a bottom
// margin as deep as the top one, with no room left for two more lines on
// any page but the last. Every page has its running header (the title and
// the product) and footer (the maker, its telephone number and "Page N of
// M", numbered 1 to M in order); no page's text ends with a heading, and a
// last page holds three lines at least.
#pragma once

#include "tests/pdf_tools.h"
#include "toolkit/tk_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A resource text (Windows-1252) as the UTF-8 a PDF reader gives back. The
// documents use the upper half only where Windows-1252 agrees with
// Latin-1 (the pound sign, 0xA3), so that is all this converts.
inline std::string utf8_of(const char* text)
{
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto b = static_cast<unsigned char>(*c);
        if (b < 0x80) {
            out += *c;
        } else if (b >= 0xA0) {
            out += static_cast<char>(0xC0 | b >> 6);
            out += static_cast<char>(0x80 | (b & 0x3F));
        } else {
            ADD_FAILURE() << "byte " << int{b} << " of \"" << text << "\" has no Latin-1 character";
        }
    }
    return out;
}

// The lines of string resources first .. first + count that have text, as
// pdf_tools::words_of gives them.
inline std::vector<std::string> lines_with_text(int first, int count)
{
    std::vector<std::string> lines;
    for (int j = first; j <= first + count; ++j) {
        char buf[256] = "";
        tk_string_load(j, buf, sizeof buf);
        if (std::string line = pdf_tools::words_of(utf8_of(buf)); !line.empty())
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

// The lines that start a section, as pdf_tools::words_of gives them: a line
// of capitals, or a line alone whose text follows after a blank line.
inline std::vector<std::string> headings_of(int first, int count)
{
    std::vector<std::string> lines;
    for (int j = first; j <= first + count; ++j) {
        char buf[256] = "";
        tk_string_load(j, buf, sizeof buf);
        lines.push_back(pdf_tools::words_of(buf));
    }
    std::vector<std::string> headings;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        if (l.empty())
            continue;
        const bool capitals = std::none_of(l.begin(), l.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
                              std::count_if(l.begin(), l.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) >= 2;
        const bool alone = (k == 0 || lines[k - 1].empty()) && k + 2 < lines.size() && lines[k + 1].empty() &&
                           !lines[k + 2].empty();
        if (capitals || alone)
            headings.push_back(l);
    }
    return headings;
}

inline const std::string printout_header_right = "Tavimor 3.0";
inline const std::string printout_footer_left = "Orvane Systems Ltd. +44 1223 555140";

// Takes the running header and footer off every page, checking them: the
// lines left are the text.
inline void expect_header_and_footer(std::vector<pdf_tools::page>& pages, const std::string& title)
{
    const std::string header = pdf_tools::words_of(title + " " + printout_header_right);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        std::vector<std::string>& lines = pages[p].lines;
        ASSERT_GE(lines.size(), 2u) << "no header and footer";
        EXPECT_EQ(lines.front(), header);
        EXPECT_EQ(lines.back(), printout_footer_left + " Page " + std::to_string(p + 1) + " of " +
                                    std::to_string(pages.size()));
        lines.erase(lines.begin());
        lines.pop_back();
    }
}

inline printout_margins expect_printout(const std::string& file, const std::vector<std::string>& expected,
                                        const std::string& title, const std::vector<std::string>& headings)
{
    const std::vector<pdf_tools::page> pages = pdf_tools::read_pages(file);
    EXPECT_FALSE(pages.empty()) << file << " cannot be read";
    if (pages.empty())
        return printout_margins{};
    const printout_margins first = margins_of(pages[0]);
    const double pitch = pitch_of(pages[0]);
    std::vector<pdf_tools::page> text_pages = pages;
    expect_header_and_footer(text_pages, title);
    std::vector<std::string> printed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<std::string>& lines = text_pages[p].lines;
        EXPECT_FALSE(lines.empty()) << "a page without text";
        printed.insert(printed.end(), lines.begin(), lines.end());
        if (p + 1 < pages.size() && !lines.empty()) {
            EXPECT_EQ(std::find(headings.begin(), headings.end(), lines.back()), headings.end())
                << "the page ends with the heading " << lines.back();
        }
        if (p > 0 && p + 1 == pages.size()) {
            EXPECT_GE(lines.size(), 3u) << "a last page of fewer than three lines";
        }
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
