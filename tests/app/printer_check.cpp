// Printing on a real printer: a CUPS scheduler of the test run's own, with
// a PDF-writing queue as its default printer and a second queue beside it.
// scripts/cups-test starts the scheduler and runs this program, which is no
// part of the unit tests; it names the scheduler in CUPS_SERVER and the
// queues and the queue's output folder in the variables read below.
#include "open_docs_fixture.h"

#include "app/handout.h"
#include "app/printing.h"
#include "app/slides.h"
#include "printout_check.h"
#include "tests/pdf_tools.h"
#include "toolkit/tk_print.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string setting(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

class PrinterCheck : public OpenDocsTest {
protected:
    const std::string printer = setting("TAV3DEMO_TEST_PRINTER");
    const std::string other = setting("TAV3DEMO_TEST_OTHER_PRINTER");
    const fs::path out = setting("TAV3DEMO_TEST_PRINTER_OUT");
    // What the queue wrote before, for an earlier job.
    static inline std::set<fs::path> seen;

    void SetUp() override
    {
        ASSERT_FALSE(printer.empty() || other.empty() || out.empty())
            << "scripts/cups-test runs this program, with a scheduler of its own";
        OpenDocsTest::SetUp();
    }

    // The PDF file the queue writes for the job, once the scheduler has
    // passed it through its filters; waits for it a minute at most.
    fs::path queue_output() const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const auto& f : fs::directory_iterator(out))
                if (f.path().extension() == ".pdf" && seen.count(f.path()) == 0 &&
                    !pdf_tools::read_pages(f.path().string()).empty()) {
                    seen.insert(f.path());
                    return f.path();
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return fs::path();
    }
};

TEST_F(PrinterCheck, PrintGoesToTheDefaultPrinterWholeAndInOrder)
{
    ASSERT_NE(tk_print_record_printer(print_record_get()), nullptr) << "the scheduler offers no printer";
    EXPECT_EQ(tk_print_record_printer(print_record_get()), printer);
    EXPECT_EQ(tk_print_record_file(print_record_get()), nullptr);

    // The longest document, over several pages.
    open_docs(DOC_FIRST_REVIEW + 1);
    const std::string title = pdf_tools::trimmed(title_of(doc_window(DOC_FIRST_REVIEW)));
    click(doc_control(DOC_FIRST_REVIEW, DOC_BUTTON_PRINT));
    EXPECT_EQ(tk_test_banner(), "Printed \"" + title + "\" on " + printer);
    EXPECT_TRUE(messages.empty());

    const fs::path file = queue_output();
    ASSERT_FALSE(file.empty()) << "nothing came out of " << printer << " into " << out;
    const doc_entry& doc = entry(DOC_FIRST_REVIEW);
    expect_printout(file.string(), lines_with_text(doc.first_string, doc.line_count), title,
                    headings_of(doc.first_string, doc.line_count));
    EXPECT_GT(pdf_tools::read_pages(file.string()).size(), 1u) << "several pages";
}

// The handout through the queue: every page with its header and footer,
// the fourteen pictures, and every caption line.
TEST_F(PrinterCheck, TheHandoutGoesToTheDefaultPrinterWhole)
{
    EXPECT_TRUE(handout_print(HANDOUT_TWO));
    char title[256] = "";
    tk_string_load(HANDOUT_TITLE_STRING, title, sizeof title);
    EXPECT_EQ(tk_test_banner(), std::string("Printed \"") + title + "\" on " + printer);
    const fs::path file = queue_output();
    ASSERT_FALSE(file.empty()) << "nothing came out of " << printer << " into " << out;
    std::vector<pdf_tools::page> pages = pdf_tools::read_pages(file.string());
    ASSERT_EQ(static_cast<int>(pages.size()), handout_page_count(HANDOUT_TWO));
    expect_header_and_footer(pages, title);
    EXPECT_EQ(pdf_tools::read_images(file.string()).size(), static_cast<std::size_t>(SLIDE_COUNT));
    std::string all;
    for (const pdf_tools::page& p : pages)
        for (const std::string& line : p.lines)
            all += line + "\n";
    for (int s = 0; s < 2 * SLIDE_COUNT; ++s) {
        char caption[256] = "";
        tk_string_load(CAPTION_FIRST_STRING + s, caption, sizeof caption);
        const std::string line = pdf_tools::words_of(caption);
        if (!line.empty()) {
            EXPECT_NE(all.find(line), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(messages.empty());
}

// Print setup lists the scheduler's printers and the PDF file; the printer
// chosen there takes the next jobs.
TEST_F(PrinterCheck, PrintSetupListsThePrintersAndTakesTheOneChosen)
{
    static std::vector<std::string> targets;
    static std::string choose;
    choose = other;
    tk_test_set_modal_hook([](const char*) {
        targets = tk_test_modal_items(0);
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i] == choose)
                tk_test_modal_choose(0, static_cast<int>(i));
        return true;
    });
    tk_test_menu(task, CMD_PRINT_SETUP);
    tk_test_set_modal_hook(nullptr);
    ASSERT_EQ(targets.size(), 3u) << testing::PrintToString(targets);
    EXPECT_NE(std::find(targets.begin(), targets.end(), printer), targets.end());
    EXPECT_NE(std::find(targets.begin(), targets.end(), other), targets.end());
    EXPECT_EQ(targets.back().rfind("PDF file in ", 0), 0u) << targets.back();
    ASSERT_NE(tk_print_record_printer(print_record_get()), nullptr);
    EXPECT_EQ(tk_print_record_printer(print_record_get()), other);
}

} // namespace
