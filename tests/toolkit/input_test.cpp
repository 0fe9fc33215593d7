/*
 * Checks what counts as input and where it goes: the idle and pointer clocks, key commands, the
 * stacking of windows, and the size a screen-filling task window has at creation. Time is moved by
 * tk_test_advance_clock, so idle times can be compared exactly and without waiting. Key and mouse
 * events are sent by test calls, and their effect is read from the shared event log or from the
 * toolkit's own queries. Tests that look at several windows or focus places empty the log before
 * each one.
 */
#include "event_log.h"

#include "tests/screen_fill.h"
#include "toolkit/tk_input.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using InputTest = ToolkitTest;

// One kind of input; act performs it in the window it is given, so the same entry serves the task
// window and a child.
struct input_case {
    const char* name;
    std::function<void(win_id)> act;
};

// Without this, a failure would show the parameter as raw bytes.
void PrintTo(const input_case& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the event-logging fixture with a parameter, which the alias used for the other tests
// cannot carry.
class InputRestartsIdle : public ToolkitTest, public testing::WithParamInterface<input_case> {};

// Input of any kind, in the task window or in a child, ends the quiet spell.
TEST_P(InputRestartsIdle, InTheTaskWindowAndInAChild)
{
    const win_id other = child(task);
    ASSERT_NE(other, NULL_WIN);
    for (win_id win : {task, other}) {
        tk_test_advance_clock(5000);
        // Makes sure there is a quiet spell to end; otherwise the 0 expected after the input would
        // prove nothing.
        ASSERT_GE(tk_input_idle_ms(), 5000);
        GetParam().act(win);
        EXPECT_EQ(tk_input_idle_ms(), 0) << GetParam().name << " in window " << win;
    }
}

// Moves each simulated pointer move one further, since a move to the place where the pointer
// already rests does not count as input.
int next_spot = 0;

// The names also become parts of the test names, so they may hold only letters, digits and
// underscores.
const input_case inputs[] = {
    {"move", [](win_id w) { tk_test_mouse(w, E_MOUSE_MOVE, pnt{5, static_cast<std::int16_t>(5 + ++next_spot)}); }},
    {"press", [](win_id w) { tk_test_mouse(w, E_MOUSE_DOWN, pnt{5, 5}); }},
    {"key", [](win_id w) { tk_test_key(w, 'a'); }},
    {"key_combination", [](win_id w) { tk_test_key_combo(w, "Ctrl+Shift+X"); }},
};

INSTANTIATE_TEST_SUITE_P(input, InputRestartsIdle, testing::ValuesIn(inputs),
                         [](const testing::TestParamInfo<input_case>& p) { return std::string(p.param.name); });

TEST_F(InputTest, IdleTimeFollowsTheClockAndRestartsOnRequest)
{
    // Measured and not taken as 0, so the test does not depend on what happened while the app
    // opened.
    const std::int64_t before = tk_input_idle_ms();
    tk_test_advance_clock(1234);
    EXPECT_EQ(tk_input_idle_ms(), before + 1234);
    tk_input_idle_restart();
    EXPECT_EQ(tk_input_idle_ms(), 0);
}

// Windows opening or closing under a resting pointer make Qt report moves
// to the same place; they must not count as a visitor's input.
TEST_F(InputTest, MoveToTheSamePlaceIsNoInput)
{
    // Puts the pointer in a known place; this first move may be real input, the repeated one below
    // must not be.
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{40, 40});
    tk_test_advance_clock(1000);
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{40, 40});
    EXPECT_EQ(tk_input_idle_ms(), 1000);
    EXPECT_EQ(tk_pointer_still_ms(), 1000);
}

TEST_F(InputTest, PointerHiddenUntilItMoves)
{
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{20, 20});
    tk_test_advance_clock(3000);
    EXPECT_EQ(tk_pointer_still_ms(), 3000);
    tk_pointer_hide();
    EXPECT_TRUE(tk_pointer_hidden());

    // Two clocks part here: a key or a click restarts the idle time, but the pointer's still time
    // goes on until the pointer moves. So one reads 0 while the other keeps its 3000.
    tk_test_key(task, 'a');
    tk_test_mouse(task, E_MOUSE_DOWN, pnt{20, 20});
    tk_test_mouse(task, E_MOUSE_UP, pnt{20, 20});
    EXPECT_TRUE(tk_pointer_hidden()) << "keys and clicks leave it hidden";
    EXPECT_EQ(tk_pointer_still_ms(), 3000) << "only movement counts";
    EXPECT_EQ(tk_input_idle_ms(), 0);

    // One pixel is enough to show the pointer and restart its clock.
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{21, 20});
    EXPECT_FALSE(tk_pointer_hidden());
    EXPECT_EQ(tk_pointer_still_ms(), 0);
    tk_pointer_hide();
    tk_pointer_hide(); // twice hides once: one move shows it again
    tk_test_mouse(task, E_MOUSE_MOVE, pnt{22, 20});
    EXPECT_FALSE(tk_pointer_hidden());
}

