// Design units and the placement of custom controls. A character cell of
// the font measured at start (family 0, 12 points) is 8 design units wide
// and 16 tall, so a layout written in design units follows that font.
#pragma once

#include "cm/cm_types.h"
#include "toolkit/tk_types.h"

#include <cstdint>

// Design units per character height (v) and per average character width (h).
pnt XVTCM_get_design_base();
// Takes effect only before the first scaling: each scaling operation copies
// the base at its first call.
void XVTCM_set_design_base(pnt base);

// Character height (v) and average character width (h) in pixels of font
// family 0 at 12 points, measured on a hidden window by the first call that
// succeeds; 0, 0 while no measurement has succeeded.
pnt XVTCM_measure_font();
// The average width of the 58 characters A to z whose widths add up to
// `sum`, rounded to the nearest pixel, halves up.
std::int16_t XVTCM_average_width(std::int32_t sum);

// Design units to pixels: d times the measure over the base, with the
// product kept to 16 bits and the quotient truncated toward zero. A base of
// 0 gives 0.
std::int16_t XVTCM_scale(std::int16_t d, std::int16_t measure, std::int16_t base);
// Each keeps the design base and font measure of its own first call.
std::int16_t XVTCM_scale_x(std::int16_t d);
std::int16_t XVTCM_scale_y(std::int16_t d);

// What a control's placement properties say, read in the fixed order
// AUTOSIZED, SCALED, TRANSLATED, POS, SIZE, each overriding the earlier ones.
struct placement {
    bool automatic;     // the control places itself
    bool corner_scaled; // the creator's top-left is in design units, else POS in pixels
    bool extent_scaled; // the creator's bottom-right is in design units, else SIZE in pixels
    bool has_size;
    pnt pos;            // POS=h,v in pixels, when the corner is not scaled
    pnt size;           // SIZE=h,v in pixels, when has_size
};
placement XVTCM_read_placement(std::int16_t count, prop_list props);

// The control's top-left corner (v top, h left) from the creator's rectangle.
pnt XVTCM_place_corner(const placement* p, const rect* creator);
// The control's rectangle from the creator's. Without a SIZE to take the
// extent from, the creator's bottom-right is scaled.
rect XVTCM_place_rect(const placement* p, const rect* creator);

// The placement rule for a set_creation_args hook: reads the properties of
// `args`, and unless the control places itself, replaces its rectangle by
// the placed one. Returns whether the control places itself; its rectangle
// is then untouched, and XVTCM_read_placement / XVTCM_place_corner give
// what the automatic placement needs.
bool XVTCM_apply_placement(creation_args* args);
