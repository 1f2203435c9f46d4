/*
 * Calls the field actions that bricks set off, such as summons, volleys, strikes, sacrifices,
 * support projectiles and shockwaves, without playing a sequence. Units are placed by hand, the
 * action is started, and game time runs until it lands. Wounds, projectile counts and references
 * that turn false when a unit is destroyed tell the result.
 */
#include "engine/draw/SpriteRenderer.h"
#include "game/combat/units/StatusManager.h"
#include "support/fixtures/FieldTest.h"

namespace fk {
namespace {

class BrickActionsTest : public FieldTest {
protected:
    void SetUp() override { Open(); }

    // Some actions need a source brick. Whichever one the scene holds will do, even an inactive
    // one, but there must be one, as the result is dereferenced unchecked.
    static const SequencerItem& Brick() { return *FindComponent<SequencerItem>(Search::IncludeInactive); }

    // A count of 0 also switches that side off through its flag.
    bool Sacrifice(int minions, int enemies) {
        KillData kill;
        kill.killPlayer = minions > 0;
        kill.nbKillPlayer = minions;
        kill.killOpponent = enemies > 0;
        kill.nbKillOpponent = enemies;
        return Field().Kill(brickPosition, kill, *Brick().Data());
    }
};

TEST_F(BrickActionsTest, ASummonLandsOnTheFieldOnItsShadowAndStartsEvenIfPushedOnTheWay) {
    // The requested spot lies outside the field, so the landing is brought back to (6, -6.5).
    const Ref<BattleActor> unit = Field().SpawnFromSequencer(&game.Data().Unit("dummy"), {7.5f, -12, 0});
    const Ref<BattleActor> pushed = Field().SpawnFromSequencer(unit->data, brickPosition);
    game.RunFor(0.4f);
    EXPECT_FALSE(unit->battleStarted);
    // The push comes in mid-flight, at 0.4 seconds. It must not cancel the landing, or the unit
    // would never start fighting.
    pushed->KnockBack(worldUp, 1);
    game.RunFor(1);
    EXPECT_TRUE(unit->IsFighting() && pushed->IsFighting());
    EXPECT_THAT(PositionOf(unit), IsNear({6, -6.5f, 0}));
    EXPECT_THAT(unit->shadow->transform().Position(), IsNear(PositionOf(unit)));
    EXPECT_THAT(unit->shadow->transform().WorldScale(), IsNear(Vec3(1)));
}

TEST_F(BrickActionsTest, AVolleyNeedsATargetAndStopsWhenItDies) {
    OffensiveProjectileItemData volley;
    volley.prefab = catalog.offensiveProjectiles["dagger"];
    volley.numberOfProjectiles = 3;
    // Slow enough that thrown daggers are still in the air at the end, so the projectile count
    // equals the number of throws.
    volley.speed = 1;
    EXPECT_FALSE(Field().ThrowProjectile(brickPosition, Faction::Enemy, volley, Brick()));
    game.RunFor(0.2f);
    EXPECT_TRUE(IsTextShown("No target"));

    const Ref<BattleActor> enemy = Enemy({0, 5});
    EXPECT_TRUE(Field().ThrowProjectile(brickPosition, Faction::Enemy, volley, Brick()));
    EXPECT_EQ(ProjectileCount(), 1u);
    game.RunFor(0.35f);
    // The second dagger has left by now. The target's death holds back the third but leaves the
    // two in flight alone.
    enemy->DelayedDeath();
    game.RunFor(0.35f);
    EXPECT_EQ(ProjectileCount(), 2u);
}

TEST_F(BrickActionsTest, AStrikeGoesOnPastTheDeadAndPoisonsInsteadOfHurting) {
    const Ref<BattleActor> weak = Enemy({0, 0});
    const Ref<BattleActor> near = Enemy({1.5f, 0});
    const Ref<BattleActor> flier = Enemy({0, 1}, "flier");
    const Ref<BattleActor> far = Enemy({2, 0});
    weak->currentHP = 1;
    // The target has 1 life and dies first, yet the strike has to carry on to the unit 1.5 away.
    // The one exactly 2 away is out of reach, and the flier is spared although it is closer.
    Field().StartAoE(brickPosition, {.targetBattleActor = weak, .randomTarget = false, .baseDamage = 20, .aoeSize = 2});
    EXPECT_TRUE(weak->dying);
    EXPECT_EQ(Wounds(near), 20);
    EXPECT_EQ(Wounds(flier) + Wounds(far), 0);

    Field().StartAoE(
        brickPosition,
        {.targetBattleActor = far, .randomTarget = false, .baseDamage = 20, .aoeSize = 0.1f, .poison = true});
    // Poison deals 4 straight away in place of the 20 of a plain strike.
    EXPECT_EQ(Wounds(far), 4);
}

TEST_F(BrickActionsTest, ASacrificeNeedsBothSidesAndCountsAUnitDrawnThriceOnce) {
    const Ref<BattleActor> minion = Minion({-2, -4});
    EXPECT_FALSE(Sacrifice(2, 5));
    const Ref<BattleActor> enemy = Enemy({2, 4});
    // An enemy is there this time, but none is asked for, so nothing is sacrificed.
    EXPECT_FALSE(Sacrifice(2, 0));

    EXPECT_TRUE(Sacrifice(2, 5));
    EXPECT_TRUE(Enemies().empty() && Minions().empty());
    // Five draws from a single enemy still give its power once. It can be asked here because the
    // units are out of the lists but destroyed only 0.6 to 0.9 seconds later.
    EXPECT_FLOAT_EQ(Experience().currentXP, enemy->GetPower());
    game.RunFor(0.6f);
    EXPECT_TRUE(minion && enemy);
    game.RunFor(0.3f);
    EXPECT_FALSE(minion || enemy);

    Enemy({2, 4});
    EXPECT_FALSE(Sacrifice(0, 1));
}

TEST_F(BrickActionsTest, ASacrificeNeverTakesMoreMinionsThanEnemies) {
    for (float x = -5; x <= 5; ++x) {
        Minion({x, -4});
        Enemy({x, 4});
    }
    // Eleven units stand on each side. Six minions are asked for, but the single enemy limits the
    // price to one, which leaves ten and ten.
    EXPECT_TRUE(Sacrifice(6, 1));
    EXPECT_EQ(Minions().size(), 10u);
    EXPECT_EQ(Enemies().size(), 10u);
}

TEST_F(BrickActionsTest, AStimIsCaughtByWhoeverIsInTheWayButACloneOnlyByItsTarget) {
    CloningData cloning;
    cloning.prefab = catalog.supportProjectiles["clone"];
    cloning.nbClones = 3;
    StimData stim;
    stim.prefab = catalog.supportProjectiles["stim"];
    const Ref<BattleActor> target = Minion({0, 0});
    target->currentHP = 81;
    Field().ThrowCloningProjectile(brickPosition, Faction::Player, cloning, Brick());
    Field().ThrowStimProjectile(brickPosition, Faction::Player, stim, Brick());
    // Placed after both throws, so the projectiles are already aimed at the other minion and this
    // one merely stands in their path.
    const Ref<BattleActor> bystander = Minion({0, -4});
    game.RunFor(1.5f);

    EXPECT_FLOAT_EQ(bystander->stimDamageMultiplier, 1.05f);
    EXPECT_FLOAT_EQ(target->stimDamageMultiplier, 1);
    EXPECT_EQ(bystander->maxHP, 100);
    ASSERT_EQ(Minions().size(), 3u);
    for (const Ref<BattleActor>& twin : {target, Minions().back()})
        EXPECT_EQ(std::pair(twin->currentHP, twin->maxHP), std::pair(41, 50));
}

TEST_F(BrickActionsTest, ABoostLandsOrVanishesWithItsTarget) {
    BoostData boost;
    boost.prefab = catalog.supportProjectiles["boost"];
    const Ref<BattleActor> minion = Minion({0, -4});
    Field().ThrowBoostProjectile(brickPosition, Faction::Player, boost, Brick());
    game.RunFor(1);
    EXPECT_TRUE(minion->alterationManager->HasStatus(EnemyStatus::Booster));

    Field().ThrowBoostProjectile(brickPosition, Faction::Player, boost, Brick());
    // The target dies while the second boost is on its way, and the projectile must go with it
    // instead of flying on.
    minion->DelayedDeath();
    game.RunFor(0.1f);
    EXPECT_EQ(ProjectileCount(), 0u);
}

TEST_F(BrickActionsTest, AShockwavePassesUnderFliersAndIsTakenUpByOneUnitAtAHeight) {
    const Ref<BattleActor> flier = Enemy({0, -2}, "flier");
    const Ref<BattleActor> first = Enemy({-5, 0});
    const Ref<BattleActor> beside = Enemy({5, 0});
    const Ref<BattleActor> behind = Enemy({3, 4});
    // No knockback, so the units keep their heights while the wave passes.
    const ShockwaveData wave{.knockback = 0, .prefab = catalog.shockwaves["shockwave"]};
    Field().ThrowShockvave(Faction::Player, wave, Brick());
    game.RunFor(3.2f);
    // The two units at height 0 meet the wave together and only the one spawned first is hurt. The
    // one at height 4 shows that the wave travels on afterwards.
    EXPECT_THAT((std::array{Wounds(flier), Wounds(first), Wounds(beside), Wounds(behind)}),
                testing::ElementsAre(0, 10, 0, 10));
    EXPECT_EQ(ProjectileCount(), 0u);
}

} // namespace
} // namespace fk
