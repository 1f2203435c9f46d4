#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

struct Figure {
    std::string name;
    double value = 0;
};

/// One workload of `fretkeep_bench`. Each gets a process of its own, so that none inherits another's memory or warm
/// caches. To add figures, define one of these at namespace scope in a file of this folder.
class Benchmark {
public:
    using Measure = std::vector<Figure> (*)();

    Benchmark(std::string name, Measure measure) { All().emplace(std::move(name), measure); }

    static std::map<std::string, Measure>& All();
};

/// Prints a line about what was measured, apart from the figures.
void Remark(std::string_view text);

} // namespace fk
