#include "app/main_buttons.h"

#include "app/toolbar_def.h"
#include "controls/toglbutn.h"
#include "toolkit/tk_app.h"

namespace {

win_id main_toolbar = NULL_WIN;

} // namespace

void main_toolbar_create(win_id task)
{
    main_toolbar = app_toolbar_create(MAIN_TOOLBAR_ID, main_toolbar_def, task);
    if (main_toolbar == NULL_WIN) {
        tk_error("unable to create toolbar window");
        return;
    }
    tk_win_set_accessible(main_toolbar, TK_ROLE_TOOLBAR, "Main toolbar",
                          "Steps the slide show, opens the documents and ends the demonstration");
    // A document window or dialog moved over the band must not hide the
    // buttons that bring it back.
    tk_win_keep_on_top(main_toolbar);
}

win_id main_toolbar_get() { return main_toolbar; }

void main_toolbar_reset() { main_toolbar = NULL_WIN; }

void main_toolbar_focus_start()
{
    if (main_toolbar == NULL_WIN || !tk_win_is_valid(main_toolbar))
        return;
    tk_win_set_focus(toolbar_get_ctl_window(main_toolbar, MAIN_BUTTON_NEXT));
}

void main_button_set(std::int16_t button, std::int16_t state)
{
    // Without a toolbar (never made, or gone with the task window) there is
    // no button to set.
    if (main_toolbar == NULL_WIN || !tk_win_is_valid(main_toolbar))
        return;
    toglbutn_set_state(toolbar_get_ctl_window(main_toolbar, button), state);
}
