/*
 * Follows units as they walk, fly or are pushed about the Arena, and checks where they end up and
 * how they stand. Enemies head down the field to the base and minions up it, with an opponent in
 * reach drawing them aside. Most tests place units, let time run and compare positions; a unit's
 * Ref turning empty tells that it has left or died. Walkers go 2 units a second unless a test
 * changes that, which is what the waiting times are based on.
 */
#include "support/fixtures/Arena.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/combat/units/DiegeticUI.h"

namespace fk {
namespace {

using enum BattleActionType;
using BattleActorMovementTest = Arena;

TEST_F(BattleActorMovementTest, UnopposedEnemiesHitTheBaseAndUnopposedMinionsLeaveHarmlessly) {
    const int before = BaseLife();
    const Unit minion = Minion(Walker(), {0, 4});
    // The Ref empties once the minion is gone from the field.
    ASSERT_TRUE(game.RunUntil([&] { return !minion; }));
    EXPECT_EQ(BaseLife(), before);

    const Unit enemy = Enemy(Walker(), {0, -6});
    ASSERT_TRUE(game.RunUntil([&] { return !enemy; }));
    EXPECT_EQ(BaseLife(), before - 10);
}

TEST_F(BattleActorMovementTest, ACrowdThatMakesForOneCornerAllHitsTheBase) {
    const int before = BaseLife();
    const BattleActorData& kind = Walker();
    constexpr int count = 36;
    // Four columns from x = -5.5 to -7 and nine rows from y = -6 to 0.4, all pressing into the
    // same corner. The exact sum of 360 requires that every one gets through and is counted once.
    for (int i = 0; i < count; ++i)
        Enemy(kind, {-5.5f - 0.5f * (i % 4), -6 + 0.8f * (i / 4)});
    game.RunFor(25);
    EXPECT_EQ(BaseLife(), before - 10 * count);
}

TEST_F(BattleActorMovementTest, AWalkerStaysUprightAndFacesItsTarget) {
    for (const float side : {-1.0f, 1.0f}) {
        const Unit goal = Minion(Post(), {4 * side, -4});
        const Unit walker = Enemy(Walker(), {0, 4});
        game.RunFor(1.5f);
        // The unit itself turns towards its goal below, while the container of its picture must
        // stay upright.
        EXPECT_LT(walker->transform().Up().y, 0);
        EXPECT_THAT(walker->spriteCont->Up(), IsNear(worldUp));
        // The picture is mirrored, not turned: with the goal on the right, its right axis points
        // left.
        EXPECT_THAT(walker->spriteCont->Right(), IsNear(worldRight * -side));
        EXPECT_NEAR(walker->ui->transform().Position().x, PositionOf(walker).x, 1e-3f);
        EXPECT_GT(walker->ui->transform().Position().y, walker->sprite->Bounds().max.y);
        // Clears the field, so that the next walker has the goal on the other side as its only
        // choice.
        goal->Die();
        walker->Die();
    }
}

TEST_F(BattleActorMovementTest, AShooterJustOffTheSideComesBackToWhereItCanBeHit) {
    BattleActorData& kind = Walker({Attack(ProjectileAttack)});
    kind.movementData.preferredTargetDistance = 4;
    // The target is about 4.03 away, within the 5 allowed and close to the preferred 4. Distance
    // gives the shooter no reason to move, so it has to come in for the sake of being on screen.
    kind.movementData.maxTargetDistance = 5;
    Minion(Post(), {3, -6});
    const Unit shooter = Enemy(kind, {6.9f, -5});
    EXPECT_TRUE(game.RunUntil([&] { return shooter->isFullyOnScreen; }, 3));
}

TEST_F(BattleActorMovementTest, AMarchingColumnDoesNotHoldASlowEnemyOffTheField) {
    BattleActorData& giant = Walker();
    giant.radius = 1.4f;
    giant.movementData.movementSpeed = 0.8f;
    const Unit enemy = Enemy(giant, {0, 8.3f});
    // Held back by hand, so that the column is in place before the giant sets out.
    enemy->battleStarted = false;
    const BattleActorData& marcher = Walker();
    const auto march = [&](int ranks) {
        for (int rank = 0; rank < ranks && !(enemy->battleStarted && PositionOf(enemy).y < 6.5f); ++rank) {
            // Ranks of units one wide, one apart, leave no gap to slip through.
            for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f})
                Minion(marcher, {x, 3});
            game.RunFor(0.5f);
        }
    };
    march(4);
    enemy->StartBattle();
    // Twelve ranks last 6 s. Unhindered, the 1.8 units down to y = 6.5 would take 2.25 s at 0.8 a
    // second, so there is time for some pushing.
    march(12);
    EXPECT_LT(PositionOf(enemy).y, 6.5f);
}

