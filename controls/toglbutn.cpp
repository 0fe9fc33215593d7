#include "controls/toglbutn.h"
#include "controls/toglbutn_model.h"

#include "cm/cm.h"
#include "controls/statbar.h"
#include "controls/text_copy.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct toglbutn_state_name {
    const char* name;
    std::int16_t state;
};
// Tried in this order; PUSH and PUSH_DISABLED also make a push button.
constexpr std::array<toglbutn_state_name, 8> toglbutn_state_names{{
    {"UP", UP},
    {"MOUSE_DOWN", MOUSE_DOWN},
    {"DOWN", DOWN},
    {"INDETERMINATE", INDETERMINATE},
    {"DISABLED", DISABLED},
    {"DOWN_DISABLED", DOWN_DISABLED},
    {"PUSH", UP},
    {"PUSH_DISABLED", DISABLED},
}};

// The first matching name wins; a value that matches none counts as UP.
std::int16_t toglbutn_state_named(const char* value)
{
    for (const auto& n : toglbutn_state_names)
        if (tk_match(value, n.name, false))
            return n.state;
    return UP;
}

// Null is how the public calls below recognise a window that is no toggle button.
toglbutn_model* toglbutn_model_of(win_id win)
{
    return static_cast<toglbutn_model*>(XVTCM_get_kind_model(win, toglbutn_eh, 0));
}

bool toglbutn_disabled(const toglbutn_model* m)
{
    return m->state == DISABLED || m->state == DOWN_DISABLED;
}

void toglbutn_tell_state(win_id win, const toglbutn_model* m)
{
    std::uint32_t states = 0;
    if (m->state == DOWN || m->state == DOWN_DISABLED)
        states |= TK_STATE_CHECKED;
    if (m->state == MOUSE_DOWN)
        states |= TK_STATE_PRESSED;
    if (toglbutn_disabled(m))
        states |= TK_STATE_DISABLED;
    tk_win_set_accessible_state(win, states);
}

// Every change of the look is a change of state for a screen reader.
void toglbutn_redraw(win_id win)
{
    tk_win_invalidate(win, nullptr);
    if (const toglbutn_model* m = toglbutn_model_of(win))
        toglbutn_tell_state(win, m);
}

// What a screen reader says of the button and the tip it shows: a picture
// is named by its description, a title by itself; the description is told
// besides only when it says more than the name.
void toglbutn_tell(win_id win, const toglbutn_model* m)
{
    const char* const name = m->resource_id != 0 && m->desc[0] != '\0' ? m->desc : m->title;
    const char* const more = std::strcmp(m->desc, name) != 0 ? m->desc : "";
    tk_win_set_accessible(win, m->toggle ? TK_ROLE_TOGGLE : TK_ROLE_BUTTON, name, more);
    tk_win_set_tooltip(win, m->desc);
    toglbutn_tell_state(win, m);
}

// Ends a press in progress as if it had never begun.
void toglbutn_cancel_press(toglbutn_model* m)
{
    // Outside a press prev_state may hold an older state, such as the one kept by
    // toglbutn_toggle_disabled, so it is restored only while tracking.
    if (m->tracking) {
        m->tracking = 0;
        m->state = m->prev_state;
    }
    tk_win_release_mouse();
}

// The number after '#', or 0 when there is none that can name a resource.
std::int16_t toglbutn_resource_named(const char* title)
{
    if (title[0] != '#')
        return 0;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    const long n = std::strtol(title + 1, &end, 10);
    // "#12" gives 12; "#", "#abc", "#0" and "#40000" all give 0. Text after the digits is ignored,
    // so "#12x" is also 12.
    if (end == title + 1 || errno == ERANGE || n < 1 || n > INT16_MAX)
        return 0;
    return static_cast<std::int16_t>(n);
}

void toglbutn_release_bitmap(toglbutn_model* m)
{
    if (m->bitmap != 0)
        tk_bitmap_release(static_cast<std::uint16_t>(m->bitmap & 0xFFFF));
    // Zero marks that nothing is held, so a second call releases nothing.
    m->bitmap = 0;
}

