/*
 * Checks the lifetime, event delivery and coordinates of toolkit windows by driving them with
 * simulated input and reading back a shared event log. Tests work on task, the open task window,
 * and on children made under it. A lambda put in on_event runs inside the handler of the window
 * that gets an event, which lets a test probe or destroy windows in the middle of delivery.
 * Clearing event_log separates the events of the set-up from those under test.
 */
#include "event_log.h"

#include "toolkit/tk_controls.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

using WindowsTest = ToolkitTest;

TEST_F(WindowsTest, CreateDeliversECreateBeforeItReturns)
{
    // Filled in by the handler during creation. No events are processed before the checks, so they
    // hold only if E_CREATE is delivered inside the creating call.
    win_id seen_inside = NULL_WIN;
    bool valid_inside = false;
    win_id parent_inside = NULL_WIN;
    on_event = [&](win_id win, event& ev) {
        if (ev.type == E_CREATE && win != task) {
            seen_inside = win;
            valid_inside = tk_win_is_valid(win);
            parent_inside = tk_win_parent(win);
        }
    };
    const win_id win = child(task);
    ASSERT_NE(win, NULL_WIN);
    EXPECT_EQ(seen_inside, win);
    EXPECT_TRUE(valid_inside);
    EXPECT_EQ(parent_inside, task);
    const std::vector<event> created = events_of(win, E_CREATE);
    EXPECT_EQ(created.size(), 1u);
    EXPECT_EQ(event_log.front().win, task) << "the task window's own E_CREATE came first";
}

TEST_F(WindowsTest, TaskWindowIsKnownInsideItsOwnCreate)
{
    tk_test_app_close();
    // Static, because the handler is a lambda without captures and could not reach ordinary
    // locals.
    static win_id attr_inside = NULL_WIN;
    static win_id handed_in = NULL_WIN;
    const win_id reopened = tk_test_app_open(
        0,
        [](win_id win, event* ev) -> std::int32_t {
            if (ev->type == E_CREATE) {
                handed_in = win;
                attr_inside = static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_TASK_WINDOW));
            }
            return 0;
        },
        &config);
    EXPECT_NE(handed_in, NULL_WIN);
    EXPECT_EQ(attr_inside, handed_in);
    EXPECT_EQ(reopened, handed_in);
    EXPECT_NE(reopened, task) << "a new task window has a new handle";
}

TEST_F(WindowsTest, DestroyedHandleIsRefusedWithBadArgument)
{
    const win_id win = child(task);
    // A non-zero value makes the 0 from get_data below a refusal and not merely data that was
    // never set.
    tk_win_set_data(win, 77);
    tk_win_destroy(win);
    tk_test_process_events();
    ASSERT_FALSE(tk_win_is_valid(win));

    // Calls without a result simply return true, so for them the error code checked in the loop is
    // the whole proof of refusal.
    struct call {
        const char* name;
        std::function<bool()> refused; // true when the result is the refusal
    };
    rect r{};
    char title[16] = "x";
    const std::vector<call> calls = {
        {"get_data", [&] { return tk_win_get_data(win) == 0; }},
        {"type", [&] { return tk_win_type(win) == 0; }},
        {"parent", [&] { return tk_win_parent(win) == NULL_WIN; }},
        {"client_rect", [&] { return tk_win_client_rect(win, &r) == nullptr; }},
        {"outer_rect", [&] { return tk_win_outer_rect(win, &r) == nullptr; }},
        {"get_title", [&] { return tk_win_get_title(win, title, sizeof title) == nullptr; }},
        {"handler", [&] { return tk_win_get_handler(win) == nullptr; }},
        {"set_data", [&] { tk_win_set_data(win, 5); return true; }},
        {"invalidate", [&] { tk_win_invalidate(win, nullptr); return true; }},
        {"destroy", [&] { tk_win_destroy(win); return true; }},
        {"timer", [&] { return tk_timer_create(win, 100) == 0; }},
        {"child", [&] { return child(win) == NULL_WIN; }},
        {"dispatch", [&] {
             event ev{};
             ev.type = E_USER;
             return tk_win_dispatch(win, &ev) == 0;
         }},
        {"move", [&] { const rect to{0, 0, 10, 10}; tk_win_move(win, &to); return true; }},
        {"raise", [&] { tk_win_raise(win); return true; }},
        {"show", [&] { tk_win_show(win, true); return true; }},
        {"set_title", [&] { tk_win_set_title(win, "y"); return true; }},
        {"set_focus", [&] { tk_win_set_focus(win); return tk_win_focus() != win; }},
        {"capture", [&] { tk_win_capture_mouse(win); return true; }},
        {"translate", [&] { pnt p{1, 1}; tk_win_translate(win, task, &p, 1); return p.v == 1 && p.h == 1; }},
        {"menu", [&] { tk_menu_enable(win, 1, false); return true; }},
        {"control", [&] { return tk_ctl_create(WC_PUSHBUTTON, &r, "b", win, 0, 0, 1) == NULL_WIN; }},
        {"find control", [&] { return tk_ctl_find(win, 1) == NULL_WIN; }},
        {"text edit", [&] { const font_desc f{}; return tk_te_create(win, &r, 0, &f, 0, 0) == NULL_TE; }},
    };
    for (const call& c : calls) {
        // Cleared before each call, or the error left by the one before would pass for this one's.
        tk_set_last_error(TK_ERR_NONE);
        EXPECT_TRUE(c.refused()) << c.name;
        EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG) << c.name;
    }
    EXPECT_TRUE(events_of(win, E_USER).empty()) << "nothing reaches a destroyed window";
    for (win_id unknown : {NULL_WIN, win_id{-3}, win_id{999999}}) {
        tk_set_last_error(TK_ERR_NONE);
        EXPECT_EQ(tk_win_type(unknown), 0) << unknown;
        EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG) << unknown;
    }
}

