/*
 * Turns design units into pixels and works out where a control goes. The first scaling on an axis
 * measures the font and copies that measure and the design base; later calls on the axis reuse the
 * copies. Placement reads a control's properties into flags, which then choose, separately for
 * corner and extent, between the creator's scaled rectangle and the pixel values of POS and SIZE.
 */
#include "cm/design.h"

#include "cm/props.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"

namespace {

// A pnt lists v before h: 16 units down, 8 across.
pnt design_base{16, 8};
pnt design_measure{0, 0};

// What a scaling operation copied at its first call.
struct scale_store {
    bool first = true;
    std::int16_t measure = 0;
    std::int16_t base = 0;
};
// Each axis has its own store, so a base set after the first horizontal scaling but before the
// first vertical one affects only the vertical.
scale_store design_store_x;
scale_store design_store_y;

std::int32_t design_ignore_eh(win_id, event*)
{
    return 0;
}

// The range also takes in the six characters between Z and a, hence 58.
constexpr char design_first_char = 'A';
constexpr char design_last_char = 'z';
constexpr int design_char_count = design_last_char - design_first_char + 1;

} // namespace

pnt XVTCM_get_design_base()
{
    return design_base;
}

void XVTCM_set_design_base(pnt base)
{
    design_base = base;
}

std::int16_t XVTCM_average_width(std::int32_t sum)
{
    // Adding half the divisor rounds halves up: a sum of 435 gives 928 / 116 = 8, while 434 gives
    // 926 / 116 = 7.
    return static_cast<std::int16_t>((2 * sum + design_char_count) / (2 * design_char_count));
}

pnt XVTCM_measure_font()
{
    // A nonzero height marks a finished measurement; after a failed window creation it stays 0 and
    // the next call tries again.
    if (design_measure.v != 0)
        return design_measure;
    rect r{};
    tk_rect_set(&r, 0, 0, 100, 100);
    const win_id win = tk_win_create(W_PLAIN, &r, "", 0, tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW),
                                     WSF_NO_MENUBAR | WSF_DISABLED | WSF_INVISIBLE, 0,
                                     design_ignore_eh, 0);
    if (win == NULL_WIN)
        return design_measure;
    const font_desc font = tk_font_make(FONT_FAMILY_DEFAULT, FONT_STYLE_DEFAULT, 12);
    tk_font_set(win, &font);
    const font_metrics m = tk_font_metrics(win);
    std::int32_t sum = 0;
    for (char c = design_first_char; c <= design_last_char; ++c)
        sum += tk_text_width(win, &c, 1);
    tk_win_destroy(win);
    design_measure.v = static_cast<std::int16_t>(m.leading + m.ascent + m.descent);
    design_measure.h = XVTCM_average_width(sum);
    return design_measure;
}

namespace {

std::int16_t design_scale_axis(scale_store& store, std::int16_t pnt::*axis, std::int16_t d)
{
    if (store.first) {
        store.measure = XVTCM_measure_font().*axis;
        store.base = design_base.*axis;
        store.first = false;
    }
    return XVTCM_scale(d, store.measure, store.base);
}

} // namespace

std::int16_t XVTCM_scale(std::int16_t d, std::int16_t measure, std::int16_t base)
{
    if (base == 0)
        return 0;
    // With measure 7 and base 8, a d of 100 gives 700 / 8 = 87, and -100 gives -87.
    const auto product = static_cast<std::int16_t>(d * measure);
    return static_cast<std::int16_t>(product / base);
}

std::int16_t XVTCM_scale_x(std::int16_t d)
{
    return design_scale_axis(design_store_x, &pnt::h, d);
}

std::int16_t XVTCM_scale_y(std::int16_t d)
{
    return design_scale_axis(design_store_y, &pnt::v, d);
}

placement XVTCM_read_placement(std::int16_t count, prop_list props)
{
    placement p{};
    // With no placement property at all, the control places itself. The order of the tests below
    // decides conflicts, since later ones overwrite the flags.
    p.automatic = true;
    p.corner_scaled = true;
    p.extent_scaled = true;
    if (XVTCM_has_prop(count, props, "AUTOSIZED")) {
        p.automatic = true;
        p.extent_scaled = false;
    }
    if (XVTCM_has_prop(count, props, "SCALED")) {
        p.automatic = false;
        p.extent_scaled = true;
    }
    // Leaves extent_scaled alone: after AUTOSIZED it stays false although no SIZE was given, a
    // case XVTCM_place_rect handles through has_size.
    if (XVTCM_has_prop(count, props, "TRANSLATED")) {
        p.automatic = false;
        p.corner_scaled = true;
    }
    if (XVTCM_get_prop_pnt(count, props, "POS", &p.pos)) {
        p.automatic = false;
        p.corner_scaled = false;
    }
    if (XVTCM_get_prop_pnt(count, props, "SIZE", &p.size)) {
        p.has_size = true;
        p.automatic = false;
        p.extent_scaled = false;
    }
    return p;
}

pnt XVTCM_place_corner(const placement* p, const rect* creator)
{
    if (!p->corner_scaled)
        return p->pos;
    return pnt{XVTCM_scale_y(creator->top), XVTCM_scale_x(creator->left)};
}

rect XVTCM_place_rect(const placement* p, const rect* creator)
{
    const pnt corner = XVTCM_place_corner(p, creator);
    rect r{};
    r.top = corner.v;
    r.left = corner.h;
    // The creator's right and bottom are scaled as positions, not as a width and height. POS alone
    // therefore moves the top-left corner and leaves the opposite one: right 80 scaled to 70 with
    // POS at 20 makes the control 50 wide.
    if (p->extent_scaled || !p->has_size) {
        r.right = XVTCM_scale_x(creator->right);
        r.bottom = XVTCM_scale_y(creator->bottom);
    } else {
        // SIZE counts from the placed corner: POS=10,5 with SIZE=50,20 ends at right 60, bottom
        // 25.
        r.right = static_cast<std::int16_t>(corner.h + p->size.h);
        r.bottom = static_cast<std::int16_t>(corner.v + p->size.v);
    }
    return r;
}

bool XVTCM_apply_placement(creation_args* args)
{
    const placement p = XVTCM_read_placement(args->prop_count, args->props);
    // The old rectangle is the input and is overwritten only once the new one is complete.
    // Applying this twice would scale twice.
    if (!p.automatic)
        args->win_rect = XVTCM_place_rect(&p, &args->win_rect);
    return p.automatic;
}