TEST_F(BattleActorMovementTest, AKnockbackEndsWithinTheFieldOrShortOfAnObstacle) {
    // Covers -0.5 to 0.5 around the origin.
    World::Current().Root().CreateChild("Rock").AddComponent<BoxCollider2D>().size = {1, 1};
    const Unit blocked = Enemy(Post(), {-3, 0});
    const Unit clamped = Enemy(Post(), {3, 3});
    BattleActorData& heavy = Post();
    heavy.canBeKnockback = false;
    EXPECT_FALSE(Enemy(heavy, {0, -4})->KnockBack(worldRight, 4));

    blocked->KnockBack(worldRight * 9.0f, 4);
    clamped->KnockBack(worldRight, 4);
    game.RunFor(2.1f);
    // Stopped at the rock's edge, -0.5, less the unit's radius of 0.5.
    EXPECT_THAT(PositionOf(blocked), IsNear({-1, 0, 0}));
    // 3 + 4 would be 7, but the field lets it go no further than 5.5.
    EXPECT_THAT(PositionOf(clamped), IsNear({5.5f, 3, 0}));
}

TEST_F(BattleActorMovementTest, NoPushAtAnyMomentOfAnyAttackLeavesAUnitStuckOrAskew) {
    for (const BattleActionType type : {MeleeAttack, ProjectileAttack, JumpOnTarget, MeleeAOE, Summon}) {
        // The cast takes 0.1 s, so the first moment falls within it and the others after it. A
        // force of 0 is tried too, as a push that moves nothing may still interrupt.
        for (const float moment : {0.0f, 0.15f, 0.25f, 0.4f}) {
            for (const float force : {0.0f, 0.2f}) {
                SCOPED_TRACE(fmt::format("action {}, after {} s, force {}", static_cast<int>(type), moment, force));
                BattleActionData attack = Attack(type);
                attack.castTime = 0.1f;
                attack.summon = &Post();
                // Keeps the victim alive until the test ends it.
                attack.damageBase = 0;
                const Unit victim = Enemy(Post(), {0, -3.8f});
                game.Step();
                const Unit unit = Minion(Walker({attack}), {0, -5});
                ASSERT_TRUE(game.RunUntil([&] { return unit->InAction(); }));
                game.RunFor(moment);
                unit->KnockBack(worldRight, force);
                victim->Die();
                game.RunFor(1);

                // With its target dead the unit must walk on. Half a second at full speed is 1
                // unit, so half of that proves it is moving.
                EXPECT_GT(DistanceCovered(unit, 0.5f), 0.5f);
                EXPECT_THAT(unit->transform().LocalScale(), IsNear(Vec3(1)));
                EXPECT_THAT(unit->transform().Forward(), IsNear(worldForward));
                Field().ClearField();
                game.RunFor(1.3f);
            }
        }
    }
}

TEST_F(BattleActorMovementTest, ASideFlierSweepsTheFieldLevelHoweverOftenItShoots) {
    BattleActionData breath = Attack(ProjectileAttack);
    breath.cooldown = 0.2f;
    breath.damageBase = 1;
    breath.actionRange = 20;
    BattleActorData& kind = Post({breath});
    kind.movementData = {.type = BattleActorMovementType::FlyLeftAndRight, .movementSpeed = 6};
    const Unit victim = Minion(Post(), {0, -3});
    const Unit dragon = Enemy(kind, {6.3f, 3});
    // It starts at 6.3, beyond its turning point, and must be inside before the extremes are
    // recorded.
    game.RunFor(0.5f);

    float left = 0;
    float right = 0;
    for (int frame = 0; frame < 300; ++frame, game.Step()) {
        left = std::min(left, PositionOf(dragon).x);
        right = std::max(right, PositionOf(dragon).x);
    }
    EXPECT_NEAR(left, -5.5f, 0.15f);
    EXPECT_NEAR(right, 5.5f, 0.15f);
    EXPECT_GT(dragon->transform().Up().y, 0.9f);
    // At 1 damage a shot, more than ten have hit, so the sweep was measured under steady shooting.
    EXPECT_GT(Wounds(victim), 10);
}

} // namespace
} // namespace fk
