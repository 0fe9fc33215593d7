// The document window does not wrap its text, so a line wider than the text
// area hides its end until the reader scrolls sideways. Every document line
// is measured here with the toolkit's own fonts, as the window draws it.
#include "resources/tav3demo_resources.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// A new document window on the 640-pixel task window is 620 pixels wide
// inside; its text area runs from 10 pixels in to 30 pixels short of the
// right edge (580 pixels), less the two-pixel sunken frame on each side
// and the three pixels of air left of the first column: 573 pixels show.
// A line may use all but a few of them.
constexpr int text_area_width = 573;
constexpr int spare = 5;
constexpr int widest_line = text_area_width - spare;

struct document_range {
    const char* name;
    std::int32_t first, last;
};

constexpr document_range documents[] = {
    {"information", 700, 729}, {"questions", 800, 876}, {"review_1", 1200, 1522},
    {"review_2", 1800, 1822},  {"review_3", 2100, 2193}, {"review_4", 2400, 2437},
};

// A string holds at most this many characters of text.
constexpr std::size_t longest_string = 93;

// Blocks whose items take a line each, not paragraphs: the lab test's two
// bylines, its map timings and its fact box, and the comparison's table.
constexpr document_range item_blocks[] = {
    {"bylines", 1209, 1210}, {"timings", 1436, 1438}, {"fact box", 1509, 1521}, {"table", 2131, 2144}};

// The comparison's feature table lines up only in a fixed-pitch font, and
// the review tells the reader to choose Courier for it.
constexpr std::int32_t table_first = 2131;
constexpr std::int32_t table_last = 2144;

class line_width : public testing::Test {
protected:
    static std::int32_t quiet_eh(win_id, event*) { return 0; }

    void SetUp() override
    {
        static const tk_config config{0, 0, "LineWidth", "LineWidth", "Line width"};
        task = tk_test_app_open(0, quiet_eh, &config);
        ASSERT_NE(task, NULL_WIN);
    }
    void TearDown() override { tk_test_app_close(); }

    int width_in(std::int16_t family, const char* text)
    {
        const font_desc font = tk_font_make(family, FONT_STYLE_PLAIN, 10);
        tk_font_set(task, &font);
        return tk_text_width(task, text);
    }

    static const char* text_of(std::int32_t id)
    {
        for (std::size_t i = 0; i < tav3demo_resources.string_count; ++i)
            if (tav3demo_resources.strings[i].id == id)
                return tav3demo_resources.strings[i].text;
        return nullptr;
    }

    win_id task = NULL_WIN;
};

TEST_F(line_width, every_document_line_fits_the_default_window_in_helvetica_10)
{
    for (const document_range& d : documents) {
        for (std::int32_t id = d.first; id <= d.last; ++id) {
            const char* text = text_of(id);
            if (!text) {
                ADD_FAILURE() << d.name << ": string " << id << " missing";
                continue;
            }
            EXPECT_LE(width_in(FONT_FAMILY_HELVETICA, text), widest_line)
                << d.name << ", string " << id << ": " << text;
            EXPECT_LE(std::strlen(text), longest_string) << d.name << ", string " << id << ": " << text;
        }
    }
}

// Whether the line ends its paragraph: before an empty line, as a heading
// (no small letter in it), before a question, an answer or a pro or con,
// or as an item of a list.
bool ends_paragraph(std::int32_t id, const char* text, const char* next)
{
    if (next == nullptr || next[0] == '\0')
        return true;
    bool small = false;
    for (const char* c = text; *c != '\0' && !small; ++c)
        small = *c >= 'a' && *c <= 'z';
    if (!small)
        return true;
    for (const char* marker : {"Q: ", "A: ", "+ ", "- "})
        if (std::strncmp(next, marker, std::strlen(marker)) == 0)
            return true;
    for (const document_range& b : item_blocks)
        if (id >= b.first && id <= b.last)
            return true;
    return false;
}

// Text wrapped by counting characters ends lines far short of the margin;
// wrapped by its width, a line of a paragraph is as full as the next word
// allows, in width or in characters.
TEST_F(line_width, a_line_is_as_full_as_its_next_word_allows)
{
    for (const document_range& d : documents) {
        for (std::int32_t id = d.first; id < d.last; ++id) {
            const char* text = text_of(id);
            const char* next = text_of(id + 1);
            if (text == nullptr || text[0] == '\0' || ends_paragraph(id, text, next))
                continue;
            const std::string word(next, std::strcspn(next, " "));
            const std::string joined = std::string(text) + " " + word;
            EXPECT_TRUE(width_in(FONT_FAMILY_HELVETICA, joined.c_str()) > widest_line ||
                        joined.size() > longest_string)
                << d.name << ", string " << id << " ends short of the margin: \"" << word << "\" would fit after \""
                << text << "\"";
        }
    }
}

TEST_F(line_width, the_feature_table_fits_in_courier_10_and_the_review_says_so)
{
    for (std::int32_t id = table_first; id <= table_last; ++id) {
        const char* text = text_of(id);
        ASSERT_NE(text, nullptr) << "string " << id;
        EXPECT_GT(std::strlen(text), 0u) << "string " << id << " is not a row of the table";
        EXPECT_LE(width_in(FONT_FAMILY_COURIER, text), widest_line) << "string " << id << ": " << text;
        // Its columns line up: each of the three products' cells starts at
        // its own character, after blanks, in every row.
        for (const std::size_t column : {24u, 40u, 56u}) {
            const std::size_t n = std::strlen(text);
            if (column >= n)
                continue;
            EXPECT_TRUE(text[column] != ' ' && text[column - 1] == ' ' && text[column - 2] == ' ')
                << "string " << id << ": no cell starts at character " << column << " of \"" << text << "\"";
        }
    }
    bool told = false;
    for (std::int32_t id = 2100; id < table_first && !told; ++id)
        if (const char* text = text_of(id))
            told = std::strstr(text, "Courier") != nullptr;
    EXPECT_TRUE(told) << "no line above the table tells the reader to choose Courier";
}

} // namespace
