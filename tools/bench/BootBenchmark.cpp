#include "Benchmark.h"
#include "Timings.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace fk {
namespace {

constexpr int boots = 9;

/// The real program on a fresh save, in a window of its own. Starting the shell is on the clock too.
void TimeBoot(Timings& timings) {
    const std::string command = fmt::format("XDG_DATA_HOME='{}' LD_PRELOAD='{}' exec '{}' 2>/dev/null", FOLDER_ON_DISK,
                                            FIRST_FRAME_PROBE, FRETKEEP_PROGRAM);
    std::filesystem::remove_all(FOLDER_ON_DISK);
    std::FILE* program = nullptr;
    bool drew = false;
    timings.Time([&] {
        program = popen(command.c_str(), "r");
        drew = program && std::fgetc(program) != EOF;
    });
    if (program)
        pclose(program);
    if (!drew)
        throw std::runtime_error("The game drew no frame. Is there a display?");
}

std::vector<Figure> Measure() {
    Timings timings;
    for (int boot = 0; boot < boots; ++boot)
        TimeBoot(timings);
    Remark(fmt::format("{} boots: {:.0f} to {:.0f} ms", boots, timings.Percentile(0), timings.Percentile(100)));
    return {{"boot_ms", timings.Median()}};
}

const Benchmark benchmark("boot", Measure);

} // namespace
} // namespace fk
