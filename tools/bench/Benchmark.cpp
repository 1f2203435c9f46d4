#include "Benchmark.h"

#include <algorithm>
#include <ctime>
#include <map>

namespace fk {
namespace {

std::map<std::string, Benchmark::Measure>& Registered() {
    static std::map<std::string, Benchmark::Measure> registered;
    return registered;
}

} // namespace

Benchmark::Benchmark(std::string name, Measure measure) {
    Registered().emplace(std::move(name), measure);
}

std::vector<Figure> Benchmark::RunAll(std::string_view filter) {
    std::vector<Figure> figures;
    for (const auto& [name, measure] : Registered())
        if (name.find(filter) != std::string::npos)
            std::ranges::move(measure(), std::back_inserter(figures));
    return figures;
}

double CpuMicroseconds() {
    return 1e6 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace fk