void toglbutn_report_load_failure(std::int16_t resource_id)
{
    // Error codes other than these four produce no message.
    switch (tk_last_error()) {
    case TK_ERR_NO_MEMORY:
        tk_error("Could not load resource bitmap #%d, out of memory", resource_id);
        break;
    case TK_ERR_INVALID_OP:
        tk_error("Could not load resource bitmap #%d, invalid operation", resource_id);
        break;
    case TK_ERR_BAD_ARG:
        tk_error("Could not load resource bitmap #%d, bad argument", resource_id);
        break;
    case TK_ERR_NOT_FOUND:
        tk_error("Could not find bitmap #%d in resource.  Make sure you have included this "
                 "bitmap and defined the resource_id in your resource properly!",
                 resource_id);
        break;
    default:
        break;
    }
}

// Builds the model from the defaults and the property list. A button whose
// bitmap cannot be loaded destroys its window, and with it the model.
void toglbutn_init(win_id win, toglbutn_model* m)
{
    // Defaults go in first, so each property below only has to override what it names.
    m->state = UP;
    m->prev_state = UP;
    m->toggle = 1;
    m->stretch = 0;
    controls_copy_text(m->title, "no title");
    m->justify = JUSTIFY_CENTER;
    m->resource_id = 0;
    m->bitmap = 0;
    m->use_parent_back = 1;
    m->back_color = COLOR_WHITE;
    m->fill_color = tk_attr_get(NULL_WIN, ATTR_COLOR_DISPLAY) != 0 ? COLOR_LT_GRAY : COLOR_WHITE;
    m->debug = 0;
    m->tracking = 0;
    // Needed before the title is set, because toglbutn_set_title measures the picture against this
    // rectangle.
    tk_win_client_rect(win, &m->client_rect);
    // Space and Return press it, so Tab stops at it.
    tk_win_set_tab_stop(win, true);

    std::int16_t count = 0;
    const prop_list props = XVTCM_get_prop_list(win, &count);
    if (props == nullptr || count < 1) {
        tk_note("Could not get properties for toglbutn!");
        // The button is still built, with a count of zero so the lookups below run over no
        // properties.
        count = 0;
    }
    const char* const title = XVTCM_get_title(win);

    // A button placed by SCALED or POS gets its size from its creator, so its
    // picture fills whatever face that gives.
    if (XVTCM_has_prop(count, props, "AUTOSIZED"))
        m->stretch = 0;
    if (XVTCM_has_prop(count, props, "SCALED"))
        m->stretch = 1;
    if (XVTCM_has_prop(count, props, "POS"))
        m->stretch = 1;
    // The four tests run in sequence and the last match wins: POS with SIZE leaves stretch 0,
    // AUTOSIZED with POS leaves it 1. toglbutn_set_title can still turn it on for a picture too
    // large for the face.
    if (XVTCM_has_prop(count, props, "SIZE"))
        m->stretch = 0;

    if (const char* desc = XVTCM_find_prop(count, props, "DESC"))
        controls_copy_text(m->desc, desc);
    // An explicit colour stops the corners from following the parent's background.
    if (XVTCM_get_prop_color(count, props, "BACK_COLOR", &m->back_color))
        m->use_parent_back = 0;
    XVTCM_get_prop_color(count, props, "FILL_COLOR", &m->fill_color);
    if (XVTCM_has_prop(count, props, "DEBUG"))
        m->debug = 1;

    std::int16_t size = 0;
    if (XVTCM_get_prop_short(count, props, "FONTSIZE", &size))
        m->font = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_DEFAULT, size);
    else
        m->font = tk_font_make(FONT_FAMILY_DEFAULT, FONT_STYLE_DEFAULT, 10);

    const char* const state = XVTCM_find_prop(count, props, "STATE");
    if (state != nullptr && state[0] != '\0') {
        m->state = toglbutn_state_named(state);
        // The prefix covers both PUSH and PUSH_DISABLED, which otherwise give the same states as
        // UP and DISABLED.
        if (std::strncmp(state, "PUSH", 4) == 0)
            m->toggle = 0;
    }

    // Set last, since it uses the rectangle, description and stretch flag prepared above. After
    // the destroy the model is gone, so the function returns without touching m.
    if (title != nullptr && toglbutn_set_title(win, title) == nullptr) {
        tk_win_destroy(win);
        return;
    }
    // Needed even after a successful toglbutn_set_title, which returns early when the title equals
    // the "no title" default, and is not called at all for a null title.
    toglbutn_tell(win, m);
}

