/*
 * Tests the records kept for parent windows and their controls: how they are added, looked up and
 * released, and what hangs on them, namely id, property list, title and model. A control is
 * registered while its window is being created and released when that window is destroyed, and a
 * parent's record goes with its last control. The other tests cover notices sent to the parent,
 * the memory of which control last lost the focus, and the forwarding of some parent events to the
 * focused child. Many checks count records or messages, so leftovers and unexpected errors show up
 * as well.
 */
#include "cm/registry_private.h"
#include "cm_fixture.h"

#include "toolkit/tk_draw.h"

#include <algorithm>
#include <string>

namespace {

using Registry = CmTest;

TEST_F(Registry, LookupsFindTheNewestControlOfAnId)
{
    // Two controls share id 5 with another one between them. New controls go to the front of the
    // list, so a search for 5 meets the second before it can reach the first.
    const win_id first = make_control(parent, 5);
    const win_id other = make_control(parent, 6);
    const win_id second = make_control(parent, 5);
    ASSERT_NE(first, NULL_WIN);
    ASSERT_NE(second, NULL_WIN);

    EXPECT_EQ(XVTCM_get_ctl_window(parent, 5), second);
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 6), other);
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 7), NULL_WIN);

    // The controls run newest first under the one parent record.
    const parent_record* p = XVTCM_find_parent(parent);
    ASSERT_NE(p, nullptr);
    std::vector<win_id> order;
    for (const control_record* c = p->controls; c; c = c->next)
        order.push_back(c->window);
    EXPECT_EQ(order, (std::vector<win_id>{second, other, first}));

    // With the newer control gone, the older one of the same id is found again, so a duplicate id
    // hides a control but does not replace it.
    tk_win_destroy(second);
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 5), first);
}

TEST_F(Registry, ParentsAreFoundByWindowAndAddedOnce)
{
    ASSERT_NE(make_control(parent, 1), NULL_WIN);
    parent_record* p = XVTCM_find_parent(parent);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->window, parent);
    // Adding a window that already has a record returns that record, so a caller need not look it
    // up first.
    EXPECT_EQ(XVTCM_add_parent(parent), p);

    // This record is added without a control, so no control's end would take it away and the test
    // removes it by hand.
    const win_id other = make_parent(parent_eh);
    parent_record* q = XVTCM_add_parent(other);
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q, p);
    EXPECT_EQ(q->controls, nullptr);
    EXPECT_EQ(XVTCM_find_parent(other), q);
    XVTCM_remove_parent(other);
    EXPECT_TRUE(messages.empty()); // it had no controls
}

TEST_F(Registry, LookupsLeaveTheLastErrorAtBadArgument)
{
    const win_id ctl = make_control(parent, 1);
    ASSERT_NE(ctl, NULL_WIN);
    const win_id stranger = make_parent(parent_eh);

    // The error is reset before each lookup, so the value read afterwards must come from that
    // call. Since a successful lookup leaves TK_ERR_BAD_ARG too, only the returned value tells
    // success from failure.
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_NE(XVTCM_find_control(ctl), nullptr);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG); // found or not

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(XVTCM_find_control(stranger), nullptr);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(XVTCM_find_parent(stranger), nullptr);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(XVTCM_add_parent(NULL_WIN), nullptr);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(XVTCM_get_ctl_window(stranger, 1), NULL_WIN);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);

    // The count starts at 9 to show that a failed lookup writes 0 to it. A null count pointer is
    // accepted as well.
    std::int16_t count = 9;
    EXPECT_EQ(XVTCM_get_prop_list(stranger, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(XVTCM_get_prop_list(stranger, nullptr), nullptr);
    EXPECT_EQ(XVTCM_get_title(stranger), nullptr);
    EXPECT_EQ(XVTCM_get_model(stranger, 10), nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Registry, AControlKeepsTheCreatorsIdAndList)
{
    // The negative id checks that the sign survives, and the count of 2 includes the title, which
    // is the first entry.
    prop_store props{"Title", "DEBUG"};
    const win_id ctl = make_control(parent, -3, &props);
    ASSERT_NE(ctl, NULL_WIN);
    const control_record* c = XVTCM_find_control(ctl);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id, -3);
    std::int16_t count = 0;
    EXPECT_EQ(XVTCM_get_prop_list(ctl, &count), props.list()); // the creator's, not a copy
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(XVTCM_get_title(ctl), "Title");
}

TEST_F(Registry, AWindowWithoutCreationDataRegistersEmpty)
{
    rect r{};
    tk_rect_set(&r, 0, 0, 20, 20);
    // The window is made directly through the toolkit with 0 as its data, so there is no creation
    // record to read. It still registers under its parent, with id 0 and no properties.
    const win_id ctl = tk_win_create(W_NO_BORDER, &r, "", 0, parent, 0, -1, probe_eh, 0);
    ASSERT_NE(ctl, NULL_WIN);
    EXPECT_TRUE(registered_at_create);
    const control_record* c = XVTCM_find_control(ctl);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id, 0);
    std::int16_t count = 9;
    EXPECT_EQ(XVTCM_get_prop_list(ctl, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(XVTCM_get_title(ctl), nullptr);
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 0), ctl);
}

