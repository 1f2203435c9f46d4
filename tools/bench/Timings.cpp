/*
 * Keeps the wall time of each run for the percentiles, but processor time only as one sum, which
 * Summary divides by the number of runs.
 */
#include "Timings.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

namespace fk {

void Timings::Time(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    const std::clock_t processorStart = std::clock();
    const Clock::time_point start = Clock::now();
    work();
    // Reached only when the work returns, so work that throws records no run.
    runs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    processorTime += 1000 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
}

void Timings::Add(const Timings& others) {
    runs.insert(runs.end(), others.runs.begin(), others.runs.end());
    processorTime += others.processorTime;
}

double Timings::Total() const {
    return std::reduce(runs.begin(), runs.end());
}

double Timings::Mean() const {
    return Total() / runs.size();
}

// With 10 runs, 50 picks index 5, the upper of the middle two, and 100 is held to index 9. With no
// runs, `at` throws.
double Timings::Percentile(int percent) const {
    std::vector<double> sorted = runs;
    std::ranges::sort(sorted);
    return sorted.at(std::min(sorted.size() * percent / 100, sorted.size() - 1));
}

std::string Timings::Summary() const {
    return fmt::format("{:.2f} to {:.2f} ms, median {:.2f}, mean {:.2f}; {:.3f} ms of processor time", Percentile(0),
                       Percentile(100), Median(), Mean(), processorTime / runs.size());
}

} // namespace fk
