// Start-up to the first slide painted, against a bare Qt window, each in a
// process of its own, timed from spawn to exit by the parent.
#include "bench/bench.h"

#include "app/task.h"
#include "toolkit/tk_testing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

bool first_slide_drawn = false;

// The task window's own handler, watched for the update that draws the
// first slide.
std::int32_t watched_task_eh(win_id win, event* ev)
{
    const std::int32_t result = task_eh(win, ev);
    if (ev->type == E_UPDATE)
        first_slide_drawn = true;
    return result;
}

double run_child_ms(const char* self, const char* mode)
{
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int bench_child_app(int, char**)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    tk_test_init(platform != nullptr ? platform : "offscreen");
    app_prepare();
    if (tk_test_app_open(0, watched_task_eh, &app_config) == NULL_WIN)
        return 1;
    for (int i = 0; i < 1000 && !first_slide_drawn; ++i)
        tk_test_process_events();
    return first_slide_drawn ? 0 : 1;
}

void bench_startup(const char* self, int runs)
{
    // Both children run on the same platform: the offscreen one unless the
    // caller chose another.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<double> app, bare, bare_text;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(run_child_ms(self, "--child-bare"));
        bare_text.push_back(run_child_ms(self, "--child-bare-text"));
        app.push_back(run_child_ms(self, "--child-app"));
    }
    for (const auto* times : {&app, &bare, &bare_text}) {
        if (std::any_of(times->begin(), times->end(), [](double t) { return t < 0; })) {
            std::printf("start-up: a child run failed\n");
            return;
        }
    }
    const double a = median(app), b = median(bare), t = median(bare_text);
    std::printf("start-up to first paint, median of %d runs (goal: at most 1.30 times the bare window):\n"
                "  demonstration            %7.1f ms\n"
                "  bare Qt window           %7.1f ms   ratio %.2f\n"
                "  bare Qt window with text %7.1f ms   ratio %.2f\n",
                runs, a, b, a / b, t, a / t);
}
