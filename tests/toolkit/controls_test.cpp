/*
 * Drives the toolkit's controls through their public calls and through simulated mouse and key
 * input. The fixture supplies a parent window, win, whose handler stores each control report in
 * seen and passes it on to react, where a test can answer it. One rule runs through the tests:
 * changes made by calls are not reported, while user actions are. Many tests therefore check that
 * seen is still empty after the setup calls, and only then click or type. Input is followed by
 * tk_test_process_events, so that queued work is done before the results are read.
 */
#include "ctl_fixture.h"

#include <string>

namespace {

using ControlsTest = ControlFixture;

// A missing text becomes "(null)", so a comparison fails with something readable instead of
// building a string from a null pointer. Texts longer than 63 characters are cut.
std::string text_of(win_id ctl)
{
    char buf[64];
    const char* t = tk_ctl_get_text(ctl, buf, sizeof buf);
    return t != nullptr ? t : "(null)";
}

// The caller owns the list and must destroy it. The tests do so right after tk_list_add_all and
// still find the items in the control, which shows that it keeps texts of its own.
tk_slist* make_list(std::initializer_list<const char*> items)
{
    tk_slist* list = tk_slist_create();
    for (const char* item : items)
        tk_slist_add(list, item, 0);
    return list;
}

// Controls are placed 40 pixels apart and 30 high, so they do not overlap. The later part covers
// the refusals: an id nobody has, a window type that is no control, and a parent that has already
// been destroyed.
TEST_F(ControlsTest, EveryKindIsAWindowFoundById)
{
    const struct {
        std::int16_t type;
        std::int16_t id;
    } kinds[] = {{WC_PUSHBUTTON, 1}, {WC_TEXT, 2},      {WC_LISTBOX, 3},   {WC_HSCROLL, 4},
                 {WC_VSCROLL, 5},    {WC_LISTBUTTON, 6}, {WC_LISTEDIT, 7}};
    std::int16_t top = 0;
    for (const auto& k : kinds) {
        const win_id ctl = make(k.type, 10, top, 110, static_cast<std::int16_t>(top + 30), k.id, "x");
        top = static_cast<std::int16_t>(top + 40);
        EXPECT_EQ(tk_ctl_find(win, k.id), ctl) << k.id;
        EXPECT_EQ(tk_win_type(ctl), k.type) << k.id;
        EXPECT_EQ(tk_win_parent(ctl), win) << k.id;
        char title[8];
        EXPECT_STREQ(tk_win_get_title(ctl, title, sizeof title), "x") << k.id;
    }
    EXPECT_EQ(tk_ctl_find(win, 99), NULL_WIN);

    // Kept after the button is destroyed, because the old id serves as the bad parent further
    // down.
    const win_id button = tk_ctl_find(win, 1);
    tk_win_destroy(button);
    EXPECT_EQ(tk_ctl_find(win, 1), NULL_WIN) << "a destroyed control is not found";

    rect r;
    tk_rect_set(&r, 0, 0, 50, 20);
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(tk_ctl_create(W_DOC, &r, "", win, 0, 0, 8), NULL_WIN) << "not a control type";
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(tk_ctl_create(WC_PUSHBUTTON, &r, "", button, 0, 0, 8), NULL_WIN) << "destroyed parent";
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
}

// A destroyed control, and a control whose parent was destroyed, refuse
// every call, even before their widgets are deleted.
TEST_F(ControlsTest, DestroyedControlsRefuseEveryCall)
{
    const win_id box = make(WC_LISTBOX, 10, 10, 110, 90, 1);
    const win_id bar = make(WC_VSCROLL, 120, 10, 140, 90, 2);
    const win_id edit = make(WC_LISTEDIT, 150, 10, 250, 90, 3);
    tk_list_add(box, -1, "one");
    tk_list_add(edit, -1, "one");
    tk_win_destroy(box);
    // The bar and the list edit are never destroyed by name, so the loop below covers both ways a
    // control can go. No events are processed until after the loop, which leaves the widgets'
    // deletion pending meanwhile.
    tk_win_destroy(win); // takes the bar and the list edit along
    char buf[8];
    // Both start away from 0, so the zeros expected from the first tk_sbar_get_range have to be
    // written by that call.
    std::int16_t lo = 5;
    std::int16_t hi = 5;
    const struct {
        const char* name;
        // True when the call gave its refusing answer. Calls that return nothing simply answer
        // true, and for them only the error code tells.
        bool (*refused)(win_id ctl, char* buf, std::int16_t* lo, std::int16_t* hi);
    } calls[] = {
        {"add", [](win_id c, char*, std::int16_t*, std::int16_t*) { return !tk_list_add(c, -1, "two"); }},
        {"count", [](win_id c, char*, std::int16_t*, std::int16_t*) { return tk_list_count(c) == 0; }},
        {"select", [](win_id c, char*, std::int16_t*, std::int16_t*) { tk_list_select(c, 0, true); return true; }},
        {"sel index", [](win_id c, char*, std::int16_t*, std::int16_t*) { return tk_list_sel_index(c) == -1; }},
        {"selection", [](win_id c, char*, std::int16_t*, std::int16_t*) { return tk_list_get_selection(c) == nullptr; }},
        {"suspend", [](win_id c, char*, std::int16_t*, std::int16_t*) { tk_list_suspend(c); return true; }},
        {"set text", [](win_id c, char*, std::int16_t*, std::int16_t*) { tk_ctl_set_text(c, "x"); return true; }},
        {"get text", [](win_id c, char* b, std::int16_t*, std::int16_t*) { return tk_ctl_get_text(c, b, 8) == nullptr; }},
        {"range", [](win_id c, char*, std::int16_t*, std::int16_t*) { tk_sbar_set_range(c, 0, 10); return true; }},
        {"get range",
         [](win_id c, char*, std::int16_t* l, std::int16_t* h) {
             tk_sbar_get_range(c, l, h);
             return *l == 0 && *h == 0;
         }},
        {"pos", [](win_id c, char*, std::int16_t*, std::int16_t*) { return tk_sbar_get_pos(c) == 0; }},
    };
    for (const win_id ctl : {box, bar, edit}) {
        EXPECT_FALSE(tk_win_is_valid(ctl));
        for (const auto& c : calls) {
            // Cleared before each call, or an error left by the previous one would pass for this
            // one's.
            tk_set_last_error(TK_ERR_NONE);
            EXPECT_TRUE(c.refused(ctl, buf, &lo, &hi)) << c.name << " on " << ctl;
            EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG) << c.name << " on " << ctl;
        }
    }
    tk_test_process_events();
    EXPECT_TRUE(seen.empty());
}

