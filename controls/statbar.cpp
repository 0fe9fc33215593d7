#include "controls/statbar.h"
#include "controls/statbar_model.h"

#include "cm/cm.h"
#include "controls/text_copy.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <algorithm>
#include <array>

namespace {

struct statbar_pair {
    win_id owner;
    win_id statbar;
};

// Which status bar serves which window, in creation order. A bar's pair
// goes with the bar, so a lookup never answers with a window that is gone.
struct {
    std::array<statbar_pair, STATBAR_TABLE_SIZE> pairs;
    // Pairs from this index on are leftovers and must not be read.
    int count;
} statbar_table;

void statbar_table_remove(win_id statbar)
{
    auto& pairs = statbar_table.pairs;
    // The remaining pairs close up in their old order. For a bar that is not in the table nothing
    // moves and the count stays the same, as when creation fails before the pair is entered.
    const auto gone = std::remove_if(pairs.begin(), pairs.begin() + statbar_table.count,
                                     [statbar](const statbar_pair& p) {
                                         return p.statbar == statbar;
                                     });
    statbar_table.count = static_cast<int>(gone - pairs.begin());
}

win_id statbar_owned_by(win_id owner)
{
    for (int i = 0; i < statbar_table.count; ++i)
        if (statbar_table.pairs[i].owner == owner)
            return statbar_table.pairs[i].statbar;
    return NULL_WIN;
}

// The parent of `win`, but not above the task window or the screen.
win_id statbar_parent_below_task(win_id win)
{
    // NULL_WIN in gives NULL_WIN out, so calls can be chained to climb several levels without a
    // test in between.
    if (win == NULL_WIN || win == tk_task_window() ||
        win == static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW)))
        return NULL_WIN;
    return tk_win_parent(win);
}

statbar_model* statbar_resolve(win_id win, win_id* statbar)
{
    *statbar = statbar_find(win);
    if (*statbar == NULL_WIN)
        return nullptr;
    // Size 0 asks for an existing model without ever making one, so a bar that has none yields
    // null here.
    return static_cast<statbar_model*>(XVTCM_get_kind_model(*statbar, statbar_eh, 0));
}

bool statbar_color_display()
{
    return tk_attr_get(NULL_WIN, ATTR_COLOR_DISPLAY) != 0;
}

void statbar_init(win_id win, statbar_model* m)
{
    std::int16_t count = 0;
    const prop_list props = XVTCM_get_prop_list(win, &count);
    if (props == nullptr || count < 1) {
        tk_note("Could not get properties for statbar!");
        // With a count of 0 each property search below misses, and the defaults that follow stand.
        count = 0;
    }
    m->owner = tk_win_parent(win);
    m->text[0] = '\0';
    m->default_text[0] = '\0';
    m->autosized = 1;
    m->debug = 0;
    m->height = STATBAR_HEIGHT;
    m->left_offset = 8;
    m->field_offset = 16;
    const bool colour = statbar_color_display();
    m->fill_color = colour ? COLOR_LT_GRAY : COLOR_WHITE;
    m->text_color = COLOR_BLACK;
    m->plain = colour ? 0 : 1;
    tk_win_client_rect(win, &m->client_rect);

    controls_copy_text(m->text, XVTCM_get_title(win));

    if (XVTCM_has_prop(count, props, "AUTOSIZED"))
        m->autosized = 1;
    // Tested after AUTOSIZED, so explicit placement wins when both are given. The search goes by
    // prefix, so an entry such as POSITION counts as POS.
    for (const char* name : {"SCALED", "TRANSLATED", "POS", "SIZE"})
        if (XVTCM_has_prop(count, props, name))
            m->autosized = 0;
    if (XVTCM_has_prop(count, props, "DEBUG"))
        m->debug = 1;
    // Comes before the colour properties are read, so a FILL_COLOR or TEXT_COLOR in the same list
    // still replaces these two.
    if (XVTCM_has_prop(count, props, "PLAIN")) {
        m->plain = 1;
        m->fill_color = COLOR_WHITE;
        m->text_color = COLOR_BLACK;
    }
    if (const char* text = XVTCM_find_prop(count, props, "DEFAULT_TEXT"))
        controls_copy_text(m->default_text, text);

    // These getters write only on success, so a missing or unreadable property leaves the default
    // set above.
    XVTCM_get_prop_short(count, props, "HEIGHT", &m->height);
    XVTCM_get_prop_short(count, props, "LEFT_OFFSET", &m->left_offset);
    XVTCM_get_prop_short(count, props, "FIELD_OFFSET", &m->field_offset);
    XVTCM_get_prop_color(count, props, "FILL_COLOR", &m->fill_color);
    XVTCM_get_prop_color(count, props, "TEXT_COLOR", &m->text_color);

    std::int16_t size = 10;
    // FONTSIZE changes the family as well as the size: with it the bar uses Helvetica, without it
    // the default family at 10 points.
    if (XVTCM_get_prop_short(count, props, "FONTSIZE", &size))
        m->font = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_DEFAULT, size);
    else
        m->font = tk_font_make(FONT_FAMILY_DEFAULT, FONT_STYLE_DEFAULT, size);

    if (m->debug) {
        if (m->autosized)
            tk_debug("Autosized statbar %ld created using %hd-point font:\n\t'%s'",
                     static_cast<long>(win), size, m->text);
        else
            tk_debug("Design-sized statbar %ld created using %hd-point font:\n\t'%s'",
                     static_cast<long>(win), size, m->text);
    }
}

} // namespace