TEST_F(InputTest, KeyCommandReachesTheTaskWindowFromAnyWindow)
{
    // An empty text and an unknown key name are refused with false, and the same tag can still be
    // bound afterwards.
    EXPECT_FALSE(tk_key_command("", 650));
    EXPECT_FALSE(tk_key_command("Ctrl+Nonsense", 650));
    ASSERT_TRUE(tk_key_command("Ctrl+Shift+Q", 650));
    const win_id other = child(task);
    for (win_id win : {task, other}) {
        // Emptied for each window, so that the count of 1 belongs to this key press alone. The
        // command must arrive at the task window even when the keys were pressed in the child.
        event_log.clear();
        tk_test_key_combo(win, "Ctrl+Shift+Q");
        const std::vector<event> commands = events_of(task, E_COMMAND);
        ASSERT_EQ(commands.size(), 1u) << "pressed in window " << win;
        EXPECT_EQ(commands[0].v.cmd.tag, 650);
        EXPECT_TRUE(events_of(win, E_CHAR).empty()) << "the keys go no further";
    }
    event_log.clear();
    tk_test_key_combo(task, "Ctrl+Q");
    EXPECT_TRUE(events_of(task, E_COMMAND).empty()) << "without Shift it is another key";
    // The unbound combination goes on as an ordinary key, so it shows up as E_CHAR.
    EXPECT_EQ(events_of(task, E_CHAR).size(), 1u);
}

// Keys bound in the task window act while the focus is in it or in one of
// its plain children, not in a document window inside it; there they go on
// as keys.
TEST_F(InputTest, KeyCommandInAWindowActsOnlyWhileTheFocusIsThere)
{
    EXPECT_FALSE(tk_key_command_in(NULL_WIN, "Right", 651)) << "no such window";
    ASSERT_TRUE(tk_key_command_in(task, "Right", 651));
    // X is bound next to Right because a bound letter would also be a typed character, which makes
    // it visible in a document window that the binding did not act.
    ASSERT_TRUE(tk_key_command_in(task, "X", 652));
    const win_id plain = child(task);
    const win_id doc = child(task, 20, 20, W_DOC);
    ASSERT_NE(doc, NULL_WIN);

    struct focus_case {
        win_id focus;
        bool command;
    };
    for (const focus_case& c : {focus_case{plain, true}, {task, true}, {doc, false}}) {
        tk_win_set_focus(c.focus);
        tk_test_process_events();
        // The expectations below mean something only if the focus really went there.
        ASSERT_EQ(tk_win_focus(), c.focus);
        event_log.clear();
        tk_test_type("Right");
        tk_test_type("X");
        const std::vector<event> commands = events_of(task, E_COMMAND);
        ASSERT_EQ(commands.size(), c.command ? 2u : 0u) << "focus in " << c.focus;
        if (c.command) {
            EXPECT_EQ(commands[0].v.cmd.tag, 651);
            EXPECT_EQ(commands[1].v.cmd.tag, 652);
        } else {
            // Two keys were typed but one E_CHAR is expected: Right gives none, X gives one.
            EXPECT_EQ(events_of(doc, E_CHAR).size(), 1u) << "X is a key there";
        }
    }
}

TEST_F(InputTest, FrontIsTheDocumentWindowRaisedLast)
{
    EXPECT_EQ(tk_win_front(W_DOC), NULL_WIN);
    const win_id first = child(task, 20, 20, W_DOC);
    const win_id second = child(task, 40, 40, W_DOC);
    tk_test_process_events();
    // A new window comes up in front of the older ones without being raised.
    EXPECT_EQ(tk_win_front(W_DOC), second);
    tk_win_raise(first);
    tk_test_process_events();
    EXPECT_EQ(tk_win_front(W_DOC), first);
    EXPECT_EQ(tk_win_front(W_MODELESS), NULL_WIN);
    tk_win_destroy(first);
    // With the front window gone the answer falls back to the next one, not to NULL_WIN.
    EXPECT_EQ(tk_win_front(W_DOC), second) << "a destroyed window is never in front";
}