// The button is 80 wide and 24 high, so {12, 40}, vertical value first, is its middle.
TEST_F(ControlsTest, PushButtonClickReachesTheParent)
{
    const win_id button = make(WC_PUSHBUTTON, 20, 20, 100, 44, 12, "Close");
    EXPECT_EQ(text_of(button), "Close");
    tk_ctl_set_text(button, "Print");
    EXPECT_EQ(text_of(button), "Print");
    EXPECT_TRUE(seen.empty()) << "setting the text is no user action";

    click(button, pnt{12, 40});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, 12);
    EXPECT_EQ(seen[0].type, WC_PUSHBUTTON);
    EXPECT_EQ(seen[0].win, button);

    // Four bytes hold three characters and the closing zero.
    char tiny[4];
    EXPECT_STREQ(tk_ctl_get_text(button, tiny, sizeof tiny), "Pri") << "cut to the buffer";
}

// The handler destroys the window, and the button with it, while the button is still in the middle
// of reporting its click. Nothing on the way back may use either of them, and the events processed
// last give a late access the chance to show.
TEST_F(ControlsTest, ParentMayDestroyItselfOnAClick)
{
    const win_id button = make(WC_PUSHBUTTON, 20, 20, 100, 44, 1, "OK");
    react = [](win_id parent, const control_info&) { tk_win_destroy(parent); };
    click(button, pnt{12, 40});
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(tk_win_is_valid(win));
    EXPECT_FALSE(tk_win_is_valid(button));
    tk_test_process_events();
}

