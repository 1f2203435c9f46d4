#include "Benchmark.h"
#include "Saves.h"
#include "Timings.h"

#include "engine/core/Time.h"
#include "game/board/GameManager.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/R.h"
#include "game/data/GameData.h"
#include "host/Renderer.h"
#include "host/Window.h"
#include "players/LevelPlayer.h"
#include "players/MenuPlayer.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

namespace fk {
namespace {

constexpr int framesBetweenSamples = 12;
constexpr int busyPercent = 10;

struct Sample {
    std::size_t units = 0;
    Timings frame;
};

std::size_t CountUnits() {
    BattleManager& field = battle::Field();
    return field.GetAllActorsInFaction(Faction::Player).size() + field.GetAllActorsInFaction(Faction::Enemy).size();
}

/// Draws every few frames of the last level's waves: from building the list of quads to the last pixel.
std::vector<Sample> SampleWaves(Renderer& renderer) {
    GameDriver game;
    // The keep must stand to see the last and largest waves.
    StartInMenu(game, {.editData = [](GameData& data) { data.settings.basePlayerHP = 9999; }}, endOfCampaign);
    MenuPlayer(game).StartLevel();

    std::vector<Sample> samples;
    LevelPlayer player(game);
    player.onWaveFrame = [&](float) {
        if (Time::Frame() % framesBetweenSamples != 0)
            return;
        samples.emplace_back(CountUnits()).frame.Time([&] {
            renderer.Render(game.Draw(), Screenshot::usualSize);
            glFinish();
        });
    };
    player.Play();
    return samples;
}

std::vector<Figure> Measure() {
    // The software rasteriser would share the drawing among the cores it finds free: on one, the figure measures the
    // game's drawing and not how busy the machine is.
    constexpr std::string_view threads = "1";
    setenv("LP_NUM_THREADS", threads.data(), /*overwrite=*/1);
    const Window window = Window::Offscreen(Screenshot::usualSize);
    Renderer renderer;
    std::vector<Sample> samples = SampleWaves(renderer);
    std::ranges::stable_sort(samples, std::greater(), &Sample::units);
    samples.resize(samples.size() * busyPercent / 100);

    Timings busy;
    for (const Sample& sample : samples)
        busy.Add(sample.frame);
    Remark(fmt::format("The busiest {}% of level {}, {} to {} units, drawn by {} on {} thread: {}", busyPercent,
                       endOfCampaign.level + 1, samples.back().units, samples.front().units,
                       reinterpret_cast<const char*>(glGetString(GL_RENDERER)), threads, busy.Summary()));
    return {{"render_frame_ms", busy.Mean()}};
}

const Benchmark benchmark("render", Measure);

} // namespace
} // namespace fk
