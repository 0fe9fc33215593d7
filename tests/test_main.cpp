#include "resources/tav3demo_resources.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests print into PDF files, never on a printer of the machine that
    // runs them: unless a test run names a scheduler of its own, the print
    // system looks for one where none can be.
    setenv("CUPS_SERVER", "/dev/null/no-scheduler", 0);
    tk_test_init("offscreen");
    tk_resources_use(&tav3demo_resources);
    return RUN_ALL_TESTS();
}
