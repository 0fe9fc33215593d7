#include "open_docs_fixture.h"

#include "app/kiosk.h"
#include "app/probes.h"
#include "tests/screen_fill.h"
#include "toolkit/tk_input.h"

#include <cstdint>

namespace {

constexpr std::int32_t IDLE_S = 120;
constexpr std::int32_t IDLE_MS = IDLE_S * 1000;

// The task window as the main routine opens it for --kiosk.
class KioskTest : public OpenDocsTest {
protected:
    tk_image fresh;

    std::uint32_t open_flags() const override { return TK_APP_FILL_SCREEN; }

    void SetUp() override
    {
        kiosk_configure(true, IDLE_S);
        OpenDocsTest::SetUp();
        fresh = tk_test_grab(task);
    }

    void TearDown() override
    {
        OpenDocsTest::TearDown();
        kiosk_configure(false, 0);
    }

    // Everything open that a visitor can leave behind: both documents of
    // the toolbar, two reviews, and the reviews dialog (File > Reviews a
    // second time brings it forward: a stand shows one), on another slide
    // than the first.
    void leave_everything_open()
    {
        press(MAIN_BUTTON_NEXT);
        press(MAIN_BUTTON_NEXT);
        open_docs(4);
        tk_test_menu(task, CMD_REVIEWS);
        tk_test_menu(task, CMD_REVIEWS);
        tk_test_process_events();
        ASSERT_EQ(windows_of_type(W_DOC), 4);
        ASSERT_EQ(windows_of_type(W_MODELESS), 1);
        ASSERT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), DOWN);
        ASSERT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_REVIEWS)), DOWN);
        ASSERT_EQ(slide_index_get(), 2);
    }

    // Every pixel of the task window, children included, as the new start
    // showed it.
    void expect_as_new_start() const
    {
        const tk_image now = tk_test_grab(task);
        ASSERT_EQ(now.width, fresh.width);
        ASSERT_EQ(now.height, fresh.height);
        int differ = 0;
        int first_x = -1;
        int first_y = -1;
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                if (now.at(x, y) != fresh.at(x, y) && differ++ == 0) {
                    first_x = x;
                    first_y = y;
                }
        EXPECT_EQ(differ, 0) << "pixels unlike the new start, the first at " << first_x << "," << first_y;
    }

    // Lets the show run on its own for `rounds` whole rounds from slide
    // `from`, each slide 20 seconds, and checks each step: the next slide
    // in turn, never a fresh start back to the first.
    void expect_rounds_untouched(int rounds, std::int16_t from)
    {
        std::int16_t expected = from;
        for (int step = 0; step < rounds * SLIDE_COUNT; ++step) {
            tk_test_advance_clock(SLIDE_INTERVAL_MS);
            expected = static_cast<std::int16_t>((expected + 1) % SLIDE_COUNT);
            ASSERT_EQ(slide_index_get(), expected) << "step " << step;
            ASSERT_EQ(caption_index_get(), 2 * expected);
        }
        EXPECT_EQ(tk_test_timer_count(), 2) << "the slide timer and the watch, no more";
    }

    // The task window as a fresh start shows it.
    void expect_fresh_start()
    {
        tk_test_process_events();
        EXPECT_TRUE(tk_win_is_valid(task));
        EXPECT_EQ(windows_of_type(W_DOC), 0) << "document windows left";
        EXPECT_EQ(windows_of_type(W_MODELESS), 0) << "reviews dialogs left";
        EXPECT_EQ(reviews_dialog_get(), NULL_WIN);
        for (std::int16_t b : {MAIN_BUTTON_INFO, MAIN_BUTTON_QUESTIONS, MAIN_BUTTON_REVIEWS})
            EXPECT_EQ(toglbutn_get_state(main_button(b)), UP) << "button " << b;
        for (int doc = 0; doc < DOC_COUNT; ++doc)
            EXPECT_EQ(entry(doc).closed, 1) << "document " << doc;
        EXPECT_EQ(slide_index_get(), 0);
        EXPECT_EQ(caption_index_get(), 0);
        EXPECT_EQ(line_of(caption(), 0), string_resource(CAPTION_FIRST_STRING));
        EXPECT_NE(slide_timer_get(), 0);
        EXPECT_EQ(tk_test_timer_count(), 2) << "the slide timer and the watch, no more";
        EXPECT_EQ(tk_win_focus(), main_button(MAIN_BUTTON_NEXT)) << "the focus starts on Next";
        // The window shows what it showed at the start, toolbar and focus
        // mark included.
        expect_as_new_start();
        // The show's timer starts anew: the next slide 20 seconds on.
        tk_test_advance_clock(SLIDE_INTERVAL_MS - 1);
        EXPECT_EQ(slide_index_get(), 0);
        tk_test_advance_clock(1);
        EXPECT_EQ(slide_index_get(), 1);
    }
};

