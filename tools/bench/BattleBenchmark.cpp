#include "Benchmark.h"
#include "Timings.h"

#include "engine/core/Random.h"
#include "game/board/GameManager.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/R.h"
#include "game/data/GameData.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/tutorial/TutorialScreen.h"
#include "support/driver/GameDriver.h"

#include <fmt/core.h>

namespace fk {
namespace {

/// Longer than the effects that the dead leave behind, so that their number has levelled off.
constexpr int warmUpFrames = 600;
constexpr int timedFrames = 900;

constexpr std::array minions{"knight", "archer", "mage", "guardian", "frog", "golem", "fairy", "cannon", "keg", "bee"};
constexpr std::array enemies{"slime",   "imp",    "goblin",       "brute",    "bat",
                             "firebug", "spider", "shieldbearer", "catapult", "warlock"};
constexpr std::array volleys{"daggers", "daggers", "daggers", "daggers", "fireball", "poison_flask"};

/// The real battle scene, with the fallen replaced and the air kept full.
class EndlessBattle {
public:
    explicit EndlessBattle(int unitCount) : perSide(unitCount / 2) {
        game.Start({.scene = Game::battleScene, .editData = [](GameData& data) {
                        data.settings.basePlayerHP = 1'000'000'000;
                        data.settings.statSettings.baseXpToLevelUp = 1'000'000'000;
                    }});
        game.Step();
        battle::Hud().firstGameTuto->Hide();
        battle::Hud().HideLootUI();
        R::get->game->phase = Phase::Battle;
        game.RunFor(R::get->game->MoveCameraForCurrentPhase());
    }

    void PlayFrame() {
        projectiles = static_cast<int>(ActiveSet<BattleProjectile>::All().size());
        Reinforce(Faction::Player, minions, {-6.5f, -1});
        Reinforce(Faction::Enemy, enemies, {1, 6.5f});
        for (int missing = perSide - projectiles; missing > 0; --missing)
            ThrowFromTheBoard();
        game.Step();
        drawCalls = std::max(drawCalls, game.Draw().Batches().size());
    }

    int projectiles = 0;
    std::size_t drawCalls = 0;

private:
    void Reinforce(Faction faction, const auto& kinds, Vec2 heights) {
        while (std::ssize(battle::Field().GetAllActorsInFaction(faction)) < perSide) {
            const Vec3 position{dice.Range(-5.5f, 5.5f), dice.Range(heights.x, heights.y), 0};
            battle::Field().SpawnNewUnit(&game.Data().Unit(dice.Pick(kinds)), position, faction, /*startBattle=*/true);
        }
    }

    void ThrowFromTheBoard() {
        const OffensiveProjectileItemData& volley = game.Data().Item(dice.Pick(volleys)).ProjectileData;
        const Vec3 brick{dice.Range(-4.0f, 4.0f), dice.Range(-15.0f, -12.0f), 0};
        if (const Ref<BattleActor> target = battle::Field().GetRandomTargetableActorInFaction(Faction::Enemy))
            battle::Field().ThrowProjectile(
                brick,
                {.projectilePrefab = volley.prefab,
                 .speed = volley.speed,
                 .aoeSize = volley.aoeSize,
                 .harm = {.damage = volley.baseDamage, .isBurn = volley.burn, .isPoison = volley.poison}},
                *target);
    }

    GameDriver game;
    int perSide;
};

struct Cost {
    double mean = 0;
    double p99 = 0;
    double drawCalls = 0;
};

Cost CostOf(int unitCount) {
    EndlessBattle battle(unitCount);
    for (int frame = 0; frame < warmUpFrames; ++frame)
        battle.PlayFrame();
    battle.drawCalls = 0;

    Timings frames;
    int projectiles = 0;
    for (int frame = 0; frame < timedFrames; ++frame) {
        frames.Time([&] { battle.PlayFrame(); });
        projectiles += battle.projectiles;
    }
    Remark(fmt::format("A battle of {} units and {} projectiles, spawning included: {}", unitCount,
                       projectiles / timedFrames, frames.Summary()));
    return {.mean = frames.Mean(), .p99 = frames.Percentile(99), .drawCalls = static_cast<double>(battle.drawCalls)};
}

std::vector<Figure> Measure() {
    const Cost usual = CostOf(200);
    return {{"battle_50_frame_ms", CostOf(50).mean},
            {"battle_200_frame_ms", usual.mean},
            {"battle_200_p99_ms", usual.p99},
            {"battle_200_draw_calls", usual.drawCalls},
            {"battle_800_frame_ms", CostOf(800).mean}};
}

const Benchmark benchmark("battle", Measure);

} // namespace
} // namespace fk
