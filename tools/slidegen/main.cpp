// slidegen <output-dir>: draws the fourteen slide pictures of the
// demonstration and writes them as slide300.bmp ... slide313.bmp.
#include "bmp4.h"
#include "map_sheet.h"
#include "slides.h"
#include "text_sheet.h"

#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct slide_entry {
    int id;
    int width;
    int height;
    void (*draw)(QPainter&, QSize);
};

// The application centres each picture at its natural size, so these sizes
// are part of the show's layout.
constexpr std::array<slide_entry, 14> slide_table = {{
    {300, 628, 362, title_draw},
    {301, 415, 275, maker_draw},
    {302, 510, 278, overview_draw},
    {303, 594, 326, map_network_draw},
    {304, 602, 363, map_segment_draw},
    {305, 588, 353, alarms_draw},
    {306, 615, 366, performance_draw},
    {307, 550, 368, inventory_draw},
    {308, 500, 293, discovery_draw},
    {309, 503, 294, collectors_draw},
    {310, 288, 239, threshold_draw},
    {311, 402, 325, notify_draw},
    {312, 567, 349, report_draw},
    {313, 509, 345, closing_draw},
}};

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<QGuiApplication> app = bmp4_tool_start(argc, argv, "slidegen <output-dir>");
    if (app == nullptr)
        return 2;
    const std::string dir = argv[1];
    int failures = 0;
    for (const slide_entry& s : slide_table) {
        QImage image = bmp4_canvas(s.width, s.height, BMP4_SILVER);
        sheet_begin();
        text_sheet_begin();
        {
            QPainter p(&image);
            bmp4_prepare_painter(p);
            s.draw(p, image.size());
        }
        std::vector<std::string> faults = sheet_faults();
        for (std::string& f : text_sheet_faults(image))
            faults.push_back(std::move(f));
        for (const std::string& f : faults)
            std::fprintf(stderr, "slidegen: slide %d: %s\n", s.id, f.c_str());
        if (!faults.empty()) {
            ++failures;
            continue;
        }
        // A blended pixel would be snapped to some unrelated palette colour;
        // refuse the picture rather than write stray dots.
        const int stray = bmp4_stray_pixels(image);
        if (stray > 0) {
            std::fprintf(stderr, "slidegen: slide %d has %d pixels off the palette\n", s.id, stray);
            ++failures;
            continue;
        }
        const std::string path = dir + "/slide" + std::to_string(s.id) + ".bmp";
        if (!bmp4_write(image, path)) {
            std::fprintf(stderr, "slidegen: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