TEST_F(KioskTest, FillsTheScreenWithoutAFrame)
{
    expect_fills_the_screen(task);
    rect client{};
    tk_win_client_rect(task, &client);
    // The caption sits at the foot of the screen from the start.
    rect caption_area{};
    tk_te_get_rect(caption(), &caption_area);
    EXPECT_EQ(caption_area.bottom, client.bottom - 3);
}

// The attract loop: nobody touched the stand, so there is nothing to start
// afresh from, and the whole round reaches the aisle again and again.
TEST_F(KioskTest, UntouchedShowRunsEverySlideRoundAfterRound)
{
    expect_rounds_untouched(3, 0);
    expect_as_new_start();
}

TEST_F(KioskTest, UntouchedShowRunsRoundsWithAShortIdleTimeout)
{
    kiosk_configure(true, 5);
    kiosk_start();
    expect_rounds_untouched(2, 0);
}

// A pointer nudged by a passer-by changes nothing on the screen: it keeps
// the spell from ending but is no use of the program.
TEST_F(KioskTest, PointerMovedAloneStartsNothingAfresh)
{
    tk_test_advance_clock(3 * SLIDE_INTERVAL_MS);
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{300, 300});
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{310, 305});
    expect_rounds_untouched(1, 3);
}

// Used once, then left: one fresh start after the spell, equal in every
// pixel to the new start, and after it the loop runs untouched again.
TEST_F(KioskTest, UsedOnceThenLeftGetsExactlyOneFreshStart)
{
    tk_test_advance_clock(2 * SLIDE_INTERVAL_MS);
    press(MAIN_BUTTON_NEXT);
    ASSERT_EQ(slide_index_get(), 3);
    tk_test_advance_clock(IDLE_MS - KIOSK_WATCH_MS);
    EXPECT_EQ(slide_index_get(), 3 + (IDLE_MS - KIOSK_WATCH_MS) / SLIDE_INTERVAL_MS) << "too early";
    tk_test_advance_clock(KIOSK_WATCH_MS);
    EXPECT_EQ(slide_index_get(), 0);
    expect_as_new_start();
    expect_rounds_untouched(2, 0);
}

TEST_F(KioskTest, QuietSpellClosesEverythingAndStartsTheShowAfresh)
{
    leave_everything_open();
    // Every press above was input: the spell counts from the last one.
    tk_test_advance_clock(IDLE_MS - KIOSK_WATCH_MS);
    tk_test_process_events();
    EXPECT_EQ(windows_of_type(W_DOC), 4) << "too early";
    tk_test_advance_clock(KIOSK_WATCH_MS);
    expect_fresh_start();
}

// A menu left open by the last visitor closes with the rest.
TEST_F(KioskTest, QuietSpellClosesAnOpenMenu)
{
    tk_test_type("Alt+F");
    tk_test_process_events();
    ASSERT_TRUE(tk_test_popup_up()) << "Alt+F opens the File menu";
    tk_test_advance_clock(IDLE_MS);
    EXPECT_FALSE(tk_test_popup_up());
    expect_fresh_start();
}

