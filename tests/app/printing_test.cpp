#include "print_fixture.h"

#include "app/kiosk.h"
#include "app/printing.h"
#include "printout_check.h"
#include "tests/pdf_tools.h"
#include "tests/toolkit/draw_fixture.h"
#include "resources/ids.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_print.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// Each document printed into a PDF file that a reader can use: every line
// that has text appears once, whole, on one page and in order; every page
// has text; the font travels with the file; and each page starts at the
// same left and top margins as the first.
TEST_F(PrintingTest, EveryDocumentPrintsEachLineOnceWholeInOrderAtTheSameMargins)
{
    open_docs(DOC_COUNT);
    for (int doc = 0; doc < DOC_COUNT; ++doc) {
        const std::string title = pdf_tools::trimmed(title_of(doc_window(doc)));
        SCOPED_TRACE(title);
        press_print(doc);
        const fs::path file = documents() / (title + ".pdf");
        EXPECT_EQ(tk_print_record_file(print_record_get()), file.string());
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(tk_test_banner(), "Printed \"" + title + "\" to " + file.string());

        const printout_margins m =
            expect_printout(file.string(), lines_with_text(entry(doc).first_string, entry(doc).line_count), title,
                            headings_of(entry(doc).first_string, entry(doc).line_count));
        // The reader's document properties name the document, not the job.
        EXPECT_EQ(pdf_tools::read_info(file.string(), "Title"), title);
        EXPECT_EQ(pdf_tools::read_info(file.string(), "Author"), "Tav3Demo, Orvane Systems Ltd.");
        EXPECT_EQ(pdf_tools::read_info(file.string(), "Creator"), "Tav3Demo, Orvane Systems Ltd.");
        EXPECT_EQ(pdf_tools::read_info(file.string(), "Subject"), "Tavimor 3.0");
        // 50 and 75 pixels at 180 to the inch: 20 and 30 points, the top of
        // the first line a font's ascent above its baseline.
        EXPECT_NEAR(m.left, 20.0, 0.05);
        EXPECT_GT(m.top, 30.0 - 12.0);
        EXPECT_LT(m.top, 30.0 - 5.0);
        EXPECT_EQ(pdf_tools::count_images(file.string()), 0) << "text, not pictures of it";
        EXPECT_EQ(print_job_get(), NULL_WIN) << "the job is over";
    }
    EXPECT_TRUE(messages.empty());
}

TEST(PrintLayout, WholeLinesFitBetweenHeaderAndFooter)
{
    const struct {
        int page, height, lines;
    } cases[] = {
        // Header at 75, text from 155, footer at 425: the fifth line, at
        // 315, keeps a blank line above the footer.
        {500, 40, 5},
        {2105, 31, 60}, // an A4 sheet at 180 pixels to the inch in Courier 10
        {1980, 31, 56}, // a Letter sheet
        {300, 40, 1},   // too small for header and footer: one line all the same
        {300, 0, 1},    // no line height
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc_print_lines_per_page(c.page, c.height), c.lines)
            << c.page << " high, lines of " << c.height;
}

// A page printed in bands gets, in each band, the lines that reach into
// it and no others: three lines of text drawn into a plain window, which
// clips nothing, with a gap of a line's height between them.
using PrintBandTest = DrawFixture;

