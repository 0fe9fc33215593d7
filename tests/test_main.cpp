#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    tk_test_init("offscreen");
    return RUN_ALL_TESTS();
}
