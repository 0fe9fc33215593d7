#include "ctl_fixture.h"

#include "tests/pdf_tools.h"
#include "toolkit/tk_dialog.h"
#include "toolkit/tk_print.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The pages of a PDF file: its page objects, not its page tree.
int pdf_pages(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string data = all.str();
    // The character after "/Page" must not be an s, so "/Type /Pages" is passed over. The search
    // runs over the raw bytes and relies on page objects being stored uncompressed.
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(data.begin(), data.end(), page), std::sregex_iterator()));
}

// Prints with a fresh home folder, so that the documents folder is new.
class PrintTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        // The process id keeps test programs that run side by side apart. A folder left by an
        // earlier process with the same id is removed first.
        home = fs::temp_directory_path() / ("tkctl-print-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            // A variable that was not set is kept as nullopt, not as an empty text, so that
            // TearDown can unset it again. The value is copied because setenv may make the pointer
            // from getenv invalid.
            saved_env.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        // Both variables point into the new folder before the record is made and a job runs, so
        // that no test file lands in the real Documents folder.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        rec = tk_print_record_create(nullptr);
        ASSERT_NE(rec, nullptr);
        // A record without a file name prints on a printer. A failed assertion in SetUp keeps the
        // test body from running, so nothing goes to paper.
        ASSERT_NE(tk_print_record_file(rec), nullptr) << "a printer was found: is CUPS_SERVER set?";
        job = job_log{};
        job.rec = rec;
    }
    void TearDown() override
    {
        tk_print_record_free(rec);
        fs::remove_all(home);
        for (const auto& [name, value] : saved_env) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        ControlFixture::TearDown();
    }

    // The first two fields go into the job, the others come out of it. bands_are_pages also stays
    // true when there was no band at all, so bands has to be checked with it.
    struct job_log {
        tk_print_record* rec = nullptr;
        int pages = 2;
        win_id window = NULL_WIN;
        rect page{};
        int bands = 0;
        bool bands_are_pages = true;
        int line_height = 0;
    };

    // Two pages with a line of text near the top of each.
    static bool two_pages_job(std::intptr_t arg)
    {
        // The job_log has to live until tk_print_run returns; as a member of the fixture it does.
        job_log& j = *reinterpret_cast<job_log*>(arg);
        // The title ends in a space, which is missing from the file name the tests expect.
        j.window = tk_print_window_create(j.rec, "Printing informations on Tavimor ");
        if (j.window == NULL_WIN)
            return false;
        tk_win_client_rect(j.window, &j.page);
        const font_desc courier = tk_font_make(FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 10);
        tk_font_set(j.window, &courier);
        const font_metrics m = tk_font_metrics(j.window);
        j.line_height = m.leading + m.ascent + m.descent;
        for (int p = 0; p < j.pages; ++p) {
            if (!tk_print_page_open(j.rec))
                return false;
            rect band{};
            // The whole page is drawn for each band. The first call gives the full page and the
            // second returns false, so the body runs once a page.
            while (tk_print_band_next(j.rec, &band)) {
                ++j.bands;
                j.bands_are_pages = j.bands_are_pages && band.top == j.page.top && band.left == j.page.left &&
                                    band.bottom == j.page.bottom && band.right == j.page.right;
                tk_draw_text(j.window, 50, 75, p == 0 ? "Page one" : "Page two");
                // An inch-wide black square, and a line under the text.
                const draw_tools tools{pen_tool{4, PAT_SOLID, COLOR_BLACK}, brush_tool{PAT_SOLID, COLOR_BLACK},
                                       COLOR_BLACK, COLOR_WHITE, 0};
                tk_tools_set(j.window, &tools);
                const rect square{360, 180, 540, 360};
                tk_draw_rect(j.window, &square);
                tk_move_to(j.window, pnt{90, 50});
                tk_line_to(j.window, pnt{90, 950});
            }
            if (!tk_print_page_close(j.rec))
                return false;
        }
        tk_print_window_close(j.window);
        return true;
    }

    fs::path home;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_env;
    tk_print_record* rec = nullptr;
    job_log job;
};