// The count is stored apart from the entries because some cases pass one that does not match the
// list, such as 0 for a list that does hold a title.
struct title_case {
    const char* name;
    std::vector<std::string> entries;
    std::int16_t count; // as handed to the creation
    const char* title;  // null: none
};

TEST_F(Registry, TitlesNeedACountFrom1To999AndText)
{
    // The list really has 1000 entries, so the cases for 999 and 1000 differ only in the count:
    // 999 gives the title "Long", 1000 gives none.
    std::vector<std::string> long_list(1000, "X");
    long_list[0] = "Long";
    const title_case cases[] = {
        {"title only", {"Only"}, 1, "Only"},
        {"with entries", {"Bar", "DEBUG"}, 2, "Bar"},
        {"empty title", {"", "DEBUG"}, 2, nullptr},
        {"count 0", {"Hidden"}, 0, nullptr},
        {"count 999", long_list, 999, "Long"},
        {"count 1000", long_list, 1000, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prop_store props(c.entries);
        const win_id ctl = XVTCM_create_control(1, 0, 0, 10, 10, c.count, props.list(), parent, 0,
                                                0, "", probe_eh, nullptr);
        ASSERT_NE(ctl, NULL_WIN);
        if (c.title)
            EXPECT_STREQ(XVTCM_get_title(ctl), c.title);
        else
            EXPECT_EQ(XVTCM_get_title(ctl), nullptr);
        // The control refers to the list inside props, so it is destroyed before props goes out of
        // scope at the end of the pass.
        tk_win_destroy(ctl);
    }
}

TEST_F(Registry, TheModelIsMadeByTheFirstSizedRequestAndGoesWithTheControl)
{
    const win_id ctl = make_control(parent, 1);
    ASSERT_NE(ctl, NULL_WIN);

    // Size 0 only asks whether a model exists. The second call with 0 would return a block if the
    // first had made one.
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(XVTCM_get_model(ctl, 0), nullptr); // allocates nothing
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    EXPECT_EQ(XVTCM_get_model(ctl, 0), nullptr);

    auto* model = static_cast<unsigned char*>(XVTCM_get_model(ctl, 255));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(std::count(model, model + 255, 0), 255); // zero-filled
    // A mark in the last byte shows whether the later calls return the same block with its
    // contents untouched.
    model[254] = 7;
    EXPECT_EQ(XVTCM_get_model(ctl, 0), model);
    EXPECT_EQ(XVTCM_get_model(ctl, 10), model); // whatever size is asked later
    // The larger request gets the same 255-byte block, which does not grow. The first nonzero size
    // therefore has to cover everything the control will store.
    EXPECT_EQ(XVTCM_get_model(ctl, 1000), model);
    EXPECT_EQ(model[254], 7);

    tk_win_destroy(ctl);
    tk_test_process_events();
    EXPECT_EQ(model_at_destroy, model); // still there for the handler's own E_DESTROY work
    EXPECT_EQ(XVTCM_find_control(ctl), nullptr);
    EXPECT_EQ(XVTCM_get_model(ctl, 10), nullptr);
    EXPECT_EQ(XVTCM_find_parent(parent), nullptr); // its parent's record went with it
}

TEST_F(Registry, EachControlHasAModelOfItsOwn)
{
    // With this size set, the probe handler asks for a model during creation, so the calls with
    // size 0 below can only find blocks that already exist.
    probe_model_size = 16;
    const win_id a = make_control(parent, 1);
    const win_id b = make_control(parent, 2);
    void* ma = XVTCM_get_model(a, 0);
    void* mb = XVTCM_get_model(b, 0);
    ASSERT_NE(ma, nullptr); // asked for at E_CREATE already
    ASSERT_NE(mb, nullptr);
    EXPECT_NE(ma, mb);
}

TEST_F(Registry, UpdatesStartFromAWhiteWindow)
{
    const win_id ctl = make_control(parent, 1);
    ASSERT_NE(ctl, NULL_WIN);
    // Updates still waiting from the creation are handled first, so the white found at the end
    // comes from the invalidation below and not from an earlier one.
    tk_test_process_events();
    tk_clear(ctl, COLOR_BLACK);
    ASSERT_EQ(tk_test_grab(ctl).at(5, 5), 0x000000u);
    tk_win_invalidate(ctl, nullptr);
    tk_test_process_events();
    const tk_image img = tk_test_grab(ctl);
    ASSERT_EQ(img.width, 40);
    ASSERT_EQ(img.height, 20);
    EXPECT_EQ(std::count(img.pixels.begin(), img.pixels.end(), 0xFFFFFFu),
              static_cast<long>(img.pixels.size()));
}

// ---- Notification ---------------------------------------------------------

TEST_F(Registry, NotifyDeliversOneUserEventBeforeItReturns)
{
    // A negative id shows the widening: the 16-bit pattern 0xFFFE must arrive as -2 and not as
    // 65534.
    const win_id ctl = make_control(parent, -2);
    ASSERT_NE(ctl, NULL_WIN);
    notice n{};
    n.kind = 99;          // overwritten
    n.window = 12345;     // overwritten
    n.value = 101;
    // At most size - 1 bytes are copied into a zeroed array, so the name stays terminated.
    std::strncpy(n.class_name, "toglbutn", sizeof n.class_name - 1);

    ASSERT_TRUE(XVTCM_notify(ctl, &n));
    ASSERT_EQ(parent_events.size(), 1u); // synchronous: no event processing needed
    const received_event& r = parent_events[0];

    event expected;
    // The events are compared byte by byte, including padding and unused union members, so the
    // expected one is zeroed with memset, which covers those bytes too.
    std::memset(&expected, 0, sizeof expected);
    expected.type = E_USER;
    expected.v.user.id = -2; // the 16-bit id sign-extended
    expected.v.user.ptr = &n;
    EXPECT_EQ(std::memcmp(&r.ev, &expected, sizeof expected), 0) << "every other byte is zero";
    // The parent saw the kind and window that the call filled in, in place of the 99 and 12345 set
    // above, while the value and class name passed through unchanged.
    EXPECT_EQ(r.seen.kind, 7);
    EXPECT_EQ(r.seen.window, ctl);
    EXPECT_EQ(r.seen.value, 101);
    EXPECT_STREQ(r.seen.class_name, "toglbutn");
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG); // stays so after a success

    tk_test_process_events();
    EXPECT_EQ(parent_events.size(), 1u); // nothing else was queued
}

