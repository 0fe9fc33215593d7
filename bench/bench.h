// The benchmark's parts. Each prints its rows (see measure.h) and returns
// false when a run failed.
#pragma once

// Start-up and peak memory of the program and of its plain-Qt anchors, each
// child a process of its own, `runs` rounds.
bool bench_startup(int runs);
