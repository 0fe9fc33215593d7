#include "app/task.h"
#include "toolkit/tk_cmdline.h"

#include <array>

namespace {

constexpr tk_program_info program = {
    "tav3demo", TAV3DEMO_VERSION,
    "Tavimor Demonstration: the sales slide show of the Tavimor network management system."};

constexpr std::array<tk_option, 1> options = {{
    {"kiosk", tk_option_kind::flag, "Runs unattended on a show stand: the window fills the screen without a frame."},
}};

} // namespace

void app_main(int argc, char** argv)
{
    tk_cmdline_parse(argc, argv, program, options.data(), static_cast<int>(options.size()));
    app_prepare();
    const std::uint32_t flags = tk_cmdline_flag("kiosk") ? TK_APP_FILL_SCREEN : 0u;
    tk_app_start(flags, task_eh, &app_config);
}