TEST_F(PrintTest, TwoPagesGoIntoAPdfFileNamedAfterTheJob)
{
    ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
    // The job_log asks for two pages by default, hence two bands.
    EXPECT_EQ(job.bands, 2) << "one band a page";
    EXPECT_TRUE(job.bands_are_pages);
    EXPECT_FALSE(tk_win_is_valid(job.window)) << "closed with the job";

    const fs::path expected = home / "Documents" / "Printing informations on Tavimor.pdf";
    EXPECT_EQ(tk_print_record_file(rec), expected.string());
    ASSERT_TRUE(fs::exists(expected));
    EXPECT_EQ(pdf_pages(expected.string()), 2);

    // The page window is the whole sheet at 180 pixels to the inch.
    const std::vector<pdf_tools::page> pages = pdf_tools::read_pages(expected.string());
    ASSERT_EQ(pages.size(), 2u);
    // 180 pixels make 72 points, so a pixel is 0.4 points: a page 1530 pixels wide is 612 points
    // wide.
    EXPECT_NEAR(job.page.right * 72.0 / 180, pages[0].width, 1.0);
    EXPECT_NEAR(job.page.bottom * 72.0 / 180, pages[0].height, 1.0);

    // Text stays text, in an embedded font, where it was drawn: 50 pixels
    // are 20 points.
    EXPECT_EQ(pages[0].lines, std::vector<std::string>{"Page one"});
    EXPECT_EQ(pages[1].lines, std::vector<std::string>{"Page two"});
    ASSERT_FALSE(pages[0].words.empty());
    EXPECT_NEAR(pages[0].words[0].x_min, 20.0, 0.05);
    const std::vector<pdf_tools::font> fonts = pdf_tools::read_fonts(expected.string());
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_TRUE(fonts[0].embedded);
    // The square and the line are paths, not pictures.
    EXPECT_EQ(pdf_tools::count_images(expected.string()), 0);
    // At 72 to the inch a pixel is one point. The square covers 72 to 144 across and 144 to 216
    // down, so 108, 180 is its centre and 60, 180 lies to its left. The line is at 36 down and
    // about 1.6 pixels thick, so a lighter grey is accepted for it than for the square.
    const pdf_tools::gray_image sheet = pdf_tools::render_page(expected.string(), 1, 72);
    ASSERT_GT(sheet.width, 400);
    EXPECT_LT(sheet.at(108, 180), 64) << "inside the square";
    EXPECT_GT(sheet.at(60, 180), 192) << "left of it";
    EXPECT_LT(sheet.at(200, 36), 128) << "on the line, 90 pixels down";
    EXPECT_GT(sheet.at(200, 42), 192) << "below it";
}

TEST_F(PrintTest, ALaterJobUnderTheSameTitleKeepsTheEarlierFile)
{
    const fs::path folder = home / "Documents";
    const char* const expected[] = {"Printing informations on Tavimor.pdf", "Printing informations on Tavimor (2).pdf",
                                    "Printing informations on Tavimor (3).pdf"};
    // The jobs have one, two and three pages, so that the page count tells the files apart.
    for (int pages = 1; pages <= 3; ++pages) {
        job.pages = pages;
        ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
        EXPECT_EQ(tk_print_record_file(rec), (folder / expected[pages - 1]).string());
    }
    // Counted after the last job, so a later job that had written over an earlier file would be
    // found out.
    for (int pages = 1; pages <= 3; ++pages)
        EXPECT_EQ(pdf_pages((folder / expected[pages - 1]).string()), pages) << "each file as its job left it";
}

TEST_F(PrintTest, OneJobAtATimeAndPagesInOrder)
{
    // Driven by hand, without tk_print_run, so that calls can be made out of order between the
    // steps.
    const win_id page_win = tk_print_window_create(rec, "first");
    ASSERT_NE(page_win, NULL_WIN);
    EXPECT_EQ(tk_win_type(page_win), W_PRINT);
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(tk_print_window_create(rec, "second"), NULL_WIN) << "the record is busy";
    EXPECT_EQ(tk_last_error(), TK_ERR_INVALID_OP);
    EXPECT_FALSE(tk_print_setup(rec)) << "no new printer under a running job";

    rect band{};
    EXPECT_FALSE(tk_print_band_next(rec, &band)) << "no page open";
    EXPECT_FALSE(tk_print_page_close(rec));
    ASSERT_TRUE(tk_print_page_open(rec));
    EXPECT_FALSE(tk_print_page_open(rec)) << "already open";
    // The one band of the page is handed out once; a second request ends the page's drawing.
    EXPECT_TRUE(tk_print_band_next(rec, &band));
    EXPECT_FALSE(tk_print_band_next(rec, &band));

    // Closing the window mid-page still finishes the file with that page.
    tk_print_window_close(page_win);
    EXPECT_FALSE(tk_win_is_valid(page_win));
    EXPECT_EQ(pdf_pages(tk_print_record_file(rec)), 1);

    // The record is free for the next job.
    job.pages = 3;
    // Closing the window is what frees the record: the same one now takes a job of three pages.
    ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
    EXPECT_EQ(pdf_pages(tk_print_record_file(rec)), 3);
}

