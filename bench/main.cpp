// tav3demo_bench [--runs N]
//   measures on the platform QT_QPA_PLATFORM names (offscreen unless set)
//   and prints one row per figure.
#include "bench/bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    int runs = 31;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--runs N]\n", argv[0]);
            return 2;
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::printf("#platform|%s\n", std::getenv("QT_QPA_PLATFORM"));
    return bench_startup(runs) ? 0 : 1;
}
