// The command line of the program, read before any window opens: run with
// no display at all, so that a test that got as far as the display fails;
// and Qt's own options, which the application object takes as it starts.
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// The tests start the program through run_program with the three display variables removed, then
// check exit code, stdout and stderr apart from each other. Accepted options must exit 0 and leave
// stderr empty. The refused table feeds one parameterised test, which wants exit 2, nothing on
// stdout and one exact line on stderr. The argument strings pass through a shell, so quotes in
// them are taken off before the program sees its arguments.
constexpr const char* no_display = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";

TEST(CommandLine, HelpListsEveryOptionOnStdout)
{
    for (const char* args : {"--help", "-h", "-help"}) {
        const program_run run = run_program(no_display, args);
        EXPECT_EQ(run.exit_code, 0) << args;
        EXPECT_EQ(run.err, "") << args;
        EXPECT_EQ(run.out.rfind("Usage: tav3demo [options]\n", 0), 0u) << run.out;
        for (const char* option : {"--help", "--version", "--kiosk", "--idle-timeout <SECONDS>", "--print-limit <N>",
                                   "--handout <2|6>", "--scale <N|auto>", "--quit-keys <KEYS>"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option << " missing from\n" << run.out;
    }
}

TEST(CommandLine, VersionOnStdout)
{
    const program_run run = run_program(no_display, "--version");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "tav3demo 3.0\n");
    EXPECT_EQ(run.err, "");
}

struct refused_case {
    const char* args;
    const char* line; // what stderr says before "See tav3demo --help."
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// refused_case; failures then show the arguments.
void PrintTo(const refused_case& c, std::ostream* os)
{
    *os << "'" << c.args << "'";
}

class Refused : public testing::TestWithParam<refused_case> {};

TEST_P(Refused, OneLineNamingItAndExitTwo)
{
    const program_run run = run_program(no_display, GetParam().args);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("tav3demo: ") + GetParam().line + " See tav3demo --help.\n");
}

const refused_case refused[] = {
    {"--bogus", "Unknown option 'bogus'."},
    {"--kiosk --bogus", "Unknown option 'bogus'."},
    {"--help --bogus", "Unknown option 'bogus'."},
    {"--kiosk=yes", "Unexpected value after '--kiosk'."},
    {"slides", "Unexpected argument 'slides'."},
    {"--idle-timeout", "Missing value after '--idle-timeout'."},
    {"--kiosk --idle-timeout", "Missing value after '--idle-timeout'."},
    {"--idle-timeout abc", "Bad value 'abc' for '--idle-timeout': whole seconds from 0 to 86400 are wanted."},
    {"--quit-keys Q", "Bad value 'Q' for '--quit-keys': one key with Ctrl, Alt or Shift, such as Ctrl+Alt+End, is wanted."},
    {"--quit-keys Ctrl+Nowhere",
     "Bad value 'Ctrl+Nowhere' for '--quit-keys': one key with Ctrl, Alt or Shift, such as Ctrl+Alt+End, is wanted."},
    {"--idle-timeout -5", "Bad value '-5' for '--idle-timeout': whole seconds from 0 to 86400 are wanted."},
    {"--idle-timeout 86401", "Bad value '86401' for '--idle-timeout': whole seconds from 0 to 86400 are wanted."},
    {"--idle-timeout 99999999999",
     "Bad value '99999999999' for '--idle-timeout': whole seconds from 0 to 86400 are wanted."},
    {"--idle-timeout 1.5", "Bad value '1.5' for '--idle-timeout': whole seconds from 0 to 86400 are wanted."},
    {"--print-limit", "Missing value after '--print-limit'."},
    {"--print-limit -1", "Bad value '-1' for '--print-limit': a whole number from 0 to 1000 is wanted."},
    {"--print-limit 1001", "Bad value '1001' for '--print-limit': a whole number from 0 to 1000 is wanted."},
    {"--idle-timeout=' 5'", "Bad value ' 5' for '--idle-timeout': whole seconds from 0 to 86400 are wanted."},
    {"--idle-timeout=", "Bad value '' for '--idle-timeout': whole seconds from 0 to 86400 are wanted."},
    {"--handout", "Missing value after '--handout'."},
    {"--handout 3", "Bad value '3' for '--handout': one of 2|6 is wanted."},
    {"--handout two", "Bad value 'two' for '--handout': one of 2|6 is wanted."},
    {"--scale", "Missing value after '--scale'."},
    {"--scale 0", "Bad value '0' for '--scale': a whole factor from 1 to 16, or auto, is wanted."},
    {"--scale 17", "Bad value '17' for '--scale': a whole factor from 1 to 16, or auto, is wanted."},
    {"--scale 1.5", "Bad value '1.5' for '--scale': a whole factor from 1 to 16, or auto, is wanted."},
    {"--scale Auto", "Bad value 'Auto' for '--scale': a whole factor from 1 to 16, or auto, is wanted."},
    {"--scale -2", "Bad value '-2' for '--scale': a whole factor from 1 to 16, or auto, is wanted."},
};

INSTANTIATE_TEST_SUITE_P(command_line, Refused, testing::ValuesIn(refused));

// Qt's own options stand beside the program's: passed over while the
// program's are read without a display, taken by the application object.
TEST(CommandLine, QtOptionsPassOverWithoutADisplay)
{
    for (const char* args : {"-platform offscreen --version", "--version -style fusion",
                             "-session x -reverse --version", "--platform offscreen --version"}) {
        const program_run run = run_program(no_display, args);
        EXPECT_EQ(run.exit_code, 0) << args;
        EXPECT_EQ(run.out, "tav3demo 3.0\n") << args;
        EXPECT_EQ(run.err, "") << args;
    }
}

TEST(CommandLine, QtTakesItsOwnOptionsAsTheProgramStarts)
{
    // The program runs until the time-out ends it (exit 124): Qt took each
    // of these, and the program's second reading found nothing left over.
    for (const char* args : {"-style fusion", "-session x", "-platform offscreen -reverse", "-style=fusion --kiosk"}) {
        const program_run run = run_program("QT_QPA_PLATFORM=offscreen timeout 2", args);
        EXPECT_EQ(run.exit_code, 124) << args << ": " << run.err;
        EXPECT_EQ(run.err.find("Unknown option"), std::string::npos) << args << ": " << run.err;
    }
}

TEST(CommandLine, WhatQtDidNotTakeIsRefusedOnceItStarted)
{
    // -display belongs to the X11 platform: the offscreen one leaves it.
    const program_run run = run_program("QT_QPA_PLATFORM=offscreen timeout 5", "-display :5");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find("tav3demo: Unknown option 'display'. See tav3demo --help.\n"), std::string::npos) << run.err;
}

