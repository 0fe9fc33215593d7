// One slide step: the picture loaded and drawn, the caption filled, and the
// window's pending paint done.
#include "app/slides.h"
#include "app/task.h"
#include "toolkit/tk_testing.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmark library calls the function several times to find its
// iteration count; the program has one task window, opened once.
void task_window_open()
{
    static const bool opened = [] {
        app_prepare();
        tk_test_app_open(0, task_eh, &app_config);
        tk_test_process_events();
        return true;
    }();
    (void)opened;
}

void slide_step(benchmark::State& state)
{
    task_window_open();
    for (auto _ : state) {
        slide_next();
        tk_test_process_events();
        if (slide_index == SLIDE_COUNT - 1)
            slide_previous();
    }
}

} // namespace

BENCHMARK(slide_step)->Unit(benchmark::kMicrosecond);
