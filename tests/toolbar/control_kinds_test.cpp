// Every call of one kind of control given a window of another kind: it must
// leave that window's model alone and say what the call says for a window
// without a model of its own. The models differ in size, so a call that
// took another kind's record for its own would read and write past it.
#include "toolbar_fixture.h"

#include "controls/statbar.h"
#include "controls/statbar_model.h"
#include "controls/toglbutn.h"
#include "controls/toglbutn_model.h"

#include <cstring>
#include <functional>

namespace {

// Makes one window of each of three control kinds, plus the plain parent, and runs a table of
// calls against the windows of the kinds they are not made for. Before a call the loop copies the
// bytes of the window's model and its rectangle; afterwards it compares both, along with the
// messages raised. The fixture creates the windows and clears the messages last, so that only the
// calls themselves are judged. A new control kind needs an entry in the window list as well as its
// calls in the table.
struct kind_window {
    const char* kind;
    win_id win;
    std::size_t model_size;
};

// One entry stands for one call, or for a group of getters, and is run on the three windows whose
// kind differs from own_kind. The same messages are expected on all three, whether the window has
// a foreign model or none.
struct call_case {
    const char* call;
    const char* own_kind; // the kind the call is made for
    std::function<void(win_id)> make;
    std::vector<std::string> said; // for a window of another kind
};

class ControlKinds : public ToolbarTest {
protected:
    std::vector<kind_window> windows;
    std::unique_ptr<prop_store> button_props;
    std::unique_ptr<prop_store> bar_props;

    // The base fixture has to be set up first, since it provides the parent that the windows are
    // created in. A failed ASSERT here keeps the test body from running on a missing window.
    void SetUp() override
    {
        ToolbarTest::SetUp();
        // The stores are members, not locals, so the property lists handed to the create functions
        // stay valid for the whole test.
        button_props = std::make_unique<prop_store>(
            std::vector<std::string>{"Go", "POS=10,60", "SIZE=40x30", "DESC=go"});
        const win_id button = toglbutn_create(7, 0, 0, 0, 0, button_props->count(),
                                              button_props->list(), parent, 0, 0, "");
        bar_props = std::make_unique<prop_store>(
            std::vector<std::string>{"Ready", "DEFAULT_TEXT=Ready"});
        const win_id status = statbar_create(8, 0, 0, 0, 0, bar_props->count(),
                                             bar_props->list(), parent, 0, 0, "");
        const win_id bar = make({"AUTOSIZED", "PICBUTN=101,202,\"Exit\""});
        ASSERT_NE(button, NULL_WIN);
        ASSERT_NE(status, NULL_WIN);
        ASSERT_NE(bar, NULL_WIN);
        // The sizes tell model_bytes how much to copy, so each must belong to the model type of
        // its window. The parent has no model and gets 0.
        windows = {{"toglbutn", button, sizeof(toglbutn_model)},
                   {"statbar", status, sizeof(statbar_model)},
                   {"toolbar", bar, sizeof(toolbar_model)},
                   {"plain", parent, 0}};
        tk_test_process_events();
        messages.clear();
    }

