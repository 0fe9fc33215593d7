// The benchmark program's parts: each child mode starts in a fresh process,
// so that start-up is measured from exec, the way a visitor meets it.
#pragma once

// Child modes: show a window, return once its first paint is done.
int bench_child_app(int argc, char** argv);  // the demonstration's task window and first slide
// A bare Qt window painting itself grey, with or without a line of text.
int bench_child_bare(int argc, char** argv, bool with_text);

// Runs `runs` children of each mode from `self` and prints the medians.
void bench_startup(const char* self, int runs);
