#include "resources/tav3demo_resources.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAV3DEMO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TAV3DEMO_ASAN)
// A request the sanitizer cannot serve comes back null, as it does without
// it, so that the tests of failed allocations run under it too.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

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
