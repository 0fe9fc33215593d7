// The offscreen platform with screens of a given size, for tests of the
// stand's large screens: the platform reads them from a file as it starts,
// so a test program with such screens has a main of its own.
#pragma once

#include "toolkit/tk_testing.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

struct test_screen {
    int x, y, width, height;
};

// Starts the toolkit on the offscreen platform with `screens` side by side
// as given, at 96 dpi and one device pixel to a pixel.
inline void tk_test_init_screens(const std::vector<test_screen>& screens)
{
    const std::string config = "/tmp/tav3demo_screens." + std::to_string(getpid()) + ".json";
    if (FILE* f = std::fopen(config.c_str(), "w")) {
        std::fprintf(f, "{\"screens\": [");
        for (std::size_t i = 0; i < screens.size(); ++i)
            std::fprintf(f,
                         "%s{\"name\": \"screen%zu\", \"x\": %d, \"y\": %d, \"width\": %d, \"height\": %d, "
                         "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}",
                         i == 0 ? "" : ", ", i, screens[i].x, screens[i].y, screens[i].width, screens[i].height);
        std::fprintf(f, "]}\n");
        std::fclose(f);
    }
    tk_test_init(("offscreen:configfile=" + config).c_str());
    std::remove(config.c_str());
}
