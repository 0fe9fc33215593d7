// Units of measure: font points at a resolution, and dialog units, which
// scale a dialog resource's layout with the dialog's font.
#pragma once

#include <cstdint>

namespace tkcore {

// Pixels of a font of `points` at `dpi` pixels per inch, at least 1.
int points_to_pixels(int points, int dpi);

// The average character width as dialog units count it, from the width of
// the 52 letters A-Z and a-z set in the font: that width halved per
// letter pair, rounded.
int dialog_char_width(int letters_width);

struct dialog_box {
    int left, top, width, height;
};
// A rectangle in dialog units converted with a font's average character
// width and height: x pixels = du * width / 4, y pixels = du * height / 8.
dialog_box dialog_units_to_pixels(int char_width, int char_height, int x, int y, int cx, int cy);

} // namespace tkcore