TEST_F(PrintTest, RunReportsWhatTheJobReturns)
{
    // Gives back false for 7 and true for other values, so the two runs show that both the
    // argument and the result get through. A null job is refused.
    const auto fails = [](std::intptr_t arg) { return arg == 7 ? false : true; };
    EXPECT_FALSE(tk_print_run(fails, 7));
    EXPECT_TRUE(tk_print_run(fails, 8));
    EXPECT_FALSE(tk_print_run(nullptr, 0));
}

TEST_F(PrintTest, SetupIsAModalDialogOnTheRecord)
{
    static std::string asked;
    static std::vector<std::string> targets, papers;
    static bool answer = false;
    tk_test_set_modal_hook([](const char* title) {
        asked = title;
        // The lists are read while the dialog is up: 0 holds the targets, 1 the paper sizes.
        targets = tk_test_modal_items(0);
        papers = tk_test_modal_items(1);
        // Letter paper, as the person would choose it.
        const auto letter = std::find(papers.begin(), papers.end(), "Letter / ANSI A");
        // The item is chosen by its place in the list, which is its distance from the beginning.
        tk_test_modal_choose(1, static_cast<int>(letter - papers.begin()));
        return answer;
    });
    ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
    // A copy, because the next job overwrites job.page.
    const rect before = job.page;
    // The hook picks Letter but answers false, so the choice must not reach the record. The job
    // that follows shows this by its unchanged page size.
    EXPECT_FALSE(tk_print_setup(rec));
    EXPECT_EQ(asked, "Print Setup");
    // No printer on this machine: the PDF file is all there is to choose.
    EXPECT_EQ(targets, std::vector<std::string>{"PDF file in " + (home / "Documents").string()});
    EXPECT_NE(std::find(papers.begin(), papers.end(), "A4"), papers.end()) << testing::PrintToString(papers);
    ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
    EXPECT_EQ(job.page.right, before.right) << "a refused dialog changes nothing";
    EXPECT_EQ(job.page.bottom, before.bottom);

    // The same choice is now accepted, and the record keeps Letter from here on.
    answer = true;
    EXPECT_TRUE(tk_print_setup(rec));
    // Cancelled by the program while it runs, it is not accepted whatever
    // the person answers.
    tk_test_set_modal_hook([](const char*) {
        tk_modal_cancel_all();
        return true;
    });
    EXPECT_FALSE(tk_print_setup(rec));
    tk_modal_cancel_all(); // none runs: the next one is not touched
    tk_test_set_modal_hook([](const char*) { return true; });
    // This hook leaves the lists alone, so accepting the dialog keeps the paper chosen before.
    EXPECT_TRUE(tk_print_setup(rec));
    tk_test_set_modal_hook(nullptr);
    EXPECT_NE(tk_print_record_file(rec), nullptr) << "still a PDF file";
    ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
    EXPECT_EQ(pdf_pages(tk_print_record_file(rec)), 2);
    // At 180 pixels to the inch, 8.5 * 180 = 1530 and 11 * 180 = 1980.
    EXPECT_EQ(job.page.right, 1530) << "Letter is 8.5 inches wide";
    EXPECT_EQ(job.page.bottom, 1980) << "and 11 high";
}

