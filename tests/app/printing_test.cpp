#include "open_docs_fixture.h"

#include "app/printing.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_print.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A variable of the environment set for one test and put back after it.
class env_override {
public:
    env_override(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~env_override()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    env_override(const env_override&) = delete;
    env_override& operator=(const env_override&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The page count of a PDF file's page tree.
int pdf_page_count(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string data = all.str();
    std::smatch m;
    if (!std::regex_search(data, m, std::regex(R"(/Type\s*/Pages\b[^>]*/Count\s+(\d+))")))
        return -1;
    return std::stoi(m[1]);
}

// Documents print into PDF files in the documents folder of a home folder
// of the test's own.
class PrintingTest : public OpenDocsTest {
protected:
    fs::path home = fs::temp_directory_path() / ("tav3demo-print-" + std::to_string(::getpid()));
    env_override home_env{"HOME", home.string()};
    env_override config_env{"XDG_CONFIG_HOME", (home / ".config").string()};

    void SetUp() override
    {
        fs::remove_all(home);
        fs::create_directories(home);
        OpenDocsTest::SetUp();
        ASSERT_NE(print_record_get(), nullptr);
        if (tk_print_record_file(print_record_get()) == nullptr)
            GTEST_SKIP() << "this machine has a printer: nothing is printed to it";
    }

    void TearDown() override
    {
        OpenDocsTest::TearDown();
        fs::remove_all(home);
    }

    fs::path documents() const { return home / "Documents"; }

    static int files_in(const fs::path& dir)
    {
        if (!fs::exists(dir))
            return 0;
        return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    // Page height and line height of the print font on the record's pages.
    struct page_metrics {
        int page_height;
        int line_height;
        int descent;
    };
    static page_metrics print_metrics()
    {
        const win_id page = tk_print_window_create(print_record_get(), "metrics");
        rect r{};
        tk_win_client_rect(page, &r);
        const font_desc courier = tk_font_make(FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 10);
        tk_font_set(page, &courier);
        const font_metrics m = tk_font_metrics(page);
        tk_print_window_close(page);
        return page_metrics{r.bottom - r.top, m.leading + m.ascent + m.descent, m.descent};
    }

    static void press_print(int doc) { click(doc_control(doc, DOC_BUTTON_PRINT)); }
};

TEST_F(PrintingTest, EachDocumentPrintsAllItsLinesInCourierUnderItsTitle)
{
    const page_metrics pm = print_metrics();
    ASSERT_GT(pm.page_height, 0);
    ASSERT_GT(pm.line_height, 0);
    open_docs(DOC_FIRST_REVIEW + 1);

    // The reader's font choice does not reach the paper.
    const win_id size_list = doc_control(DOC_FIRST_REVIEW, DOC_LIST_SIZE);
    tk_list_select(size_list, 7, true);
    doc_font_change(doc_window(DOC_FIRST_REVIEW), DOC_LIST_SIZE);
    ASSERT_EQ(doc_font_get(DOC_FIRST_REVIEW).size, 24);

    const struct {
        int doc;
        const char* file; // the job's title without its trailing blank
    } cases[] = {
        {DOC_INFO, "Printing informations on Tavimor.pdf"},
        {DOC_QUESTIONS, "Printing Questions on Tavimor.pdf"},
        {DOC_FIRST_REVIEW, "Printing review on Tavimor.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        press_print(c.doc);
        const fs::path file = documents() / c.file;
        EXPECT_EQ(tk_print_record_file(print_record_get()), file.string());
        ASSERT_TRUE(fs::exists(file));
        // Down to the lowest pixel of the last line, under the 75-pixel margin.
        const int lowest = 75 + pm.line_height * entry(c.doc).line_count + pm.descent;
        EXPECT_EQ(pdf_page_count(file), static_cast<int>(std::ceil(static_cast<double>(lowest) / pm.page_height)));
        EXPECT_EQ(print_job_get(), NULL_WIN) << "the job is over";
    }
    EXPECT_GT(pdf_page_count(documents() / cases[2].file), 1) << "the long review runs over several pages";
    EXPECT_TRUE(messages.empty());
}

TEST(PrintPageCount, ReachesTheLastLinesLowestPixel)
{
    const struct {
        int lines, height, descent, page, pages;
    } cases[] = {
        {20, 40, 8, 300, 3},  // 75 + 800 + 8 = 883
        {7, 40, 8, 300, 2},   // the text alone (280) fits one page; its last line lies at 355
        {5, 40, 8, 300, 1},   // 75 + 200 + 8 = 283
        {0, 40, 8, 300, 1},   // the one empty line still makes a page
        {5, 40, 8, 0, 0},     // no page to print on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doc_print_page_count(c.lines, c.height, c.descent, c.page), c.pages)
            << c.lines << " lines of " << c.height << " on " << c.page;
    }
}

// Lines go onto a page at 50 pixels from the left, the first baseline 75
// pixels from the top; a later page shows the text that lay its offset
// further down. A window of the screen stands in for the page, so that its
// pixels can be read.
TEST_F(PrintingTest, LinesSitAtTheMarginsAndPagesCutTheTextByTheirOffset)
{
    const rect area{0, 0, 300, 600};
    const win_id page = tk_win_create(W_PLAIN, &area, "", 0, task, 0, -1,
                                      [](win_id, event*) -> std::int32_t { return 0; }, 0);
    ASSERT_NE(page, NULL_WIN);
    const font_desc courier = tk_font_make(FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 10);
    tk_font_set(page, &courier);
    const font_metrics m = tk_font_metrics(page);
    const int h = m.leading + m.ascent + m.descent;

    const auto print_page = [&](int offset) {
        tk_clear(page, COLOR_WHITE);
        doc_print_lines(page, area, 700, offset, 29, h);
        return tk_test_grab(page);
    };
    const tk_image first = print_page(0);
    const tk_image later = print_page(3 * h);

    // The ink of the first page: nothing left of the margin or above the
    // first line's ascent.
    int top = first.height, left = first.width;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            if (first.at(x, y) != 0xFFFFFF) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    EXPECT_GE(left, 50);
    EXPECT_LE(left, 53) << "the first letters start at the margin";
    EXPECT_GE(top, 75 - m.ascent);
    EXPECT_LE(top, 75);

    // The later page is the first one moved up by its offset.
    int differing = 0;
    for (int y = 0; y + 3 * h < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            differing += later.at(x, y) != first.at(x, y + 3 * h) ? 1 : 0;
    EXPECT_EQ(differing, 0);

    // Coordinates on the page are 16 bits: a page lying 65536 pixels down,
    // as a long document on a fine printer reaches, shows none of the lines
    // far above it wrapped around onto it.
    const tk_image beyond = print_page(65536);
    int ink = 0;
    for (std::uint32_t pixel : beyond.pixels)
        ink += pixel != 0xFFFFFF ? 1 : 0;
    EXPECT_EQ(ink, 0);
    tk_win_destroy(page);
}

TEST_F(PrintingTest, RefusedRequestsSayWhyAndPrintNothing)
{
    press(MAIN_BUTTON_INFO);
    const win_id w = doc_window(DOC_INFO);
    const struct {
        const char* what;
        win_id window;
        bool no_record;
        bool running; // another job runs
        const char* note;
    } cases[] = {
        {"no window", NULL_WIN, false, false, "Print function called with invalide window"},
        {"no print record", w, true, false, "Print function called with a NULL PRINT_RCD structure"},
        {"a job runs", w, false, true, "The printing function is already used by an other window"},
        {"no document in the window", task, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        if (c.no_record)
            print_record_free();
        const win_id running = c.running ? print_job_open("running") : NULL_WIN;
        ASSERT_EQ(running != NULL_WIN, c.running);
        EXPECT_FALSE(doc_print(c.window));
        EXPECT_EQ(print_job_get(), running) << "a running job goes on";
        if (c.running)
            print_job_end();
        if (c.no_record)
            print_record_create();
        if (c.note != nullptr) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, tk_message_kind::note);
            EXPECT_EQ(messages[0].text, c.note);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(files_in(documents()), 0);
    }

    // The Print button goes the same way.
    ASSERT_NE(print_job_open("running"), NULL_WIN);
    messages.clear();
    press_print(DOC_INFO);
    print_job_end();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The printing function is already used by an other window");
    EXPECT_EQ(files_in(documents()), 0);
}

// A print window that cannot be made, or a page that cannot be opened, ends
// the job without a word; the next job runs as if nothing had happened.
TEST_F(PrintingTest, AJobThatCannotGoOnEndsQuietlyAndFreesTheWayForTheNext)
{
    press(MAIN_BUTTON_INFO);
    const win_id w = doc_window(DOC_INFO);

    // The record prints one job at a time: while another page window is
    // open on it, no print window is made.
    const win_id other = tk_print_window_create(print_record_get(), "other");
    ASSERT_NE(other, NULL_WIN);
    EXPECT_FALSE(doc_print(w));
    EXPECT_EQ(print_job_get(), NULL_WIN);
    tk_print_window_close(other);

    // A file where the documents folder should be: no PDF file can be
    // written, so the first page does not open.
    fs::remove_all(documents());
    std::ofstream(documents()) << "not a folder";
    EXPECT_FALSE(doc_print(w));
    EXPECT_EQ(print_job_get(), NULL_WIN) << "the job is over";
    EXPECT_TRUE(messages.empty());

    fs::remove(documents());
    EXPECT_TRUE(doc_print(w));
    EXPECT_EQ(print_job_get(), NULL_WIN);
    EXPECT_EQ(files_in(documents()), 1);
    EXPECT_TRUE(messages.empty());
}

} // namespace
