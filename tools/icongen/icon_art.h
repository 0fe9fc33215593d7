// The toolbar icons as pixel art: one character a pixel, one string a row.
#pragma once

#include "bmp4.h"

#include <optional>
#include <span>
#include <string_view>

struct icon_art {
    int resource_id;
    // The size of the bitmap file. The art may be drawn on a smaller grid
    // (the rows and their length) and is then widened to this size.
    int width, height;
    bool mirrored; // drawn turned left to right
    std::span<const std::string_view> rows;
};

// Every icon of the two toolbars, in resource order.
std::span<const icon_art> icon_art_all();

// The palette colour of one art character; none for a character outside
// the key.
std::optional<bmp4_index> icon_art_colour(char c);