// The position can go no further than the end of the range less the thumb's size. With a range of
// 0 to 100 and a proportion of 10 the limit is 90, so asking for 95 gives 90 without an error.
TEST_F(ControlsTest, ScrollBarKeepsRangeThumbAndPosition)
{
    const win_id bar = make(WC_VSCROLL, 300, 20, 320, 220, 30);
    tk_sbar_set_range(bar, 0, 100);
    tk_sbar_set_proportion(bar, 10);
    tk_sbar_set_pos(bar, 30);
    std::int16_t lo = -1, hi = -1;
    tk_sbar_get_range(bar, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    EXPECT_EQ(tk_sbar_get_proportion(bar), 10);
    EXPECT_EQ(tk_sbar_get_pos(bar), 30);

    // The thumb's far edge stops at the end of the range.
    tk_sbar_set_pos(bar, 95);
    EXPECT_EQ(tk_sbar_get_pos(bar), 90);

    // A text that fits: nothing to scroll.
    tk_sbar_set_range(bar, 0, 0);
    tk_sbar_set_proportion(bar, 0);
    tk_sbar_set_pos(bar, 0);
    tk_sbar_get_range(bar, &lo, &hi);
    EXPECT_EQ(hi, 0);
    EXPECT_EQ(tk_sbar_get_pos(bar), 0);
    EXPECT_TRUE(seen.empty()) << "changes by the owner are not reported";

    const win_id button = make(WC_PUSHBUTTON, 20, 20, 100, 44, 1, "OK");
    tk_set_last_error(TK_ERR_NONE);
    tk_sbar_set_pos(button, 3);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG) << "a button is no scroll bar";
}

// Starts each test with a vertical and a horizontal bar in the same state: range 0 to 100, a thumb
// of 10 and position 30. Both are 200 long and 20 thick, so one set of distances along the bar
// serves for both.
class ScrollBarTest : public ControlFixture {
protected:
    void SetUp() override
    {
        // Has to come first, because make needs the parent window that the base class creates.
        ControlFixture::SetUp();
        vbar = make(WC_VSCROLL, 300, 20, 320, 220, 30);
        hbar = make(WC_HSCROLL, 20, 280, 220, 300, 40);
        for (win_id bar : {vbar, hbar}) {
            tk_sbar_set_range(bar, 0, 100);
            tk_sbar_set_proportion(bar, 10);
            tk_sbar_set_pos(bar, 30);
        }
    }
    win_id vbar = NULL_WIN;
    win_id hbar = NULL_WIN;
};

// A scroll bar only tells what the user did; moving the thumb is left to its owner. With no react
// set, the position must still be 30 after each click.
TEST_F(ScrollBarTest, ReportsEachActionAndStaysWhereItsOwnerPutIt)
{
    // Arrows at the ends; the thumb stands at 30 of 0..90, so the groove
    // above it and below it are the page areas.
    const struct {
        const char* what;
        bool vertical;
        pnt at;
        std::int16_t action;
    } cases[] = {
        {"up arrow", true, {4, 10}, SC_LINE_UP},          {"down arrow", true, {196, 10}, SC_LINE_DOWN},
        {"above the thumb", true, {24, 10}, SC_PAGE_UP},  {"below the thumb", true, {160, 10}, SC_PAGE_DOWN},
        {"left arrow", false, {10, 4}, SC_LINE_UP},       {"right arrow", false, {10, 196}, SC_LINE_DOWN},
        {"left of the thumb", false, {10, 24}, SC_PAGE_UP}, {"right of the thumb", false, {10, 160}, SC_PAGE_DOWN},
    };
    for (const auto& c : cases) {
        seen.clear();
        const win_id bar = c.vertical ? vbar : hbar;
        click(bar, c.at);
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(seen[0].id, c.vertical ? 30 : 40) << c.what;
        EXPECT_EQ(seen[0].type, c.vertical ? WC_VSCROLL : WC_HSCROLL) << c.what;
        EXPECT_EQ(seen[0].win, bar) << c.what;
        EXPECT_EQ(seen[0].v.scroll.action, c.action) << c.what;
        EXPECT_EQ(seen[0].v.scroll.pos, 30) << c.what;
        EXPECT_EQ(tk_sbar_get_pos(bar), 30) << c.what << ": the bar moved by itself";
    }
}