win_id statbar_create(std::int16_t id, std::int16_t left, std::int16_t top, std::int16_t right,
                      std::int16_t bottom, std::int16_t prop_count, prop_list props,
                      win_id parent, std::int16_t reserved16, std::int32_t reserved32,
                      const char* creator)
{
    // Refusing before the window is made keeps the table from overflowing and leaves no bar
    // without a pair.
    if (statbar_table.count >= STATBAR_TABLE_SIZE) {
        tk_note("Could not create statbar: no more than %d status bars can exist at once!",
                STATBAR_TABLE_SIZE);
        return NULL_WIN;
    }
    const win_id win = XVTCM_create_control(id, left, top, right, bottom, prop_count, props,
                                            parent, reserved16, reserved32, creator, statbar_eh,
                                            statbar_set_creation_args);
    if (win == NULL_WIN)
        return NULL_WIN;
    // The owner is asked of the new window and not taken from the argument, because TASK_WIN may
    // have moved the bar to the task window. Until this line statbar_find does not know the bar.
    statbar_table.pairs[statbar_table.count++] = statbar_pair{tk_win_parent(win), win};
    return win;
}

void statbar_set_creation_args(creation_args* args)
{
    // The height is needed for the window's rectangle before any model exists, so the property is
    // read here and once more in statbar_init.
    std::int16_t height = STATBAR_HEIGHT;
    XVTCM_get_prop_short(args->prop_count, args->props, "HEIGHT", &height);
    if (XVTCM_has_prop(args->prop_count, args->props, "TASK_WIN")) {
        args->parent = tk_task_window();
        args->type = W_PLAIN;
        args->flags = WSF_NO_MENUBAR;
    }
    // A task window has one status bar at most.
    if (args->parent != NULL_WIN && args->parent == tk_task_window() &&
        statbar_find(args->parent) != NULL_WIN)
        args->parent = NULL_WIN;
    // Without a parent there is no client area to dock in, so the rectangle is left as it came.
    if (args->parent == NULL_WIN)
        return;
    if (XVTCM_apply_placement(args)) {
        rect r{};
        tk_win_client_rect(args->parent, &r);
        // In a client area whose bottom is 300, a height of 20 puts the bar from 280 to 300 across
        // the full width.
        tk_rect_set(&args->win_rect, r.left, static_cast<std::int16_t>(r.bottom - height),
                    r.right, r.bottom);
    }
}

win_id statbar_find(win_id win)
{
    // Both stay NULL_WIN when win is the task window, so for it only the direct match below can
    // succeed.
    const win_id parent = statbar_parent_below_task(win);
    const win_id grandparent = statbar_parent_below_task(parent);
    // The nearest relation wins: first win as owner or as the bar itself, then its parent's bar,
    // then its grandparent's. A button in a panel thus finds the bar of the window that holds the
    // panel, unless the button or the panel owns one.
    for (int i = 0; i < statbar_table.count; ++i) {
        const statbar_pair& p = statbar_table.pairs[i];
        if (p.owner == win || p.statbar == win)
            return p.statbar;
    }
    if (parent != NULL_WIN)
        if (const win_id found = statbar_owned_by(parent))
            return found;
    if (grandparent != NULL_WIN)
        return statbar_owned_by(grandparent);
    return NULL_WIN;
}

