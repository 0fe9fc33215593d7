// The generator's text checks on small pictures with one fault each: a
// face that runs the dot of i into its stem, a clipped line, a text on
// its panel's edge, one drawn over, one crossed by a line, and a sound
// one that passes.
#include "text_sheet.h"
#include "widgets.h"

#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// A case passes when one message contains the text in fault, so a short stretch of the wording is
// enough.
struct check_case {
    const char* name;
    std::function<void(QPainter&)> draw;
    const char* fault; // what a message must say; empty: no message at all
};

std::vector<std::string> faults_of(const check_case& c)
{
    QImage image = bmp4_canvas(200, 60, BMP4_WHITE);
    // The fonts and texts are noted while the case draws, so the reset comes first; otherwise the
    // notes of the case before would be judged against this picture.
    text_sheet_begin();
    {
        // The painter lives in its own block so that it has ended before the image is read.
        QPainter p(&image);
        bmp4_prepare_painter(p);
        c.draw(p);
    }
    return text_sheet_faults(image);
}

} // namespace

int main(int argc, char** argv)
{
    // Held until main returns, because the cases need the running application for their fonts.
    const std::unique_ptr<QGuiApplication> app = bmp4_tool_start(argc, argv, "text_sheet_test <unused>");
    if (app == nullptr)
        return 2;
    const check_case cases[] = {
        {"sound text", [](QPainter& p) {
             p.setFont(ui_font(11));
             ui_text(p, QRect(10, 10, 150, 20), "Leeds is red");
         }, ""},
        {"bold 12-pixel face", [](QPainter& p) {
             p.setFont(ui_font(12, true));
             ui_text(p, QRect(10, 10, 150, 20), "About Tavimor");
         }, "runs the dot of i into its stem"},
        {"bold system face", [](QPainter& p) {
             p.setFont(ui_font(ui_system_size, true));
             ui_text(p, QRect(10, 10, 150, 20), "About Tavimor");
         }, ""},
        {"line cut at the bottom", [](QPainter& p) {
             p.setFont(ui_font(11));
             // Both lines start from the top of a 20-pixel box, so it is the second that runs out
             // at the foot.
             ui_text(p, QRect(10, 10, 150, 20), "Tavimor\nInventory", Qt::AlignTop | Qt::AlignHCenter);
         }, "it is clipped"},
        {"half a line at a panel's foot", [](QPainter& p) {
             p.setFont(ui_font(11));
             // The clip ends at row 15 while the text's box spans rows 8 to 23, so a vertically
             // centred line is cut through its middle.
             p.setClipRect(QRect(0, 0, 200, 16));
             ui_text(p, QRect(10, 8, 150, 16), "Longest outage");
         }, "not a pixel inside its panel"},
        {"panel edge drawn over", [](QPainter& p) {
             p.setFont(ui_font(11));
             ui_text(p, QRect(10, 10, 150, 20), "00:00");
             // Painted after the text and from x 20 on, so it hides ink of a text whose box starts
             // at x 10.
             ui_fill(p, QRect(20, 0, 100, 60), BMP4_SILVER);
         }, "drawn over"},
        {"grid line through a label", [](QPainter& p) {
             // This line is painted before the label, so the case covers what lies under a text
             // and not only what comes after it.
             ui_fill(p, QRect(40, 0, 1, 60), BMP4_SILVER);
             p.setFont(ui_font(11));
             ui_text(p, QRect(10, 10, 150, 20), "CRC errors per hour");
         }, "crossed by a line"},
    };
    int failures = 0;
    for (const check_case& c : cases) {
        const std::vector<std::string> faults = faults_of(c);
        const std::string want = c.fault;
        // A sound case starts out passed only with no message at all. A faulty one starts out
        // failed and needs one match below; further messages beside the match do no harm.
        bool ok = want.empty() ? faults.empty() : false;
        for (const std::string& f : faults)
            ok = ok || (!want.empty() && f.find(want) != std::string::npos);
        if (!ok) {
            ++failures;
            std::fprintf(stderr, "text_sheet_test: %s: wanted %s, got %zu message(s)\n", c.name,
                         want.empty() ? "none" : ("\"" + want + "\"").c_str(), faults.size());
            for (const std::string& f : faults)
                std::fprintf(stderr, "  %s\n", f.c_str());
        }
    }
    // 1 means that a case failed, while 2 above means that the application did not start.
    return failures == 0 ? 0 : 1;
}