// Here the owner answers each report by setting a new position, as a real window would: two clicks
// on the arrow go from 30 to 31 and 32, and one in the page area adds 10 to make 42. Setting the
// position from inside the report must not set off another one.
TEST_F(ScrollBarTest, OwnerMovesTheBarWhileHandlingAnAction)
{
    react = [](win_id, const control_info& info) {
        const std::int16_t step = info.v.scroll.action == SC_LINE_DOWN ? 1 : info.v.scroll.action == SC_PAGE_DOWN ? 10 : 0;
        tk_sbar_set_pos(info.win, static_cast<std::int16_t>(tk_sbar_get_pos(info.win) + step));
    };
    click(vbar, pnt{196, 10});
    EXPECT_EQ(tk_sbar_get_pos(vbar), 31);
    click(vbar, pnt{196, 10});
    EXPECT_EQ(tk_sbar_get_pos(vbar), 32);
    click(vbar, pnt{180, 10});
    EXPECT_EQ(tk_sbar_get_pos(vbar), 42);
}

// A drag sends SC_THUMB_TRACK while the mouse moves and ends with a single SC_THUMB on release. A
// proportion of 50 limits the position to 100 - 50 = 50.
TEST_F(ScrollBarTest, DraggedThumbTracksThenReportsWhereItWasLetGo)
{
    // A thumb half the range long at the top covers the upper half of the
    // groove: pressed at 40 it is grabbed, and it can go down to 50.
    tk_sbar_set_proportion(vbar, 50);
    tk_sbar_set_pos(vbar, 0);
    tk_test_mouse(vbar, E_MOUSE_DOWN, pnt{40, 10});
    tk_test_mouse(vbar, E_MOUSE_MOVE, pnt{80, 10});
    tk_test_mouse(vbar, E_MOUSE_MOVE, pnt{120, 10});
    tk_test_mouse(vbar, E_MOUSE_UP, pnt{120, 10});
    tk_test_process_events();

    ASSERT_GE(seen.size(), 2u);
    // Looks at all reports but the last. Writing i + 1 on the left avoids taking 1 from an
    // unsigned size.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i)
        EXPECT_EQ(seen[i].v.scroll.action, SC_THUMB_TRACK) << i;
    const control_info& last = seen.back();
    EXPECT_EQ(last.v.scroll.action, SC_THUMB);
    EXPECT_EQ(last.v.scroll.pos, seen[seen.size() - 2].v.scroll.pos) << "let go where it was dragged last";
    EXPECT_GT(last.v.scroll.pos, 20);
    EXPECT_LE(last.v.scroll.pos, 50);
    EXPECT_EQ(tk_sbar_get_pos(vbar), 0) << "the thumb goes back unless its owner moves it";

    // The same drag with an owner that acts on SC_THUMB alone. Tracking reports are ignored, so
    // the position changes once, on release, to the value reported there.
    seen.clear();
    react = [](win_id, const control_info& info) {
        if (info.v.scroll.action == SC_THUMB)
            tk_sbar_set_pos(info.win, info.v.scroll.pos);
    };
    tk_test_mouse(vbar, E_MOUSE_DOWN, pnt{40, 10});
    tk_test_mouse(vbar, E_MOUSE_MOVE, pnt{100, 10});
    tk_test_mouse(vbar, E_MOUSE_UP, pnt{100, 10});
    tk_test_process_events();
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(seen.back().v.scroll.pos, 0);
    EXPECT_EQ(tk_sbar_get_pos(vbar), seen.back().v.scroll.pos);
}

