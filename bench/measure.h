// What every figure of the benchmark is made of: paired runs of a measure
// and its anchor, taken in turn, and the median of the pairs' ratios.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct bench_pairs {
    std::vector<double> ours;
    std::vector<double> anchor;
};

double bench_median(std::vector<double> values);
// Median of ours[i] / anchor[i].
double bench_median_ratio(const bench_pairs& pairs);

// Milliseconds one call of `run` takes.
double bench_time_ms(const std::function<void()>& run);

// One row of the report: a figure of ours against its anchor, or alone
// (anchor empty), with the goal it is held to.
struct bench_row {
    std::string measure;
    std::string anchor; // what the figure is held against; empty for none
    std::string unit;   // "ms" or "MiB"
    double ours = 0;
    double theirs = 0;  // median of the anchor
    double ratio = 0;   // median ratio, 0 when there is no anchor
    std::string goal;   // empty for none
};

// Rows print as one line each, fields separated by '|', so that the table
// of several runs can be put together from them.
void bench_print(const bench_row& row);
