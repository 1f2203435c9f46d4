// Rewrites assets/data/waves.json from the pools and curves of levels.json and the units' power.
// Usage: generate_levels [seed]. The same data and seed give the same file.

#include "engine/core/Random.h"
#include "engine/draw/Atlas.h"
#include "engine/storage/Files.h"
#include "game/data/DataChecks.h"
#include "game/data/DataLoader.h"
#include "game/data/DataPlace.h"
#include "game/data/WavesFile.h"
#include "scenes/Catalog.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <span>

namespace fk {
namespace {

/// The level page previews the pools, so a good seed is one under which every enemy of a pool really appears.
constexpr std::uint64_t defaultSeed = 2;

std::optional<std::uint64_t> SeedFrom(std::span<char*> arguments) {
    if (arguments.empty())
        return defaultSeed;
    std::uint64_t seed = 0;
    const std::string_view text = arguments.front();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (arguments.size() > 1 || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

/// Leaves the stored waves alone when there are problems.
std::vector<std::string> Generate(std::uint64_t seed) {
    atlas::Load(FRETKEEP_ASSETS);
    auto [data, problems] =
        LoadGameData(DataSource::FromFolder(FRETKEEP_ASSET_SOURCES, MakeCatalog()), StoredWaves::Skip);
    if (!data)
        return problems;

    LevelsSettings& settings = data->settings.levelsSettings;
    Random random(seed);
    settings.GenerateLevels(random);
    CheckWaves(settings, problems);
    if (problems.empty()) {
        const std::string path = fmt::format("{}/{}", FRETKEEP_ASSET_SOURCES, dataFile::waves);
        files::Write(path, FormatWavesFile(settings));
        fmt::print("Wrote {} levels to {}\n", settings.GetLevelsCount(), path);
    }
    return problems;
}

} // namespace
} // namespace fk

int main(int argc, char** argv) try {
    const std::optional<std::uint64_t> seed = fk::SeedFrom({argv + 1, argv + argc});
    if (!seed) {
        fmt::print(stderr, "Usage: generate_levels [seed]\n");
        return EXIT_FAILURE;
    }
    const std::vector<std::string> problems = fk::Generate(*seed);
    for (const std::string& problem : problems)
        fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
