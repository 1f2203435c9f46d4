// Runs the benchmark that is named and prints its figures. With no name, it lists them all.

#include "Benchmark.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

int main(int argc, char** argv) try {
    const auto& benchmarks = fk::Benchmark::All();
    if (argc < 2) {
        for (const auto& [name, measure] : benchmarks)
            fmt::print("{}\n", name);
        return EXIT_SUCCESS;
    }
    if (!benchmarks.contains(argv[1]))
        throw std::runtime_error(fmt::format("No benchmark is named \"{}\"", argv[1]));
    for (const fk::Figure& figure : benchmarks.at(argv[1])())
        fmt::print("{} {:.3f}\n", figure.name, figure.value);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