void toglbutn_complete_click(win_id win, toglbutn_model* m)
{
    if (!m->toggle) {
        m->state = UP;
    } else {
        // During the press state is MOUSE_DOWN, so the state before it decides: from UP or
        // INDETERMINATE the button latches DOWN and sends 102, from DOWN it goes UP and sends 101.
        // MOUSE_DOWN appears here when the application or the STATE property had set that state
        // itself.
        switch (m->prev_state) {
        case UP:
        case INDETERMINATE:
            m->state = DOWN;
            break;
        case DOWN:
        case MOUSE_DOWN:
            m->state = UP;
            break;
        default:
            break;
        }
    }
    toglbutn_redraw(win);
    // The parent may destroy the button while it handles the notice, so
    // nothing of the model is touched after it.
    const std::int16_t state = m->state;
    if (state == UP)
        toglbutn_notify(win, TOGLBUTN_NOTICE_UP);
    else if (state == DOWN)
        toglbutn_notify(win, TOGLBUTN_NOTICE_DOWN);
    else
        tk_note("Toggle button toggled to illegal value: %d", state);
}

void toglbutn_mouse_down(win_id win, toglbutn_model* m)
{
    if (toglbutn_disabled(m))
        return;
    m->tracking = 1;
    // With the mouse captured, the release reaches the button even when the pointer has left it.
    tk_win_capture_mouse(win);
    // An empty description makes the bar show its default text.
    statbar_set_title(win, m->desc);
    // Must be saved before the next line overwrites it; drag-out, cancel and click completion all
    // go back to it.
    m->prev_state = m->state;
    m->state = MOUSE_DOWN;
    toglbutn_redraw(win);
}

// Dragging out shows the state the press would return to; dragging back
// in shows the press again.
void toglbutn_mouse_move(win_id win, toglbutn_model* m, pnt where)
{
    if (!m->tracking)
        return;
    if (tk_pt_in_rect(&m->client_rect, where)) {
        if (m->state != MOUSE_DOWN) {
            m->state = MOUSE_DOWN;
            toglbutn_redraw(win);
        }
    } else if (m->state == MOUSE_DOWN) {
        m->state = m->prev_state;
        toglbutn_redraw(win);
    }
}

void toglbutn_mouse_up(win_id win, toglbutn_model* m)
{
    if (toglbutn_disabled(m))
        return;
    tk_win_release_mouse();
    m->tracking = 0;
    // A null text brings the bar's default back. It is set before the click completes, because the
    // notice may destroy the window.
    statbar_set_title(win, nullptr);
    // If the pointer was dragged out, toglbutn_mouse_move has already restored the earlier state,
    // so the release ends the press without a click or notice.
    if (m->state == MOUSE_DOWN)
        toglbutn_complete_click(win, m);
}

void toglbutn_mouse_dbl(win_id win, toglbutn_model* m)
{
    if (toglbutn_disabled(m))
        return;
    if (!m->debug) {
        // The second press of a double-click: the release that follows
        // completes a second click, so two quick clicks count as two.
        if (!m->tracking)
            toglbutn_mouse_down(win, m);
        return;
    }
    // In debug mode UP goes to DOWN and DOWN to DISABLED, where the test at the top stops further
    // steps. No notice is sent.
    switch (m->state) {
    case UP:
        m->state = DOWN;
        break;
    case DOWN:
        m->state = DISABLED;
        break;
    case INDETERMINATE:
        m->state = UP;
        break;
    default:
        break;
    }
    tk_win_release_mouse();
    toglbutn_redraw(win);
}

} // namespace

win_id toglbutn_create(std::int16_t id, std::int16_t left, std::int16_t top, std::int16_t right,
                       std::int16_t bottom, std::int16_t prop_count, prop_list props,
                       win_id parent, std::int16_t reserved16, std::int32_t reserved32,
                       const char* creator)
{
    // E_CREATE is handled before this returns, so the properties and title have been applied by
    // then.
    const win_id win = XVTCM_create_control(id, left, top, right, bottom, prop_count, props,
                                            parent, reserved16, reserved32, creator, toglbutn_eh,
                                            toglbutn_set_creation_args);
    // A button whose bitmap failed to load has destroyed itself already.
    if (win == NULL_WIN || !tk_win_is_valid(win))
        return NULL_WIN;
    return win;
}

void toglbutn_set_creation_args(creation_args* args)
{
    const placement p = XVTCM_read_placement(args->prop_count, args->props);
    if (!p.automatic) {
        args->win_rect = XVTCM_place_rect(&p, &args->win_rect);
        return;
    }
    // An automatic button is a square from its corner: a corner at h 10, v 5 gives left 10, top 5,
    // right 32, bottom 27.
    const pnt corner = XVTCM_place_corner(&p, &args->win_rect);
    tk_rect_set(&args->win_rect, corner.h, corner.v,
                static_cast<std::int16_t>(corner.h + TOGLBUTN_AUTO_SIZE),
                static_cast<std::int16_t>(corner.v + TOGLBUTN_AUTO_SIZE));
}

