// One slide step: the picture loaded and drawn, the caption filled, and the
// window's pending paint done.
#include "app/slides.h"
#include "app/task.h"
#include "toolkit/tk_testing.h"

#include <benchmark/benchmark.h>

static void slide_step(benchmark::State& state)
{
    app_prepare();
    tk_test_app_open(0, task_eh, &app_config);
    tk_test_process_events();
    for (auto _ : state) {
        slide_next();
        tk_test_process_events();
        if (slide_index == SLIDE_COUNT - 1)
            slide_previous();
    }
    tk_test_app_close();
}
BENCHMARK(slide_step)->Unit(benchmark::kMicrosecond);
