// What the parent hears of the controls, the background, and the
// operations on a toolbar's controls.
#include "cm/registry_private.h"
#include "toolbar_fixture.h"

#include "controls/toglbutn.h"

#include <cstring>

namespace {

// Drives toolbars with clicks, keys and hand-made events and checks the notices that reach the
// parent, the painted background, and the adding and deleting of controls. The parent's notices
// and the messages collect in lists of the fixture, which tests clear before the step they want to
// judge. Expected positions follow from a start at 4 and margins of 3 across the bar, and control
// indexes count the windows but not the separators. Most tests read the toolbar's answers through
// its calls, and some look into its model for the count and the next free position.
const std::vector<std::string> main_def{"AUTOSIZED", "HEIGHT=37", "TASK_WIN",
                                        "SEPARATOR=12", "PICBUTN=101,201,\"Previous\"",
                                        "SEPARATOR=12", "PICBUTN=102,202,\"Exit\"",
                                        "SEPARATOR=12", "PICBUTN=103,203,\"Next\"",
                                        "SEPARATOR=12", "TOGLBUTN=104,204,\"Info\""};

// Checks what is common to notices of picture and native controls: they carry the toolbar's id and
// window, not the control's. The note's value stays 101 even for a toggle that went down; the
// state of the control itself is in ctl_value.
void expect_header(const received& r, std::int32_t id, win_id bar)
{
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(r.n.note.kind, NOTICE_KIND);
    EXPECT_EQ(r.n.note.window, bar);
    EXPECT_EQ(r.n.note.value, 101);
    EXPECT_STREQ(r.n.note.class_name, "toolbar");
}

TEST_F(ToolbarTest, PictureButtonsNotifyTheParentWithTheirValue)
{
    const win_id bar = make(main_def, task, 400);
    ASSERT_NE(bar, NULL_WIN);
    // The order matters, as the last two entries click the same toggle: the first click leaves it
    // down with 102, the second brings it up with 101. Index 2 for control 103 shows that the
    // separators before it are not counted.
    const struct {
        std::int16_t id;
        std::int16_t type;
        std::int16_t index;
        std::int16_t value;
    } cases[] = {
        {103, TOOLBAR_PICBUTN, 2, 101},  // a push button springs back up
        {104, TOOLBAR_TOGLBUTN, 3, 102}, // a toggle stays down
        {104, TOOLBAR_TOGLBUTN, 3, 101}, // and comes up again
    };
    for (const auto& c : cases) {
        notices.clear();
        const win_id button = toolbar_get_ctl_window(bar, c.id);
        click(button);
        ASSERT_EQ(notices.size(), 1u) << c.id;
        const received& r = notices[0];
        expect_header(r, 400, bar);
        EXPECT_EQ(r.n.ctl_id, c.id);
        EXPECT_EQ(r.n.ctl_type, c.type);
        EXPECT_EQ(r.n.ctl_index, c.index);
        EXPECT_EQ(r.n.ctl_win, button);
        EXPECT_EQ(r.n.ctl_value, c.value);
    }
    EXPECT_TRUE(messages.empty());

    // The notice names the control that last gave up the keyboard focus.
    const win_id info = toolbar_get_ctl_window(bar, 104);
    // The focus goes to the toggle and then away again, with the events processed in between, so
    // that the toggle has really lost it before the click. The notice is then expected to name it,
    // although another button is clicked.
    tk_win_set_focus(info);
    tk_test_process_events();
    tk_win_set_focus(parent);
    tk_test_process_events();
    notices.clear();
    click(toolbar_get_ctl_window(bar, 101));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].n.focus_win, info);
}

