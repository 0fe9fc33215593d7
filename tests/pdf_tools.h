// What poppler's tools (pdftotext, pdffonts, pdfimages) read from a PDF
// file, for the tests of printing: the text of each page as a reader would
// copy it, where its words lie, and the fonts and images the file holds.
#pragma once

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace pdf_tools {

// A word and its box, in points from the page's top left corner.
struct word {
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    std::string text;
};

struct page {
    double width = 0, height = 0; // points
    std::vector<std::string> lines; // the page's non-blank lines, as words_of gives them
    std::vector<word> words;
};

struct font {
    std::string name;
    std::string type;
    bool embedded = false;
};

// The file name as one word of a shell command.
inline std::string quoted(const std::string& path)
{
    std::string out = "'";
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// What the command writes to its standard output; `ok` false when it could
// not run or ended with a failure.
inline std::string run(const std::string& command, bool* ok = nullptr)
{
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe != nullptr) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
            out.append(buf, n);
    }
    const bool ran = pipe != nullptr && pclose(pipe) == 0;
    if (ok != nullptr)
        *ok = ran;
    return out;
}

inline std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r") + 1 - first);
}

// The words of a line with one blank between each: pdftotext lays a line
// out in columns of its own reckoning, so the width of a gap may change by
// a character.
inline std::string words_of(const std::string& s)
{
    std::string out;
    bool gap = false;
    for (char c : trimmed(s)) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank && gap)
            out += ' ';
        if (!blank)
            out += c;
        gap = blank;
    }
    return out;
}

inline double attribute(const std::string& tag, const char* name)
{
    std::smatch m;
    if (!std::regex_search(tag, m, std::regex(std::string(name) + "=\"([-0-9.]+)\"")))
        return -1;
    return std::stod(m[1]);
}

// The pages of the file; empty when poppler cannot read it.
inline std::vector<page> read_pages(const std::string& path)
{
    bool ok = false;
    const std::string layout = run("pdftotext -layout " + quoted(path) + " -", &ok);
    if (!ok)
        return {};
    std::vector<page> pages(1);
    std::string line;
    for (std::size_t i = 0; i <= layout.size(); ++i) {
        const char c = i < layout.size() ? layout[i] : '\n';
        if (c == '\n' || c == '\f') {
            if (!words_of(line).empty())
                pages.back().lines.push_back(words_of(line));
            line.clear();
            if (c == '\f')
                pages.emplace_back();
        } else {
            line += c;
        }
    }
    // pdftotext ends the last page with a form feed too.
    if (pages.size() > 1 && pages.back().lines.empty())
        pages.pop_back();

    const std::string boxes = run("pdftotext -bbox " + quoted(path) + " -", &ok);
    const std::regex tag(R"(<(page|word)\b([^>]*)>([^<]*))");
    int p = -1;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string attrs = (*it)[2];
        if ((*it)[1] == "page") {
            if (++p >= static_cast<int>(pages.size()))
                pages.emplace_back();
            pages[static_cast<std::size_t>(p)].width = attribute(attrs, "width");
            pages[static_cast<std::size_t>(p)].height = attribute(attrs, "height");
        } else if (p >= 0) {
            pages[static_cast<std::size_t>(p)].words.push_back(word{attribute(attrs, "xMin"), attribute(attrs, "yMin"),
                                                                    attribute(attrs, "xMax"), attribute(attrs, "yMax"),
                                                                    (*it)[3]});
        }
    }
    return pages;
}

// The fonts pdffonts lists for the file.
inline std::vector<font> read_fonts(const std::string& path)
{
    const std::string listing = run("pdffonts " + quoted(path));
    std::vector<font> fonts;
    // name, type (one or more words), encoding, then emb sub uni: the three
    // yes/no columns are the fixed point of each line.
    const std::regex row(R"(^(\S+)\s+(.+?)\s+\S+\s+(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
    std::size_t start = 0;
    while (start < listing.size()) {
        const std::size_t end = listing.find('\n', start);
        const std::string line = listing.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::smatch m;
        if (std::regex_match(line, m, row))
            fonts.push_back(font{m[1], m[2], m[3] == "yes"});
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return fonts;
}

// A page rendered by pdftoppm, one byte of gray a pixel (0 black).
struct gray_image {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Page `number` (from 1) at `dpi`; empty when it cannot be rendered.
inline gray_image render_page(const std::string& path, int number, int dpi)
{
    const std::string n = std::to_string(number);
    const std::string pgm =
        run("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " " + quoted(path));
    // "P5 width height 255" and one blank, then the bytes.
    std::smatch m;
    gray_image image;
    if (!std::regex_search(pgm, m, std::regex(R"(^P5\s+(\d+)\s+(\d+)\s+255\s)")))
        return image;
    const int w = std::stoi(m[1]), h = std::stoi(m[2]);
    const std::size_t start = static_cast<std::size_t>(m.length(0));
    if (pgm.size() < start + static_cast<std::size_t>(w) * h)
        return image;
    image.width = w;
    image.height = h;
    image.pixels.assign(pgm.begin() + static_cast<std::ptrdiff_t>(start), pgm.end());
    return image;
}

// The document information pdfinfo shows, by field ("Title", "Author").
inline std::string read_info(const std::string& path, const std::string& field)
{
    const std::string listing = run("pdfinfo " + quoted(path));
    std::smatch m;
    if (!std::regex_search(listing, m, std::regex("(^|\n)" + field + ":[ \t]*([^\n]*)")))
        return std::string();
    return trimmed(m[2]);
}

// An image as pdfimages lists it: its page, its own size in pixels, the
// pixels to the inch it is drawn at and how it is encoded.
struct image {
    int page = 0, width = 0, height = 0, x_ppi = 0, y_ppi = 0;
    std::string encoding;
};

inline std::vector<image> read_images(const std::string& path)
{
    const std::string listing = run("pdfimages -list " + quoted(path));
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const std::regex row(R"(^\s*(\d+)\s+\d+\s+\S+\s+(\d+)\s+(\d+)\s+\S+\s+\d+\s+\d+\s+(\S+)\s+\S+\s+\d+\s+\d+\s+(\d+)\s+(\d+)\s)");
    std::vector<image> images;
    std::size_t start = 0;
    while (start < listing.size()) {
        const std::size_t end = listing.find('\n', start);
        const std::string line = listing.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::smatch m;
        if (std::regex_search(line, m, row))
            images.push_back(image{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[5]), std::stoi(m[6]),
                                   m[4]});
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return images;
}

// Every word of the file in the order it was drawn (pdftotext -raw), the
// pages one after another.
inline std::vector<std::string> drawn_words(const std::string& path)
{
    const std::string text = run("pdftotext -raw " + quoted(path) + " -");
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ' || c == '\n' || c == '\f' || c == '\t' || c == '\r') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// How many images the file holds, on all its pages.
inline int count_images(const std::string& path)
{
    const std::string listing = run("pdfimages -list " + quoted(path));
    int lines = 0;
    for (char c : listing)
        lines += c == '\n' ? 1 : 0;
    return lines > 2 ? lines - 2 : 0; // two lines of headings
}

} // namespace pdf_tools