    // Copies the record itself, byte for byte; memory that the record merely points to is not
    // compared. A window without a model yields an empty vector, which then has to be empty after
    // the call too.
    static std::vector<std::uint8_t> model_bytes(const kind_window& w)
    {
        const auto* m = static_cast<const std::uint8_t*>(XVTCM_get_model(w.win, 0));
        return m ? std::vector<std::uint8_t>(m, m + w.model_size) : std::vector<std::uint8_t>{};
    }
};

// The point is filled in whatever the type, so a mouse handler that wrongly accepted the window
// would have a position inside it to act on.
event event_of(std::int16_t type)
{
    event ev{};
    ev.type = type;
    ev.v.mouse.where = pnt{2, 2};
    return ev;
}

TEST_F(ControlKinds, NoCallTakesAnotherKindsWindowForItsOwn)
{
    // The lambdas that use buf and font hold references to them, which is sound because they run
    // before this function returns.
    char buf[16] = "";
    font_desc font{};
    font.size = 12;
    const std::vector<call_case> calls = {
        {"toglbutn_set_state", "toglbutn", [](win_id w) { toglbutn_set_state(w, DOWN); }, {}},
        {"toglbutn_toggle_disabled", "toglbutn", [](win_id w) { toglbutn_toggle_disabled(w); }, {}},
        {"toglbutn_set_justify", "toglbutn",
         [](win_id w) { toglbutn_set_justify(w, JUSTIFY_LEFT); }, {}},
        {"toglbutn_set_title", "toglbutn",
         [](win_id w) { EXPECT_EQ(toglbutn_set_title(w, "#201"), nullptr); }, {}},
        {"toglbutn_set_font", "toglbutn",
         [&](win_id w) { EXPECT_EQ(toglbutn_set_font(w, &font), nullptr); }, {}},
        {"toglbutn getters", "toglbutn",
         [&](win_id w) {
             // These are the answers for a window that is no toggle button: -1 for the state, zero
             // for the flags, and a null pointer instead of the buffers passed in.
             EXPECT_EQ(toglbutn_get_state(w), -1);
             EXPECT_EQ(toglbutn_is_toggle(w), 0);
             EXPECT_EQ(toglbutn_get_justify(w), 0u);
             EXPECT_EQ(toglbutn_get_title(w, buf, sizeof buf), nullptr);
             EXPECT_EQ(toglbutn_get_font(w, &font), nullptr);
         },
         {}},
        {"toglbutn_click", "toglbutn", [](win_id w) { toglbutn_click(w); }, {}},
        {"toglbutn_draw", "toglbutn", [](win_id w) { toglbutn_draw(w); }, {}},
        {"toglbutn_eh", "toglbutn",
         [](win_id w) {
             event ev = event_of(E_MOUSE_DOWN);
             toglbutn_eh(w, &ev);
         },
         {"Unable to get model for toggle-button"}},
        {"statbar_draw", "statbar", [](win_id w) { statbar_draw(w); },
         {"Could not get model for statbar!"}},
        {"statbar_eh", "statbar",
         [](win_id w) {
             event ev = event_of(E_SIZE);
             statbar_eh(w, &ev);
         },
         {"Unable to get model for statbar"}},
        {"toolbar_draw", "toolbar", [](win_id w) { toolbar_draw(w); },
         {"Could not get model in toolbar_draw!"}},
        {"toolbar_get_ctl_window", "toolbar",
         [](win_id w) { EXPECT_EQ(toolbar_get_ctl_window(w, 101), NULL_WIN); },
         {"Could not get model in toolbar_get_ctl_window!"}},
        {"toolbar_del_controls", "toolbar", [](win_id w) { toolbar_del_controls(w); },
         {"Could not get model in toolbar_del_controls!"}},
        {"toolbar_force_update", "toolbar", [](win_id w) { toolbar_force_update(w); },
         {"Could not get model in toolbar_force_update!"}},
        {"toolbar_add_control", "toolbar",
         [](win_id w) {
             EXPECT_EQ(toolbar_add_control(w, 5, TOOLBAR_BUTTON, "x", 0, 0, 0, nullptr, nullptr),
                       NULL_WIN);
         },
         {"Could not get model in toolbar_add_control!"}},
        {"toolbar_autosize", "toolbar", [](win_id w) { toolbar_autosize(w); }, {}},
        {"toolbar_eh", "toolbar",
         [](win_id w) {
             event ev = event_of(E_SIZE);
             toolbar_eh(w, &ev);
         },
         {"Unable to get or create model in toolbar_eh"}},
    };
    for (const call_case& c : calls) {
        for (const kind_window& w : windows) {
            // The contents are compared with strcmp, since equal literals need not share one
            // address.
            if (std::strcmp(w.kind, c.own_kind) == 0)
                continue;
            SCOPED_TRACE(std::string(c.call) + " on a " + w.kind);
            // The windows are shared by all calls, so the copy is taken anew each time: a change
            // made by one call is then not blamed on the next.
            const std::vector<std::uint8_t> before = model_bytes(w);
            rect placed_before = outer(w.win);
            messages.clear();
            c.make(w.win);
            // Effects that a call only queued have to arrive before the comparison, or they would
            // go unnoticed here.
            tk_test_process_events();
            EXPECT_EQ(model_bytes(w), before);
            const rect placed = outer(w.win);
            EXPECT_EQ(std::memcmp(&placed, &placed_before, sizeof placed), 0);
            EXPECT_TRUE(tk_win_is_valid(w.win));
            EXPECT_EQ(message_texts(), c.said);
        }
    }
    // The notices are not cleared anywhere in this class, so this covers the set-up as well as the
    // calls.
    EXPECT_TRUE(notices.empty());
}

} // namespace