std::int32_t toglbutn_eh(win_id win, event* ev)
{
    XVTCM_pre_event(win, ev);
    auto* const m = static_cast<toglbutn_model*>(
        XVTCM_get_kind_model(win, toglbutn_eh, XVTCM_model_request(ev, sizeof(toglbutn_model))));
    if (m == nullptr) {
        // A missing model is reported except during destruction. This path ends with
        // XVTCM_abandon_event in place of XVTCM_post_event.
        if (ev->type != E_DESTROY)
            tk_note("Unable to get model for toggle-button");
        XVTCM_abandon_event(win, ev);
        return 0;
    }
    // Whatever ends in a notice or in the button's own destruction comes
    // last: the model may be gone when it returns.
    switch (ev->type) {
    case E_CREATE:
        toglbutn_init(win, m);
        break;
    case E_DESTROY:
        toglbutn_release_bitmap(m);
        break;
    case E_SIZE:
        // Hit testing and the picture fit use this cached copy, so it has to follow each resize.
        tk_win_client_rect(win, &m->client_rect);
        toglbutn_redraw(win);
        break;
    case E_UPDATE:
        toglbutn_draw(win);
        break;
    case E_MOUSE_DOWN:
        toglbutn_mouse_down(win, m);
        break;
    case E_MOUSE_MOVE:
        toglbutn_mouse_move(win, m, ev->v.mouse.where);
        break;
    case E_MOUSE_UP:
        toglbutn_mouse_up(win, m);
        break;
    case E_MOUSE_DBL:
        toglbutn_mouse_dbl(win, m);
        break;
    case E_FOCUS:
        // The focus mark comes and goes.
        toglbutn_redraw(win);
        break;
    case E_CHAR:
        // Keys are ignored while the mouse holds the button, since toglbutn_click would release
        // the capture and finish that press with its own events.
        if (!toglbutn_disabled(m) && (ev->v.chr.ch == ' ' || ev->v.chr.ch == '\r') && !m->tracking)
            toglbutn_click(win);
        break;
    default:
        break;
    }
    // Uses only the window and the event, because m may be dangling after a notice.
    XVTCM_post_event(win, ev);
    return 0;
}

void toglbutn_click(win_id win)
{
    if (toglbutn_model_of(win) == nullptr)
        return;
    tk_win_release_mouse();
    event ev{};
    ev.type = E_MOUSE_DOWN;
    ev.v.mouse.where = pnt{1, 1};
    // Goes through the handler, so a key press changes the state, status bar and notice just as
    // the mouse does. On a disabled button both events are ignored and no notice goes out. No move
    // event is needed, since the release checks the state and not the position.
    toglbutn_eh(win, &ev);
    ev.type = E_MOUSE_UP;
    toglbutn_eh(win, &ev);
}

void toglbutn_notify(win_id win, std::int16_t value, notice* note)
{
    notice local{};
    notice* const n = note != nullptr ? note : &local;
    *n = notice{};
    n->value = value;
    // The record was zeroed above, so copying at most one less than the field's size leaves it
    // terminated.
    std::strncpy(n->class_name, "toglbutn", NOTICE_CLASS_SIZE - 1);
    if (!XVTCM_notify(win, n))
        tk_note("XVTCM_notify failed in toglbutn notify");
}

void toglbutn_set_state(win_id win, std::int16_t state)
{
    toglbutn_model* const m = toglbutn_model_of(win);
    if (m == nullptr || m->state < UP || m->state > DOWN_DISABLED)
        return;
    // The table draws six states; any other value would have no look.
    if (state < UP || state > DOWN_DISABLED)
        return;
    // Taken before the cancel, which may change the state. If an UP button is held and UP is set,
    // shown is MOUSE_DOWN and the cancel restores UP, so the difference still triggers the
    // repaint.
    const std::int16_t shown = m->state;
    toglbutn_cancel_press(m);
    // Has to follow the cancel, which would otherwise overwrite the new state with prev_state.
    m->state = state;
    // A cancelled press changes the look as much as a new state does.
    if (m->state != shown)
        toglbutn_redraw(win);
}

