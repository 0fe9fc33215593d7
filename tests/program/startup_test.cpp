// Started where no window can be opened, the program says in one line what
// it tried and how to run it, and exits 1 instead of aborting.
#include "run_program.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs an environment with the words the program must use for what it tried. The one
// parameterised test starts the program with that environment and no arguments, and compares the
// whole of stderr.
struct no_display_case {
    const char* name;
    // The -u options must come before the assignments: env takes the first NAME=VALUE as the end
    // of its own options.
    const char* env;
    const char* tried;
};

const no_display_case no_display_cases[] = {
    {"no_display_set", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
     "Qt's default platform on DISPLAY=(not set), WAYLAND_DISPLAY=(not set)"},
    {"display_that_does_not_answer", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1234",
     "Qt's default platform on DISPLAY=:1234, WAYLAND_DISPLAY=(not set)"},
    {"x11_asked_for_without_display", "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb",
     "the Qt platform \"xcb\" on DISPLAY=(not set), WAYLAND_DISPLAY=(not set)"},
    {"missing_platform_plugin", "QT_QPA_PLATFORM=nosuchplatform", "the Qt platform \"nosuchplatform\""},
    // A plugin that loads but finds no screen: no frame buffer there.
    {"platform_without_a_screen", "-u XDG_RUNTIME_DIR QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0",
     "the Qt platform \"linuxfb:fb=/nonexistent/fb0\""},
};

void PrintTo(const no_display_case& c, std::ostream* os)
{
    *os << c.name;
}

class NoDisplay : public testing::TestWithParam<no_display_case> {};

TEST_P(NoDisplay, SaysWhatItTriedInOneLineAndExitsOne)
{
    const no_display_case& c = GetParam();
    const program_run run = run_program(c.env, "");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("tav3demo: cannot open a window with ") + c.tried +
                           "; start it on a desktop, or under a virtual X server: "
                           "Xvfb :99 & DISPLAY=:99 tav3demo\n");
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(startup, NoDisplay, testing::ValuesIn(no_display_cases),
                         [](const testing::TestParamInfo<no_display_case>& p) { return std::string(p.param.name); });

} // namespace