TEST_F(WindowsTest, HandlesAreNeverReused)
{
    // The set starts with the task window and outlives the reopening; insert reports false in
    // second for a handle seen before.
    std::set<win_id> seen{task};
    for (int round = 0; round < 20; ++round) {
        const win_id win = child(task);
        ASSERT_NE(win, NULL_WIN);
        EXPECT_TRUE(seen.insert(win).second) << "handle " << win << " came back";
        tk_win_destroy(win);
    }
    tk_test_app_close();
    const win_id again = tk_test_app_open(0, logging_eh, &config);
    EXPECT_TRUE(seen.insert(again).second) << "not even after the application is opened again";
    // The fixture must go on with the window that is open now, as its former task window is gone.
    task = again;
}

TEST_F(WindowsTest, ChildrenAreDestroyedFirstEachWithItsDestroy)
{
    const win_id a = child(task);
    const win_id a1 = child(a, 0, 0);
    const win_id a1x = child(a1, 0, 0);
    const win_id a2 = child(a, 0, 0);
    const win_id b = child(task, 60, 10);
    // The tree is a holding a1 and a2, with a1x inside a1. Destruction goes depth first in order
    // of creation, so a child hears E_DESTROY before its parent does.
    tk_win_destroy(a);
    EXPECT_EQ(receivers(E_DESTROY), (std::vector<win_id>{a1x, a1, a2, a}));
    for (win_id gone : {a, a1, a1x, a2})
        EXPECT_FALSE(tk_win_is_valid(gone)) << gone;
    EXPECT_TRUE(tk_win_is_valid(b)) << "a sibling stays";
    tk_test_process_events();

    event_log.clear();
    // Destroying the task window takes the remaining child b first; the log was cleared so that
    // only these two show.
    tk_win_destroy(task);
    EXPECT_EQ(receivers(E_DESTROY), (std::vector<win_id>{b, task}));
    EXPECT_EQ(tk_attr_get(NULL_WIN, ATTR_TASK_WINDOW), NULL_WIN);
    tk_slist* left = tk_win_list();
    EXPECT_EQ(tk_slist_count(left), 0);
    // The caller owns the list that tk_win_list returns, even when it is empty.
    tk_slist_destroy(left);
}

TEST_F(WindowsTest, WindowDestroyingItselfOnItsOwnClick)
{
    const win_id win = child(task);
    // Starts at -1 so that a 0 afterwards proves the handler ran and was refused: the handle is
    // dead as soon as tk_win_destroy returns, even with the window's handler still on the stack.
    tk_data data_after = -1;
    on_event = [&](win_id w, event& ev) {
        if (w == win && ev.type == E_MOUSE_DOWN) {
            tk_win_destroy(w);
            data_after = tk_win_get_data(w); // still inside its own handler
        }
    };
    tk_test_mouse(win, E_MOUSE_DOWN, pnt{5, 5});
    EXPECT_FALSE(tk_win_is_valid(win));
    EXPECT_EQ(data_after, 0);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    // A release after the press that destroyed the window does not reach it, and processing events
    // adds no second E_DESTROY.
    tk_test_mouse(win, E_MOUSE_UP, pnt{5, 5});
    tk_test_process_events();
    EXPECT_EQ(events_of(win, E_DESTROY).size(), 1u);
    EXPECT_TRUE(events_of(win, E_MOUSE_UP).empty());
}

