/*
 * Takes a modeless list dialog through its life: it is built from a resource, its handler fills
 * the list on E_CREATE, and OK, Cancel or the close box ends it. The handler reviews_like_eh is a
 * plain function without access to the fixture, so it leaves what it saw in the global dlog. The
 * tests click on controls and then read dlog and the state of the windows. SetUp clears dlog
 * before it creates the dialog, because the first event is among the things checked.
 */
#include "ctl_fixture.h"

#include "toolkit/tk_dialog.h"

#include <string>
#include <vector>

namespace {

constexpr std::int16_t reviews_id = 110;

// What the dialog's handler saw, and the selection OK found.
struct dialog_log {
    std::vector<std::int16_t> events;
    bool list_there_at_create = false;
    std::vector<std::string> chosen;
    // Places in the list counted from 0, in step with chosen: "Second" and "Fourth" go with 1 and
    // 3.
    std::vector<tk_data> positions;
};
dialog_log dlog;

// Fills its list on E_CREATE and closes on OK, Cancel and the close box,
// as a list dialog of the application does.
std::int32_t reviews_like_eh(win_id dlg, event* ev)
{
    // Noted before the switch, since the cases below may destroy the window. E_DESTROY passes
    // through here too and ends up as the last entry.
    dlog.events.push_back(ev->type);
    switch (ev->type) {
    case E_CREATE:
        // If the list were not there yet, the flag would stay false and nothing would be added to
        // a window that does not exist.
        if (const win_id list = tk_ctl_find(dlg, 40)) {
            dlog.list_there_at_create = true;
            tk_list_suspend(list);
            // Position -1 adds at the end, so the titles keep this order and get the places 0 to
            // 3.
            for (const char* title : {"First", "Second", "Third", "Fourth"})
                tk_list_add(list, -1, title);
            tk_list_resume(list);
        }
        break;
    case E_CONTROL:
        if (ev->v.ctl.id == 1) {
            // The selection has to be read before the dialog is destroyed below, as the list goes
            // with it. The tk_slist belongs to the caller, who destroys it after copying the texts
            // and positions.
            tk_slist* sel = tk_list_get_selection(tk_ctl_find(dlg, 40));
            for (int i = 0; i < tk_slist_count(sel); ++i) {
                // Starts at a value that is no place in the list, so a position that was not
                // filled in would show up in the test.
                tk_data pos = -1;
                dlog.chosen.emplace_back(tk_slist_get(sel, i, &pos));
                dlog.positions.push_back(pos);
            }
            tk_slist_destroy(sel);
        }
        if (ev->v.ctl.id == 1 || ev->v.ctl.id == 2)
            tk_win_destroy(dlg);
        break;
    case E_CLOSE:
        tk_win_destroy(dlg);
        break;
    default:
        break;
    }
    return 0;
}

class ModelessTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        dlog = dialog_log{};
        dlg = tk_dlg_create_res(W_MODELESS, reviews_id, -1, reviews_like_eh, 0);
        ASSERT_NE(dlg, NULL_WIN);
        tk_test_process_events();
    }

    // The middle of a control, in its own coordinates.
    static pnt middle(win_id ctl)
    {
        rect r{};
        tk_win_client_rect(ctl, &r);
        // A pnt holds the vertical coordinate first: a control 20 high and 60 wide gives pnt{10,
        // 30}.
        return pnt{static_cast<std::int16_t>(r.bottom / 2), static_cast<std::int16_t>(r.right / 2)};
    }

    win_id dlg = NULL_WIN;
};

