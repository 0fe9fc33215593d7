/*
 * Opens, fills and closes modeless dialogs that list review titles, and hands the selected titles
 * to doc_show as documents. Dialogs come by two routes, the toggling button and the menu, but
 * share one handler, reviews_eh: creation fills the list, controls accept or cancel, and
 * destruction brings the button up. Open dialogs are counted by looking for that handler among the
 * windows, while reviews_dialog remembers just one of them. The closing paths also enable the menu
 * command again, since reviews_toggle disables it.
 */
#include "app/reviews.h"

#include "app/documents.h"
#include "app/main_buttons.h"
#include "app/probes.h"
#include "app/slides.h"
#include "app/win_list.h"
#include "controls/toglbutn.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_dialog.h"
#include "toolkit/tk_resources.h"

namespace {

win_id reviews_dialog = NULL_WIN;
int dialogs_bound = REVIEWS_DIALOGS_MAX;

constexpr int LINE_BUFFER = TK_RES_LINE_BUFFER;

win_id reviews_create() { return tk_dlg_create_res(W_MODELESS, REVIEWS_DIALOG_RES, -1, reviews_eh, 0); }

// File > Reviews of the task window.
void reviews_menu_enable(bool enabled)
{
    tk_menu_enable(tk_task_window(), CMD_REVIEWS, enabled);
}

// Item i gets title string REVIEWS_FIRST_TITLE + i, and reviews_open later turns the item's
// position into a document number, so the titles must stay in the order of the documents.
void reviews_fill(win_id dlg)
{
    const win_id list = tk_ctl_find(dlg, REVIEWS_LIST);
    tk_win_set_accessible(list, TK_ROLE_NONE, "Reviews", "The magazine reviews to open; OK opens those selected");
    tk_list_suspend(list);
    char title[LINE_BUFFER];
    for (int i = 0; i < REVIEWS_COUNT; ++i)
        tk_list_add(list, i, tk_string_load(REVIEWS_FIRST_TITLE + i, title, sizeof title));
    // Return alone opens the first review; the arrows go on from there.
    tk_list_select(list, 0, true);
    tk_list_resume(list);
}

// OK, or a double click in the list: every selected review opens, not only
// the one double-clicked.
void reviews_accept(win_id dlg)
{
    const win_id list = tk_ctl_find(dlg, REVIEWS_LIST);
    tk_list_suspend(list);
    tk_slist* selection = tk_list_get_selection(list);
    tk_list_resume(list);
    // With nothing selected no document opens and the slide timer is left alone, but the dialog
    // still closes.
    if (tk_slist_count(selection) > 0)
        reviews_open(selection);
    // The selection is freed only now because reviews_open reads the titles from it.
    tk_slist_destroy(selection);
    reviews_menu_enable(true);
    tk_win_destroy(dlg);
}

void reviews_control(win_id dlg, const control_info& ctl)
{
    if (ctl.id == REVIEWS_OK || (ctl.id == REVIEWS_LIST && ctl.v.list.dbl_click != 0))
        reviews_accept(dlg);
    if (ctl.id == REVIEWS_CANCEL) {
        reviews_menu_enable(true);
        tk_win_destroy(dlg);
    }
}

} // namespace

// For the tests (app/probes.h).
win_id reviews_dialog_get() { return reviews_dialog; }

void reviews_reset() { reviews_dialog = NULL_WIN; }

void reviews_toggle(std::int16_t button)
{
    if (reviews_dialog != NULL_WIN) {
        // Its E_DESTROY brings the button up.
        tk_win_destroy(reviews_dialog);
        reviews_menu_enable(true);
        reviews_dialog = NULL_WIN;
        return;
    }
    reviews_menu_enable(false);
    reviews_dialog = reviews_create();
    main_button_set(button, DOWN);
}

// A bound of 0 or less becomes 1, so reviews_menu_open finds at least one open dialog whenever it
// is at the bound.
void reviews_set_bound(int dialogs) { dialogs_bound = dialogs > 0 ? dialogs : 1; }

int reviews_dialogs_open()
{
    int n = 0;
    for (const win_id win : win_list())
        if (tk_win_is_valid(win) && tk_win_get_handler(win) == reviews_eh)
            ++n;
    return n;
}

void reviews_menu_open()
{
    if (reviews_dialogs_open() >= dialogs_bound) {
        // The newest, as the toolkit lists windows in creation order.
        win_id newest = reviews_dialog;
        // E_DESTROY clears reviews_dialog whichever dialog goes, so it can be NULL_WIN while
        // others are open. The scan then keeps the last match: of three dialogs listed in turn,
        // the third.
        if (newest == NULL_WIN)
            for (const win_id win : win_list())
                if (tk_win_is_valid(win) && tk_win_get_handler(win) == reviews_eh)
                    newest = win;
        if (newest != NULL_WIN) {
            tk_win_raise(newest);
            tk_win_set_focus(newest);
            return;
        }
    }
    reviews_dialog = reviews_create();
    main_button_set(MAIN_BUTTON_REVIEWS, DOWN);
}

void reviews_close_all()
{
    for (const win_id win : win_list())
        if (tk_win_is_valid(win) && tk_win_get_handler(win) == reviews_eh)
            tk_win_destroy(win);
    reviews_menu_enable(true);
    reviews_reset();
}

std::int32_t reviews_eh(win_id win, event* ev)
{
    switch (ev->type) {
    case E_CREATE:
        reviews_fill(win);
        break;
    case E_DESTROY:
        main_button_set(MAIN_BUTTON_REVIEWS, UP);
        reviews_dialog = NULL_WIN;
        break;
    case E_CLOSE:
        reviews_menu_enable(true);
        tk_win_destroy(win);
        break;
    case E_CONTROL:
        reviews_control(win, ev->v.ctl);
        break;
    default:
        break;
    }
    return 0;
}

void reviews_open(const tk_slist* selection)
{
    slide_timer_stop();
    tk_data pos = 0;
    for (int k = 0; const char* title = tk_slist_get(selection, k, &pos); ++k) {
        // Positions 0 to 3 are added to DOC_FIRST_REVIEW, so the third title, at position 2, opens
        // document DOC_FIRST_REVIEW + 2. Other positions are skipped without ending the loop,
        // which stops at the first null title.
        if (pos < 0 || pos >= REVIEWS_COUNT)
            continue;
        doc_show(static_cast<int>(DOC_FIRST_REVIEW + pos), title);
    }
}