TEST_F(ToolbarTest, NativeControlsNotifyTheParentWithTheirControlInformation)
{
    // Indexes run over the five controls in the order of their definition: 112 is 0, 111 is 1, 113
    // is 2, 114 is 3 and 120 is 4.
    const win_id bar = make({"AUTOSIZED", "SEPARATOR=12", "PICBUTN=112,212,\"Close\"",
                             "SEPARATOR=12", "PICBUTN=111,211,\"Print\"", "SEPARATOR=12",
                             "LISTBUTTON=113,\"10;12;14;16;18;20;22;24\"", "SEPARATOR=12",
                             "LISTBUTTON=114,\"Helvetica;Times;Courier\"", "BUTTON=120,Go"});
    ASSERT_NE(bar, NULL_WIN);

    const win_id sizes = toolbar_get_ctl_window(bar, 113);
    tk_win_set_focus(sizes);
    // Typing a digit has to move the selection, as several entries begin with 1. The index is
    // compared with the list's own and must also be above 0, so a notice with a zeroed choice
    // would not pass.
    tk_test_key(sizes, '1');
    tk_test_process_events();
    ASSERT_EQ(notices.size(), 1u);
    expect_header(notices[0], 410, bar);
    EXPECT_EQ(notices[0].n.ctl_id, 113);
    EXPECT_EQ(notices[0].n.ctl_type, TOOLBAR_LISTBUTTON);
    EXPECT_EQ(notices[0].n.ctl_index, 2);
    EXPECT_EQ(notices[0].n.ctl_win, sizes);
    EXPECT_EQ(notices[0].n.ctl_info.id, 113);
    EXPECT_EQ(notices[0].n.ctl_info.type, WC_LISTBUTTON);
    EXPECT_EQ(notices[0].n.ctl_info.win, sizes);
    EXPECT_EQ(notices[0].n.ctl_info.v.choice.sel, tk_list_sel_index(sizes));
    EXPECT_GT(notices[0].n.ctl_info.v.choice.sel, 0);

    notices.clear();
    const win_id go = toolbar_get_ctl_window(bar, 120);
    click(go);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].n.ctl_type, TOOLBAR_BUTTON);
    EXPECT_EQ(notices[0].n.ctl_index, 4);
    EXPECT_EQ(notices[0].n.ctl_info.type, WC_PUSHBUTTON);
    EXPECT_EQ(notices[0].n.ctl_info.win, go);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ToolbarTest, AParentMayDestroyItselfWhileHearingOfTheToolbar)
{
    // As a document window does on its Close button.
    static int heard;
    // A static keeps its value when the test is repeated in one process, so it is set back here.
    // It is static because the handler below has no captures, which lets the lambda serve as a
    // plain function pointer.
    heard = 0;
    const event_handler closing = [](win_id win, event* ev) -> std::int32_t {
        if (ev->type == E_USER) {
            ++heard;
            // The document goes away while its toolbar is still delivering the notice, and takes
            // the toolbar with it. Code in the toolbar that runs after the notice must therefore
            // not touch its window or model again.
            tk_win_destroy(win);
        }
        return 0;
    };
    rect r{};
    tk_rect_set(&r, 0, 0, 300, 100);
    // A picture button and a native button reach the parent by different events, E_USER and
    // E_CONTROL, so both ways are tried. One notice a round gives the 2 expected at the end.
    for (const char* entry : {"PICBUTN=112,212,\"Close\"", "BUTTON=112,Close"}) {
        const win_id doc = tk_win_create(W_PLAIN, &r, "", 0, task, WSF_NO_MENUBAR, -1, closing, 0);
        const win_id bar = make({"AUTOSIZED", entry}, doc);
        const win_id close = toolbar_get_ctl_window(bar, 112);
        click(close);
        EXPECT_FALSE(tk_win_is_valid(doc)) << entry;
        EXPECT_FALSE(tk_win_is_valid(bar)) << entry;
        EXPECT_EQ(XVTCM_find_control(bar), nullptr) << entry;
    }
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ToolbarTest, TextTogglesAndListEditsNotifyToo)
{
    const win_id bar = make({"t", "TOGLTEXT=7,Live,\"On air\"", "LISTEDIT=8,\"10;12;14\""});
    const win_id live = toolbar_get_ctl_window(bar, 7);
    click(live);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].n.ctl_type, TOOLBAR_TOGLTEXT);
    EXPECT_EQ(notices[0].n.ctl_index, 0);
    EXPECT_EQ(notices[0].n.ctl_win, live);
    EXPECT_EQ(notices[0].n.ctl_value, 102);

    notices.clear();
    const win_id edit = toolbar_get_ctl_window(bar, 8);
    tk_win_set_focus(edit);
    // The field is emptied so that the keys spell exactly 14. Return completes the entry, and the
    // three keys together yield a single notice with selection 2, the place of 14 in 10;12;14
    // counted from 0.
    tk_ctl_set_text(edit, "");
    for (const char ch : {'1', '4', '\r'})
        tk_test_key(edit, ch);
    tk_test_process_events();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].n.ctl_id, 8);
    EXPECT_EQ(notices[0].n.ctl_type, TOOLBAR_LISTEDIT);
    EXPECT_EQ(notices[0].n.ctl_index, 1);
    EXPECT_EQ(notices[0].n.ctl_info.type, WC_LISTEDIT);
    EXPECT_EQ(notices[0].n.ctl_info.v.choice.sel, 2);
}

