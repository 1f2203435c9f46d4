/*
 * Keeps a battle at full size frame after frame. The constructor starts the game in the battle
 * scene and moves it on to the battle phase; each PlayFrame then refills both sides, tops up the
 * projectiles, steps the game and draws it. The random choices here come from the shared dice, so
 * adding, dropping or moving one changes those that follow.
 */
#include "EndlessBattle.h"

#include "engine/core/Random.h"
#include "game/board/GameManager.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/projectiles/BattleProjectile.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/R.h"
#include "game/data/GameData.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/tutorial/TutorialScreen.h"

namespace fk {
namespace {

constexpr std::array minions{"knight", "archer", "mage", "guardian", "frog", "golem", "fairy", "cannon", "keg", "bee"};
constexpr std::array enemies{"slime",   "imp",    "goblin",       "brute",    "bat",
                             "firebug", "spider", "shieldbearer", "catapult", "warlock"};
constexpr std::array volleys{"daggers", "daggers", "daggers", "daggers", "fireball", "poison_flask"};

void Reinforce(GameDriver& game, int perSide, Faction faction, const auto& kinds, Vec2 heights) {
    // Counts again after each spawn, so it relies on a new unit joining its side's list at once.
    while (std::ssize(battle::Field().GetAllActorsInFaction(faction)) < perSide) {
        const Vec3 position{dice.Range(-5.5f, 5.5f), dice.Range(heights.x, heights.y), 0};
        battle::Field().SpawnNewUnit(&game.Data().Unit(dice.Pick(kinds)), position, faction, /*startBattle=*/true);
    }
}

} // namespace

EndlessBattle::EndlessBattle(int unitCount, std::uint64_t seed) : perSide(unitCount / 2) {
    game.Start({.seed = seed, .scene = Game::battleScene, .editData = [](GameData& data) {
                    data.settings.basePlayerHP = 1'000'000'000;
                    data.settings.statSettings.baseXpToLevelUp = 1'000'000'000;
                }});
    game.Step();
    battle::Hud().firstGameTuto->Hide();
    battle::Hud().HideLootUI();
    // The camera moves for the current phase, so the phase is set first. The game then runs for
    // the time that the move returns.
    R::get->game->phase = Phase::Battle;
    game.RunFor(R::get->game->MoveCameraForCurrentPhase());
}

void EndlessBattle::PlayFrame() {
    // Taken before this frame's throws: with 200 units and 70 projectiles in the air, 100 - 70 =
    // 30 throws follow.
    projectiles = static_cast<int>(ActiveSet<BattleProjectile>::All().size());
    Reinforce(game, perSide, Faction::Player, minions, {-6.5f, -1});
    Reinforce(game, perSide, Faction::Enemy, enemies, {1, 6.5f});
    // Counts down instead of asking again, so throws that find no target cannot keep it going.
    for (int missing = perSide - projectiles; missing > 0; --missing)
        ThrowFromTheBoard();
    game.Step();
    drawCalls = std::max(drawCalls, game.Draw().Batches().size());
}

void EndlessBattle::ThrowFromTheBoard() {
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

} // namespace fk
