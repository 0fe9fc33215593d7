#include "app/kiosk.h"
#include "app/task.h"
#include "toolkit/tk_cmdline.h"

#include <array>

namespace {

constexpr tk_program_info program = {
    "tav3demo", TAV3DEMO_VERSION,
    "Tavimor Demonstration: the sales slide show of the Tavimor network management system."};

constexpr std::array<tk_option, 2> options = {{
    {"kiosk", tk_option_kind::flag,
     "Runs unattended on a show stand: the window fills the screen without a frame, the pointer hides while it "
     "rests, Exit and the window's close start the show afresh, Ctrl+Shift+Q ends the program."},
    {"idle-timeout", tk_option_kind::seconds,
     "Once the program was used, after SECONDS without mouse or key input, closes every document and starts the "
     "show afresh; 0 never. 120 in kiosk mode, else 0."},
}};

} // namespace

void app_main(int argc, char** argv)
{
    tk_cmdline_parse(argc, argv, program, options.data(), static_cast<int>(options.size()));
    const bool kiosk = tk_cmdline_flag("kiosk");
    kiosk_configure(kiosk, tk_cmdline_seconds("idle-timeout", kiosk ? KIOSK_IDLE_DEFAULT_S : 0));
    app_prepare();
    tk_app_start(kiosk ? std::uint32_t{TK_APP_FILL_SCREEN} : 0u, task_eh, &app_config);
}
