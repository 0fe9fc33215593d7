/*
 * Turns the command line into the run's settings, then either prints the handout and exits or
 * opens the task window. Kiosk mode is read first after the parse, since it picks the defaults of
 * the idle timeout, the print limit and the scale. The settings are in place before either path
 * starts. A handout run ends the process itself, with status 0 when the batch succeeded and 1
 * otherwise.
 */
#include "app/handout.h"
#include "app/kiosk.h"
#include "app/printing.h"
#include "app/task.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_cmdline.h"

#include <array>
#include <cstdlib>

namespace {

constexpr tk_program_info program = {
    "tav3demo", TAV3DEMO_VERSION,
    "Tavimor Demonstration: the sales slide show of the Tavimor network management system."};

// app_main and scale_asked look the values up by these names and set the defaults told in these
// texts, so both places change together.
constexpr std::array<tk_option, 7> options = {{
    {"kiosk", tk_option_kind::flag,
     "Runs unattended on a show stand: the window fills the screen without a frame, the pointer hides while it "
     "rests, Exit and the window's close start the show afresh, Ctrl+Shift+Q held for three seconds ends the "
     "program."},
    {"quit-keys", tk_option_kind::keys,
     "In kiosk mode, the keys that end the program at once (such as Ctrl+Alt+End) instead of Ctrl+Shift+Q held "
     "for three seconds."},
    {"idle-timeout", tk_option_kind::seconds,
     "Once the program was used, after SECONDS without mouse or key input, closes every document and starts the "
     "show afresh; 0 never. 120 in kiosk mode, else 0."},
    {"print-limit", tk_option_kind::count,
     "Prints at most N documents or handouts from one fresh start of the show to the next, then says printing "
     "is paused until the show restarts; 0 for no limit. 3 in kiosk mode, else 0."},
    {"handout", tk_option_kind::choice,
     "Prints the handout of the show, 2 or 6 slides a page, on the default printer (or into a PDF file in the "
     "documents folder when there is none), says where, and exits without opening a window.",
     "2|6"},
    {"scale", tk_option_kind::scale,
     "Draws the whole program N times its designed size, text at that size and pictures pixel for pixel; auto: "
     "the largest factor at which it fits the screen. auto in kiosk mode, else as the desktop sets it."},
    {"allow-screensaver", tk_option_kind::flag,
     "Lets the desktop's screen saver and display power saving come on in kiosk mode, which otherwise keeps the "
     "screen awake."},
}};

// Carries the choice to handout_batch, which takes no argument; set before the batch runs.
int batch_per_page = HANDOUT_TWO;

bool handout_batch()
{
    // print_job_open makes its window from this record, so it is freed only after the handout.
    print_record_create();
    const bool done = handout_print(batch_per_page);
    print_record_free();
    return done;
}

// The factor asked for on the command line, as the toolkit takes it.
std::int32_t scale_asked(bool kiosk)
{
    const std::int32_t scale = tk_cmdline_scale("scale", kiosk ? TK_OPTION_SCALE_AUTO : TK_SCALE_DESKTOP);
    // With --kiosk alone the default is auto, giving TK_SCALE_FIT_SCREEN; --scale auto without
    // --kiosk gives TK_SCALE_FIT_ROOM.
    if (scale == TK_OPTION_SCALE_AUTO)
        return kiosk ? TK_SCALE_FIT_SCREEN : TK_SCALE_FIT_ROOM;
    return scale;
}

} // namespace

void app_main(int argc, char** argv)
{
    tk_cmdline_parse(argc, argv, program, options.data(), static_cast<int>(options.size()));
    const bool kiosk = tk_cmdline_flag("kiosk");
    kiosk_configure(kiosk, tk_cmdline_seconds("idle-timeout", kiosk ? KIOSK_IDLE_DEFAULT_S : 0));
    print_limit_configure(tk_cmdline_count("print-limit", kiosk ? PRINT_LIMIT_KIOSK : 0));
    // Must follow kiosk_configure, which sets this permission back to false.
    kiosk_allow_screensaver(tk_cmdline_flag("allow-screensaver"));
    tk_app_set_scale(scale_asked(kiosk));
    kiosk_set_quit_keys(tk_cmdline_keys("quit-keys", nullptr));
    app_prepare();
    if (tk_cmdline_flag("handout")) {
        batch_per_page = tk_cmdline_choice("handout", HANDOUT_TWO);
        std::exit(tk_app_batch(handout_batch) ? 0 : 1);
    }
    // The flags come from the settings stored above: 0 without --kiosk.
    tk_app_start(kiosk_app_flags(), task_eh, &app_config);
}
