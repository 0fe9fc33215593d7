// The benchmark's parts. Each prints its rows (see measure.h) and returns
// false when a run failed.
#pragma once

#include <string>

// Start-up and peak memory of the program and of its plain-Qt anchors, each
// child a process of its own, `runs` rounds.
bool bench_startup(int runs);

// Measures taken inside one process on the platform the run names, `runs`
// pairs each; `cycles` document cycles for the growth figure. A name in
// `only` (steps, opens, long, font, find, print, handout, arrange, cycles)
// takes that measure alone, as a profiler wants it; false for an unknown one.
bool bench_in_process(int runs, int cycles, const std::string& only);

// The slide steps at the factor the stand takes on a 1920 x 1080 screen,
// in a process of its own: Qt takes its factor as it starts.
bool bench_scaled_steps(int runs);

// Puts the rows of an offscreen run and an X11 run into the README's table.
int bench_table(const char* offscreen_rows, const char* x11_rows);