// A batch print of the handout needs no display: it prints, says where on
// stderr, and ends; the machine of the tests has no printer, so it goes
// into the documents folder.
TEST(CommandLine, HandoutPrintsWithoutAWindowAndSaysWhere)
{
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("tav3demo-batch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const std::filesystem::path file = home / "Documents" / "Tavimor 3.0 show handout.pdf";
    const program_run run = run_program(std::string(no_display) + " HOME=" + home.string() +
                                            " XDG_CONFIG_HOME=" + (home / ".config").string(),
                                        "--handout 6");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("banner: Printed \"Tavimor 3.0 show handout\" to " + file.string() + "\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove_all(home);
}


// None of the libraries the program starts with brings Qt's print support:
// a print loads it, through the printer module that the program finds
// beside it in the build tree.
TEST(CommandLine, PrintSupportIsLoadedByAPrintAlone)
{
    const program_run start = run_program("LD_DEBUG=files", "--version");
    EXPECT_EQ(start.exit_code, 0);
    ASSERT_NE(start.err.find("libQt6Widgets"), std::string::npos) << "the loader said nothing of what it loads";
    EXPECT_EQ(start.err.find("libQt6PrintSupport"), std::string::npos) << start.err;

    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("tav3demo-loaded-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const program_run print = run_program(std::string(no_display) + " LD_DEBUG=files HOME=" + home.string() +
                                              " XDG_CONFIG_HOME=" + (home / ".config").string(),
                                          "--handout 2");
    EXPECT_EQ(print.exit_code, 0);
    EXPECT_NE(print.err.find("file=libtav3demo_printers.so"), std::string::npos);
    EXPECT_NE(print.err.find("libQt6PrintSupport"), std::string::npos);
    EXPECT_EQ(print.err.find("no printers:"), std::string::npos);
    EXPECT_NE(print.err.find("banner: Printed \"Tavimor 3.0 show handout\""), std::string::npos);
    std::filesystem::remove_all(home);
}

} // namespace
