// tav3demo_bench [--runs N] [--cycles N] [--startup-only]
//   measures on the platform QT_QPA_PLATFORM names (offscreen unless set)
//   and prints one row per figure;
// tav3demo_bench --table OFFSCREEN_ROWS X11_ROWS
//   puts the rows of two such runs into the README's table.
// scripts/bench runs both platforms and rewrites the README's table.
#include "bench/bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--table") == 0)
        return bench_table(argv[2], argv[3]);
    int runs = 31;
    int cycles = 1000;
    bool startup_only = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--cycles") == 0 && i + 1 < argc)
            cycles = std::max(20, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--startup-only") == 0)
            startup_only = true;
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--cycles N] [--startup-only]\n"
                         "       %s --table OFFSCREEN_ROWS X11_ROWS\n",
                         argv[0], argv[0]);
            return 2;
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::printf("#platform|%s\n", std::getenv("QT_QPA_PLATFORM"));
    if (!bench_startup(runs))
        return 1;
    return startup_only || bench_in_process(runs, cycles) ? 0 : 1;
}