TEST_F(WindowsTest, ParentDestroyingTheChildThatNotifiesIt)
{
    const win_id parent = child(task);
    const win_id kid = child(parent, 0, 0);
    bool kid_valid_after = true;
    on_event = [&](win_id w, event& ev) {
        if (w == kid && ev.type == E_MOUSE_DOWN) {
            event note{};
            note.type = E_USER;
            note.v.user.id = 1;
            // The dispatch runs the parent's handler at once, nested in the kid's own. When it
            // returns, the kid has been destroyed beneath the handler still running for it, and
            // later calls on it must be refused.
            tk_win_dispatch(parent, &note);
            kid_valid_after = tk_win_is_valid(kid);
            tk_win_invalidate(kid, nullptr); // refused, harmless
        } else if (w == parent && ev.type == E_USER) {
            tk_win_destroy(kid);
        }
    };
    tk_test_mouse(kid, E_MOUSE_DOWN, pnt{3, 3});
    tk_test_process_events();
    EXPECT_FALSE(kid_valid_after);
    EXPECT_TRUE(tk_win_is_valid(parent));
    EXPECT_EQ(events_of(kid, E_DESTROY).size(), 1u);
}

TEST_F(WindowsTest, DestroyHandlerMayDestroyAgainOrDestroyItsParent)
{
    const win_id parent = child(task);
    const win_id kid = child(parent, 0, 0);
    // Runs while the kid is already being destroyed. The repeated destroy must not send a second
    // E_DESTROY, and destroying the parent must cope with a child halfway gone.
    on_event = [&](win_id w, event& ev) {
        if (ev.type == E_DESTROY && w == kid) {
            tk_win_destroy(kid);
            tk_win_destroy(parent);
            EXPECT_EQ(child(parent), NULL_WIN) << "no new child of a dying window";
        }
    };
    tk_win_destroy(kid);
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(kid));
    EXPECT_FALSE(tk_win_is_valid(parent));
    EXPECT_EQ(events_of(kid, E_DESTROY).size(), 1u);
    EXPECT_EQ(events_of(parent, E_DESTROY).size(), 1u);
}

TEST_F(WindowsTest, DocumentWindowIsSizedOnceAsItOpens)
{
    // A rect lists top, left, bottom, right: 120 - 20 gives the height of 100 and 220 - 20 the
    // width of 200 checked below.
    const rect r{20, 20, 120, 220};
    event_log.clear();
    // The -1 sets each bit of the event mask, so the mask holds nothing back from the handler.
    const win_id doc = tk_win_create(W_DOC, &r, "Doc", 0, task, WSF_TITLE | WSF_CLOSE | WSF_SIZE, -1, logging_eh, 0);
    ASSERT_NE(doc, NULL_WIN);
    const std::vector<event> sized = events_of(doc, E_SIZE);
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_EQ(sized[0].v.size.width, 200);
    EXPECT_EQ(sized[0].v.size.height, 100);
    ASSERT_FALSE(event_log.empty());
    EXPECT_EQ(event_log.front().win, doc);
    EXPECT_EQ(event_log.front().ev.type, E_CREATE) << "created first, then sized";

    const win_id plain = child(task);
    EXPECT_TRUE(events_of(plain, E_SIZE).empty()) << "only document windows";
}

TEST_F(WindowsTest, CloseBoxOnlyAsks)
{
    const rect r{20, 20, 120, 220};
    const win_id doc = tk_win_create(W_DOC, &r, "Doc", 0, task, WSF_TITLE | WSF_CLOSE | WSF_SIZE, -1, logging_eh, 0);
    ASSERT_NE(doc, NULL_WIN);
    // The close box sends E_CLOSE and destroys nothing itself; since the handler does not act on
    // it, both windows survive.
    for (win_id win : {task, doc}) {
        tk_test_close_box(win);
        EXPECT_EQ(events_of(win, E_CLOSE).size(), 1u) << win;
    }
    tk_test_process_events();
    EXPECT_TRUE(tk_win_is_valid(task)) << "the handler decides, and this one keeps it";
    EXPECT_TRUE(tk_win_is_valid(doc));
}

