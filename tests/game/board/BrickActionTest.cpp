/*
 * Checks what a brick does when the playhead passes one of its frets, without waiting for a real
 * playhead. Each case opens a fresh level, spawns the brick in the loot, puts units on the field
 * and calls the fret directly, then looks at the units and the keep's HP.
 */
#include "game/board/Fret.h"
#include "game/combat/units/StatusManager.h"
#include "support/fixtures/FieldTest.h"

namespace fk {
namespace {

class BrickActionTest : public FieldTest {
protected:
    static Fret& FretOf(const ItemData& brick) { return *Level().lootManager->SpawnNewItem(0, &brick).AllFrets.at(0); }
};

// Each brick is cursed, and the curse costs 1 HP when the brick acts. The first pass finds no
// units and leaves 50, the second finds them and leaves 49.
TEST_F(BrickActionTest, AFretActsOnTheRightSideAndACurseWaitsForATarget) {
    // The lambdas hold this by reference, so they see the minion of the current case, assigned
    // later in the loop.
    Ref<BattleActor> minion;
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"mirror", [] { return Minions().size() == 2 && Enemies().size() == 1; }},
        {"drum", [&] { return minion->alterationManager->HasStatus(EnemyStatus::Booster); }},
        {"elixir", [&] { return minion->stimDamageMultiplier > 1; }},
        {"reaper", [] { return Minions().empty() && Enemies().empty(); }},
    };
    for (const auto& [id, hasTakenEffect] : cases) {
        SCOPED_TRACE(id);
        Open();
        ItemData& brick = game.Data().Item(id);
        brick.cursed = true;
        Fret& fret = FretOf(brick);
        fret.OnPlayheadPass();
        EXPECT_EQ(Field().playerHP, 50) << "The field is empty";

        minion = Minion({0, 0});
        Enemy({3, 4});
        fret.OnPlayheadPass();
        EXPECT_EQ(Field().playerHP, 49);
        EXPECT_TRUE(game.RunUntil(hasTakenEffect, 3));
    }
}

TEST_F(BrickActionTest, AnAreaBrickStrikesEnemiesWithItsOwnDamageAndStatus) {
    for (const auto& [id, status] : {std::pair("lightning", EnemyStatus::Stun), {"meteor", EnemyStatus::Burn}}) {
        SCOPED_TRACE(id);
        Open();
        ItemData& brick = game.Data().Item(id);
        // Wherever it falls, it covers the field.
        brick.AoEData.aoeSize = 30;
        const Ref<BattleActor> minion = Minion({0, 0});
        const Ref<BattleActor> enemy = Enemy({3, 4});
        FretOf(brick).OnPlayheadPass();
        // The area covers both units, so only their sides can explain why the minion is unhurt.
        EXPECT_EQ(Wounds(minion), 0);
        EXPECT_GE(Wounds(enemy), brick.AoEData.baseDamage);
        EXPECT_TRUE(enemy->alterationManager->HasStatus(status));
    }
}

} // namespace
} // namespace fk