TEST_F(Registry, NotifyRefusesWhatIsNotARegisteredControl)
{
    // Without a handler the control gets the default one, which does not register it. It is a live
    // child window but unknown to the registry.
    const win_id unregistered = XVTCM_create_control(1, 0, 0, 10, 10, 0, nullptr, parent, 0, 0,
                                                     "", nullptr, nullptr);
    ASSERT_NE(unregistered, NULL_WIN);
    tk_test_process_events();
    // Whatever the creation sent to the parent is dropped, so the empty list checked below speaks
    // for the refused calls alone.
    parent_events.clear();
    notice n{};
    n.kind = 99;

    tk_set_last_error(TK_ERR_NONE);
    EXPECT_FALSE(XVTCM_notify(NULL_WIN, &n));
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    EXPECT_FALSE(XVTCM_notify(unregistered, &n));
    EXPECT_FALSE(XVTCM_notify(parent, &n));
    EXPECT_EQ(n.kind, 99); // not written
    EXPECT_TRUE(parent_events.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(Registry, NotifyWithoutANoticeIsAnInternalError)
{
    // The control is valid here, so only the null notice is at fault. That posts an internal
    // message, whereas an unregistered window is refused without one.
    const win_id ctl = make_control(parent, 1);
    ASSERT_NE(ctl, NULL_WIN);
    EXPECT_FALSE(XVTCM_notify(ctl, nullptr));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, tk_message_kind::internal);
    EXPECT_EQ(messages[0].text, "29902");
    EXPECT_TRUE(parent_events.empty());
}

// ---- Focus ----------------------------------------------------------------

event focus_event(bool active)
{
    event ev{};
    ev.type = E_FOCUS;
    ev.v.focus.active = active ? 1 : 0;
    return ev;
}

TEST_F(Registry, TheLastFocusIsTheControlThatLostIt)
{
    const win_id a = make_control(parent, 1);
    const win_id b = make_control(parent, 2);
    event lose = focus_event(false);
    event gain = focus_event(true);

    // The events are dispatched by hand, so losing and gaining can be tested apart; a real focus
    // change would bring both.
    tk_win_dispatch(a, &lose);
    EXPECT_EQ(XVTCM_get_last_focus(), a);
    tk_win_dispatch(b, &gain); // gaining changes nothing
    EXPECT_EQ(XVTCM_get_last_focus(), a);
    tk_win_dispatch(b, &lose);
    EXPECT_EQ(XVTCM_get_last_focus(), b);

    // Neither the task window nor the screen counts.
    const auto screen = static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW));
    // The filter is called directly for these two windows. It returns true for them but leaves the
    // stored focus at b.
    EXPECT_TRUE(XVTCM_pre_event(task, &lose));
    EXPECT_TRUE(XVTCM_pre_event(screen, &lose));
    EXPECT_EQ(XVTCM_get_last_focus(), b);

    // Nor is it forgotten when that control goes.
    tk_win_destroy(b);
    // The stored window is not checked for being alive, so the result can name a control that has
    // already been destroyed.
    EXPECT_EQ(XVTCM_get_last_focus(), b);
}