// Sends three events that must vanish without a notice or a message: an E_CONTROL and an E_USER
// for control 99, which does not exist, and an E_USER for control 6 without a notice attached. A
// fourth then shows that the same path works once id and pointer are good.
TEST_F(ToolbarTest, EventsOfUnknownControlsAreDropped)
{
    const win_id bar = make({"t", "BUTTON=5,Go", "PICBUTN=6,202"});
    notice stray{};
    stray.value = 101;
    event ev{};
    ev.type = E_CONTROL;
    ev.v.ctl.id = 99;
    tk_win_dispatch(bar, &ev);
    // Starting from an empty event keeps the control fields set above out of the E_USER event.
    ev = event{};
    ev.type = E_USER;
    ev.v.user.id = 99;
    ev.v.user.ptr = &stray;
    tk_win_dispatch(bar, &ev);
    ev.v.user.id = 6;
    ev.v.user.ptr = nullptr;
    tk_win_dispatch(bar, &ev);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(messages.empty());

    // Only the low 16 bits of an E_USER id name the control.
    ev.v.user.id = 0x10006;
    ev.v.user.ptr = &stray;
    tk_win_dispatch(bar, &ev);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].n.ctl_id, 6);
}

// Looking up a window by id stops at the first match, while the index in a notice comes from the
// last one. Clicking the first button therefore gives index 1 together with the window of index 0.
// Ids have to be unique wherever the index is relied on.
TEST_F(ToolbarTest, TwoControlsWithOneIdAreFoundFirstAndNamedLast)
{
    const win_id bar = make({"t", "PICBUTN=7,202", "PICBUTN=7,202"});
    const win_id first = model(bar)->ctl_wins[0];
    const win_id second = model(bar)->ctl_wins[1];
    EXPECT_EQ(toolbar_get_ctl_window(bar, 7), first);
    click(first);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].n.ctl_index, 1);
    EXPECT_EQ(notices[0].n.ctl_win, first) << "the window is the one that sent the notice";
    (void)second;
}

TEST_F(ToolbarTest, ACustomControlIsPlacedAndHeardOf)
{
    // A bar 40 high leaves 34 between its margins, so the picture button takes 4 to 38 and the
    // custom control, given size 0, becomes a square from 38 to 72. That is also the next free
    // position.
    const win_id bar = make({"t", "HEIGHT=40", "PICBUTN=1,202"});
    prop_store props{"Custom", "STATE=UP"};
    const win_id custom =
        toolbar_add_custom(bar, 9, 0, props.count(), props.list(), toglbutn_create);
    ASSERT_NE(custom, NULL_WIN);
    rect r{};
    tk_win_outer_rect(custom, &r);
    EXPECT_EQ(r.left, 38);
    EXPECT_EQ(r.top, 3);
    EXPECT_EQ(r.right - r.left, 34) << "a square across the bar";
    EXPECT_EQ(r.bottom, 37);
    EXPECT_EQ(model(bar)->next_pos, 72);
    EXPECT_EQ(model(bar)->ctl_types[1], TOOLBAR_CUSTOM);
    char title[16];
    EXPECT_STREQ(toglbutn_get_title(custom, title, sizeof title), "Custom");

    click(custom);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].n.ctl_id, 9);
    EXPECT_EQ(notices[0].n.ctl_type, TOOLBAR_CUSTOM);
    EXPECT_EQ(notices[0].n.ctl_index, 1);
    // The control starts with STATE=UP, so the first click puts it down and reports 102, as for a
    // toggle of the toolbar's own.
    EXPECT_EQ(notices[0].n.ctl_value, 102);
    EXPECT_EQ(toolbar_get_ctl_window(bar, 9), custom);
}

