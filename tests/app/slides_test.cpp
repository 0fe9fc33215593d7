/*
 * Checks the slide show: which slide follows which, when the timer runs, where the caption lies,
 * and that the picture's pixels land where the centring formula puts them. Slides run from 0 to 13
 * and wrap at both ends; the caption index is twice the slide index, and slide s shows bitmap 300
 * + s. Steps are made by calling the slide functions directly or by moving the test clock, so no
 * test waits in real time. Picture checks compare a grab of the task window with the same bitmap
 * drawn alone in a window of its own.
 */
#include "app_fixture.h"

#include "controls/bitmap.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"

#include <random>
#include <string>

namespace {

enum class step { previous, next, timer };

// One row of the transition table: the slide to start on, the step taken, the slide expected and
// whether the timer must run afterwards.
struct transition_case {
    std::int16_t from;
    step action;
    std::int16_t to;
    bool timer_after;
};

// Makes a step without going through the toolbar. Previous and next stop the timer first, so a
// timer that runs afterwards was started by the slide function itself; the timer step leaves the
// timer as it is.
void perform(step action)
{
    switch (action) {
    case step::previous:
        slide_timer_stop(); // a toolbar press stops the timer first
        slide_previous();
        break;
    case step::next:
        slide_timer_stop();
        slide_next();
        break;
    case step::timer:
        slide_advance();
        break;
    }
}

TEST_F(AppTest, TransitionsMoveTheShowAndStartOrStopTheTimer)
{
    // The last slide is the special case: reached by previous or next it leaves the timer stopped,
    // reached by the timer it lets it run. Leaving it by next, 13 to 0, starts the timer again.
    const transition_case cases[] = {
        {0, step::previous, 13, false}, // onto the last slide: the show stays stopped
        {5, step::previous, 4, true},
        {12, step::next, 13, false},
        {13, step::next, 0, true},
        {3, step::next, 4, true},
        {13, step::timer, 0, true}, // the timer runs on past the last slide
        {12, step::timer, 13, true},
    };
    for (const auto& c : cases) {
        go_to(c.from);
        perform(c.action);
        EXPECT_EQ(slide_index_get(), c.to) << "from " << c.from;
        EXPECT_EQ(caption_index_get(), 2 * c.to) << "from " << c.from;
        EXPECT_EQ(timer_running(), c.timer_after) << "from " << c.from;
        EXPECT_LE(tk_test_timer_count(), 1) << "never more than one slide timer";
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(AppTest, TimerAdvancesEveryTwentySeconds)
{
    // One millisecond short of the interval, so that together with the next call both sides of the
    // 20000 ms boundary are tested.
    tk_test_advance_clock(19999);
    EXPECT_EQ(slide_index_get(), 0);
    tk_test_advance_clock(1);
    EXPECT_EQ(slide_index_get(), 1);
    // From slide 1, 13 steps reach 14, which is one past the last slide and so wraps to 0.
    tk_test_advance_clock(20000 * 13);
    EXPECT_EQ(slide_index_get(), 0) << "13 more steps wrap round past the last slide";
    EXPECT_TRUE(timer_running());
}

TEST_F(AppTest, CaptionIndexFollowsSlideIndexThroughAnySequence)
{
    // A fixed seed gives the same sequence on each run, so the step number in a failure message
    // can be reproduced.
    std::mt19937 random(1995);
    for (int i = 0; i < 2000; ++i) {
        switch (random() % 3) {
        case 0:
            perform(step::previous);
            break;
        case 1:
            perform(step::next);
            break;
        default:
            // The clock moves the show only while a timer runs. After previous or next has landed
            // on the last slide there is none, so the advance is then called directly.
            if (timer_running())
                tk_test_advance_clock(SLIDE_INTERVAL_MS);
            else
                perform(step::timer);
            break;
        }
        // Asserted, not expected, so that the run ends at the first step that breaks the rule and
        // doesn't report the ones that follow from it.
        ASSERT_EQ(caption_index_get(), 2 * slide_index_get()) << "after step " << i;
        ASSERT_GE(slide_index_get(), 0);
        ASSERT_LT(slide_index_get(), SLIDE_COUNT);
        ASSERT_LE(tk_test_timer_count(), 1);
    }
}

TEST_F(AppTest, CaptionShowsTwoLinesOneLineOrNothing)
{
    rect client{};
    tk_win_client_rect(task, &client);
    for (std::int16_t s = 0; s < SLIDE_COUNT; ++s) {
        go_to(s);
        caption_show(task);
        rect r{};
        tk_te_get_rect(caption(), &r);
        // Slides 1, 2 and 13 have no caption text; their caption area is moved out of sight.
        const bool hidden = s == 1 || s == 2 || s == 13;
        if (hidden) {
            // Below the client area, where nothing of it shows.
            EXPECT_EQ(r.top, client.bottom + 45) << "slide " << s;
            EXPECT_EQ(r.left, client.left + 2);
            EXPECT_EQ(r.bottom, client.top + 30);
            EXPECT_EQ(r.right, client.right - 2);
        } else {
            // The visible caption is a band 42 pixels high, from 45 to 3 pixels above the client
            // area's bottom, with 2 pixels left free at each side.
            EXPECT_EQ(r.top, client.bottom - 45) << "slide " << s;
            EXPECT_EQ(r.left, client.left + 2);
            EXPECT_EQ(r.bottom, client.bottom - 3);
            EXPECT_EQ(r.right, client.right - 2);
        }
        char first[256] = "";
        char second[256] = "";
        tk_te_get_line(caption(), 0, first, sizeof first);
        tk_te_get_line(caption(), 1, second, sizeof second);
        // The text keeps two lines on each slide; a missing line is an empty one, so the checks
        // below look at the first character and not at the count.
        EXPECT_EQ(tk_te_line_count(caption()), 2) << "slide " << s;
        EXPECT_EQ(first[0] == '\0', hidden) << "slide " << s;
        const bool single = s == 9 || s == 10 || s == 11;
        EXPECT_EQ(second[0] == '\0', hidden || single) << "slide " << s;
    }
}

// What bitmap `id` looks like drawn at (0, 0) in a window of its own.
tk_image picture_pixels(std::int16_t id)
{
    // The window is given the bitmap's own rectangle, so the grab has the picture's size and its
    // pixel (0, 0) is the picture's first.
    rect r{};
    const bitmap_handle bitmap = bitmap_load_resource(id);
    bitmap_get_rect(bitmap, &r);
    const win_id win = tk_win_create(W_PLAIN, &r, "", 0,
                                     static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW)), 0,
                                     -1, [](win_id, event*) -> std::int32_t { return 0; }, 0);
    bitmap_draw_at(win, bitmap, 0, 0);
    tk_image image = tk_test_grab(win);
    // Bitmap and window are given up after the grab, which returns an image of its own to compare
    // with later.
    tk_bitmap_release(static_cast<std::uint16_t>(bitmap));
    tk_win_destroy(win);
    return image;
}

// The picture is centred across the client width and in the band between
// 40 pixels from the top and 43 from the bottom, each half truncated.
void expect_picture_where_the_formula_puts_it(win_id task, std::int16_t id)
{
    const tk_image picture = picture_pixels(id);
    rect client{};
    tk_win_client_rect(task, &client);
    // For a client area of 700 x 500 from (0, 0) and a picture of 600 x 400, x is 350 - 300 = 50
    // and y is 417 / 2 + 40 - 200 = 48. Halving each term by itself matters: with odd sizes,
    // halving the difference could be one pixel off.
    const int x = (client.right - client.left) / 2 - picture.width / 2;
    const int y = (client.bottom - 43 - (client.top + 40)) / 2 + 40 - picture.height / 2;
    const tk_image shown = tk_test_grab(task);
    // A picture wider than the window has a negative x and loses its left part. With a client
    // width of 320 and a picture width of 600, x is -140, so window column 0 must show picture
    // column 140.
    const int first_x = std::max(0, x);
    // The main toolbar covers the top 37 rows of the client area.
    const int first_y = std::max(37, y);
    ASSERT_LT(first_x, shown.width);
    ASSERT_LT(first_y, shown.height);
    // The picture's visible top-left pixel and a few more along its rows.
    for (int dy = 0; dy < 3; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
            EXPECT_EQ(shown.at(first_x + dx, first_y + dy), picture.at(first_x - x + dx, first_y - y + dy))
                << "slide " << id << " at " << dx << "," << dy;
        }
    }
    // There is background to the left only when the picture starts inside the window.
    if (x > 0) {
        EXPECT_EQ(shown.at(x - 1, first_y + picture.height / 2), 0x808080u) << "grey left of the picture";
    }
}