TEST_F(Registry, MovingTheKeyboardFocusRecordsTheControlItLeft)
{
    const win_id a = make_control(parent, 1);
    const win_id b = make_control(parent, 2);
    // Here the toolkit itself produces the focus events: giving the focus to b makes a lose it,
    // and a is what gets recorded.
    tk_win_set_focus(a);
    tk_test_process_events();
    tk_win_set_focus(b);
    tk_test_process_events();
    ASSERT_EQ(tk_win_focus(), b);
    EXPECT_EQ(XVTCM_get_last_focus(), a);
}

// ---- Parent windows -------------------------------------------------------

TEST_F(Registry, APassingParentIsForgottenAtItsDestroyAfterItsControls)
{
    // This control under the fixture's parent is a bystander, whose record must survive the end of
    // the other parent.
    ASSERT_NE(make_control(parent, 1), NULL_WIN);
    const win_id owner = make_parent(framework_parent_eh);
    ASSERT_NE(owner, NULL_WIN);
    const win_id a = make_control(owner, 1);
    const win_id b = make_control(owner, 2);
    ASSERT_NE(XVTCM_find_parent(owner), nullptr);

    tk_win_destroy(owner);
    tk_test_process_events();
    EXPECT_EQ(XVTCM_find_parent(owner), nullptr);
    EXPECT_EQ(XVTCM_find_control(a), nullptr);
    EXPECT_EQ(XVTCM_find_control(b), nullptr);
    // Removing a parent record that still lists controls posts an internal message, so an empty
    // list proves the order in which the records went.
    EXPECT_TRUE(messages.empty()); // its controls had gone first
    EXPECT_NE(XVTCM_find_parent(parent), nullptr); // other parents stay
}

