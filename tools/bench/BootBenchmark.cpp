#include "Benchmark.h"
#include "Timings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace fk {
namespace {

constexpr int boots = 9;

/// The real program on a fresh save, in a window of its own, up to what the probe waits for, and what it said then.
/// Starting the shell is on the clock too.
std::string TimeBoot(Timings& timings, std::string_view wait = "") {
    const std::string command = fmt::format("XDG_DATA_HOME='{}' LD_PRELOAD='{}' {} exec '{}' 2>/dev/null",
                                            FOLDER_ON_DISK, FIRST_FRAME_PROBE, wait, FRETKEEP_PROGRAM);
    std::filesystem::remove_all(FOLDER_ON_DISK);
    std::FILE* program = nullptr;
    std::string said;
    timings.Time([&] {
        program = popen(command.c_str(), "r");
        for (int letter = 0; program && (letter = std::fgetc(program)) != EOF && letter != '\n';)
            said += static_cast<char>(letter);
    });
    const bool drew = program && pclose(program) == 0;
    if (!drew)
        throw std::runtime_error("The game drew no frame. Is there a display?");
    return said;
}

std::vector<Figure> MeasureBoot() {
    Timings timings;
    for (int boot = 0; boot < boots; ++boot)
        TimeBoot(timings);
    Remark(fmt::format("{} boots: {:.0f} to {:.0f} ms", boots, timings.Percentile(0), timings.Percentile(100)));
    return {{"boot_ms", timings.Median()}};
}

const Benchmark boot("boot", MeasureBoot);

/// On a first run the first screen is the tutorial, over the battle, once the loading cover has gone. The player can
/// use it once its last piece, the "Got it!" button, has come in. The probe tells when that was, and the peak of memory
/// by then, the whole atlas in the graphics driver included.
std::vector<Figure> MeasureFirstScreen() {
    std::vector<double> shown;
    double peak = 0;
    double atlas = 0;
    for (int boot = 0; boot < boots; ++boot) {
        Timings run;
        std::istringstream said(TimeBoot(run, "PROBE_UNTIL_SETTLED=1"));
        double settledAgo = 0;
        double kilobytes = 0;
        double textureBytes = 0;
        if (!(said >> settledAgo >> kilobytes >> textureBytes))
            throw std::runtime_error("The probe did not say when the first screen settled");
        // The probe waits a while to be sure that no piece is to come, which the player does not.
        shown.push_back(run.Total() - settledAgo);
        peak = std::max(peak, kilobytes / 1024);
        atlas = std::max(atlas, textureBytes / (1024 * 1024));
    }
    std::ranges::sort(shown);
    Remark(fmt::format("{} first runs, the tutorial fully shown, its button in, after {:.0f} to {:.0f} ms; the atlas "
                       "takes {:.0f} of the {:.0f} MiB at the peak",
                       boots, shown.front(), shown.back(), atlas, peak));
    return {{"first_screen_ms", shown[shown.size() / 2]}, {"window_memory_mb", peak}};
}

const Benchmark firstScreen("first_screen", MeasureFirstScreen);

} // namespace
} // namespace fk
