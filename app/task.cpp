#include "app/task.h"

#include "app/arrange.h"
#include "app/documents.h"
#include "app/handout.h"
#include "app/kiosk.h"
#include "app/main_toolbar.h"
#include "app/printing.h"
#include "app/reviews.h"
#include "app/show_input.h"
#include "app/slides.h"
#include "app/win_menu.h"
#include "resources/ids.h"
#include "resources/tav3demo_resources.h"
#include "toolbar/toolbar.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_input.h"

#include <array>

namespace {

// The product's mark at each size of the icon theme, smallest first.
constexpr auto app_icon_bitmaps = [] {
    std::array<std::int32_t, ID_BITMAP_ICON_LAST - ID_BITMAP_ICON_FIRST + 1> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = ID_BITMAP_ICON_FIRST + static_cast<std::int32_t>(i);
    return ids;
}();

} // namespace

tk_config app_config{};

void app_prepare()
{
    tk_resources_use(&tav3demo_resources);
    app_config.menu_bar_id = ID_MENU_BAR;
    app_config.about_box_id = ID_DIALOG_ABOUT;
    app_config.base_name = "Tav3Demo";
    app_config.app_name = "Tav3Demo";
    app_config.task_title = "Tavimor Demonstration ";
    tk_app_set_icon(app_icon_bitmaps.data(), static_cast<int>(app_icon_bitmaps.size()));
}

// The program opens one task window per run, a test one of its own: the
// modules' state starts again with each, as the program found it.
static void app_state_reset()
{
    slides_reset();
    printing_reset();
    handout_reset();
    documents_reset();
    reviews_reset();
    main_toolbar_reset();
    toolbar_reset();
    win_menu_reset();
    arrange_reset();
    show_input_reset();
}

// A visitor at the keyboard alone can do all that the mouse does.
static void task_keys(win_id win)
{
    tk_key_command("Ctrl+Q", CMD_EXIT);
    tk_key_command("F1", CMD_ABOUT);
    tk_key_command("Ctrl+W", CMD_CLOSE_DOCUMENT);
    tk_key_command("Ctrl+Tab", CMD_NEXT_WINDOW);
    tk_key_command("Ctrl+F6", CMD_NEXT_WINDOW);
    tk_key_command("Ctrl+Shift+Tab", CMD_PREVIOUS_WINDOW);
    tk_key_command("Ctrl+Shift+F6", CMD_PREVIOUS_WINDOW);
    tk_key_command("Ctrl+P", CMD_PRINT_FRONT);
    tk_key_command("Ctrl+Shift+P", CMD_PRINT_HANDOUT);
    show_input_bind(win);
}

// Closes the document window in front as its close box does.
static void doc_close_front()
{
    const win_id doc = tk_win_front(W_DOC);
    if (doc == NULL_WIN)
        return;
    event close{};
    close.type = E_CLOSE;
    tk_win_dispatch(doc, &close);
}

// Ctrl+P: the document in front as its Print button prints it; with none
// open, the handout of the show.
static void print_front()
{
    const win_id doc = tk_win_front(W_DOC);
    if (doc != NULL_WIN)
        doc_print(doc);
    else
        handout_print(handout_per_page_get());
}

static void task_create(win_id win)
{
    app_state_reset();
    reviews_set_bound(kiosk_mode() ? 1 : REVIEWS_DIALOGS_MAX);
    slide_timer_start();
    tk_clear(win, TASK_BACK_COLOR);
    print_record_create(kiosk_mode());
    caption_create(win);
    main_toolbar_create(win);
    main_toolbar_focus_start();
    caption_show(win);
    task_keys(win);
    tk_menu_on_open(win, CMD_CLOSE_ALL, win_menu_fill);
    kiosk_start();
}

static void task_destroy(win_id win)
{
    slide_timer_stop();
    kiosk_stop();
    print_record_free();
    caption_destroy(win);
}

std::int32_t task_eh(win_id win, event* ev)
{
    switch (ev->type) {
    case E_CREATE:
        task_create(win);
        break;
    case E_DESTROY:
        task_destroy(win);
        break;
    case E_SIZE:
        // The picture is centred anew at the repaint that follows; its
        // caption goes with it now, not at the next slide, and no window
        // is left where the visitor cannot reach it.
        caption_place(win);
        docs_keep_inside();
        break;
    case E_UPDATE:
        tk_clear(win, TASK_BACK_COLOR);
        slide_draw();
        break;
    case E_CLOSE:
        kiosk_exit(win);
        break;
    case E_COMMAND:
        menu_command(win, ev->v.cmd.tag);
        break;
    case E_TIMER:
        if (!kiosk_timer_event(ev->v.timer.id))
            slide_advance();
        break;
    case E_USER:
        main_toolbar_event(ev);
        break;
    case E_MOUSE_DOWN:
    case E_MOUSE_DBL:
    case E_MOUSE_UP:
        show_input_mouse(ev);
        break;
    case E_QUIT:
        if (ev->v.quit.query)
            tk_app_allow_quit();
        else
            tk_win_destroy(win);
        break;
    default:
        break;
    }
    tk_te_process_event(win, ev);
    return 0;
}

void menu_command(win_id win, std::int16_t command)
{
    switch (command) {
    case CMD_REVIEWS:
        reviews_menu_open();
        docs_keep_inside();
        break;
    case CMD_ABOUT:
        tk_about_box();
        break;
    case CMD_EXIT:
        kiosk_exit(win);
        break;
    case CMD_KIOSK_QUIT:
    case CMD_KIOSK_QUIT_NOW:
        kiosk_quit_pressed(win, command);
        break;
    case CMD_PRINT_SETUP:
        slide_timer_stop();
        // A stand, or a window that starts afresh for the next visitor,
        // keeps nothing of what a visitor chose.
        print_setup(!kiosk_starts_afresh());
        slide_timer_start();
        break;
    case CMD_PRINT_HANDOUT:
        slide_timer_stop();
        handout_print_dialog();
        slide_timer_start();
        break;
    case CMD_PRINT_FRONT:
        print_front();
        break;
    case CMD_TILE:
        docs_tile();
        break;
    case CMD_CASCADE:
        docs_cascade();
        break;
    case CMD_CLOSE_DOCUMENT:
        doc_close_front();
        break;
    case CMD_CLOSE_ALL:
        docs_close_all();
        break;
    case CMD_NEXT_WINDOW:
    case CMD_PREVIOUS_WINDOW:
        win_menu_step(command == CMD_NEXT_WINDOW);
        break;
    case MAIN_BUTTON_PREVIOUS:
    case MAIN_BUTTON_NEXT:
        main_toolbar_pressed(command);
        break;
    case CMD_FIRST_SLIDE:
    case CMD_LAST_SLIDE:
    case CMD_PAUSE_SHOW:
        show_input_command(command);
        break;
    default:
        win_menu_choose(command);
        break;
    }
}