// Windows that never pass their E_DESTROY to the framework (the task
// window, document windows, toolbars) must not leave records behind.
TEST_F(Registry, RecordsAreHeldForLiveWindowsOnly)
{
    probe_model_size = 16;
    const win_id kept = make_control(parent, 1);
    ASSERT_NE(kept, NULL_WIN);
    const std::size_t start = XVTCM_live_records();
    // One record for the parent and one for the control. The control's model does not count,
    // although it has been allocated.
    EXPECT_EQ(start, 2u);
    for (int cycle = 0; cycle < 10000; ++cycle) {
        const win_id owner = make_parent(parent_eh);
        const win_id a = make_control(owner, 1);
        const win_id b = make_control(owner, 2);
        ASSERT_NE(b, NULL_WIN);
        // The three new records are the owner's and those of its two controls.
        ASSERT_EQ(XVTCM_live_records(), start + 3);
        // Even passes destroy the controls first and odd passes leave them to the owner's
        // destruction, so both ways are tested 5000 times.
        if (cycle % 2 == 0) {
            tk_win_destroy(a); // one by one, then the owner with none left
            tk_win_destroy(b);
        }
        tk_win_destroy(owner);
        // The records must be gone as soon as the destroy call returns, which is why this is
        // checked before the queue is run. The owner's handler does not report its end, so the
        // record has to go with the last control.
        ASSERT_EQ(XVTCM_find_parent(owner), nullptr);
        ASSERT_EQ(XVTCM_live_records(), start);
        if (cycle % 64 == 0)
            tk_test_process_events();
    }
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 1), kept);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Registry, RemovingAParentWithControlsReleasesThemToo)
{
    probe_model_size = 32;
    const win_id a = make_control(parent, 1);
    const win_id b = make_control(parent, 2);
    ASSERT_NE(XVTCM_get_model(a, 0), nullptr);

    // Only the records are removed here; both windows stay alive. One message is posted for the
    // parent, not one for each control.
    XVTCM_remove_parent(parent);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, tk_message_kind::internal);
    EXPECT_EQ(messages[0].text, "29901");
    EXPECT_EQ(XVTCM_find_parent(parent), nullptr);
    EXPECT_EQ(XVTCM_find_control(a), nullptr);
    EXPECT_EQ(XVTCM_find_control(b), nullptr);
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 1), NULL_WIN);

    // Their own destruction later finds nothing to release.
    probe_model_size = 0;
    // The model size was set to 0 first, so the handler's request at E_DESTROY cannot allocate a
    // new model and gets null, the old one having gone with its record.
    tk_win_destroy(a);
    tk_win_destroy(b);
    tk_test_process_events();
    EXPECT_EQ(model_at_destroy, nullptr);
    EXPECT_EQ(messages.size(), 1u);
    XVTCM_remove_parent(parent); // gone already: nothing happens
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Registry, ANewControlAfterItsParentWasRemovedStartsAFreshRecord)
{
    const win_id old_ctl = make_control(parent, 1);
    XVTCM_remove_parent(parent);
    // Registering under the same window after the removal builds a new parent record, which lists
    // this control alone.
    const win_id new_ctl = make_control(parent, 1);
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 1), new_ctl);
    // The old control has the same parent and the same id 1, so a release that went by id would
    // drop the new control by mistake.
    tk_win_destroy(old_ctl); // the fresh record does not list it
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 1), new_ctl);
}

TEST_F(Registry, CommandsAndFontsGoToTheFocusedChildControl)
{
    const win_id owner = make_parent(framework_parent_eh);
    const win_id ctl = make_control(owner, 1);
    ASSERT_NE(ctl, NULL_WIN);
    tk_win_set_focus(ctl);
    tk_test_process_events();
    ASSERT_EQ(tk_win_focus(), ctl);
    // Creation and focus have already logged events, which are cleared so that the list below
    // holds only what the parent forwards.
    probe_events.clear();

    event cmd{};
    cmd.type = E_COMMAND;
    cmd.v.cmd.tag = 601;
    event font{};
    font.type = E_FONT;
    event size{};
    size.type = E_SIZE;
    // The parent's event function is called directly, so the order and number of forwarded events
    // depend on these three calls alone.
    XVTCM_parent_event(owner, &cmd);
    XVTCM_parent_event(owner, &font);
    XVTCM_parent_event(owner, &size); // not forwarded
    EXPECT_EQ(probe_events, (std::vector<std::int16_t>{E_COMMAND, E_FONT}));

    // Only a child of that very parent receives them.
    probe_events.clear();
    // The focus is still on the control, but it is not a child of the first window, and the second
    // call passes the control itself, which is not its own parent.
    XVTCM_parent_event(parent, &cmd);
    XVTCM_parent_event(ctl, &cmd);
    EXPECT_TRUE(probe_events.empty());
}

} // namespace