TEST_F(AppTest, FirstSlideIsCentredOnGrey)
{
    const tk_image shown = tk_test_grab(task);
    ASSERT_GT(shown.width, 0);
    // Row 38 lies just below the toolbar, and the last column is as far right as the window goes.
    EXPECT_EQ(shown.at(shown.width - 1, 38), 0x808080u) << "the background is grey";
    expect_picture_where_the_formula_puts_it(task, 300);
}

TEST_F(AppTest, PictureLargerThanTheWindowGetsNegativeOffsets)
{
    tk_test_resize(task, 320, 260);
    tk_test_process_events();
    rect client{};
    tk_win_client_rect(task, &client);
    // Makes sure that the window really became too narrow; otherwise the negative offset would go
    // untested.
    ASSERT_LT(client.right - client.left, 628);
    slide_draw();
    expect_picture_where_the_formula_puts_it(task, 300);
}

// The caption area keeps its place under the re-centred picture after a
// resize at once, also while documents keep the show stopped; a slide
// without caption keeps it out of sight.
TEST_F(AppTest, ResizeMovesThePictureAndItsCaptionAtOnce)
{
    // Slides 0 and 9 have a caption, 1 and 13 have none.
    for (std::int16_t slide : {0, 1, 9, 13}) {
        SCOPED_TRACE(slide);
        go_to(slide);
        // No tick can redraw the picture now, so its new place must come from the resize itself.
        // The timer count of 0 at the end of each round also shows that a resize doesn't restart
        // the show.
        slide_timer_stop();
        // The sizes go both down and up, so the picture has to move in both directions.
        for (const auto& [w, h] : {std::pair{600, 400}, std::pair{900, 700}, std::pair{700, 500}}) {
            tk_test_resize(task, static_cast<std::int16_t>(w), static_cast<std::int16_t>(h));
            tk_test_process_events();
            rect client{};
            tk_win_client_rect(task, &client);
            rect got{};
            tk_te_get_rect(caption(), &got);
            if (slide == 1 || slide == 13) {
                EXPECT_GE(got.top, client.bottom) << "out of sight";
            } else {
                EXPECT_EQ(got.top, client.bottom - 45);
                EXPECT_EQ(got.left, client.left + 2);
                EXPECT_EQ(got.bottom, client.bottom - 3);
                EXPECT_EQ(got.right, client.right - 2);
            }
            expect_picture_where_the_formula_puts_it(task, static_cast<std::int16_t>(300 + slide));
            EXPECT_EQ(tk_test_timer_count(), 0);
        }
    }
}

TEST_F(AppTest, MissingPictureShowsBothMessagesAndLeavesGrey)
{
    // Drops whatever was reported before, so that entries 0 and 1 belong to this draw.
    messages.clear();
    slide_picture_draw(999);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, tk_message_kind::error);
    EXPECT_EQ(messages[0].text, "Cannot load bitmap picture 999");
    EXPECT_EQ(messages[1].kind, tk_message_kind::note);
    EXPECT_EQ(messages[1].text, "Cannot draw this picture");
    const tk_image shown = tk_test_grab(task);
    // The first slide's picture covered the middle before; grey there means that it was wiped and
    // not left standing.
    EXPECT_EQ(shown.at(shown.width / 2, shown.height / 2), 0x808080u);
}

} // namespace
