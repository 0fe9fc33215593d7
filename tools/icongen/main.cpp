// icongen <output-dir>: writes the toolbar icons btn201.bmp ... btn212.bmp
// as 16-colour BMPs from their pixel art.
#include "bmp4.h"
#include "icon_art.h"

#include <cstdio>
#include <string>

namespace {

// Paints the art into an image of the icon's size. Each file pixel takes the
// art pixel under its centre: widening 24 to 32 then doubles the middle one
// of every three, so a nearest-pixel shrink back to 24 finds every art pixel
// whether it keeps the first or the second of a doubled pair. False for
// ragged art or a character outside the colour key.
bool icon_render(const icon_art& art, QImage& image)
{
    const int art_height = static_cast<int>(art.rows.size());
    const int art_width = art_height > 0 ? static_cast<int>(art.rows[0].size()) : 0;
    if (art_width == 0 || art_width > art.width || art_height > art.height)
        return false;
    for (std::string_view row : art.rows)
        if (static_cast<int>(row.size()) != art_width)
            return false;

    image = bmp4_canvas(art.width, art.height, BMP4_SILVER);
    for (int y = 0; y < art.height; ++y) {
        std::string_view row = art.rows[static_cast<std::size_t>((2 * y + 1) * art_height / (2 * art.height))];
        for (int x = 0; x < art.width; ++x) {
            int column = (2 * x + 1) * art_width / (2 * art.width);
            if (art.mirrored)
                column = art_width - 1 - column;
            std::optional<bmp4_index> colour = icon_art_colour(row[static_cast<std::size_t>(column)]);
            if (!colour)
                return false;
            image.setPixelColor(x, y, bmp4_color(*colour));
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen <output-dir>\n");
        return 2;
    }
    int failures = 0;
    for (const icon_art& art : icon_art_all()) {
        const std::string path = std::string(argv[1]) + "/btn" + std::to_string(art.resource_id) + ".bmp";
        QImage image;
        if (!icon_render(art, image)) {
            std::fprintf(stderr, "icongen: the art of icon %d is ragged or has an unknown colour\n",
                         art.resource_id);
            ++failures;
        } else if (!bmp4_write(image, path)) {
            std::fprintf(stderr, "icongen: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
