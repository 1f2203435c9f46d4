#include "Benchmark.h"

#include <fmt/core.h>

// Usage: fretkeep_bench [part of a benchmark's name]
int main(int argc, char** argv) {
    const std::vector<fk::Figure> figures = fk::Benchmark::RunAll(argc > 1 ? argv[1] : "");
    if (figures.empty()) {
        fmt::print(stderr, "No benchmark has that name.\n");
        return 1;
    }
    for (const fk::Figure& figure : figures)
        fmt::print("{} {:.3f}\n", figure.name, figure.value);
}
