// Start-up, each child a fresh process timed by the parent from spawn to
// its end, which the probe makes the first flush of its window for all of
// them; peak memory is the child's own high-water mark as the kernel kept it.
#include "bench/bench.h"
#include "bench/measure.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct child_kind {
    const char* name;
    const char* program;
    const char* mode;  // first argument, or null
    bool preload;      // the probe comes in through LD_PRELOAD (the round child links it)
};

// These values index the kinds table and the result arrays, so their order must match the table's
// rows; KIND_COUNT stays last to give the size.
enum { GREY, TEXT, SCREEN, PROGRAM, ROUND, PLAIN_ROUND, KIND_COUNT };

// The two round kinds go without the preload because the preloaded probe's default action ends the
// process at the first flush, before a round could be shown.
const std::array<child_kind, KIND_COUNT> kinds = {{
    {"grey", BENCH_ANCHOR, "grey", true},
    {"text", BENCH_ANCHOR, "text", true},
    {"screen", BENCH_ANCHOR, "screen", true},
    {"program", BENCH_PROGRAM, nullptr, true},
    {"round", BENCH_ROUND, nullptr, false},
    {"plain round", BENCH_ANCHOR, "round", false},
}};

// A negative time marks a child that failed; bench_startup tests for it.
struct child_result {
    double ms = -1;
    double mib = 0;
};

child_result run_child(const child_kind& kind)
{
    // An inherited LD_PRELOAD is dropped for every kind, so a child gets the probe or nothing.
    std::vector<std::string> env_text;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0)
            env_text.emplace_back(*e);
    if (kind.preload)
        env_text.push_back(std::string("LD_PRELOAD=") + BENCH_PROBE);
    // Pointers are taken only once env_text is complete, since a growing vector may move its
    // strings. env_text has to live until the spawn.
    std::vector<char*> envp;
    for (std::string& e : env_text)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // With a null mode the list simply ends after the program name.
    char* argv[] = {const_cast<char*>(kind.program), const_cast<char*>(kind.mode), nullptr};

    child_result result;
    // The clock starts after the environment is built, so that work is not counted.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, kind.program, nullptr, nullptr, argv, envp.data()) != 0)
        return result;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage for children would give the
    // largest of all so far.
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    const auto end = std::chrono::steady_clock::now();
    // A child killed by a signal, such as the probe's alarm, counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return result;
    result.ms = std::chrono::duration<double, std::milli>(end - start).count();
    // Linux gives ru_maxrss in KiB: 51200 becomes 50 MiB.
    result.mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return result;
}

} // namespace

// Collects all samples before printing any row, so a failed child ends the measurement with no
// rows from here.
bool bench_startup(int runs)
{
    std::array<std::vector<double>, KIND_COUNT> ms{}, mib{};
    // Each round runs every kind once, starting one further along each
    // time, so that no kind always follows the same one.
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < KIND_COUNT; ++k) {
            // With six kinds, run 0 goes 0 to 5 and run 1 goes 1, 2, 3, 4, 5, 0.
            const int kind = (i + k) % KIND_COUNT;
            const child_result r = run_child(kinds[static_cast<std::size_t>(kind)]);
            if (r.ms < 0) {
                std::fprintf(stderr, "start-up: the %s child failed\n", kinds[static_cast<std::size_t>(kind)].name);
                return false;
            }
            // Each kind gains one sample per run, so equal indexes in two kinds' vectors come from
            // the same run, as the paired ratios need.
            ms[static_cast<std::size_t>(kind)].push_back(r.ms);
            mib[static_cast<std::size_t>(kind)].push_back(r.mib);
        }
    }
    const auto pairs = [&](const auto& values, int ours, int anchor) {
        return bench_pairs{values[static_cast<std::size_t>(ours)], values[static_cast<std::size_t>(anchor)]};
    };
    // The ratio is the median of the pairs' ratios and can differ from the quotient of the two
    // medians printed beside it: 10, 20, 30 against 10, 10, 60 gives 1, while the medians give 2.
    const auto row = [&](const char* measure, const char* anchor_name, const char* unit, const auto& values,
                         int ours, int anchor, const char* goal) {
        const bench_pairs p = pairs(values, ours, anchor);
        bench_print(bench_row{measure, anchor_name, unit, bench_median(p.ours), bench_median(p.anchor),
                              bench_median_ratio(p), goal});
    };
    row("start-up to the first screen flushed", "bare Qt window painted grey", "ms", ms, PROGRAM, GREY, "");
    row("start-up to the first screen flushed", "bare Qt window with one line of text", "ms", ms, PROGRAM, TEXT,
        "<= 1.15");
    row("start-up to the first screen flushed", "plain-Qt program showing the same first screen", "ms", ms,
        PROGRAM, SCREEN, "<= 1.0");
    row("peak memory at the first screen", "bare Qt window with one line of text", "MiB", mib, PROGRAM, TEXT, "");
    row("peak memory at the first screen", "plain-Qt program showing the same first screen", "MiB", mib, PROGRAM,
        SCREEN, "");
    row("peak memory after a full round of the slides", "bare Qt window with one line of text", "MiB", mib, ROUND,
        TEXT, "");
    row("peak memory after a full round of the slides", "plain-Qt program showing the same round", "MiB", mib,
        ROUND, PLAIN_ROUND, "<= 1.05");
    // Goals are only printed; missing one does not change the result.
    return true;
}
