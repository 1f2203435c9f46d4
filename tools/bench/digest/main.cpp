// Plays a few seeded battles and prints a digest of each: where every unit stood, its life and its target on every
// frame, the projectiles in the air and the battle's log. Two more digests hold every vertex and batch of what was
// drawn: on every frame of a battle, and for a level in the menu, on every frame of its waves, as each shop and each
// wave is done and back in the menu. A change that is only meant to make the game faster must leave every digest as
// it was.

#include "EndlessBattle.h"

#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/projectiles/BattleProjectile.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/R.h"
#include "players/LevelPlayer.h"
#include "players/MenuPlayer.h"
#include "players/Trials.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fk {
namespace {

/// FNV-1a over whatever it is fed.
class Digest {
public:
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { AddBytes(&value, sizeof value); }
    void Add(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }

    std::uint64_t Value() const { return state; }

private:
    void AddBytes(const void* bytes, std::size_t size) {
        for (const auto byte : std::span(static_cast<const unsigned char*>(bytes), size)) {
            state ^= byte;
            state *= 0x100000001b3;
        }
    }

    std::uint64_t state = 0xcbf29ce484222325;
};

/// Units by the order in which they first took the field. Their instance ids would do, but those also count every
/// object that the scene made, which is no part of the battle.
class Roll {
public:
    int Number(const BattleActor* unit) {
        return unit ? numbers.try_emplace(unit->ID, static_cast<int>(numbers.size())).first->second : -1;
    }

private:
    std::unordered_map<int, int> numbers;
};

/// A log line without its numbers. Names carry instance ids, for one, and the frames hold the numbers that matter.
std::string Line(std::string_view message) {
    std::string line;
    for (const char letter : message)
        if (!std::isdigit(static_cast<unsigned char>(letter)))
            line += letter;
        else if (line.empty() || line.back() != '#')
            line += '#';
    return line;
}

void AddFrame(Digest& digest, Roll& roll) {
    const BattleManager& field = battle::Field();
    digest.Add(field.playerHP);
    for (const BattleManager::UnitList& side : field.Units()) {
        digest.Add(side.size());
        for (const Ref<BattleActor>& unit : side) {
            const Vec3 position = unit->transform().Position();
            digest.Add(roll.Number(unit.Get()));
            digest.Add(position.x);
            digest.Add(position.y);
            digest.Add(unit->currentHP);
            digest.Add(unit->dying);
            digest.Add(roll.Number(unit->target.Get()));
        }
    }
    // Their order in the engine's lists is not the game's, so they go in by place.
    std::vector<std::pair<float, float>> projectiles;
    for (const BattleProjectile* projectile : ActiveSet<BattleProjectile>::All())
        projectiles.emplace_back(projectile->transform().Position().x, projectile->transform().Position().y);
    std::ranges::sort(projectiles);
    digest.Add(projectiles.size());
    for (const auto& [x, y] : projectiles) {
        digest.Add(x);
        digest.Add(y);
    }
    if (const auto* log = OrvaneLogger::GetAllLogItems(); log && !log->empty())
        digest.Add(Line(log->back().message));
}

void AddLog(Digest& digest) {
    if (const auto* log = OrvaneLogger::GetAllLogItems())
        for (const LogItem& item : *log) {
            digest.Add(Line(item.message));
            digest.Add(item.logCategory);
        }
}

std::uint64_t EndlessDigest(int unitCount, std::uint64_t seed, int frames) {
    EndlessBattle battle(unitCount, seed);
    Digest digest;
    Roll roll;
    for (int frame = 0; frame < frames; ++frame) {
        battle.PlayFrame();
        AddFrame(digest, roll);
    }
    AddLog(digest);
    return digest.Value();
}

void AddDrawing(Digest& digest, const DrawList& list) {
    digest.Add(list.Vertices().size());
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        digest.Add(vertex.position);
        digest.Add(vertex.uv);
        digest.Add(vertex.color);
        digest.Add(vertex.glow);
        digest.Add(vertex.edge);
    }
    digest.Add(list.Batches().size());
    for (const DrawList::Batch& batch : list.Batches()) {
        digest.Add(batch.firstVertex);
        digest.Add(batch.quadCount);
        digest.Add(batch.opaque);
    }
}

std::uint64_t EndlessDrawingDigest(int unitCount, std::uint64_t seed, int frames) {
    EndlessBattle battle(unitCount, seed);
    Digest digest;
    for (int frame = 0; frame < frames; ++frame) {
        battle.PlayFrame();
        AddDrawing(digest, battle.Game().Draw());
    }
    return digest.Value();
}

/// Drawn on the menu before and after, on every frame of a wave and once the shop is done.
std::uint64_t LevelDrawingDigest(int level, std::uint64_t seed) {
    const Trial trial{.seed = seed};
    GameDriver game;
    StartInMenu(game, trial, {.level = level, .trackLevel = level / 2, .wheelSteps = level});
    Digest digest;
    AddDrawing(digest, game.Draw());
    MenuPlayer(game).StartLevel();
    LevelPlayer player(game);
    player.onWaveFrame = [&](float) { AddDrawing(digest, game.Draw()); };
    player.onShopped = [&] { AddDrawing(digest, game.Draw()); };
    player.onWaveOver = [&](float) { AddDrawing(digest, game.Draw()); };
    player.Play();
    AddDrawing(digest, game.Draw());
    return digest.Value();
}

std::uint64_t LevelDigest(int level, std::uint64_t seed) {
    const Trial trial{.seed = seed};
    GameDriver game;
    StartInMenu(game, trial, {.level = level, .trackLevel = level / 2, .wheelSteps = level});
    MenuPlayer(game).StartLevel();
    LevelPlayer player(game);
    Digest digest;
    Roll roll;
    player.onWaveFrame = [&digest, &roll](float) { AddFrame(digest, roll); };
    const RunRecord record = player.Play();
    digest.Add(record.won);
    digest.Add(record.wavesCleared);
    digest.Add(record.seconds);
    AddLog(digest);
    return digest.Value();
}

} // namespace
} // namespace fk

int main() try {
    using namespace fk;
    atlas::Load(FRETKEEP_ASSETS);
    for (const std::uint64_t seed : {1, 2, 3})
        fmt::print("endless 200 seed {}: {:016x}\n", seed, EndlessDigest(200, seed, 900));
    fmt::print("endless 1600 seed 1: {:016x}\n", EndlessDigest(1600, 1, 300));
    for (const auto& [level, seed] : {std::pair{0, 1}, {0, 2}, {9, 1}, {19, 1}})
        fmt::print("level {} seed {}: {:016x}\n", level + 1, seed,
                   LevelDigest(level, static_cast<std::uint64_t>(seed)));
    fmt::print("drawing: endless 200 seed 1 {:016x}, level 10 seed 1 {:016x}\n", EndlessDrawingDigest(200, 1, 600),
               LevelDrawingDigest(9, 1));
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