// Index -1 appends and so does one past the end, while 0 inserts in front. Adding b, then a at 0,
// then c and d, then e at 99 gives a, b, c, d, e, which is why item 3 is d further down.
TEST_F(ControlsTest, ListBoxHoldsItemsInOrderAndOneSelection)
{
    const win_id box = make(WC_LISTBOX, 20, 20, 200, 140, 40);
    ASSERT_TRUE(tk_list_add(box, -1, "b"));
    ASSERT_TRUE(tk_list_add(box, 0, "a"));
    tk_slist* more = make_list({"c", "d"});
    ASSERT_TRUE(tk_list_add_all(box, -1, more));
    tk_slist_destroy(more);
    ASSERT_TRUE(tk_list_add(box, 99, "e")) << "past the end appends";
    EXPECT_EQ(tk_list_count(box), 5);
    EXPECT_EQ(tk_list_sel_index(box), -1);

    tk_list_suspend(box);
    tk_list_select(box, 1, true);
    tk_list_select(box, 3, true); // a plain list box holds one selection
    tk_list_resume(box);
    EXPECT_EQ(tk_list_sel_index(box), 3);
    // The selection comes as a new list that the caller must destroy. The data stored with its
    // item is that item's index in the control.
    tk_slist* sel = tk_list_get_selection(box);
    ASSERT_EQ(tk_slist_count(sel), 1);
    tk_data pos = -1;
    EXPECT_STREQ(tk_slist_get(sel, 0, &pos), "d");
    EXPECT_EQ(pos, 3);
    tk_slist_destroy(sel);

    tk_list_select(box, 3, false);
    EXPECT_EQ(tk_list_sel_index(box), -1);
    // Nothing selected gives an empty list, not a null pointer, so it has to be destroyed as well.
    // A null pointer is the answer for a control that is gone.
    sel = tk_list_get_selection(box);
    EXPECT_EQ(tk_slist_count(sel), 0);
    tk_slist_destroy(sel);
    EXPECT_TRUE(seen.empty()) << "selecting by call is not reported";

    tk_set_last_error(TK_ERR_NONE);
    // The five items have the indexes 0 to 4, so 5 is the first one out of range.
    tk_list_select(box, 5, true);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    EXPECT_FALSE(tk_list_add(box, -1, nullptr));
}

// A point 8 pixels down lies in the first row, so the click selects item 0.
TEST_F(ControlsTest, ListBoxReportsClicksAndDoubleClicks)
{
    const win_id box = make(WC_LISTBOX, 20, 20, 200, 140, 40);
    tk_slist* items = make_list({"first", "second", "third"});
    tk_list_add_all(box, -1, items);
    tk_slist_destroy(items);
    tk_test_process_events();

    // Rows of a 10-point font are well under 25 pixels apart.
    click(box, pnt{8, 30});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, 40);
    EXPECT_EQ(seen[0].type, WC_LISTBOX);
    EXPECT_EQ(seen[0].v.list.dbl_click, 0);
    EXPECT_EQ(tk_list_sel_index(box), 0);

    seen.clear();
    tk_test_mouse(box, E_MOUSE_DBL, pnt{8, 30});
    tk_test_mouse(box, E_MOUSE_UP, pnt{8, 30});
    tk_test_process_events();
    // Only the last report is examined, because the double click may be preceded by a report of
    // its first press.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().v.list.dbl_click, 1);
}

