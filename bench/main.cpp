// tav3demo_bench [runs]: the start-up comparison, then the in-process
// benchmarks. The child modes are for its own use.
#include "bench/bench.h"

#include "toolkit/tk_testing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child-app") == 0)
        return bench_child_app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0)
        return bench_child_bare(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--child-bare-text") == 0)
        return bench_child_bare(argc, argv, true);

    int runs = 11;
    if (argc > 1 && argv[1][0] != '-') {
        runs = std::max(1, std::atoi(argv[1]));
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    bench_startup("/proc/self/exe", runs);

    tk_test_init("offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