// Raising a list of windows at once stacks them as raising each in turn
// does, whatever stacking they start from; a window kept on top stays above.
// A control in the list (one inside the first window) is stacked elsewhere
// and leaves the windows' stacking as it is.
TEST_F(InputTest, RaisingAListStacksAsRaisingEachInTurn)
{
    // Numbers stand for the four document windows in the order they are made. control_at is a
    // position in the finished list, so it may be at most the length of order.
    struct stacking_case {
        std::vector<int> before; // raised one by one first
        std::vector<int> order;
        int control_at = -1; // where the control is listed, if it is
    };
    // Besides plain orders there are a window listed twice, an empty list, and the control first,
    // in the middle, last and alone. Example {{}, {1, 3}}: the windows start as 3 2 1 0 from the
    // front; raising 1 gives 1 3 2 0, raising 3 gives 3 1 2 0, and with the one kept on top the
    // result is 4 3 1 2 0.
    const stacking_case cases[] = {
        {{}, {0, 1, 2, 3}},       {{}, {2, 3, 0, 1}},          {{1}, {0, 1, 2, 3}},
        {{}, {1, 3}},             {{3, 2, 1, 0}, {0, 1}},      {{}, {3, 1, 3}},
        {{2}, {}},                {{}, {0, 1, 2, 3}, 4},       {{0, 1, 2, 3}, {0, 1, 2, 3}, 4},
        {{0, 1, 2, 3}, {0, 1, 2, 3}, 0}, {{0, 2, 1, 3}, {0, 1, 2, 3}, 2}, {{}, {}, 0},
    };
    // The windows from the front back, by number; the one kept on top is
    // in front of them all.
    const auto stacking = [&](const std::vector<win_id>& docs, win_id on_top) {
        tk_test_process_events();
        // A window that is not among docs gets the index one past the end. With four documents
        // that is 4, the number of the window kept on top.
        std::vector<int> out;
        for (const win_id win : tk_test_stacking(task))
            out.push_back(static_cast<int>(std::find(docs.begin(), docs.end(), win) - docs.begin()));
        EXPECT_EQ(out.front(), 4) << "the window kept on top is in front";
        for (const win_id win : docs)
            tk_win_destroy(win);
        tk_win_destroy(on_top);
        return out;
    };
    // Builds the same windows from scratch for either way of raising, so that the two results
    // differ only if the ways do.
    const auto run = [&](const stacking_case& c, bool at_once) {
        std::vector<win_id> docs;
        for (int k = 0; k < 4; ++k)
            docs.push_back(child(task, static_cast<std::int16_t>(20 + 10 * k), static_cast<std::int16_t>(20 + 10 * k),
                                 W_DOC));
        // Made last but also marked to stay on top; the raises that follow would otherwise put
        // documents in front of it.
        const win_id on_top = child(task, 0, 0, W_MODELESS);
        tk_win_keep_on_top(on_top);
        for (const int k : c.before)
            tk_win_raise(docs[static_cast<std::size_t>(k)]);
        std::vector<win_id> wins;
        for (const int k : c.order)
            wins.push_back(docs[static_cast<std::size_t>(k)]);
        if (c.control_at >= 0) {
            const rect r{2, 2, 12, 30};
            const win_id control = tk_ctl_create(WC_HSCROLL, &r, "", docs[0], 0, 0, 40);
            EXPECT_NE(control, NULL_WIN);
            // The control goes into the list for both ways, so raising it singly sets the standard
            // for raising it in the list.
            wins.insert(wins.begin() + c.control_at, control);
        }
        if (at_once)
            tk_win_raise_in_order(wins.data(), static_cast<int>(wins.size()));
        else
            for (const win_id win : wins)
                tk_win_raise(win);
        return stacking(docs, on_top);
    };
    // No fixed order is written down: raising one by one supplies the expected result for the call
    // that takes the whole list.
    for (const stacking_case& c : cases) {
        const std::vector<int> each = run(c, false);
        EXPECT_EQ(run(c, true), each) << "raised " << c.order.size() << " after " << c.before.size()
                                      << ", control at " << c.control_at;
    }
}

TEST_F(InputTest, FilledScreenTaskWindowIsLaidOutForTheScreenAtCreation)
{
    // The fixture's app has already sent its E_CREATE, so a new one is opened with the handler set
    // beforehand. Closing comes first, before on_event is set.
    tk_test_app_close();
    static rect at_create{};
    on_event = [](win_id win, event& ev) {
        if (ev.type == E_CREATE)
            tk_win_client_rect(win, &at_create);
    };
    task = tk_test_app_open(TK_APP_FILL_SCREEN, logging_eh, &config);
    ASSERT_NE(task, NULL_WIN);
    tk_test_process_events();
    expect_fills_the_screen(task);
    rect client{};
    tk_win_client_rect(task, &client);
    // Compares the size seen inside E_CREATE with the one after all events have run; a window made
    // small and enlarged later would differ here.
    EXPECT_EQ(at_create.right, client.right) << "E_CREATE saw the final width";
    EXPECT_EQ(at_create.bottom, client.bottom) << "E_CREATE saw the final height";
}

} // namespace
