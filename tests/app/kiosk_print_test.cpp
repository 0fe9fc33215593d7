// A show stand locked down: a visitor changes no printer, prints a few
// documents and handouts, then reads that printing waits for the next
// fresh start, and finds Exit named for what it does there.
#include "print_fixture.h"

#include "app/handout.h"
#include "app/kiosk.h"

#include <string>
#include <vector>

namespace {

constexpr std::int32_t LIMIT = 3;

class KioskPrintTest : public PrintingTest {
protected:
    std::uint32_t open_flags() const override { return TK_APP_FILL_SCREEN; }

    void SetUp() override
    {
        kiosk_configure(true, 120);
        print_limit_configure(LIMIT);
        PrintingTest::SetUp();
    }

    void TearDown() override
    {
        PrintingTest::TearDown();
        kiosk_configure(false, 0);
        print_limit_configure(0);
    }

    // Each item's text and, after a tab, its keys, as the menu shows them.
    static std::vector<std::string> file_menu()
    {
        std::vector<std::string> texts;
        for (const tk_menu_item& item : tk_test_menu_open(tk_task_window(), CMD_EXIT))
            texts.push_back(item.keys.empty() ? item.text : item.text + "\t" + item.keys);
        return texts;
    }
};

TEST_F(KioskPrintTest, TheFileMenuOffersNoPrintSetupAndExitRestartsTheShow)
{
    const std::vector<std::string> items = file_menu();
    for (const std::string& text : items)
        EXPECT_EQ(text.find("Print setup"), std::string::npos) << text;
    EXPECT_NE(std::find(items.begin(), items.end(), std::string(KIOSK_EXIT_TEXT) + "\tCtrl+Q"), items.end())
        << "Exit reads " << KIOSK_EXIT_TEXT << " beside its keys";
    static int dialogs = 0;
    dialogs = 0;
    tk_test_set_modal_hook([](const char*) { return ++dialogs > 0; });
    tk_test_menu(task, CMD_PRINT_SETUP);
    EXPECT_EQ(dialogs, 0) << "Print setup cannot be chosen";
}

// Documents and the handout share the count; a fresh start opens it again.
TEST_F(KioskPrintTest, AFewPrintsAFreshStartThenPrintingWaitsForTheNext)
{
    press(MAIN_BUTTON_INFO);
    for (int i = 0; i < LIMIT - 1; ++i)
        EXPECT_TRUE(doc_print(doc_window(DOC_INFO))) << "print " << i + 1;
    EXPECT_TRUE(handout_print(HANDOUT_TWO)) << "the last print of the spell";
    EXPECT_EQ(files_in(documents()), LIMIT);
    EXPECT_FALSE(doc_print(doc_window(DOC_INFO)));
    EXPECT_NE(tk_test_banner().find("Printing is paused until the show restarts"), std::string::npos)
        << tk_test_banner();
    EXPECT_FALSE(handout_print(HANDOUT_SIX));
    EXPECT_EQ(files_in(documents()), LIMIT) << "nothing more on the disk";

    kiosk_restart();
    press(MAIN_BUTTON_QUESTIONS);
    EXPECT_TRUE(doc_print(doc_window(DOC_QUESTIONS))) << "the next visitor prints again";
    EXPECT_EQ(files_in(documents()), LIMIT + 1);
}

TEST_F(KioskPrintTest, NoLimitWithZero)
{
    print_limit_configure(0);
    press(MAIN_BUTTON_INFO);
    for (int i = 0; i < LIMIT + 2; ++i)
        ASSERT_TRUE(doc_print(doc_window(DOC_INFO))) << "print " << i + 1;
    EXPECT_EQ(files_in(documents()), LIMIT + 2);
}

} // namespace