TEST_F(ModelessTest, IsBuiltFromItsResourceBeforeItsCreateEvent)
{
    ASSERT_FALSE(dlog.events.empty());
    EXPECT_EQ(dlog.events[0], E_CREATE);
    EXPECT_TRUE(dlog.list_there_at_create) << "controls exist when E_CREATE arrives";
    EXPECT_EQ(tk_win_type(dlg), W_MODELESS);
    EXPECT_EQ(tk_win_parent(dlg), task);
    char title[64];
    EXPECT_STREQ(tk_win_get_title(dlg, title, sizeof title), "Lists of Reviews");

    const win_id ok = tk_ctl_find(dlg, 1);
    const win_id cancel = tk_ctl_find(dlg, 2);
    const win_id list = tk_ctl_find(dlg, 40);
    ASSERT_NE(ok, NULL_WIN);
    ASSERT_NE(cancel, NULL_WIN);
    ASSERT_NE(list, NULL_WIN);
    EXPECT_EQ(tk_win_type(ok), WC_PUSHBUTTON);
    EXPECT_EQ(tk_win_type(list), WC_LISTBOX);
    char text[16];
    EXPECT_STREQ(tk_ctl_get_text(ok, text, sizeof text), "OK");
    EXPECT_STREQ(tk_ctl_get_text(cancel, text, sizeof text), "Cancel");
    EXPECT_EQ(tk_list_count(list), 4);

    // Dialog units: OK and Cancel are alike and side by side, 52 units
    // apart, under the list, all inside the dialog.
    rect client{}, o{}, c{}, l{};
    tk_win_client_rect(dlg, &client);
    tk_win_outer_rect(ok, &o);
    tk_win_outer_rect(cancel, &c);
    tk_win_outer_rect(list, &l);
    EXPECT_EQ(o.top, c.top);
    EXPECT_EQ(o.bottom - o.top, c.bottom - c.top);
    EXPECT_EQ(o.right - o.left, c.right - c.left);
    // The pixels in a dialog unit depend on the font, so proportions are compared. The buttons are
    // 31 units wide and 52 apart: at two pixels a unit, 104 * 31 / 52 gives the width, 62. The 2.0
    // allows for rounding.
    EXPECT_NEAR((c.left - o.left) * 31.0 / 52.0, o.right - o.left, 2.0);
    EXPECT_LT(l.bottom, o.top);
    EXPECT_NEAR(o.left - l.left, (o.right - o.left) * 8.0 / 31.0, 2.0) << "list at 20, OK at 28 units";
    EXPECT_LE(c.right, client.right);
    EXPECT_LE(o.bottom, client.bottom);
    EXPECT_GT(client.right, 0);
}

TEST_F(ModelessTest, ListTakesSeveralItemsAndOkReadsThem)
{
    const win_id list = tk_ctl_find(dlg, 40);
    tk_list_select(list, 1, true);
    tk_list_select(list, 3, true);
    // With several items selected, the index reported is that of the first.
    EXPECT_EQ(tk_list_sel_index(list), 1);

    const win_id ok = tk_ctl_find(dlg, 1);
    click(ok, middle(ok));
    EXPECT_EQ(dlog.chosen, (std::vector<std::string>{"Second", "Fourth"}));
    EXPECT_EQ(dlog.positions, (std::vector<tk_data>{1, 3}));
    EXPECT_FALSE(tk_win_is_valid(dlg)) << "OK closed the dialog";
    EXPECT_FALSE(tk_win_is_valid(ok));
    ASSERT_FALSE(dlog.events.empty());
    EXPECT_EQ(dlog.events.back(), E_DESTROY);
}

TEST_F(ModelessTest, ClicksInTheListReachTheDialog)
{
    const win_id list = tk_ctl_find(dlg, 40);
    // Drops the events of creation, so that the last entry can only come from the click.
    dlog.events.clear();
    // Six pixels down is within the first row, hence index 0 below.
    click(list, pnt{6, 20});
    EXPECT_EQ(tk_list_sel_index(list), 0);
    ASSERT_FALSE(dlog.events.empty());
    EXPECT_EQ(dlog.events.back(), E_CONTROL);
    EXPECT_TRUE(tk_win_is_valid(dlg)) << "a single click does not close it";
}

TEST_F(ModelessTest, CancelAndCloseBoxCloseIt)
{
    const win_id cancel = tk_ctl_find(dlg, 2);
    click(cancel, middle(cancel));
    EXPECT_FALSE(tk_win_is_valid(dlg));
    EXPECT_TRUE(dlog.chosen.empty());

    const win_id second = tk_dlg_create_res(W_MODELESS, reviews_id, -1, reviews_like_eh, 0);
    ASSERT_NE(second, NULL_WIN);
    // The first dialog is gone, but its id is not given to the next one, so an old id cannot mean
    // a new window.
    EXPECT_NE(second, dlg);
    tk_test_process_events();
    tk_test_close_box(second);
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(second));
}

TEST_F(ModelessTest, RefusesWhatItCanNotBuild)
{
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(tk_dlg_create_res(W_MODELESS, 9999, -1, reviews_like_eh, 0), NULL_WIN);
    EXPECT_EQ(tk_last_error(), TK_ERR_NOT_FOUND);
    // The error is cleared between the two calls, so each code comes from its own refusal: first a
    // resource that does not exist, then one that does but with a window type that does not fit.
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_EQ(tk_dlg_create_res(W_DOC, reviews_id, -1, reviews_like_eh, 0), NULL_WIN);
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
}

} // namespace
