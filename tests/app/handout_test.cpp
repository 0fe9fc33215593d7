#include "print_fixture.h"

#include "app/handout.h"
#include "app/slides.h"
#include "printout_check.h"
#include "tests/pdf_tools.h"
#include "toolkit/tk_print.h"

#include <string>
#include <vector>

namespace {

// The words of a text, as pdftotext gives them back.
std::vector<std::string> words_in(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// Where `part` occurs in `words` from `from` on; npos when it does not.
std::size_t find_words(const std::vector<std::string>& words, const std::vector<std::string>& part, std::size_t from)
{
    for (std::size_t i = from; !part.empty() && i + part.size() <= words.size(); ++i)
        if (std::equal(part.begin(), part.end(), words.begin() + static_cast<std::ptrdiff_t>(i)))
            return i;
    return std::string::npos;
}

std::string resource_text(int id)
{
    char buf[256] = "";
    tk_string_load(id, buf, sizeof buf);
    return buf;
}

class HandoutTest : public PrintingTest {
protected:
    // What a prospect takes home: every slide's picture once, in order, at
    // its own size times a whole factor, losslessly; every caption line
    // once, in order, under its slide's number; the running header and
    // footer on every page; the contact lines on the last page.
    void expect_handout(const fs::path& file, int pages)
    {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(fs::exists(file));
        std::vector<pdf_tools::page> read = pdf_tools::read_pages(file.string());
        ASSERT_EQ(static_cast<int>(read.size()), pages);
        expect_header_and_footer(read, resource_text(HANDOUT_TITLE_STRING));
        EXPECT_EQ(pdf_tools::read_info(file.string(), "Title"), resource_text(HANDOUT_TITLE_STRING));
        EXPECT_EQ(pdf_tools::read_info(file.string(), "Subject"), "Tavimor 3.0");

        const std::vector<pdf_tools::image> images = pdf_tools::read_images(file.string());
        ASSERT_EQ(images.size(), static_cast<std::size_t>(SLIDE_COUNT));
        for (int s = 0; s < SLIDE_COUNT; ++s) {
            SCOPED_TRACE("slide " + std::to_string(s + 1));
            const pdf_tools::image& im = images[static_cast<std::size_t>(s)];
            const slide_size size = slide_sizes[static_cast<std::size_t>(s)];
            EXPECT_EQ(im.width, size.width);
            EXPECT_EQ(im.height, size.height);
            // The page counts 180 pixels to the inch: a picture drawn at
            // a whole factor k shows 180 / k of its own pixels an inch.
            ASSERT_GT(im.x_ppi, 0);
            EXPECT_EQ(180 % im.x_ppi, 0) << im.x_ppi << " pixels to the inch";
            EXPECT_EQ(im.x_ppi, im.y_ppi);
            EXPECT_NE(im.encoding, "jpeg") << "no blur on the screen pictures";
        }
        EXPECT_EQ(images.front().page, 1) << "the first slide on the title page";
        EXPECT_EQ(images.back().page, pages) << "the closing offer on the last page";

        const std::vector<std::string> words = pdf_tools::drawn_words(file.string());
        std::size_t at = 0;
        for (int s = 0; s < SLIDE_COUNT; ++s) {
            SCOPED_TRACE("slide " + std::to_string(s + 1));
            at = find_words(words, words_in("Slide " + std::to_string(s + 1) + " of 14"), at);
            ASSERT_NE(at, std::string::npos) << "its number, in order";
            for (int i = 0; i < 2; ++i) {
                const std::vector<std::string> caption = words_in(resource_text(CAPTION_FIRST_STRING + 2 * s + i));
                if (caption.empty())
                    continue;
                const std::size_t found = find_words(words, caption, at);
                ASSERT_NE(found, std::string::npos) << "caption line " << i + 1 << ", in order";
                EXPECT_EQ(find_words(words, caption, found + 1), std::string::npos) << "once";
                at = found + caption.size();
            }
        }
        for (int i = 0; i < HANDOUT_CONTACT_LINES; ++i) {
            const std::string line = pdf_tools::words_of(resource_text(HANDOUT_CONTACT_FIRST + i));
            EXPECT_NE(std::find(read.back().lines.begin(), read.back().lines.end(), line), read.back().lines.end())
                << line;
        }
    }

    struct slide_size {
        int width, height;
    };
    static constexpr slide_size slide_sizes[SLIDE_COUNT] = {
        {628, 362}, {415, 275}, {510, 278}, {594, 326}, {602, 363}, {588, 353}, {615, 366},
        {550, 368}, {500, 293}, {503, 294}, {288, 239}, {402, 325}, {567, 349}, {509, 345},
    };

    fs::path handout_file() const { return documents() / (resource_text(HANDOUT_TITLE_STRING) + ".pdf"); }
};

TEST_F(HandoutTest, TwoOrSixSlidesAPageBetweenATitlePageAndTheClosingOffer)
{
    const struct {
        int per_page;
        int pages; // title page, the twelve slides between, closing page
    } cases[] = {{HANDOUT_TWO, 8}, {HANDOUT_SIX, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.per_page) + " a page");
        fs::remove_all(documents());
        EXPECT_EQ(handout_page_count(c.per_page), c.pages);
        EXPECT_TRUE(handout_print(c.per_page));
        expect_handout(handout_file(), c.pages);
        EXPECT_EQ(tk_test_banner(), "Printed \"" + resource_text(HANDOUT_TITLE_STRING) + "\" to " +
                                        handout_file().string());
        EXPECT_EQ(print_job_get(), NULL_WIN);
    }
    EXPECT_TRUE(messages.empty());
}

// File > Print show handout asks how many slides a page; Cancel prints
// nothing, and the choice made is the next Ctrl+P's.
TEST_F(HandoutTest, TheMenuAsksTwoOrSixAndCtrlPPrintsTheFrontDocumentOrTheHandout)
{
    static int choose = -1; // -1: cancel
    static std::vector<std::string> offered;
    tk_test_set_modal_hook([](const char*) {
        offered = tk_test_modal_items(0);
        if (choose < 0)
            return false;
        tk_test_modal_choose(0, choose);
        return true;
    });
    choose = -1;
    tk_test_menu(task, CMD_PRINT_HANDOUT);
    EXPECT_EQ(offered, (std::vector<std::string>{"Two slides a page", "Six slides a page"}));
    EXPECT_EQ(files_in(documents()), 0) << "cancelled";

    choose = 1;
    tk_test_key_combo(task, "Ctrl+Shift+P");
    tk_test_set_modal_hook(nullptr);
    expect_handout(handout_file(), 4);
    EXPECT_EQ(handout_per_page_get(), HANDOUT_SIX);
    EXPECT_NE(slide_timer_get(), 0) << "the show goes on";

    // No document open: Ctrl+P prints the handout as last chosen.
    tk_test_key_combo(task, "Ctrl+P");
    expect_handout(documents() / (resource_text(HANDOUT_TITLE_STRING) + " (2).pdf"), 4);

    // A document open: Ctrl+P prints the one in front, as its Print button.
    open_docs(DOC_QUESTIONS + 1);
    tk_test_key_combo(task, "Ctrl+P");
    EXPECT_EQ(tk_test_banner(), "Printed \"Questions about Tavimor\" to " +
                                    (documents() / "Questions about Tavimor.pdf").string());
    EXPECT_TRUE(messages.empty());
}

TEST(HandoutLayout, PicturesGrowAndShrinkByWholeFactors)
{
    const struct {
        int width, height, room_width, room_height, scale;
    } cases[] = {
        {628, 362, 1388, 800, 2}, // two a page on A4
        {628, 362, 674, 400, 1},  // six a page
        {288, 239, 1388, 800, 3}, // a small picture, by its height
        {628, 362, 600, 400, -2}, // too wide even at its own size: halved
        {628, 362, 200, 100, -4},
        {0, 362, 600, 400, 1}, // nothing to scale
    };
    for (const auto& c : cases)
        EXPECT_EQ(handout_scale(c.width, c.height, c.room_width, c.room_height), c.scale)
            << c.width << "x" << c.height << " in " << c.room_width << "x" << c.room_height;
}

TEST(HandoutLayout, CaptionsAreCutAtBlanksToTheirWidth)
{
    const auto chars = [](const std::string& s) { return static_cast<int>(s.size()); };
    const struct {
        const char* line;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one console for every router", 40, {"one console for every router"}},
        {"one console for every router", 12, {"one console", "for every", "router"}},
        {"  blanks   between ", 40, {"blanks between"}},
        {"unbreakable-word here", 5, {"unbreakable-word", "here"}},
        {"", 10, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handout_wrap(c.line, c.width, chars), c.lines) << c.line << " in " << c.width;
}

} // namespace
