#include "resources/tav3demo_resources.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    tk_test_init("offscreen");
    tk_resources_use(&tav3demo_resources);
    return RUN_ALL_TESTS();
}