std::int16_t toglbutn_get_state(win_id win)
{
    const toglbutn_model* const m = toglbutn_model_of(win);
    if (m == nullptr || m->state < 0 || m->state > 6)
        return -1;
    // While the button is held with the pointer over it this is MOUSE_DOWN, not the state before
    // the press.
    return m->state;
}

void toglbutn_toggle_disabled(win_id win)
{
    toglbutn_model* const m = toglbutn_model_of(win);
    if (m == nullptr)
        return;
    toglbutn_cancel_press(m);
    // Read after the cancel, so a press in progress counts as the state it started from.
    const std::int16_t old = m->state;
    switch (old) {
    case UP:
    case INDETERMINATE:
        m->state = DISABLED;
        // INDETERMINATE and UP share the DISABLED look, so only prev_state tells which one to
        // bring back. For example, INDETERMINATE becomes DISABLED, and the next call returns it to
        // INDETERMINATE.
        m->prev_state = old;
        break;
    case DOWN:
        m->state = DOWN_DISABLED;
        m->prev_state = old;
        break;
    case DISABLED:
    case DOWN_DISABLED:
        m->state = m->prev_state;
        m->prev_state = old;
        break;
    default:
        break;
    }
    toglbutn_redraw(win);
}

std::int16_t toglbutn_is_toggle(win_id win)
{
    const toglbutn_model* const m = toglbutn_model_of(win);
    return m != nullptr ? m->toggle : 0;
}

void toglbutn_set_justify(win_id win, std::uint32_t justify)
{
    toglbutn_model* const m = toglbutn_model_of(win);
    if (m == nullptr)
        return;
    // Exactly one of the three values is accepted; LEFT and CENTER combined, 0x6000, is ignored.
    if (justify != JUSTIFY_LEFT && justify != JUSTIFY_CENTER && justify != JUSTIFY_RIGHT)
        return;
    m->justify = justify;
    toglbutn_redraw(win);
}

std::uint32_t toglbutn_get_justify(win_id win)
{
    const toglbutn_model* const m = toglbutn_model_of(win);
    return m != nullptr ? m->justify : 0;
}

const char* toglbutn_set_title(win_id win, const char* name)
{
    toglbutn_model* const m = toglbutn_model_of(win);
    if (m == nullptr || name == nullptr)
        return nullptr;
    // Compares the name as it would be cut, so setting the same title again neither reloads the
    // bitmap nor repaints.
    if (controls_text_equals(m->title, name))
        return name;
    controls_copy_text(m->title, name);
    if (m->title[0] == '#')
        m->resource_id = toglbutn_resource_named(m->title);
    if (m->resource_id != 0) {
        const bitmap_handle loaded = bitmap_load_resource(m->resource_id);
        toglbutn_release_bitmap(m);
        m->bitmap = loaded;
        // The old bitmap is gone by now, so a failed load leaves the button with neither bitmap
        // nor resource number. The null result is what makes toglbutn_init destroy the window.
        if (loaded == 0) {
            toglbutn_report_load_failure(m->resource_id);
            m->resource_id = 0;
            return nullptr;
        }
    }
    rect size{};
    if (m->bitmap != 0 && bitmap_get_rect(m->bitmap, &size) != nullptr) {
        const rect& face = m->client_rect;
        // Keeps two pixels free on each side: a face 22 wide takes a picture up to 18, and a
        // 24-pixel one is stretched to fit. The flag is only switched on here, so a smaller
        // picture later does not clear it.
        if (size.right > face.right - face.left - 4 || size.bottom > face.bottom - face.top - 4)
            m->stretch = 1;
    }
    toglbutn_tell(win, m);
    toglbutn_redraw(win);
    return name;
}

char* toglbutn_get_title(win_id win, char* buf, std::int16_t size)
{
    const toglbutn_model* const m = toglbutn_model_of(win);
    if (m == nullptr)
        return nullptr;
    // Gives null for a null buffer or a size below 1. A picture button yields its "#n" text.
    return controls_copy_out(buf, size, m->title);
}

const font_desc* toglbutn_set_font(win_id win, const font_desc* font)
{
    toglbutn_model* const m = toglbutn_model_of(win);
    if (m == nullptr || font == nullptr)
        return nullptr;
    // The model keeps its own copy; the pointer returned is the caller's.
    m->font = *font;
    toglbutn_redraw(win);
    return font;
}

font_desc* toglbutn_get_font(win_id win, font_desc* font)
{
    const toglbutn_model* const m = toglbutn_model_of(win);
    if (m == nullptr || font == nullptr)
        return nullptr;
    *font = m->font;
    return font;
}