TEST_F(WindowsTest, MouseInputArrivesTranslated)
{
    // The window sits at top 30, left 40. A point of {5, 7} must arrive as v 5, h 7, and not as
    // 35, 47 in the parent's coordinates.
    const win_id win = child(task, 30, 40);
    struct mouse_case {
        std::int16_t type;
        pnt where;
    };
    const std::vector<mouse_case> cases = {
        {E_MOUSE_DOWN, {5, 7}}, {E_MOUSE_MOVE, {6, 9}}, {E_MOUSE_UP, {7, 11}}, {E_MOUSE_DBL, {1, 2}}};
    for (const mouse_case& c : cases) {
        event_log.clear();
        tk_test_mouse(win, c.type, c.where);
        const std::vector<event> got = events_of(win, c.type);
        ASSERT_EQ(got.size(), 1u) << c.type;
        EXPECT_EQ(got[0].v.mouse.where.v, c.where.v) << c.type;
        EXPECT_EQ(got[0].v.mouse.where.h, c.where.h) << c.type;
        EXPECT_EQ(got[0].v.mouse.button, 0) << c.type;
        EXPECT_TRUE(events_of(task, c.type).empty()) << "the parent gets none of it";
    }
}

TEST_F(WindowsTest, CapturedMouseGoesToTheCapturingWindow)
{
    const win_id holder = child(task, 10, 10);
    const win_id other = child(task, 100, 200);
    tk_test_process_events();
    tk_win_capture_mouse(holder);
    tk_test_mouse(other, E_MOUSE_UP, pnt{2, 3});
    tk_win_release_mouse();
    const std::vector<event> got = events_of(holder, E_MOUSE_UP);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(events_of(other, E_MOUSE_UP).empty());
    // The point is at 100 + 2 = 102 down and 200 + 3 = 203 across in the task window. Less the
    // holder's origin of 10, 10 that makes 92 and 193.
    EXPECT_EQ(got[0].v.mouse.where.v, 100 - 10 + 2) << "in the holder's coordinates";
    EXPECT_EQ(got[0].v.mouse.where.h, 200 - 10 + 3);

    event_log.clear();
    tk_test_mouse(other, E_MOUSE_UP, pnt{2, 3});
    EXPECT_EQ(events_of(other, E_MOUSE_UP).size(), 1u) << "released: back to the window under it";
}

TEST_F(WindowsTest, KeysArriveAsCharacters)
{
    const win_id win = child(task);
    // int{} gives the list one element type, and 27, the escape code, shows that control
    // characters come as E_CHAR too.
    for (int ch : {int{'a'}, int{'Z'}, int{' '}, int{'\r'}, 27}) {
        event_log.clear();
        tk_test_key(win, ch);
        const std::vector<event> got = events_of(win, E_CHAR);
        ASSERT_EQ(got.size(), 1u) << ch;
        EXPECT_EQ(got[0].v.chr.ch, ch);
    }
}

TEST_F(WindowsTest, ResizeReportsTheNewClientSize)
{
    const win_id win = child(task);
    event_log.clear();
    tk_test_resize(win, 90, 25);
    const std::vector<event> got = events_of(win, E_SIZE);
    // One resize may bring more than one E_SIZE; the last must carry the final size.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().v.size.width, 90);
    EXPECT_EQ(got.back().v.size.height, 25);
    rect r{};
    tk_win_client_rect(win, &r);
    EXPECT_EQ(r.right - r.left, 90);
    EXPECT_EQ(r.bottom - r.top, 25);
}

TEST_F(WindowsTest, InvalidatedAreaComesBackAsOneUpdate)
{
    const win_id win = child(task);
    // Repaints left from creation are worked off and dropped from the log, so the one update
    // counted below belongs to this invalidation.
    tk_test_process_events();
    event_log.clear();
    const rect area{2, 3, 12, 23};
    tk_win_invalidate(win, &area);
    tk_test_process_events();
    const std::vector<event> got = events_of(win, E_UPDATE);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].v.update.area.top, 2);
    EXPECT_EQ(got[0].v.update.area.left, 3);
    EXPECT_EQ(got[0].v.update.area.bottom, 12);
    EXPECT_EQ(got[0].v.update.area.right, 23);
}

