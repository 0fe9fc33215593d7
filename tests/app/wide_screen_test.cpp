// Toolbars on the wide screens of a show stand: a task window as wide as a
// 3840-pixel screen, and as wide as two of them side by side. The screens
// are the platform's from its start, so this is a program of its own.
#include "open_docs_fixture.h"

#include "resources/tav3demo_resources.h"
#include "tests/offscreen_screens.h"
#include "tests/screen_fill.h"

#include <gtest/gtest.h>

namespace {

constexpr int SCREEN_W = 3840;
constexpr int SCREEN_H = 2160;

// The band's own colour, where no button lies: right of the last button.
constexpr int BAND_X = 600;
constexpr int BAND_Y = 3;

class WideScreenTest : public OpenDocsTest {
protected:
    // Whether row `band_y` of a window's grab shows the toolbar band's own
    // colour out to its last pixel column.
    static testing::AssertionResult band_reaches(const tk_image& shown, int width, int band_y)
    {
        if (shown.width != width)
            return testing::AssertionFailure() << "the window is " << shown.width << " wide";
        const std::uint32_t band = shown.at(BAND_X, band_y);
        if (band == (TASK_BACK_COLOR & 0xFFFFFF))
            return testing::AssertionFailure() << "no band at " << BAND_X;
        for (int x = BAND_X; x < width; ++x)
            if (shown.at(x, band_y) != band)
                return testing::AssertionFailure() << "the band ends at " << x;
        return testing::AssertionSuccess();
    }

    void expect_main_band_across(int width)
    {
        tk_test_resize(task, static_cast<std::int16_t>(width), 1000);
        rect client{};
        tk_win_client_rect(task, &client);
        ASSERT_EQ(client.right, width);
        rect bar{};
        tk_win_outer_rect(main_toolbar_get(), &bar);
        EXPECT_GE(bar.right, width);
        EXPECT_TRUE(band_reaches(tk_test_grab(task), width, BAND_Y));
    }
};

TEST_F(WideScreenTest, TheMainToolbarReachesTheFarEdgeOfA3840PixelWindow)
{
    expect_main_band_across(SCREEN_W);
}

TEST_F(WideScreenTest, TheMainToolbarReachesAcrossTwoScreensSideBySide)
{
    expect_main_band_across(2 * SCREEN_W);
}

TEST_F(WideScreenTest, ADocumentsToolbarReachesItsFarEdge)
{
    tk_test_resize(task, SCREEN_W, 1000);
    press(MAIN_BUTTON_INFO);
    const win_id doc = doc_window(DOC_INFO);
    ASSERT_NE(doc, NULL_WIN);
    tk_test_resize(doc, SCREEN_W - 40, 600);
    rect client{};
    tk_win_client_rect(doc, &client);
    ASSERT_GT(client.right, 3000) << "the document is as wide as the screen";
    EXPECT_TRUE(band_reaches(tk_test_grab(doc), client.right, BAND_Y));
}

class WideKioskTest : public WideScreenTest {
protected:
    std::uint32_t open_flags() const override { return TK_APP_FILL_SCREEN; }
};

TEST_F(WideKioskTest, TheStandsToolbarSpansTheWholeScreen)
{
    expect_fills_the_screen(task);
    rect client{};
    tk_win_client_rect(task, &client);
    ASSERT_EQ(client.right, SCREEN_W);
    EXPECT_TRUE(band_reaches(tk_test_grab(task), SCREEN_W, BAND_Y));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    setenv("CUPS_SERVER", "/dev/null/no-scheduler", 0);
    tk_test_init_screens({{0, 0, SCREEN_W, SCREEN_H}, {SCREEN_W, 0, SCREEN_W, SCREEN_H}});
    tk_resources_use(&tav3demo_resources);
    return RUN_ALL_TESTS();
}
