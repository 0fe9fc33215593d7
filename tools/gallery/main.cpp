// Renders the toggle button in each of its six states, as a picture and as
// a text button, and the status bar in its forms, into one PNG.

#include "cm/cm.h"
#include "controls/statbar.h"
#include "controls/toglbutn.h"
#include "resources/tav3demo_resources.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int16_t CANVAS_WIDTH = 780;
constexpr std::int16_t CANVAS_HEIGHT = 430;
// The sixth column starts at 20 + 5 * 125 = 645, so an 80-pixel button there ends at 725, inside
// the canvas.
constexpr std::int16_t COLUMN_WIDTH = 125;
constexpr std::int16_t MARGIN = 20;

// Indexed by the same number that is passed to toglbutn_set_state, so the order must follow the
// state values.
constexpr std::array<const char*, TOGLBUTN_STATE_COUNT> state_names{
    "UP", "MOUSE_DOWN", "DOWN", "INDETERMINATE", "DISABLED", "DOWN_DISABLED"};

struct label {
    std::int16_t x;
    std::int16_t y; // baseline
    std::string text;
};
// Filled by button_row and statbar_form while the controls are created, and read by canvas_eh at
// each repaint.
std::vector<label> labels;

// The captions are drawn afresh on each E_UPDATE; other events are ignored.
std::int32_t canvas_eh(win_id win, event* ev)
{
    if (ev->type != E_UPDATE)
        return 0;
    tk_clear(win, COLOR_WHITE);
    draw_tools tools{};
    tk_tools_default(&tools);
    tk_tools_set(win, &tools);
    for (const label& l : labels)
        tk_draw_text(win, l.x, l.y, l.text.c_str());
    return 0;
}

std::int32_t task_eh(win_id, event*)
{
    return 0;
}

// Property lists must outlive nothing but the creation call, yet they must
// be writable: each one lives here until the program ends.
std::vector<std::unique_ptr<prop_store>> stores;
// The returned reference stays valid when the vector grows, because growth moves the pointers and
// not the stores they own.
prop_store& props(std::vector<std::string> entries)
{
    stores.push_back(std::make_unique<prop_store>(entries));
    return *stores.back();
}

// Builds a property entry such as "POS=145,40", the place of the second button in the first row.
std::string pos(int x, int y)
{
    return "POS=" + std::to_string(x) + "," + std::to_string(y);
}

std::string size(int w, int h)
{
    return "SIZE=" + std::to_string(w) + "x" + std::to_string(h);
}

// One row of buttons, one per state, each labelled with its state.
void button_row(win_id canvas, std::int16_t y, const char* heading, const char* title,
                std::int16_t width, std::int16_t height)
{
    // The heading's baseline lies 8 pixels above the row.
    labels.push_back(label{MARGIN, static_cast<std::int16_t>(y - 8), heading});
    for (int s = 0; s < TOGLBUTN_STATE_COUNT; ++s) {
        const int x = MARGIN + s * COLUMN_WIDTH;
        prop_store& p = props({title, pos(x, y), size(width, height), "STATE=UP",
                               "DESC=\"A toggle button\""});
        // Position and size travel in the property list, so the numeric geometry arguments are
        // zero. Both rows use ids 100 to 105, so an id alone does not tell a picture button from a
        // text button.
        const win_id button = toglbutn_create(static_cast<std::int16_t>(100 + s), 0, 0, 0, 0,
                                              p.count(), p.list(), canvas, 0, 0, "");
        // Each button is created with STATE=UP and then switched, so one property list serves all
        // states.
        toglbutn_set_state(button, static_cast<std::int16_t>(s));
        // The state name goes 16 pixels below the button: for the first row, 40 + 32 + 16 = 88,
        // clear of the next heading at 122.
        labels.push_back(label{static_cast<std::int16_t>(x),
                               static_cast<std::int16_t>(y + height + 16), state_names[s]});
    }
}

void statbar_form(win_id canvas, std::int16_t y, const char* heading,
                  std::vector<std::string> entries)
{
    labels.push_back(label{MARGIN, static_cast<std::int16_t>(y - 6), heading});
    // Appended after the caller's entries so that the title stays entry 0, which the check below
    // relies on. The vector is a copy, so the caller's list is unchanged.
    entries.push_back(pos(MARGIN, y));
    entries.push_back(size(CANVAS_WIDTH - 2 * MARGIN, STATBAR_HEIGHT));
    prop_store& p = props(entries);
    const win_id bar = statbar_create(1, 0, 0, 0, 0, p.count(), p.list(), canvas, 0, 0, "");
    // An empty first entry marks the form that demonstrates the default text; its title is set to
    // null once the bar exists. The count is tested first so that entry 0 is there to read.
    if (p.count() > 0 && p.entry(0)[0] == '\0')
        statbar_set_title(bar, nullptr);
}

} // namespace

// Returns 2 for a wrong command line, 1 when the canvas or the picture fails, and 0 once the PNG
// is saved.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery <out.png>\n");
        return 2;
    }
    tk_test_init("offscreen");
    // Must come before the buttons are created, since the first row names its picture by resource
    // number.
    tk_resources_use(&tav3demo_resources); // bitmap #204
    tk_test_set_message_sink([](const tk_message&) {}); // each text also goes to stderr
    static const tk_config config{0, 0, "gallery", "gallery", "Controls gallery"};
    const win_id task = tk_test_app_open(0, task_eh, &config);
    rect area{};
    tk_rect_set(&area, 0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
    const win_id canvas = tk_win_create(W_PLAIN, &area, "", 0, task, WSF_NO_MENUBAR, -1,
                                        canvas_eh, 0);
    if (canvas == NULL_WIN) {
        std::fprintf(stderr, "gallery: cannot create the canvas window\n");
        return 1;
    }

    // The y values are spaced by hand to leave room for the heading above each row and the state
    // names below it.
    button_row(canvas, 40, "Picture buttons (bitmap #204), 32 by 32", "#204", 32, 32);
    button_row(canvas, 130, "Text buttons, 80 by 24", "Info", 80, 24);
    statbar_form(canvas, 220, "Status bar, one field", {"Ready"});
    statbar_form(canvas, 275, "Status bar, two fields",
                 {"Reading collector data\tNode 12 of 40"});
    statbar_form(canvas, 330, "Status bar, PLAIN",
                 {"Reading collector data\tNode 12 of 40", "PLAIN"});
    statbar_form(canvas, 385, "Status bar showing its default text",
                 {"", "DEFAULT_TEXT=Ready"});

    // The labels were added after the canvas was created, so it is marked for a full repaint
    // before its picture is taken.
    tk_win_invalidate(canvas, nullptr);
    // The result is kept until the windows are closed, so a failed save still goes through the
    // same shutdown.
    const bool saved = tk_test_save_png(canvas, argv[1]);
    tk_test_app_close();
    if (!saved) {
        std::fprintf(stderr, "gallery: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
