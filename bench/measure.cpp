/*
 * Turns paired timings into report figures: bench_time_ms supplies each time, the median functions
 * reduce the lists and bench_print writes the row.
 */
#include "bench/measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

double bench_median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // An even count averages the middle two: 1, 2, 4, 9 gives 3.
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double bench_median_ratio(const bench_pairs& pairs)
{
    std::vector<double> ratios;
    // Values without a partner or with an anchor of 0 are left out; if none remain, the ratio is
    // 0.
    for (std::size_t i = 0; i < pairs.ours.size() && i < pairs.anchor.size(); ++i)
        if (pairs.anchor[i] > 0)
            ratios.push_back(pairs.ours[i] / pairs.anchor[i]);
    return bench_median(ratios);
}

double bench_time_ms(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void bench_print(const bench_row& row)
{
    std::printf("%s|%s|%s|%.3f|%.3f|%.3f|%s\n", row.measure.c_str(), row.anchor.c_str(), row.unit.c_str(),
                row.ours, row.theirs, row.ratio, row.goal.c_str());
    std::fflush(stdout);
}
