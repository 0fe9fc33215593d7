/*
 * Makes control windows in two stages. XVTCM_create_control gathers the creator's wishes in one
 * record, lets the hook rewrite it and checks the parent; XVTCM_create_window then attaches the id
 * and properties and asks the toolkit for the window. A control without a handler gets one that
 * paints a placeholder.
 */
#include "cm/create.h"

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <cstring>

win_id XVTCM_create_control(std::int16_t id, std::int16_t left, std::int16_t top,
                            std::int16_t right, std::int16_t bottom, std::int16_t prop_count,
                            prop_list props, win_id parent, std::int16_t /*reserved16*/,
                            std::int32_t /*reserved32*/, const char* /*creator*/,
                            event_handler eh, set_creation_args_hook hook)
{
    creation_args args;
    std::memset(&args, 0, sizeof args);
    args.type = W_NO_BORDER;
    tk_rect_set(&args.win_rect, left, top, right, bottom);
    args.parent = parent;
    args.flags = 0;
    args.event_mask = -1;
    args.eh = eh;
    args.id = id;
    args.prop_count = prop_count;
    args.props = props;

    // The hook runs before the parent checks, so they test the parent it chose. From here on, read
    // args and not the parameters, or the hook's changes are lost.
    if (hook)
        hook(&args);
    // A hook refuses a control by clearing its parent.
    if (args.parent == NULL_WIN)
        return NULL_WIN;
    if (args.parent == tk_task_window()
        && tk_attr_get(NULL_WIN, ATTR_MDI) != 0) {
        tk_error("Cannot parent controls to TASK_WIN on Windows in MDI-mode yet!");
        return NULL_WIN;
    }
    return XVTCM_create_window(args.type, &args.win_rect, args.parent, args.flags,
                               args.event_mask, args.eh, args.id, args.prop_count, args.props);
}

win_id XVTCM_create_window(std::int16_t type, const rect* r, win_id parent, std::uint32_t flags,
                           std::int32_t event_mask, event_handler eh, std::int16_t id,
                           std::int16_t prop_count, prop_list props)
{
    // Substituting here covers direct callers as well as a hook that cleared the handler.
    if (!eh)
        eh = XVTCM_default_eh;
    // Valid only while the window is being made; the control's E_CREATE
    // arrives before tk_win_create returns and takes what it needs.
    creation_data data{id, prop_count, props};
    // Only the props pointer is carried, so the caller's strings must outlive this call.
    return tk_win_create(type, r, "", 0, parent, flags, event_mask, eh,
                         reinterpret_cast<tk_data>(&data));
}

std::int32_t XVTCM_default_eh(win_id win, event* ev)
{
    if (ev->type != E_UPDATE)
        return 0;
    tk_clear(win, COLOR_BLACK);
    draw_tools tools{};
    tk_tools_default(&tools);
    tools.fore = COLOR_WHITE;
    tk_tools_set(win, &tools);
    const font_metrics m = tk_font_metrics(win);
    tk_draw_text(win, 4, m.ascent, "No event handler");
    // One ascent plus descent below the first line: with ascent 10 and descent 3, the lines are
    // drawn at 10 and 23.
    tk_draw_text(win, 4, static_cast<std::int16_t>(2 * m.ascent + m.descent), "handler");
    return 0;
}
