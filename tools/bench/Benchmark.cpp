/*
 * Holds the register of benchmarks and prints remarks to stderr.
 */
#include "Benchmark.h"

#include <fmt/core.h>

namespace fk {

std::map<std::string, Benchmark::Measure>& Benchmark::All() {
    // Created on first use, so benchmarks in other files can register in whatever order they are
    // constructed.
    static std::map<std::string, Measure> all;
    return all;
}

void Remark(std::string_view text) {
    fmt::print(stderr, "{}\n", text);
}

} // namespace fk
