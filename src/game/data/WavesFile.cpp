/*
 * Builds the JSON text of the levels by nesting formatters: a level joins its waves, a wave its
 * spawns, and a spawn the ids of its enemies. The layout is written by hand, so that a spawn group
 * stays on one line. Strings alone pass through the JSON library, for their escaping.
 */
#include "game/data/WavesFile.h"

#include "game/data/BattleActorData.h"
#include "game/data/LevelsSettings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace fk {
namespace {

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::string Join(const auto& list, std::string_view separator, auto format) {
    std::string text;
    for (const auto& element : list) {
        // Tests the text so far, not the position, so a leading element must not format to an
        // empty string.
        if (!text.empty())
            text += separator;
        text += format(element);
    }
    return text;
}

std::string FormatSpawn(const SpawnData& spawn) {
    const auto id = [](const BattleActorData* enemy) { return Quoted(enemy->id); };
    // Doubled braces print as single ones.
    return fmt::format(R"(      {{{}"spawnWeigth": {}, "enemies": [{}]}})", spawn.blob ? R"("blob": true, )" : "",
                       spawn.spawnWeigth, Join(spawn.enemies, ", ", id));
}

std::string FormatWave(const WaveData& wave) {
    return fmt::format("    {{\"tier\": {}, \"spawns\": [\n{}\n    ]}}", wave.tier,
                       Join(wave.spawns, ",\n", FormatSpawn));
}

std::string FormatLevel(const LevelData& level) {
    return fmt::format("  {{\"ID\": {}, \"weigthMax\": {}, \"mapPrefab\": {}, \"waves\": [\n{}\n  ]}}", level.ID,
                       level.weigthMax, Quoted(level.mapPrefab.id), Join(level.waves, ",\n", FormatWave));
}

} // namespace

std::string FormatWavesFile(const LevelsSettings& settings) {
    return fmt::format("[\n{}\n]\n", Join(settings.levels, ",\n", FormatLevel));
}

} // namespace fk
