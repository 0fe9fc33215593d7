/*
 * Checks the main toolbar from its layout to the effect of its presses on slide, caption, timer
 * and document windows. A press reaches the task window as an `E_USER` event carrying a notice,
 * and the tests enter that path at different points: a press on the button, a hand-built event, or
 * a direct call of `main_toolbar_pressed`. They count on the fixture starting at slide 0 with the
 * show's timer running. `messages` collects the boxes raised on the way, so an empty list means
 * that none came up.
 */
#include "doc_fixture.h"

namespace {

TEST_F(DocTest, ToolbarRunsAlongTheTopWithSixButtons)
{
    ASSERT_NE(main_toolbar_get(), NULL_WIN);
    EXPECT_EQ(tk_win_parent(main_toolbar_get()), task);
    rect bar{};
    tk_win_outer_rect(main_toolbar_get(), &bar);
    EXPECT_EQ(bar.top, 0);
    EXPECT_EQ(bar.left, 0);
    // 3 pixels above the buttons, 31 of button and 3 below.
    EXPECT_EQ(bar.bottom, 37);

    // A 12-pixel gap before each 31-pixel button, from 4 pixels in.
    const struct {
        std::int16_t id;
        std::int16_t left;
        bool toggle;
    } buttons[] = {
        {MAIN_BUTTON_PREVIOUS, 16, false}, {MAIN_BUTTON_EXIT, 59, false},
        {MAIN_BUTTON_NEXT, 102, false},    {MAIN_BUTTON_INFO, 145, true},
        {MAIN_BUTTON_QUESTIONS, 188, true}, {MAIN_BUTTON_REVIEWS, 231, true},
    };
    // Each left edge lies 43 pixels (31 + 12) after the last: 16, 59, 102 and so on to 231.
    for (const auto& b : buttons) {
        const win_id w = main_button(b.id);
        ASSERT_NE(w, NULL_WIN) << b.id;
        rect r{};
        tk_win_outer_rect(w, &r);
        EXPECT_EQ(r.left, b.left) << b.id;
        EXPECT_EQ(r.top, 3) << b.id;
        EXPECT_EQ(r.right - r.left, 31) << b.id;
        EXPECT_EQ(r.bottom - r.top, 31) << b.id;
        EXPECT_EQ(toglbutn_is_toggle(w) != 0, b.toggle) << b.id;
        EXPECT_EQ(toglbutn_get_state(w), UP) << b.id;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocTest, EveryPressStopsTheShowBeforeItsAction)
{
    const struct {
        std::int16_t button;
        std::int16_t from;
        std::int16_t to;
        // False where the press lands on the last slide, 13, or moves no slide at all, as with
        // Reviews.
        bool timer_after;
    } cases[] = {
        {MAIN_BUTTON_PREVIOUS, 5, 4, true},
        {MAIN_BUTTON_PREVIOUS, 0, 13, false},
        {MAIN_BUTTON_NEXT, 3, 4, true},
        {MAIN_BUTTON_NEXT, 12, 13, false}, // onto the last slide the show stays stopped
        {MAIN_BUTTON_NEXT, 13, 0, true},
        {MAIN_BUTTON_REVIEWS, 7, 7, false},
    };
    for (const auto& c : cases) {
        go_to(c.from);
        press(c.button);
        EXPECT_EQ(slide_index_get(), c.to) << c.button << " from " << c.from;
        EXPECT_EQ(caption_index_get(), 2 * c.to) << c.button << " from " << c.from;
        EXPECT_EQ(timer_running(), c.timer_after) << c.button << " from " << c.from;
        // A restart that left the old timer going would show as two.
        EXPECT_LE(tk_test_timer_count(), 1);
        if (c.timer_after) {
            // Restarted by the press: a full 20 seconds from it.
            tk_test_advance_clock(SLIDE_INTERVAL_MS - 1);
            EXPECT_EQ(slide_index_get(), c.to);
            tk_test_advance_clock(1);
            EXPECT_EQ(slide_index_get(), (c.to + 1) % SLIDE_COUNT);
        }
    }

    // An id without an action still halts the show.
    slide_timer_start();
    // Called directly, as no button has this id. The Reviews case left the timer stopped, so
    // without the start above a count of zero would prove nothing.
    main_toolbar_pressed(999);
    EXPECT_EQ(tk_test_timer_count(), 0);
    EXPECT_TRUE(tk_win_is_valid(task));
}

TEST_F(DocTest, ExitButtonEndsLikeFileExit)
{
    // Gives the exit a document to close, the case in which the show could be started again.
    press(MAIN_BUTTON_INFO);
    ASSERT_NE(doc_window(DOC_INFO), NULL_WIN);
    press(MAIN_BUTTON_EXIT);
    EXPECT_FALSE(tk_win_is_valid(task));
    EXPECT_EQ(print_record_get(), nullptr);
    EXPECT_EQ(tk_test_timer_count(), 0) << "a closing document must not leave the show running";
    // The text after `<<` is evaluated only when the check fails, so `front()` is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front().text;
}

TEST_F(DocTest, TaskWindowActsOnlyOnTheMainToolbarsNotices)
{
    toolbar_notice note{};
    note.ctl_id = MAIN_BUTTON_NEXT;
    event ev{};
    ev.type = E_USER;
    ev.v.user.id = DOC_TOOLBAR_ID;
    ev.v.user.ptr = &note;
    tk_win_dispatch(task, &ev);
    EXPECT_EQ(slide_index_get(), 0);
    EXPECT_TRUE(timer_running());

    // Same notice, other sender id: only this decides whether the slide moves.
    ev.v.user.id = MAIN_TOOLBAR_ID;
    tk_win_dispatch(task, &ev);
    EXPECT_EQ(slide_index_get(), 1);
}

TEST_F(DocTest, ButtonSetChangesTheFaceAndNothingElse)
{
    main_button_set(MAIN_BUTTON_QUESTIONS, DOWN);
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_QUESTIONS)), DOWN);
    EXPECT_EQ(doc_window(DOC_QUESTIONS), NULL_WIN) << "no notice, so no action";
    EXPECT_TRUE(timer_running());
    main_button_set(MAIN_BUTTON_QUESTIONS, UP);
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_QUESTIONS)), UP);

    main_button_set(999, DOWN);
    // Fetched before the reset, so that the button's face can still be read once `main_button_set`
    // no longer reaches it.
    const win_id info = main_button(MAIN_BUTTON_INFO);
    main_toolbar_reset();
    main_button_set(MAIN_BUTTON_INFO, DOWN);
    EXPECT_EQ(toglbutn_get_state(info), UP);
    EXPECT_TRUE(messages.empty());
}

} // namespace