// Every entry of a folder, hidden ones included, by name.
std::vector<std::string> entries_of(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A job that cannot write its whole file fails, says why, and leaves no
// file under any name, no half-written one and no hidden one; the program
// goes on and the next job prints as if nothing had happened.
TEST_F(PrintTest, AFileThatCannotBeWrittenWholeLeavesNothingAndSaysWhy)
{
    const fs::path folder = home / "Documents";
    fs::create_directories(folder);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096; // a page of text and its font take more
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    job.pages = 2;
    tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
    EXPECT_STREQ(tk_print_record_failure(rec), "the file would be larger than this system allows");
    EXPECT_STREQ(tk_print_record_file(rec), "") << "no file to name";
    EXPECT_EQ(entries_of(folder), std::vector<std::string>{});

    ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
    EXPECT_STREQ(tk_print_record_failure(rec), "");
    EXPECT_EQ(entries_of(folder), std::vector<std::string>{"Printing informations on Tavimor.pdf"});
    EXPECT_EQ(pdf_pages((folder / "Printing informations on Tavimor.pdf").string()), 2);
}

// The next file of a name takes the number after the highest one taken,
// without looking at every number below it; whatever holds a name, a link
// to nowhere too, keeps it and is never followed or replaced.
TEST_F(PrintTest, TheNextFileTakesTheNumberAfterTheHighestAndFollowsNoLink)
{
    const fs::path folder = home / "Documents";
    const std::string base = "Printing informations on Tavimor";
    const struct {
        const char* what;
        std::vector<std::string> taken;
        std::string expected;
    } cases[] = {
        {"nothing there", {}, base + ".pdf"},
        {"the plain name", {".pdf"}, base + " (2).pdf"},
        {"a gap below the highest", {".pdf", " (7).pdf", " (3).pdf"}, base + " (8).pdf"},
        {"numbers without the plain name", {" (4).pdf"}, base + ".pdf"},
        {"names that only look numbered", {".pdf", " (x).pdf", " (12)b.pdf", " ().pdf", " (99999999999).pdf"},
         base + " (2).pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const std::string& t : c.taken)
            std::ofstream(folder / (base + t)) << "earlier";
        ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
        EXPECT_EQ(tk_print_record_file(rec), (folder / c.expected).string());
        EXPECT_EQ(pdf_pages((folder / c.expected).string()), 2);
        for (const std::string& t : c.taken) {
            std::ifstream in(folder / (base + t));
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier") << t;
        }
    }

    // A link under the plain name that points where nothing is yet.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path outside = home / "outside.pdf";
    fs::create_symlink(outside, folder / (base + ".pdf"));
    ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "the link was followed";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / (base + ".pdf"))));
    EXPECT_EQ(tk_print_record_file(rec), (folder / (base + " (2).pdf")).string());
}

// The documents folder is found from the home's bytes as they are, shown
// in UTF-8; with no HOME it comes from the user database, never the root.
TEST_F(PrintTest, TheDocumentsFolderComesFromTheHomesBytesOrTheUserDatabase)
{
    // A home whose name is not UTF-8 (Latin-1 "café").
    const fs::path latin_home = home / "caf\xe9";
    fs::create_directories(latin_home);
    setenv("HOME", latin_home.c_str(), 1);
    ASSERT_TRUE(tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job)));
    EXPECT_TRUE(fs::exists(latin_home / "Documents" / "Printing informations on Tavimor.pdf"));
    EXPECT_EQ(tk_print_record_file(rec),
              (home / "caf\xef\xbf\xbd" / "Documents" / "Printing informations on Tavimor.pdf").string());
    EXPECT_EQ(entries_of(home), (std::vector<std::string>{"caf\xe9"})) << "no look-alike folder";

    // Print setup names the folder it would print into.
    static std::vector<std::string> targets;
    tk_test_set_modal_hook([](const char*) {
        targets = tk_test_modal_items(0);
        return false;
    });
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string user_home = user->pw_dir;
    for (const char* value : {static_cast<const char*>(nullptr), "", "/", "relative"}) {
        SCOPED_TRACE(value != nullptr ? value : "(unset)");
        if (value == nullptr)
            unsetenv("HOME");
        else
            setenv("HOME", value, 1);
        tk_print_setup(rec);
        ASSERT_EQ(targets.size(), 1u);
        if (user_home.find_first_not_of('/') == std::string::npos)
            EXPECT_EQ(targets[0], "PDF file in the documents folder");
        else
            EXPECT_EQ(targets[0], "PDF file in " + user_home + "/Documents");
    }

    // On a stand the folder is never named.
    setenv("HOME", home.c_str(), 1);
    tk_print_record_hide_paths(rec, true);
    tk_print_setup(rec);
    EXPECT_EQ(targets, std::vector<std::string>{"PDF file in the documents folder"});
    std::ofstream(home / "Documents") << "not a folder";
    tk_print_run(two_pages_job, reinterpret_cast<std::intptr_t>(&job));
    EXPECT_STREQ(tk_print_record_failure(rec), "the documents folder cannot be made");
    tk_test_set_modal_hook(nullptr);
}

} // namespace