TEST_F(PrintBandTest, EachBandDrawsTheLinesThatReachIntoIt)
{
    const font_metrics m = tk_font_metrics(win);
    const int tall = m.ascent + m.descent;
    print_layout layout{};
    layout.ascent = m.ascent;
    layout.descent = m.descent;
    layout.line_height = 2 * tall;
    layout.first_baseline = m.ascent + 2;
    ASSERT_LT(layout.first_baseline + 2 * layout.line_height + m.descent, height);
    const auto baseline = [&](int k) { return layout.first_baseline + k * layout.line_height; };
    // Halfway between the foot of line k and the top of line k + 1.
    const auto gap = [&](int k) { return baseline(k) + m.descent + tall / 2; };
    const auto inked = [&](const tk_image& image, int k) {
        for (int y = baseline(k) - m.ascent; y < baseline(k) + m.descent; ++y)
            for (int x = 0; x < width; ++x)
                if (image.at(x, y) != paper)
                    return true;
        return false;
    };
    const struct {
        const char* name;
        int top, bottom;
        bool lines[3];
    } cases[] = {
        {"the whole page", 0, height, {true, true, true}},
        {"the first band", 0, gap(0), {true, false, false}},
        {"a middle band", gap(0), gap(1), {false, true, false}},
        {"the last band", gap(1), height, {false, false, true}},
        {"a band through a line", baseline(1) - 1, baseline(1), {false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tk_clear(win, COLOR_WHITE);
        rect band{};
        tk_rect_set(&band, 0, static_cast<std::int16_t>(c.top), width, static_cast<std::int16_t>(c.bottom));
        doc_print_lines(win, band, layout, ID_STRING_INFO_FIRST + 2, 3);
        const tk_image image = grab();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(inked(image, k), c.lines[k]) << "line " << k;
    }
}

// Lines by kind: '.' text, ' ' empty, 'H' a heading.
std::vector<print_line> kinds_of(const char* plan)
{
    std::vector<print_line> lines;
    for (const char* c = plan; *c != '\0'; ++c)
        lines.push_back(print_line{*c != ' ', *c == 'H'});
    return lines;
}

TEST(PrintLayout, PagesHoldEveryLineWithTextAndBreakWhereAReaderWants)
{
    using pages = std::vector<std::pair<int, int>>;
    const struct {
        const char* what;
        const char* lines;
        int per_page;
        pages expected; // first line and count of each page
    } cases[] = {
        {"full pages and a last one of three", ".........", 3, {{0, 3}, {3, 3}, {6, 3}}},
        {"the empty last lines make no page", "...  ", 3, {{0, 3}}},
        {"an empty line at a break is dropped", "... ...", 3, {{0, 3}, {4, 3}}},
        {"within a page it stays", ". ..", 3, {{0, 3}, {3, 1}}},
        {"the text starts the first page", "  ..", 3, {{2, 2}}},
        {"nothing to print", "  ", 3, {}},
        {"a heading goes over with its text", "....H ...", 6, {{0, 4}, {4, 5}}},
        {"two headings go over together", "...H H ...", 7, {{0, 3}, {3, 7}}},
        {"a heading directly over its text", ".....H...", 6, {{0, 5}, {5, 4}}},
        {"a page of headings alone keeps them", "HHH...", 2, {{0, 2}, {2, 2}, {4, 2}}},
        {"a heading that ends the text may end its page", "..H", 3, {{0, 3}}},
        {"the page before gives the last page its lines", ".......", 5, {{0, 4}, {4, 3}}},
        {"not its heading", "....H...", 6, {{0, 4}, {4, 4}}},
        {"nor so many that it becomes the short one", "....", 3, {{0, 3}, {3, 1}}},
        {"a page before that cannot spare them", ". .", 2, {{0, 1}, {2, 1}}},
        {"a page takes at least one line", "..", 0, {{0, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        pages got;
        for (const print_page& p : doc_print_pages(kinds_of(c.lines), c.per_page))
            got.emplace_back(p.first, p.count);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(PrintLayout, HeadingsAreLinesOfCapitalsOrLinesAloneBeforeTheirText)
{
    const std::vector<std::string> text = {
        "THE TEST NETWORK",            // capitals
        "The network is built.",       // text right after
        "",                            //
        "Installation",                // alone, its text after a blank line
        "",                            //
        "It took an afternoon,",       // a paragraph of two lines:
        "and a WinSock stack.",        // neither is alone
        "",                            //
        "Q: Which devices?",           //
        "A: Any with MIB-II.",         //
        "",                            //
        "By Ruth Ellerby, 1995",       // alone at the end: nothing follows
        "",
    };
    std::vector<bool> headings;
    for (const print_line& l : print_line_kinds(text))
        headings.push_back(l.heading);
    EXPECT_EQ(headings, (std::vector<bool>{true, false, false, true, false, false, false, false, false, false, false,
                                           false, false}));
}

// Qt's print support is mapped at the first use of printing, not with the
// first screen: a show that never prints does without it. (The fixture's
// first use is its look at the record; every print here comes after it.)
TEST_F(PrintingTest, PrintSupportComesWithTheFirstUseOfPrintingNotWithTheFirstScreen)
{
    EXPECT_FALSE(print_support_at_first_screen);
    EXPECT_TRUE(maps_print_support());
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
        EXPECT_EQ(tk_test_banner(), "") << "the note box says all there is to say";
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
// the job; a banner says why, no box stops the show, and the next job runs
// as if nothing had happened.
TEST_F(PrintingTest, AJobThatCannotGoOnSaysWhyAndFreesTheWayForTheNext)
{
    press(MAIN_BUTTON_INFO);
    const win_id w = doc_window(DOC_INFO);

    // The record prints one job at a time: while another page window is
    // open on it, no print window is made.
    const win_id other = tk_print_window_create(print_record_get(), "other");
    ASSERT_NE(other, NULL_WIN);
    EXPECT_FALSE(doc_print(w));
    EXPECT_EQ(print_job_get(), NULL_WIN);
    EXPECT_EQ(tk_test_banner(), "Could not print \"Information about Tavimor\": another job is printing");
    EXPECT_TRUE(tk_test_banner_failed()) << "a failure looks like one";
    tk_print_window_close(other);

    // A file where the documents folder should be.
    fs::remove_all(documents());
    std::ofstream(documents()) << "not a folder";
    EXPECT_FALSE(doc_print(w));
    EXPECT_EQ(print_job_get(), NULL_WIN) << "the job is over";
    EXPECT_EQ(tk_test_banner(), "Could not print \"Information about Tavimor\": the folder " + documents().string() +
                                    " cannot be made");
    fs::remove(documents());

    // A documents folder where no file can be written: the first page does
    // not open.
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/proc/self\"\n";
    EXPECT_FALSE(doc_print(w));
    EXPECT_EQ(print_job_get(), NULL_WIN);
    EXPECT_EQ(tk_test_banner(),
              "Could not print \"Information about Tavimor\": /proc/self/Information about Tavimor.pdf cannot be written");
    fs::remove(home / ".config" / "user-dirs.dirs");

    EXPECT_TRUE(doc_print(w));
    EXPECT_EQ(print_job_get(), NULL_WIN);
    EXPECT_EQ(files_in(documents()), 1);
    EXPECT_EQ(tk_test_banner(), "Printed \"Information about Tavimor\" to " +
                                    (documents() / "Information about Tavimor.pdf").string());
    EXPECT_TRUE(messages.empty()) << "no box stops the show";
}

// A documents folder named in any script: the file goes into it, and the
// banner and stderr name it in UTF-8.
TEST_F(PrintingTest, ADocumentsFolderInAnyScriptIsNamedAsItIs)
{
    press(MAIN_BUTTON_INFO);
    for (const char* folder : {"\xd0\x94\xd0\xbe\xd0\xba\xd1\x83\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd1\x8b", // Документы
                               "\xe3\x83\x89\xe3\x82\xad\xe3\x83\xa5\xe3\x83\xa1\xe3\x83\xb3\xe3\x83\x88"}) { // ドキュメント
        SCOPED_TRACE(folder);
        fs::create_directories(home / ".config");
        std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/" << folder << "\"\n";
        const fs::path file = home / folder / "Information about Tavimor.pdf";
        testing::internal::CaptureStderr();
        EXPECT_TRUE(doc_print(doc_window(DOC_INFO)));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(fs::exists(file));
        const std::string said = "Printed \"Information about Tavimor\" to " + file.string();
        EXPECT_EQ(tk_test_banner_utf8(), said);
        EXPECT_NE(err.find("banner: " + said + "\n"), std::string::npos) << err;
    }
}

// A fresh start leaves the next visitor the stand's own Print setup: the
// paper the last one chose goes, on a stand and in a window that starts
// afresh alike; on a stand the banner of the last print goes too.
TEST_F(PrintingTest, AFreshStartPutsPrintSetupBackAndClearsTheBanner)
{
    const auto first_page_width = [this](const std::string& name) {
        const std::vector<pdf_tools::page> pages = pdf_tools::read_pages((documents() / name).string());
        return pages.empty() ? 0.0 : pages[0].width;
    };
    for (const bool kiosk : {true, false}) {
        SCOPED_TRACE(kiosk ? "kiosk" : "a window with an idle timeout");
        fs::remove_all(documents());
        kiosk_configure(kiosk, 5);
        press(MAIN_BUTTON_INFO);
        press_print(DOC_INFO);
        const double standard = first_page_width("Information about Tavimor.pdf");
        tk_test_set_modal_hook([](const char*) {
            const std::vector<std::string> papers = tk_test_modal_items(1);
            const auto a5 = std::find(papers.begin(), papers.end(), "A5");
            tk_test_modal_choose(1, static_cast<int>(a5 - papers.begin()));
            return true;
        });
        tk_test_menu(task, CMD_PRINT_SETUP);
        tk_test_set_modal_hook(nullptr);
        press_print(DOC_INFO);
        EXPECT_NEAR(first_page_width("Information about Tavimor (2).pdf"), 148 * 72 / 25.4, 1.0) << "A5 chosen";
        ASSERT_NE(tk_test_banner(), "");

        kiosk_restart();
        if (kiosk)
            EXPECT_EQ(tk_test_banner(), "") << "the last visitor's print is not the next one's business";
        press(MAIN_BUTTON_INFO);
        press_print(DOC_INFO);
        EXPECT_NEAR(first_page_width("Information about Tavimor (3).pdf"), standard, 0.5);
        kiosk_restart();
    }
    kiosk_configure(false, 0);
}

// A document printed again goes into a file of its own, and the banner
// names that file.
// A banner after a good print goes by itself after eight seconds; one
// after a failure stays twice as long, or until it is clicked.
TEST_F(PrintingTest, AFailureBannerStaysLongerAndGoesWhenClicked)
{
    press(MAIN_BUTTON_INFO);
    const win_id w = doc_window(DOC_INFO);
    ASSERT_TRUE(doc_print(w));
    EXPECT_FALSE(tk_test_banner_failed());
    tk_test_banner_click(); // the mouse goes through it
    EXPECT_NE(tk_test_banner(), "");
    tk_test_advance_clock(8000);
    EXPECT_EQ(tk_test_banner(), "");

    const auto fail = [&] {
        const win_id other = tk_print_window_create(print_record_get(), "other");
        ASSERT_NE(other, NULL_WIN);
        EXPECT_FALSE(doc_print(w));
        tk_print_window_close(other);
        EXPECT_TRUE(tk_test_banner_failed());
    };
    fail();
    tk_test_advance_clock(8000);
    EXPECT_NE(tk_test_banner(), "") << "still there after a good print's time";
    tk_test_advance_clock(8000);
    EXPECT_EQ(tk_test_banner(), "");

    fail();
    tk_test_banner_click();
    EXPECT_EQ(tk_test_banner(), "") << "clicked away";
    EXPECT_TRUE(messages.empty());
}

// Print setup's choice outlives the run: the next run's record prints on
// it. A printer kept from before that has gone gives way to the default,
// and the banner says so once; a stand keeps nothing.
TEST_F(PrintingTest, PrintSetupIsKeptForTheNextRunAndAGonePrinterGivesWay)
{
    const fs::path kept = home / ".config" / "tav3demo" / "print.conf";
    press(MAIN_BUTTON_INFO);
    const win_id w = doc_window(DOC_INFO);
    const auto page_size = [&] {
        const std::vector<pdf_tools::page> pages = pdf_tools::read_pages(tk_print_record_file(print_record_get()));
        return pages.empty() ? std::pair<int, int>{0, 0}
                             : std::pair<int, int>{static_cast<int>(pages[0].width + 0.5),
                                                   static_cast<int>(pages[0].height + 0.5)};
    };
    const auto next_run = [](bool kiosk) {
        print_record_free();
        kiosk_configure(kiosk, 0);
        print_record_create(kiosk);
    };

    // Letter, the second paper of the list.
    tk_test_set_modal_hook([](const char*) { return tk_test_modal_choose(1, 1); });
    tk_test_menu(task, CMD_PRINT_SETUP);
    tk_test_set_modal_hook(nullptr);
    ASSERT_TRUE(fs::exists(kept));
    next_run(false);
    ASSERT_TRUE(doc_print(w));
    EXPECT_EQ(page_size(), (std::pair<int, int>{612, 792})) << "Letter, from the run before";

    // A printer that has gone since: the default takes its place.
    std::ofstream(kept) << "[print]\ntarget=printer\nprinter=Gone\npaper=A5\norientation=landscape\n";
    next_run(false);
    ASSERT_TRUE(doc_print(w));
    EXPECT_EQ(page_size(), (std::pair<int, int>{595, 420})) << "A5 across";
    const std::string file = tk_print_record_file(print_record_get());
    EXPECT_EQ(tk_test_banner(), "Printed \"Information about Tavimor\" to " + file +
                                    " (the printer Gone chosen before is no longer there)");
    ASSERT_TRUE(doc_print(w));
    EXPECT_EQ(tk_test_banner().find("no longer there"), std::string::npos) << "said once";

    next_run(false);
    tk_test_set_modal_hook([](const char*) { return false; });
    tk_test_menu(task, CMD_PRINT_SETUP);
    tk_test_set_modal_hook(nullptr);
    EXPECT_EQ(tk_test_banner(), "The printer Gone chosen before is no longer there: printing into PDF files");
    EXPECT_TRUE(tk_test_banner_failed());

    // A stand reads what was kept, and writes nothing.
    next_run(true);
    tk_test_set_modal_hook([](const char*) { return true; });
    tk_test_menu(task, CMD_PRINT_SETUP);
    tk_test_set_modal_hook(nullptr);
    std::ifstream in(kept);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("printer=Gone"), std::string::npos) << text;
    next_run(false);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintingTest, PrintingAgainKeepsTheEarlierFile)
{
    press(MAIN_BUTTON_QUESTIONS);
    press_print(DOC_QUESTIONS);
    press_print(DOC_QUESTIONS);
    EXPECT_TRUE(fs::exists(documents() / "Questions about Tavimor.pdf"));
    const fs::path again = documents() / "Questions about Tavimor (2).pdf";
    EXPECT_TRUE(fs::exists(again));
    EXPECT_EQ(tk_test_banner(), "Printed \"Questions about Tavimor\" to " + again.string());
}

// In kiosk mode the Print button prints as anywhere, naming the file alone,
// and a fresh start after a quiet spell waits while a job runs: the job
// prints the lines of a window that the fresh start would close.
TEST_F(PrintingTest, KioskModePrintsAndItsFreshStartWaitsForTheJob)
{
    kiosk_configure(true, 5);
    kiosk_start();
    // The stand's record, as its task window makes it: the banner names
    // the file, never the folders of the machine.
    print_record_free();
    print_record_create(true);
    press(MAIN_BUTTON_INFO);
    press_print(DOC_INFO);
    EXPECT_EQ(files_in(documents()), 1);
    EXPECT_EQ(tk_test_banner(), "Printed \"Information about Tavimor\" to Information about Tavimor.pdf");
    EXPECT_TRUE(messages.empty());

    ASSERT_NE(print_job_open("running"), NULL_WIN);
    tk_test_advance_clock(6000);
    EXPECT_NE(doc_window(DOC_INFO), NULL_WIN) << "closed under a running job";
    print_job_end();
    tk_test_advance_clock(KIOSK_WATCH_MS);
    EXPECT_EQ(doc_window(DOC_INFO), NULL_WIN);
    kiosk_configure(false, 0);
}

} // namespace