// Both kinds hold a list and one choice, and the loop puts them through the same calls. They part
// over free text: the edit takes a word that is not among its items, while the button ignores it
// and goes on showing its selection.
TEST_F(ControlsTest, ListButtonAndListEditChooseAnItem)
{
    // The rectangle reaches over the opened list; closed, the control is
    // only as tall as its selection field.
    const win_id button = make(WC_LISTBUTTON, 20, 20, 120, 78, 114);
    const win_id edit = make(WC_LISTEDIT, 140, 20, 240, 78, 115);
    rect outer{};
    tk_win_outer_rect(button, &outer);
    EXPECT_EQ(outer.top, 20);
    // The rectangle asked for reaches down to 78, so a bottom edge above 60 shows that the control
    // was cut to its closed height.
    EXPECT_LT(outer.bottom, 60);

    for (win_id ctl : {button, edit}) {
        tk_slist* fonts = make_list({"Helvetica", "Times", "Courier"});
        ASSERT_TRUE(tk_list_add_all(ctl, -1, fonts));
        tk_slist_destroy(fonts);
        EXPECT_EQ(tk_list_count(ctl), 3);
        tk_list_select(ctl, 2, true);
        EXPECT_EQ(tk_list_sel_index(ctl), 2);
        EXPECT_EQ(text_of(ctl), "Courier");
        tk_slist* sel = tk_list_get_selection(ctl);
        tk_data pos = -1;
        ASSERT_EQ(tk_slist_count(sel), 1);
        EXPECT_STREQ(tk_slist_get(sel, 0, &pos), "Courier");
        EXPECT_EQ(pos, 2);
        tk_slist_destroy(sel);
    }
    tk_ctl_set_text(edit, "Palatino");
    EXPECT_EQ(text_of(edit), "Palatino");
    tk_ctl_set_text(button, "Palatino");
    EXPECT_EQ(text_of(button), "Courier") << "a list button shows only its items";
    EXPECT_TRUE(seen.empty());

    // Typing the first letter chooses the item, as the user would.
    tk_win_set_focus(button);
    tk_test_key(button, 'T');
    tk_test_process_events();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, 114);
    EXPECT_EQ(seen[0].type, WC_LISTBUTTON);
    EXPECT_EQ(seen[0].v.choice.sel, 1);
    EXPECT_EQ(tk_list_sel_index(button), 1);
}

// Typing alone reports nothing; Return sends one report with the index of the item that equals the
// text. With 10, 12 and 14 in the list, 14 gives 2, while 13 and an empty field give -1.
TEST_F(ControlsTest, ListEditReportsATextEndedWithReturn)
{
    const win_id edit = make(WC_LISTEDIT, 20, 20, 120, 78, 115);
    for (const char* size : {"10", "12", "14"})
        tk_list_add(edit, -1, size);
    tk_ctl_set_text(edit, "");
    tk_win_set_focus(edit);

    const struct {
        const char* typed;
        std::int16_t sel;
    } cases[] = {{"13", -1}, {"14", 2}, {"", -1}};
    for (const auto& c : cases) {
        seen.clear();
        // Clears what the previous case typed. Being a call and not a user action, it adds nothing
        // to seen.
        tk_ctl_set_text(edit, "");
        for (const char* p = c.typed; *p != '\0'; ++p)
            tk_test_key(edit, *p);
        tk_test_process_events();
        EXPECT_TRUE(seen.empty()) << c.typed << ": reported before Return";
        EXPECT_EQ(text_of(edit), c.typed);
        tk_test_key(edit, '\r');
        tk_test_process_events();
        ASSERT_EQ(seen.size(), 1u) << c.typed;
        EXPECT_EQ(seen[0].type, WC_LISTEDIT);
        EXPECT_EQ(seen[0].v.choice.sel, c.sel) << c.typed;
    }
}

} // namespace