// A window's event mask decides which events its handler sees: an event
// whose bit is clear never reaches it, whatever brings it, and every other
// event still does.
TEST_F(WindowsTest, EventOutsideTheMaskIsNotDelivered)
{
    const std::vector<std::int16_t> driven = {E_UPDATE, E_MOUSE_DOWN, E_MOUSE_UP, E_MOUSE_MOVE,
                                              E_MOUSE_DBL, E_CHAR, E_TIMER, E_SIZE};
    for (const std::int16_t left_out : driven) {
        // The event type is the bit number: a type of 3 would give ~8, which is 0xFFFFFFF7, so
        // that event alone is masked out.
        const std::int32_t mask = static_cast<std::int32_t>(~(1u << left_out));
        const rect r{10, 10, 50, 70};
        const win_id win = tk_win_create(W_PLAIN, &r, "masked", 0, task, 0, mask, logging_eh, 0);
        ASSERT_NE(win, NULL_WIN);
        tk_test_process_events();
        event_log.clear();
        tk_win_invalidate(win, nullptr);
        tk_test_process_events();
        for (const std::int16_t type : {E_MOUSE_DOWN, E_MOUSE_UP, E_MOUSE_MOVE, E_MOUSE_DBL})
            tk_test_mouse(win, type, pnt{5, 5});
        tk_test_key(win, 'a');
        // Interval and clock step are equal, so the timer falls due without any real waiting.
        const std::int32_t timer = tk_timer_create(win, 10);
        tk_test_advance_clock(10);
        tk_timer_kill(timer);
        // The window opened at 60 by 40, so this is a real change of size and E_SIZE is due.
        tk_test_resize(win, 80, 30);
        // Both directions count: the event left out must be missing, and the other seven must
        // still arrive, or a mask that blocks too much would pass.
        for (const std::int16_t type : driven) {
            if (type == left_out)
                EXPECT_TRUE(events_of(win, type).empty()) << "event " << type << " is outside the mask";
            else
                EXPECT_FALSE(events_of(win, type).empty()) << "event " << type << " with " << left_out << " left out";
        }
        tk_win_destroy(win);
        tk_test_process_events();
    }
}

// Whatever event a child window is handling, its handler may destroy the
// document window that holds it: both go, each told once, and nothing of
// either is touched afterwards.
TEST_F(WindowsTest, ChildMayDestroyItsDocumentWindowFromInsideAnyEvent)
{
    struct destroy_case {
        std::int16_t type;
        std::function<void(win_id kid)> cause;
    };
    const std::vector<destroy_case> cases = {
        {E_MOUSE_DOWN, [](win_id kid) { tk_test_mouse(kid, E_MOUSE_DOWN, pnt{3, 3}); }},
        {E_MOUSE_UP, [](win_id kid) { tk_test_mouse(kid, E_MOUSE_UP, pnt{3, 3}); }},
        {E_MOUSE_MOVE, [](win_id kid) { tk_test_mouse(kid, E_MOUSE_MOVE, pnt{3, 3}); }},
        {E_MOUSE_DBL, [](win_id kid) { tk_test_mouse(kid, E_MOUSE_DBL, pnt{3, 3}); }},
        {E_CHAR, [](win_id kid) { tk_test_key(kid, 'x'); }},
        {E_SIZE, [](win_id kid) { tk_test_resize(kid, 33, 22); }},
        {E_CLOSE, [](win_id kid) { tk_test_close_box(kid); }},
        {E_UPDATE,
         [](win_id kid) {
             // The invalidation leaves an area to repaint when the grab draws the window.
             tk_win_invalidate(kid, nullptr);
             tk_test_grab(kid);
         }},
    };
    for (const destroy_case& c : cases) {
        const rect r{20, 20, 120, 220};
        const win_id doc = tk_win_create(W_DOC, &r, "Doc", 0, task, WSF_TITLE | WSF_CLOSE | WSF_SIZE, -1, logging_eh, 0);
        ASSERT_NE(doc, NULL_WIN);
        const win_id kid = child(doc, 0, 0);
        ASSERT_NE(kid, NULL_WIN);
        tk_test_process_events();
        event_log.clear();
        // Destroying doc from the kid's handler also takes the kid, so control returns through a
        // handler whose window and parent are both gone.
        on_event = [&](win_id w, event& ev) {
            if (w == kid && ev.type == c.type)
                tk_win_destroy(doc);
        };
        c.cause(kid);
        tk_test_process_events();
        // The hook holds references to doc, kid and c, which end with this pass of the loop, so it
        // is taken off before they do.
        on_event = nullptr;
        EXPECT_FALSE(events_of(kid, c.type).empty()) << c.type;
        EXPECT_FALSE(tk_win_is_valid(kid)) << c.type;
        EXPECT_FALSE(tk_win_is_valid(doc)) << c.type;
        EXPECT_EQ(events_of(kid, E_DESTROY).size(), 1u) << c.type;
        EXPECT_EQ(events_of(doc, E_DESTROY).size(), 1u) << c.type;
        EXPECT_TRUE(tk_win_is_valid(task));
    }
}

} // namespace