// ---- The background ----------------------------------------------------------

TEST_F(ToolbarTest, TheBackgroundIsPaintedInTheFillColour)
{
    // Without FILL_COLOR the bar is light grey, and a colour that cannot be read falls back to the
    // same grey. PLAIN wins over a given colour and makes the bar white.
    const struct {
        std::vector<std::string> def;
        std::uint32_t rgb;
    } cases[] = {
        {{"t"}, 0xC0C0C0},
        {{"t", "FILL_COLOR=RED"}, 0xFF0000},
        {{"t", "FILL_COLOR=0,0,255"}, 0x0000FF},
        {{"t", "FILL_COLOR=RED", "PLAIN"}, 0xFFFFFF},
        {{"t", "FILL_COLOR=NONSENSE"}, 0xC0C0C0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> def = c.def;
        def.push_back("PICBUTN=1,202");
        const win_id bar = make(def);
        const tk_image image = tk_test_grab(bar);
        // These two stop the test before pixels outside the picture are read; the farthest one
        // looked at is column 299 in row 27.
        ASSERT_GE(image.width, 300);
        ASSERT_EQ(image.height, 28);
        // Points are written with the vertical value first. All four miss the button, which covers
        // columns 4 to 25 and rows 3 to 24; the check after the loop then reads its left edge at
        // column 4.
        for (const pnt p : {pnt{0, 0}, pnt{1, 1}, pnt{14, 200}, pnt{27, 299}})
            EXPECT_EQ(image.at(p.h, p.v), c.rgb) << c.def.back() << " at " << p.h << "," << p.v;
        EXPECT_EQ(image.at(4, 14), 0x000000u) << "the button paints its own frame";
        tk_win_destroy(bar);
        tk_test_process_events();
    }
}

TEST_F(ToolbarTest, ColoursAndDrawingTools)
{
    const win_id bar = make({"t", "FILL_COLOR=YELLOW", "TEXT_COLOR=BLUE"});
    // Grabbing the picture makes the bar paint itself, and the tools read next are the ones that
    // painting left behind.
    tk_test_grab(bar);
    draw_tools tools{};
    tk_tools_get(bar, &tools);
    EXPECT_EQ(tools.pen.width, 1);
    EXPECT_EQ(tools.pen.fore, COLOR_BLUE);
    EXPECT_EQ(tools.fore, COLOR_BLUE);
    EXPECT_EQ(tools.back, COLOR_YELLOW);
    const win_id plain = make({"t", "TEXT_COLOR=BLUE", "PLAIN"});
    // PLAIN overrides the text colour as well: the blue from the definition is gone and black on
    // white remains.
    EXPECT_EQ(model(plain)->fill_color, COLOR_WHITE);
    EXPECT_EQ(model(plain)->text_color, COLOR_BLACK);
    EXPECT_EQ(model(plain)->plain, 1);
}

// ---- Operations on the controls -------------------------------------------------

TEST_F(ToolbarTest, DeletingTheControlsRestartsTheBar)
{
    const win_id bar = make({"t", "LEFT_START=9", "BUTTON=1,Go", "LISTBUTTON=2,\"a;b\"", "PICBUTN=3,202"});
    // The handles are copied beforehand, because deleting the controls resets the model's list and
    // the windows could not be checked afterwards.
    std::vector<win_id> controls(model(bar)->ctl_wins.begin(), model(bar)->ctl_wins.begin() + 3);
    toolbar_del_controls(bar);
    tk_test_process_events();
    for (const win_id c : controls)
        EXPECT_FALSE(tk_win_is_valid(c));
    EXPECT_EQ(model(bar)->ctl_count, 0);
    // An id that is no longer there gives NULL_WIN without a message, which the check for empty
    // messages further down relies on.
    EXPECT_EQ(toolbar_get_ctl_window(bar, 1), NULL_WIN);
    EXPECT_EQ(toolbar_get_ctl_window(bar, 3), NULL_WIN);

    const win_id again = toolbar_add_control(bar, 4, TOOLBAR_PICBUTN, nullptr, 202, 0, 0, "", nullptr);
    ASSERT_NE(again, NULL_WIN);
    // The position goes back to LEFT_START=9, not to the default of 4, so the new control stands
    // where the first one stood. A vertical bar goes back to its TOP_START in the same way.
    EXPECT_EQ(outer(again).left, 9);
    EXPECT_EQ(toolbar_get_ctl_window(bar, 4), again);
    EXPECT_TRUE(messages.empty());

    const win_id column = make({"t", "VERTICAL", "WIDTH=30", "TOP_START=7", "PICBUTN=1,202"});
    toolbar_del_controls(column);
    EXPECT_EQ(model(column)->next_pos, 7);
}

TEST_F(ToolbarTest, ForceUpdateRepaintsAndReshowsTheControls)
{
    const win_id bar = make({"t", "BUTTON=1,Go,40", "PICBUTN=2,202"});
    const win_id go = toolbar_get_ctl_window(bar, 1);
    tk_win_show(go, false);
    tk_test_process_events();
    // The button is 40 wide from left 4, so column 20 in row 14 lies inside it. That pixel shows
    // the bar's grey while the button is hidden and must differ from it after the update.
    EXPECT_EQ(tk_test_grab(bar).at(20, 14), 0xC0C0C0u) << "hidden, the background shows";
    toolbar_force_update(bar);
    tk_test_process_events();
    EXPECT_NE(tk_test_grab(bar).at(20, 14), 0xC0C0C0u) << "the button is back";
    EXPECT_TRUE(messages.empty());
}

TEST_F(ToolbarTest, AddingControlsRefusesWhatIsNotLegal)
{
    const win_id bar = make({"t"});
    // Id 0 and type 0 share one message, while other types out of range are named by number.
    // TOOLBAR_CUSTOM is a real type but is refused here too, since a custom control needs the
    // create function that only toolbar_add_custom takes.
    const struct {
        std::int16_t id;
        std::int16_t type;
        const char* said;
    } cases[] = {
        {1, 0, "Need a legal control id and type in toolbar_add_control!"},
        {0, TOOLBAR_BUTTON, "Need a legal control id and type in toolbar_add_control!"},
        {1, TOOLBAR_CUSTOM, "Toolbar given an illegal control type=7"},
        {1, 9, "Toolbar given an illegal control type=9"},
        {1, -1, "Toolbar given an illegal control type=-1"},
    };
    for (const auto& c : cases) {
        messages.clear();
        EXPECT_EQ(toolbar_add_control(bar, c.id, c.type, "Go", 0, 0, 0, nullptr, nullptr), NULL_WIN);
        EXPECT_EQ(message_texts(), std::vector<std::string>{c.said}) << c.type;
    }
    EXPECT_EQ(model(bar)->ctl_count, 0);
    // A refused control uses up no room: the position is still the 4 that an empty bar starts
    // with.
    EXPECT_EQ(model(bar)->next_pos, 4);

    // A gap needs no id and yields no window.
    messages.clear();
    EXPECT_EQ(toolbar_add_control(bar, 0, TOOLBAR_SEPARATOR, nullptr, 0, 12, 0, nullptr, nullptr),
              NULL_WIN);
    // The gap of 12 moves the position from 4 to 16 but takes no slot among the controls.
    EXPECT_EQ(model(bar)->next_pos, 16);
    EXPECT_EQ(model(bar)->ctl_count, 0);
    EXPECT_TRUE(messages.empty());

    prop_store props{"C"};
    // Each row has exactly one bad argument: the id, a count of 0, a count of 99 for a list of one
    // string, the list, or the function.
    const struct {
        std::int16_t id;
        std::int16_t count;
        prop_list list;
        custom_create_fn create;
    } customs[] = {{0, 1, props.list(), toglbutn_create},
                   {1, 0, props.list(), toglbutn_create},
                   {1, 99, props.list(), toglbutn_create},
                   {1, 1, nullptr, toglbutn_create},
                   {1, 1, props.list(), nullptr}};
    for (const auto& c : customs) {
        messages.clear();
        EXPECT_EQ(toolbar_add_custom(bar, c.id, 0, c.count, c.list, c.create), NULL_WIN);
        EXPECT_EQ(message_texts(),
                  std::vector<std::string>{"Need a legal control id, prop_list, and custom_create "
                                           "function pointer in toolbar_add_custom!"});
    }
    messages.clear();
    // Here the arguments are good but the create function itself fails. The message then names the
    // control by its id, and neither the count nor the position may move, so the next control
    // would still start at 16.
    const custom_create_fn refuse = [](std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                                       std::int16_t, std::int16_t, prop_list, win_id,
                                       std::int16_t, std::int32_t, const char*) { return NULL_WIN; };
    EXPECT_EQ(toolbar_add_custom(bar, 5, 0, props.count(), props.list(), refuse), NULL_WIN);
    EXPECT_EQ(message_texts(), std::vector<std::string>{"Could not create custom control #5 in toolbar"});
    EXPECT_EQ(model(bar)->ctl_count, 0);
    EXPECT_EQ(model(bar)->next_pos, 16);
}

TEST_F(ToolbarTest, ACustomControlGetsItsPlaceAppendedToItsProperties)
{
    const win_id bar = make({"t", "POS=0,0", "SIZE=300x30"});
    // The recording function has no captures and writes into a static instead, which is emptied
    // first in case the test is repeated.
    static std::vector<std::string> seen;
    seen.clear();
    const custom_create_fn record = [](std::int16_t, std::int16_t left, std::int16_t top,
                                       std::int16_t right, std::int16_t bottom, std::int16_t count,
                                       prop_list list, win_id parent, std::int16_t, std::int32_t,
                                       const char* creator) {
        // The strings are copied during the call, so the check does not depend on how long the
        // toolbar keeps the extended list.
        for (int i = 0; i < count; ++i)
            seen.emplace_back(list[i]);
        seen.push_back(std::to_string(left) + " " + std::to_string(top) + " " +
                       std::to_string(right) + " " + std::to_string(bottom));
        seen.emplace_back(creator);
        return parent; // any window serves as the result
    };
    prop_store props{"Gauge", "COLOR=RED"};
    EXPECT_EQ(toolbar_add_custom(bar, 3, 50, props.count(), props.list(), record), bar);
    // A bar 30 high leaves 24 across, so a control of length 50 gets SIZE=50x24 at POS=4,3, left
    // before top. The same place comes as the edges 4 3 54 27, and the additions follow the
    // caller's own properties.
    EXPECT_EQ(seen, (std::vector<std::string>{"Gauge", "COLOR=RED", "SIZE=50x24", "POS=4,3",
                                              "4 3 54 27", "toolbar"}));
}

TEST_F(ToolbarTest, ATwentyFirstControlIsRefused)
{
    const win_id bar = make({"t"});
    // Twenty buttons of width 10 take the position from 4 to 204. The two refusals that follow,
    // one for either way of adding, must leave it there, and their messages name the id asked for.
    for (std::int16_t id = 1; id <= 20; ++id)
        ASSERT_NE(toolbar_add_control(bar, id, TOOLBAR_BUTTON, "B", 0, 10, 0, nullptr, nullptr), NULL_WIN);
    prop_store props{"C"};
    EXPECT_EQ(toolbar_add_control(bar, 21, TOOLBAR_BUTTON, "B", 0, 10, 0, nullptr, nullptr), NULL_WIN);
    EXPECT_EQ(toolbar_add_custom(bar, 22, 0, props.count(), props.list(), toglbutn_create), NULL_WIN);
    EXPECT_EQ(model(bar)->ctl_count, 20);
    EXPECT_EQ(model(bar)->next_pos, 204);
    EXPECT_EQ(message_texts(), (std::vector<std::string>{
                                   "Toolbar holds at most 20 controls: control #21 not added",
                                   "Toolbar holds at most 20 controls: control #22 not added"}));
}

TEST_F(ToolbarTest, OperationsOnAWindowThatIsNoToolbarSayWhich)
{
    // A toggle button has a model of its own, which must not be taken for
    // a toolbar's.
    const win_id bar = make({"t", "PICBUTN=1,202"});
    const win_id button = toolbar_get_ctl_window(bar, 1);
    prop_store props{"C"};
    // The three windows stand for no window at all, one without a model, and one with the model of
    // another kind. The list of messages follows the order of the calls, so a call moved here has
    // to move there as well.
    for (const win_id w : {NULL_WIN, parent, button}) {
        messages.clear();
        EXPECT_EQ(toolbar_get_ctl_window(w, 1), NULL_WIN);
        toolbar_del_controls(w);
        toolbar_force_update(w);
        toolbar_draw(w);
        EXPECT_EQ(toolbar_add_control(w, 1, TOOLBAR_BUTTON, "Go", 0, 0, 0, nullptr, nullptr), NULL_WIN);
        EXPECT_EQ(toolbar_add_custom(w, 1, 0, props.count(), props.list(), toglbutn_create), NULL_WIN);
        EXPECT_EQ(message_texts(), (std::vector<std::string>{
                                       "Could not get model in toolbar_get_ctl_window!",
                                       "Could not get model in toolbar_del_controls!",
                                       "Could not get model in toolbar_force_update!",
                                       "Could not get model in toolbar_draw!",
                                       "Could not get model in toolbar_add_control!",
                                       "Could not get model in toolbar_add_custom!"}))
            << w;
    }
    EXPECT_TRUE(tk_win_is_valid(button));
}

TEST_F(ToolbarTest, TheListFontsLastAsLongAsTheToolbar)
{
    // Handles count up: the toolbar's two fonts follow a probe made just
    // before it.
    win_get_stock_object(WIN_ANSI_VAR_FONT);
    win_font_info info{};
    const win_handle probe = win_create_font_indirect(&info);
    win_delete_object(probe);
    const win_id bar = make({"t", "LISTBUTTON=1,\"a;b\"", "LISTEDIT=2,\"a;b\""});
    // The query returns the full size only for a live font, so 0 stands for a handle that has been
    // released and 700 for a bold font still in use.
    const auto font_weight = [](win_handle font) {
        win_font_info f{};
        return win_get_object(font, sizeof f, &f) == sizeof f ? f.weight : 0;
    };
    const std::vector<win_handle> fonts{static_cast<win_handle>(probe + 1),
                                        static_cast<win_handle>(probe + 2)};
    for (const win_handle f : fonts)
        EXPECT_EQ(font_weight(f), 700) << f;
    // Deleting the controls leaves the toolbar in use, and lists may be added again, so the fonts
    // belong to the toolbar and not to the lists. Only destroying the window releases them.
    toolbar_del_controls(bar);
    for (const win_handle f : fonts)
        EXPECT_EQ(font_weight(f), 700) << "the fonts outlive the lists";
    tk_win_destroy(bar);
    tk_test_process_events();
    for (const win_handle f : fonts)
        EXPECT_EQ(font_weight(f), 0) << "released with the toolbar";
    EXPECT_EQ(XVTCM_find_control(bar), nullptr);
}

} // namespace