const char* statbar_set_title(win_id win, const char* text)
{
    win_id statbar = NULL_WIN;
    statbar_model* const m = statbar_resolve(win, &statbar);
    if (m == nullptr)
        return nullptr;
    // Null or empty text brings the default back. The returned pointer then leads into the model,
    // so it is good only while the bar exists and its text changes with the default.
    if (text == nullptr || text[0] == '\0')
        text = m->default_text;
    // Setting the same text again causes no repaint, so callers may repeat it freely.
    if (!controls_text_equals(m->text, text)) {
        controls_copy_text(m->text, text);
        tk_win_invalidate(statbar, nullptr);
    }
    if (m->debug)
        tk_debug("statbar_set_title called with: '%s'", text);
    return text;
}

char* statbar_get_title(win_id win, char* buf, std::int16_t size)
{
    win_id statbar = NULL_WIN;
    const statbar_model* const m = statbar_resolve(win, &statbar);
    if (m == nullptr)
        return nullptr;
    return controls_copy_out(buf, size, m->text);
}

const char* statbar_set_default_text(win_id win, const char* text)
{
    win_id statbar = NULL_WIN;
    statbar_model* const m = statbar_resolve(win, &statbar);
    if (m == nullptr)
        return nullptr;
    // The title on show is left alone; the new default is used the next time statbar_set_title
    // gets null or empty text.
    controls_copy_text(m->default_text, text);
    return text;
}

const font_desc* statbar_set_font(win_id win, const font_desc* font)
{
    win_id statbar = NULL_WIN;
    statbar_model* const m = statbar_resolve(win, &statbar);
    if (m == nullptr || font == nullptr)
        return nullptr;
    // The description is copied into the model, so the caller's structure need not outlive the
    // call.
    m->font = *font;
    tk_win_invalidate(statbar, nullptr);
    return font;
}

font_desc* statbar_get_font(win_id win, font_desc* font)
{
    win_id statbar = NULL_WIN;
    const statbar_model* const m = statbar_resolve(win, &statbar);
    if (m == nullptr || font == nullptr)
        return nullptr;
    *font = m->font;
    return font;
}

void statbar_autosize(win_id win)
{
    win_id statbar = NULL_WIN;
    const statbar_model* const m = statbar_resolve(win, &statbar);
    if (m == nullptr)
        return;
    // Measured afresh from the owner on each call, so this is to be called after the owner has
    // changed size. The autosized flag is not consulted: a bar with a placement of its own is
    // docked as well.
    rect r{};
    tk_win_client_rect(m->owner, &r);
    rect docked{};
    tk_rect_set(&docked, r.left, static_cast<std::int16_t>(r.bottom - m->height), r.right,
                r.bottom);
    if (m->debug)
        tk_debug("statbar_autosize autosized statbar to parent: %dx%d", docked.right - docked.left,
                 docked.bottom - docked.top);
    tk_win_move(statbar, &docked);
}

std::int32_t statbar_eh(win_id win, event* ev)
{
    // Has to run before the model is requested, because the model hangs on the record registered
    // here at E_CREATE. If registration fails, the request below finds no control and the null
    // branch handles it.
    XVTCM_pre_event(win, ev);
    auto* const m = static_cast<statbar_model*>(
        XVTCM_get_kind_model(win, statbar_eh, XVTCM_model_request(ev, sizeof(statbar_model))));
    // Done ahead of the model test so that the pair goes even for a bar that never got a model.
    if (ev->type == E_DESTROY)
        statbar_table_remove(win);
    if (m == nullptr) {
        // Having no model is normal at E_DESTROY, where none is allocated, so no message is given
        // then.
        if (ev->type != E_DESTROY)
            tk_note("Unable to get model for statbar");
        XVTCM_abandon_event(win, ev);
        return 0;
    } else {
        switch (ev->type) {
        case E_CREATE:
            statbar_init(win, m);
            break;
        case E_SIZE:
            // The model keeps its own copy of the client area, which would be out of date after a
            // resize.
            tk_win_client_rect(win, &m->client_rect);
            tk_win_invalidate(win, nullptr);
            break;
        case E_UPDATE:
            statbar_draw(win);
            break;
        default:
            break;
        }
    }
    // At E_DESTROY this releases the model, so m is not valid beyond this call.
    XVTCM_post_event(win, ev);
    return 0;
}
