/*
 * Drives the toolkit's application layer through its test entry points: menu commands, quitting,
 * attributes, the about box, the window icon and the main loop. Most tests start with an app
 * already open, whose task window logs each event; they act, then read the log with events_of, and
 * set on_event where the window has to react. Where earlier events would spoil a count, the log is
 * cleared first. The last test uses no fixture, as it calls tk_app_start itself and checks what
 * holds once the loop has returned.
 */
#include "event_log.h"

#include "toolkit/tk_controls.h"

#include <string>

namespace {

using AppStartTest = ToolkitTest;

TEST_F(AppStartTest, MenuItemSendsItsCommandToTheTaskWindow)
{
    // Three tags, so that a command with a fixed tag could not pass. The log is emptied in each
    // round, which makes the expected count 1 and not 1, 2, 3.
    for (std::int16_t tag : {std::int16_t{601}, std::int16_t{603}, std::int16_t{607}}) {
        event_log.clear();
        tk_test_menu(task, tag);
        const std::vector<event> got = events_of(task, E_COMMAND);
        ASSERT_EQ(got.size(), 1u) << tag;
        EXPECT_EQ(got[0].v.cmd.tag, tag);
    }
    event_log.clear();
    tk_test_menu(task, 699); // not in the menu
    EXPECT_TRUE(events_of(task, E_COMMAND).empty());
}

TEST_F(AppStartTest, DisabledMenuItemSendsNothing)
{
    tk_menu_enable(task, 602, false);
    event_log.clear();
    tk_test_menu(task, 602);
    EXPECT_TRUE(events_of(task, E_COMMAND).empty());
    // Enabling the item again shows that the silence above came from its being disabled, not from
    // a tag the menu lacks.
    tk_menu_enable(task, 602, true);
    tk_test_menu(task, 602);
    EXPECT_EQ(events_of(task, E_COMMAND).size(), 1u);
}

// Quitting takes two events. The first has query 1 and only asks; if the handler calls
// tk_app_allow_quit during it, a second one with query 0 follows, and there the handler destroys
// the window. So a refusal logs one event and an allowed request two.
TEST_F(AppStartTest, QuitRequestAsksFirstAndEndsOnlyWhenAllowed)
{
    struct quit_case {
        const char* name;
        bool allow;
    };
    // The refused case has to come first: the allowed one destroys the task window that both need.
    for (const quit_case c : {quit_case{"refused", false}, quit_case{"allowed", true}}) {
        event_log.clear();
        on_event = [&](win_id win, event& ev) {
            if (ev.type != E_QUIT)
                return;
            if (ev.v.quit.query) {
                if (c.allow)
                    tk_app_allow_quit();
            } else {
                tk_win_destroy(win);
            }
        };
        EXPECT_EQ(tk_test_quit_request(), c.allow) << c.name;
        const std::vector<event> quits = events_of(task, E_QUIT);
        // Stops the test on a wrong count, since quits[0] and quits[1] are read below.
        ASSERT_EQ(quits.size(), c.allow ? 2u : 1u) << c.name;
        EXPECT_EQ(quits[0].v.quit.query, 1) << c.name;
        if (c.allow) {
            EXPECT_EQ(quits[1].v.quit.query, 0);
        }
        EXPECT_EQ(tk_win_is_valid(task), !c.allow) << c.name;
    }
}

TEST_F(AppStartTest, AllowingOutsideARequestClosesNothing)
{
    // No request is under way here, so this answer must be dropped and not stored for the next
    // one.
    tk_app_allow_quit();
    tk_test_process_events();
    EXPECT_TRUE(tk_win_is_valid(task));
    EXPECT_TRUE(events_of(task, E_QUIT).empty());
    on_event = [](win_id, event&) {}; // this time the handler does not allow it
    EXPECT_FALSE(tk_test_quit_request()) << "an earlier answer does not count for a new request";
}

TEST_F(AppStartTest, Attributes)
{
    const auto screen = static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW));
    EXPECT_EQ(tk_win_type(screen), W_SCREEN);
    EXPECT_EQ(tk_attr_get(NULL_WIN, ATTR_TASK_WINDOW), task);
    EXPECT_EQ(tk_win_parent(task), screen);
    EXPECT_EQ(tk_attr_get(NULL_WIN, ATTR_COLOR_DISPLAY), 1);
    EXPECT_EQ(tk_attr_get(NULL_WIN, ATTR_MDI), 0) << "controls may sit on the task window";
    EXPECT_NE(tk_attr_get(NULL_WIN, ATTR_INSTANCE), 0);
    EXPECT_GT(tk_attr_get(NULL_WIN, ATTR_CASCADE_H), 0);
    EXPECT_GT(tk_attr_get(NULL_WIN, ATTR_CASCADE_V), 0);

    // The plus sign turns the lambda into a plain function pointer, which can be cast to an
    // integer; a lambda object could not.
    const auto hook = reinterpret_cast<std::intptr_t>(+[](std::size_t) {});
    tk_attr_set(NULL_WIN, ATTR_MEMORY_LOW_HOOK, hook);
    EXPECT_EQ(tk_attr_get(NULL_WIN, ATTR_MEMORY_LOW_HOOK), hook);
    // Takes the hook out again, so that it does not stay set after this test.
    tk_attr_set(NULL_WIN, ATTR_MEMORY_LOW_HOOK, 0);
}

