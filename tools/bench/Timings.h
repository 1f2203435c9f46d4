#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fk {

/// How long each of several runs of something took, in milliseconds on the wall clock: what a player would wait.
class Timings {
public:
    void Time(const std::function<void()>& work);
    void Add(const Timings& others);

    double Total() const;
    double Mean() const;
    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }
    /// With the processor time of all this program's threads, which a busy machine disturbs far less.
    std::string Summary() const;

private:
    std::vector<double> runs;
    double processorTime = 0;
};

} // namespace fk
