// tav3demo_bench [--runs N] [--cycles N] [--startup-only | --only MEASURE]
//   measures on the platform QT_QPA_PLATFORM names (offscreen unless set)
//   and prints one row per figure (--only: one in-process measure, no
//   start-up, e.g. under callgrind); the scaled slide steps run last, in a
//   process of their own (tav3demo_bench --scaled-steps --runs N);
// tav3demo_bench --table OFFSCREEN_ROWS X11_ROWS
//   puts the rows of two such runs into the README's table.
// scripts/bench runs both platforms and rewrites the README's table.
#include "bench/bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

// This program again, for the scaled slide steps, its rows on the same
// output after these.
bool scaled_steps_apart(int runs)
{
    std::fflush(stdout);
    char exe[] = "/proc/self/exe";
    char flag[] = "--scaled-steps";
    char runs_flag[] = "--runs";
    std::string count_arg = std::to_string(runs);
    char* argv[] = {exe, flag, runs_flag, count_arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--table") == 0)
        return bench_table(argv[2], argv[3]);
    int runs = 31;
    int cycles = 1000;
    bool startup_only = false;
    bool scaled_only = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--cycles") == 0 && i + 1 < argc)
            cycles = std::max(20, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--startup-only") == 0)
            startup_only = true;
        else if (std::strcmp(argv[i], "--scaled-steps") == 0)
            scaled_only = true;
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--cycles N] [--startup-only | --scaled-steps | --only MEASURE]\n"
                         "       %s --table OFFSCREEN_ROWS X11_ROWS\n",
                         argv[0], argv[0]);
            return 2;
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (scaled_only)
        return bench_scaled_steps(runs) ? 0 : 1;
    std::printf("#platform|%s\n", std::getenv("QT_QPA_PLATFORM"));
    if (!only.empty())
        return bench_in_process(runs, cycles, only) ? 0 : 1;
    if (!bench_startup(runs))
        return 1;
    if (startup_only)
        return 0;
    return bench_in_process(runs, cycles, {}) && scaled_steps_apart(runs) ? 0 : 1;
}