TEST_F(AppStartTest, NativeHandleOfAControlAndOfNoWindow)
{
    const rect r{5, 5, 25, 85};
    // The order is top, left, bottom, right: a button 20 high and 80 wide.
    const win_id button = tk_ctl_create(WC_PUSHBUTTON, &r, "Go", task, 0, 0, 7);
    ASSERT_NE(button, NULL_WIN);
    EXPECT_EQ(tk_attr_get(button, ATTR_NATIVE_HANDLE), button);
    tk_win_destroy(button);
    // Cleared first, so that the error read below can only come from the query on the destroyed
    // button. The query's 0 alone would not tell why it failed.
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(tk_attr_get(button, ATTR_NATIVE_HANDLE), 0);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
}

TEST_F(AppStartTest, AboutBoxIsAModalDialogWithTheResourcesCaption)
{
    // Static, because the hook is a plain function and cannot capture a local; emptied by hand,
    // because a static keeps its contents if the test is run again in the same process.
    static std::vector<std::string> titles;
    titles.clear();
    tk_test_set_modal_hook([](const char* title) {
        titles.emplace_back(title);
        return true;
    });
    tk_about_box();
    EXPECT_EQ(titles, std::vector<std::string>{"About ..."});
}

TEST_F(AppStartTest, AboutBoxWithoutItsDialogShowsNothing)
{
    // The fixture's app was opened with a config that has 100 as its second value. It is closed
    // and opened anew with 99, the only difference between the two configs.
    tk_test_app_close();
    static constexpr tk_config no_about{1, 99, "TkTest", "TkTest", "Toolkit test"};
    task = tk_test_app_open(0, logging_eh, &no_about);
    static int shown = 0;
    shown = 0;
    tk_test_set_modal_hook([](const char*) {
        ++shown;
        return true;
    });
    tk_set_last_error(TK_ERR_NONE);
    tk_about_box();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(tk_last_error(), TK_ERR_NOT_FOUND);
}

// The window system picks the icon's size; each size it is offered comes
// from its own bitmap, not from scaling another one.
TEST_F(AppStartTest, WindowIconIsDrawnFromTheBitmapOfEachSize)
{
    EXPECT_TRUE(tk_test_window_icon(task, 16).pixels.empty()) << "no icon before one is set";
    // The id without a bitmap stands between two good ones, so the test also shows that it does
    // not keep the ids before and after it from being used.
    const std::int32_t ids[] = {900, 4242 /* holds no bitmap */, 907};
    tk_app_set_icon(ids, 3);
    // The sample points scale with the size: for 16 they are (0, 0), (7, 7) and (4, 2), for 256
    // they are (0, 0), (127, 127) and (64, 32).
    for (int size : {16, 256}) {
        const tk_image icon = tk_test_window_icon(task, size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(icon.at(0, 0), 0x000000u) << size << ": the mark's black edge";
        EXPECT_EQ(icon.at(size / 2 - 1, size / 2 - 1), 0xFFFFFFu) << size << ": the white node in the middle";
        EXPECT_EQ(icon.at(size / 4, size / 8), 0x000080u) << size << ": navy around the ring";
    }

    tk_set_last_error(TK_ERR_NONE);
    // A null list with a count of 2 is an error and changes nothing, while a null list with a
    // count of 0 is the way to remove the icon.
    tk_app_set_icon(nullptr, 2);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    EXPECT_EQ(tk_test_window_icon(task, 16).width, 16) << "a refused call keeps the icon";
    tk_app_set_icon(nullptr, 0);
    EXPECT_TRUE(tk_test_window_icon(task, 16).pixels.empty());
}

} // namespace

namespace {

TEST(AppStart, RunsTheLoopUntilTheTaskWindowIsGone)
{
    // Static, as both handlers are lambdas without captures and could not reach locals of the
    // test.
    static win_id helper = NULL_WIN;
    static int helper_destroyed = 0;
    static int updates = 0;
    helper_destroyed = 0;
    updates = 0;
    static constexpr tk_config config{1, 100, "TkTest", "TkTest", "Toolkit test"};
    tk_app_start(
        0,
        [](win_id win, event* ev) -> std::int32_t {
            if (ev->type == E_CREATE) {
                // A window of the screen, not of the task window, that
                // ignores being asked to close: it must not keep the loop going.
                const rect r{0, 0, 10, 10};
                // Made during the task window's E_CREATE, so it is there before the first paint.
                // Its handler returns 0 to every event and destroys nothing, so only the end of
                // the app can remove it.
                helper = tk_win_create(
                    W_PLAIN, &r, "", 0, static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW)), 0, -1,
                    [](win_id, event* e) -> std::int32_t {
                        helper_destroyed += e->type == E_DESTROY;
                        return 0;
                    },
                    0);
            } else if (ev->type == E_UPDATE && ++updates == 1) {
                // Only the first E_UPDATE destroys the window, but each one is counted, so the 1
                // expected below also shows that no paint follows the destruction.
                tk_win_destroy(win); // the first paint comes from the running loop
            }
            return 0;
        },
        &config);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(tk_attr_get(NULL_WIN, ATTR_TASK_WINDOW), NULL_WIN);
    EXPECT_FALSE(tk_win_is_valid(helper));
    EXPECT_EQ(helper_destroyed, 1) << "what is left goes with its own E_DESTROY";
}

} // namespace
