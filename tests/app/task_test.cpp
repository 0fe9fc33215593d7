/*
 * Drives the program's task window through its menu, close box and quit events, then reads back
 * what is left: whether the window is still valid, which slide is current, and how many timers
 * run. The tests take an open window in its starting state from the fixture, so none of them opens
 * one itself. Those that close the window process pending events before they look at the result.
 */
#include "app_fixture.h"

#include "toolkit/tk_controls.h"

#include <string>

namespace {

TEST_F(AppTest, OpensWithTitleMenuCaptionAndOneTimer)
{
    char title[64] = "";
    tk_win_get_title(task, title, sizeof title);
    EXPECT_STREQ(title, "Tavimor Demonstration ");
    EXPECT_EQ(slide_index_get(), 0);
    EXPECT_EQ(caption_index_get(), 0);
    EXPECT_NE(caption(), NULL_TE);
    EXPECT_NE(print_record_get(), nullptr);
    EXPECT_TRUE(timer_running());
    rect client{};
    tk_win_client_rect(task, &client);
    EXPECT_GE(client.right - client.left, 640);
    EXPECT_GE(client.bottom - client.top, 460);

    // What the program needs of its task window: it draws into the client
    // area (grey around the first picture), and the main toolbar is a child
    // window on it, as the document windows are.
    const tk_image shown = tk_test_grab(task);
    EXPECT_EQ(shown.at(shown.width - 1, 38), 0x808080u) << "the program's grey in the client area";
    EXPECT_EQ(tk_win_parent(main_toolbar_get()), task);
    EXPECT_EQ(app_config.menu_bar_id, 1);
    EXPECT_EQ(app_config.about_box_id, 100);
    EXPECT_STREQ(app_config.base_name, "Tav3Demo");
    EXPECT_STREQ(app_config.app_name, "Tav3Demo");
}

TEST_F(AppTest, TaskWindowShowsTheProductsMarkAsItsIcon)
{
    // The sample points scale with the icon: at size 16 they are (7, 7) and (4, 2), at size 22
    // (10, 10) and (5, 2), since the divisions round down.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const tk_image icon = tk_test_window_icon(task, size);
        ASSERT_EQ(icon.width, size);
        EXPECT_EQ(icon.at(size / 2 - 1, size / 2 - 1), 0xFFFFFFu) << size;
        EXPECT_EQ(icon.at(size / 4, size / 8), 0x000080u) << size;
    }
}

TEST_F(AppTest, ExitDestroysTheTaskWindow)
{
    tk_test_menu(task, CMD_EXIT);
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(task));
    EXPECT_EQ(print_record_get(), nullptr);
    EXPECT_EQ(tk_test_timer_count(), 0);
}

TEST_F(AppTest, CloseBoxDestroysTheTaskWindow)
{
    tk_test_close_box(task);
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(task));
}

TEST_F(AppTest, QuitWithQueryOnlyAnswersWithoutItDestroys)
{
    event ev{};
    ev.type = E_QUIT;
    // The same event is sent twice, and only this flag differs; the window has to survive the
    // first pass for the second to mean anything.
    ev.v.quit.query = 1;
    tk_win_dispatch(task, &ev);
    EXPECT_TRUE(tk_win_is_valid(task)) << "the query closes nothing by itself";

    ev.v.quit.query = 0;
    tk_win_dispatch(task, &ev);
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(task));
}

TEST_F(AppTest, PrintSetupLeavesExactlyOneTimer)
{
    // The show must not move on behind the dialog.
    static int timers_during_dialog;
    // Starting at -1 tells a hook that never ran from one that counted no timers. The variable is
    // static because a lambda without captures can't reach an ordinary local.
    timers_during_dialog = -1;
    tk_test_set_modal_hook([](const char*) {
        timers_during_dialog = tk_test_timer_count();
        return true;
    });
    tk_test_menu(task, CMD_PRINT_SETUP);
    EXPECT_EQ(timers_during_dialog, 0);
    EXPECT_EQ(tk_test_timer_count(), 1);

    // With the timer stopped beforehand, a count of 1 afterwards shows that the command starts one
    // itself and doesn't merely restore an earlier state.
    slide_timer_stop();
    ASSERT_EQ(tk_test_timer_count(), 0);
    tk_test_menu(task, CMD_PRINT_SETUP);
    EXPECT_EQ(tk_test_timer_count(), 1) << "also when none ran before";
    EXPECT_TRUE(timer_running());
}

TEST_F(AppTest, CommandsOutsideTheMenuChangeNothing)
{
    const std::int16_t commands[] = {600, 605, 608, -1, 9999};
    for (std::int16_t command : commands) {
        // Calls the handler directly, so ids that no menu item carries still reach it.
        menu_command(task, command);
        EXPECT_TRUE(tk_win_is_valid(task)) << command;
        EXPECT_EQ(slide_index_get(), 0) << command;
        EXPECT_TRUE(timer_running()) << command;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(AppTest, AboutBoxIsShown)
{
    static std::string shown_title;
    // A static keeps its value when the test is repeated in one process, so an old title could
    // otherwise pass for a new one.
    shown_title.clear();
    tk_test_set_modal_hook([](const char* title) {
        shown_title = title;
        return true;
    });
    tk_test_menu(task, CMD_ABOUT);
    EXPECT_EQ(shown_title, "About ...");
}

} // namespace