// Whatever a window manager did to the stand's window, the fresh start
// itself puts it back over the whole screen, shown, with the focus on Next:
// it does not wait for the window to notice the change.
TEST_F(KioskTest, AFreshStartPutsTheTaskWindowBackOverTheWholeScreen)
{
    leave_everything_open();
    const rect small{100, 100, 300, 400};
    const struct {
        const char* what;
        void (*done_to)(win_id task, const rect& small);
        // The offscreen platform makes a window shown again after it was
        // hidden active only on a window system's word, which never comes.
        bool active_again;
    } cases[] = {
        {"minimised", [](win_id task, const rect&) { tk_test_minimise(task); }, true},
        {"made small", [](win_id task, const rect& small) { tk_win_move(task, &small); }, true},
        {"hidden", [](win_id task, const rect&) { tk_win_show(task, false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.done_to(task, small);
        // No event is handled in between: the window's own guard has not
        // had its turn.
        kiosk_restart();
        EXPECT_TRUE(tk_test_win_shown(task));
        expect_fills_the_screen(task);
        tk_test_process_events();
        EXPECT_EQ(windows_of_type(W_DOC), 0);
        if (c.active_again)
            EXPECT_EQ(tk_win_focus(), main_button(MAIN_BUTTON_NEXT));
    }
}

// A visitor who leaves the About box open leaves a modal dialog, whose loop
// the watch's timer still reaches: the dialog goes with the rest.
TEST_F(KioskTest, QuietSpellUnderAModalDialogCancelsItToo)
{
    leave_everything_open();
    static bool fresh_inside = false;
    fresh_inside = false;
    tk_test_set_modal_hook([](const char*) {
        tk_test_advance_clock(IDLE_MS);
        fresh_inside = windows_of_type(W_DOC) == 0;
        return true;
    });
    tk_test_menu(task, CMD_ABOUT);
    EXPECT_TRUE(fresh_inside) << "the fresh start came while the box was up";
    tk_test_set_modal_hook([](const char*) { return true; });
    expect_fresh_start();
}

TEST_F(KioskTest, InputPutsTheFreshStartOff)
{
    press(MAIN_BUTTON_INFO);
    tk_test_advance_clock(IDLE_MS - 10000);
    tk_test_key(doc_window(DOC_INFO), 'x');
    tk_test_advance_clock(10000 + KIOSK_WATCH_MS);
    EXPECT_NE(doc_window(DOC_INFO), NULL_WIN) << "a key restarts the spell";
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{200, 200});
    tk_test_advance_clock(IDLE_MS - 2 * KIOSK_WATCH_MS);
    EXPECT_NE(doc_window(DOC_INFO), NULL_WIN) << "so does a move";
    tk_test_advance_clock(2 * KIOSK_WATCH_MS);
    EXPECT_EQ(doc_window(DOC_INFO), NULL_WIN);
    // After a fresh start a whole new spell must pass before the next.
    press(MAIN_BUTTON_QUESTIONS);
    tk_test_advance_clock(IDLE_MS - KIOSK_WATCH_MS);
    EXPECT_NE(doc_window(DOC_QUESTIONS), NULL_WIN);
}

enum class exit_way { button, menu, close_box };

struct exit_case {
    const char* name;
    exit_way way;
};

void PrintTo(const exit_case& c, std::ostream* os)
{
    *os << c.name;
}

class KioskExit : public KioskTest, public testing::WithParamInterface<exit_case> {};

// What ends the program elsewhere returns to the first slide here.
TEST_P(KioskExit, StartsTheShowAfresh)
{
    leave_everything_open();
    switch (GetParam().way) {
    case exit_way::button:
        press(MAIN_BUTTON_EXIT);
        break;
    case exit_way::menu:
        tk_test_menu(task, CMD_EXIT);
        break;
    case exit_way::close_box: // Alt+F4 asks the same way
        tk_test_close_box(task);
        break;
    }
    expect_fresh_start();
}

const exit_case exits[] = {
    {"exit_button", exit_way::button},
    {"file_exit", exit_way::menu},
    {"close_box_or_alt_f4", exit_way::close_box},
};

INSTANTIATE_TEST_SUITE_P(kiosk, KioskExit, testing::ValuesIn(exits),
                         [](const testing::TestParamInfo<exit_case>& p) { return std::string(p.param.name); });

TEST_F(KioskTest, CtrlShiftQHeldEndsTheProgramFromAnyWindow)
{
    press(MAIN_BUTTON_INFO);
    tk_test_key_combo(doc_window(DOC_INFO), "Ctrl+Q");
    tk_test_process_events();
    ASSERT_TRUE(tk_win_is_valid(task)) << "Ctrl+Q is File > Exit, which starts the show afresh";
    EXPECT_EQ(doc_window(DOC_INFO), NULL_WIN);
    press(MAIN_BUTTON_INFO);
    ASSERT_NE(doc_window(DOC_INFO), NULL_WIN);
    // Pressed by chance, it ends nothing: it must be held, and a banner
    // counts the seconds down.
    tk_test_key_combo(doc_window(DOC_INFO), "Ctrl+Shift+Q");
    tk_test_process_events();
    EXPECT_EQ(tk_test_banner(), "Keep holding Ctrl+Shift+Q to end the show: 3");
    tk_test_advance_clock(KIOSK_QUIT_HOLD_MS + KIOSK_QUIT_GAP_MS);
    ASSERT_TRUE(tk_win_is_valid(task)) << "let go at once";
    EXPECT_EQ(tk_test_banner(), "");
    // Held: the keys repeat, 25 times a second.
    std::string counted;
    for (int ms = 0; ms < KIOSK_QUIT_HOLD_MS + 2 * KIOSK_WATCH_MS && tk_win_is_valid(task); ms += 40) {
        tk_test_key_combo(doc_window(DOC_INFO), "Ctrl+Shift+Q");
        tk_test_advance_clock(40);
        const std::string now = tk_test_banner();
        if (!now.empty() && (counted.empty() || counted.back() != now.back()))
            counted += now.back();
    }
    EXPECT_EQ(counted, "321");
    EXPECT_FALSE(tk_win_is_valid(task));
    EXPECT_EQ(tk_test_timer_count(), 0);
}

// --quit-keys: the owner's own keys end the stand at once, and the
// documented ones no longer do.
TEST_F(KioskTest, QuitKeysOfTheOwnerEndItAtOnce)
{
    kiosk_set_quit_keys("Ctrl+Alt+End");
    kiosk_start();
    for (int i = 0; i < 100; ++i) {
        tk_test_key_combo(task, "Ctrl+Shift+Q");
        tk_test_advance_clock(40);
    }
    ASSERT_TRUE(tk_win_is_valid(task));
    tk_test_key_combo(task, "Ctrl+Alt+End");
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(task));
    kiosk_set_quit_keys(nullptr);
}

TEST_F(KioskTest, PointerHidesWhileItRestsAndReturnsWhenMoved)
{
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{100, 100});
    tk_test_key(task, 'x'); // keys do not keep it up
    tk_test_advance_clock(KIOSK_POINTER_REST_MS - KIOSK_WATCH_MS);
    EXPECT_FALSE(tk_pointer_hidden());
    tk_test_advance_clock(KIOSK_WATCH_MS);
    EXPECT_TRUE(tk_pointer_hidden());
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{101, 100});
    EXPECT_FALSE(tk_pointer_hidden());
    tk_test_advance_clock(KIOSK_POINTER_REST_MS);
    EXPECT_TRUE(tk_pointer_hidden()) << "and hides again after the next rest";
}

// --idle-timeout without --kiosk: the fresh start comes, nothing else of
// kiosk mode does.
TEST_F(OpenDocsTest, IdleTimeoutWithoutKioskStartsAfreshAndLeavesExitAlone)
{
    kiosk_configure(false, 30);
    kiosk_start();
    press(MAIN_BUTTON_INFO);
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{100, 100});
    tk_test_advance_clock(30000);
    EXPECT_EQ(doc_window(DOC_INFO), NULL_WIN);
    EXPECT_EQ(slide_index_get(), 0);
    EXPECT_FALSE(tk_pointer_hidden());
    tk_test_key_combo(task, "Ctrl+Shift+Q");
    EXPECT_TRUE(tk_win_is_valid(task));
    press(MAIN_BUTTON_EXIT);
    EXPECT_FALSE(tk_win_is_valid(task)) << "Exit ends the program";
    kiosk_configure(false, 0);
}

TEST_F(OpenDocsTest, NoWatchWithoutKioskOrIdleTimeout)
{
    EXPECT_EQ(kiosk_watch_timer_get(), 0);
    EXPECT_EQ(tk_test_timer_count(), 1);
}

} // namespace
