#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fk {

struct Figure {
    std::string name;
    double value = 0;
};

/// One workload of `fretkeep_bench`. To add figures, define one of these at namespace scope in a file of this folder.
class Benchmark {
public:
    using Measure = std::vector<Figure> (*)();

    Benchmark(std::string name, Measure measure);

    /// Runs those whose name contains `filter`, in the order of their names.
    static std::vector<Figure> RunAll(std::string_view filter);
};

/// The processor time that this program has used. Unlike the clock on the wall, it stands still while others run.
double CpuMicroseconds();

} // namespace fk
