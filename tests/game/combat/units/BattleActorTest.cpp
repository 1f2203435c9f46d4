/*
 * Puts units on a test battlefield and checks the damage they take, the health bar above them, and
 * the boosts, burns, poisons and stuns that wear on them. Each scene shapes its unit data first
 * and spawns from it afterwards, then moves game time on and compares wounds, places or speeds
 * with worked values. The status tests depend on exact timing, so the waits between calls belong
 * to what is checked.
 */
#include "support/fixtures/Arena.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/units/DiegeticUI.h"
#include "game/combat/units/StatusManager.h"
#include "game/core/FX.h"
#include "game/ui/widgets/BetterFillBar.h"

namespace fk {
namespace {

using BattleActorTest = Arena;
using StatusManagerTest = Arena;

TEST_F(BattleActorTest, HitsMissWhatCannotBeTargetedAndAreaHitsMissFliers) {
    BattleActorData& bat = Post();
    bat.movementData.fly = true;
    const Unit flier = Enemy(bat, {0, 0});
    const Unit halfVisible = Enemy(Post(), {0, 10});
    // This unit stands well inside the field, so it is refused only because its battle has not
    // started.
    const Unit waiting = Field().SpawnNewUnit(&Post(), {3, 0, 0}, Faction::Enemy, /*startBattle=*/false);
    game.Step();

    EXPECT_FALSE(halfVisible->Hit(5, /*fromAOE=*/false, /*crit=*/false));
    EXPECT_FALSE(waiting->Hit(5, /*fromAOE=*/false, /*crit=*/false));
    EXPECT_FALSE(flier->Hit(5, /*fromAOE=*/true, /*crit=*/false));
    // The same flier does take a direct hit, and a total of 7 shows that the refused 5 left no
    // trace.
    EXPECT_TRUE(flier->Hit(7, /*fromAOE=*/false, /*crit=*/false));
    EXPECT_EQ(Wounds(halfVisible) + Wounds(waiting), 0);
    EXPECT_EQ(Wounds(flier), 7);
}

TEST_F(BattleActorTest, TheBarAppearsWithTheFirstWoundAndFollowsHealsButABossHasNone) {
    BattleActorData& king = Post();
    king.isBoss = true;
    const Unit boss = Enemy(king, {3, 0});
    const Unit unit = Enemy(Post(), {0, 0});
    EXPECT_FALSE(unit->ui->IsActiveAndEnabled());

    boss->TakeDamage(60);
    unit->TakeDamage(60);
    EXPECT_FALSE(boss->ui->IsActiveAndEnabled());
    EXPECT_TRUE(unit->ui->IsActiveAndEnabled());
    // 60 of 100 life is gone, so 40 / 100 fills 0.4 of the bar.
    EXPECT_FLOAT_EQ(unit->ui->lifeBar->currentAmount, 0.4f);
    // Healing 500 from 40 stops at the maximum of 100, so the bar ends at 1 and does not overflow.
    unit->Heal(500);
    EXPECT_EQ(unit->currentHP, 100);
    EXPECT_FLOAT_EQ(unit->ui->lifeBar->currentAmount, 1);
}

TEST_F(BattleActorTest, CloningRoundsLifeUpAndNarrowsTheBar) {
    BattleActorData& kind = Post();
    kind.maxHPBase = 10;
    const Unit unit = Minion(kind, {0, 0});
    EXPECT_FLOAT_EQ(unit->ui->lifeBarCont->Size().x, 70);

    unit->TakeDamage(3);
    // 10 - 3 leaves 7, and 7 * 0.5 = 3.5 goes up to 4. The maximum becomes 10 * 0.5 = 5, and the
    // bar shrinks by the same factor, from 70 to 35.
    unit->MultiplyHPFromCloning(0.5f);
    EXPECT_EQ(unit->currentHP, 4);
    EXPECT_EQ(unit->maxHP, 5);
    EXPECT_FLOAT_EQ(unit->ui->lifeBarCont->Size().x, 35);
}

TEST_F(BattleActorTest, AWalkerThatAlsoHitsOnTouchCostsTheBaseOnlyOnce) {
    const int before = BaseLife();
    const Unit urchin = Enemy(Walker({{.type = BattleActionType::HitOnTouch}}), {0, Field().playerHeartY() - 0.1f});
    const Unit sacrificed = Enemy(Post({{.type = BattleActionType::HitOnTouch}}), {3, Field().playerHeartY() - 0.1f});
    // This unit stands just as low but is already dying. It is still there after three steps, yet
    // the base loses 10 in all, which the walker alone accounts for.
    sacrificed->DelayedDeath();
    game.Step(3);

    EXPECT_FALSE(urchin);
    EXPECT_TRUE(sacrificed);
    EXPECT_EQ(BaseLife(), before - 10);
}

TEST_F(BattleActorTest, AWinnerCheersOnTheSpotAndSummonsNoMore) {
    const Unit keeper =
        Minion(Walker({{.type = BattleActionType::Summon, .castTime = 0.3f, .summon = &Post()}}), {0, 0});
    game.Step(2);
    Field().ClearField();
    const Vec3 spot = PositionOf(keeper);
    game.RunFor(0.7f);
    EXPECT_THAT(PositionOf(keeper), IsNear(spot));
    // After 1.3 seconds no unit is left at all, so the winner has gone and its 0.3 second cast has
    // left no summoned unit behind.
    game.RunFor(0.6f);
    EXPECT_THAT(FindComponents<BattleActor>(), testing::IsEmpty());
}

TEST_F(StatusManagerTest, BurnsTickEverySecondAndStackForGood) {
    const Unit unit = Enemy(Post(), {0, 0});
    unit->AddStatusAlteration(EnemyStatus::Burn, 4);
    EXPECT_EQ(Wounds(unit), 1);
    game.RunFor(1.5f);
    // The first burn bit at once and again after one second, which makes 2. Adding a second burn
    // does not bite by itself but raises the later ticks to 2 each, and six of them follow.
    unit->AddStatusAlteration(EnemyStatus::Burn, 4);
    EXPECT_EQ(Wounds(unit), 2);
    game.RunFor(8);
    EXPECT_EQ(Wounds(unit), 2 + 6 * 2);
    EXPECT_FALSE(unit->burnFX->fxInstance->IsActiveSelf());

    // The flames are out, yet the third burn bites for 3 at once, because the two earlier stacks
    // still count.
    unit->AddStatusAlteration(EnemyStatus::Burn, 1);
    EXPECT_EQ(Wounds(unit), 14 + 3);
}

TEST_F(StatusManagerTest, APoisonsValueIsItsLengthAndFiveTimesItsBite) {
    const Unit strong = Enemy(Post(), {0, 0});
    const Unit weak = Enemy(Post(), {3, 0});
    strong->AddStatusAlteration(EnemyStatus::Poison, 12);
    weak->AddStatusAlteration(EnemyStatus::Poison, 2);
    // 14 seconds outlast both poisons. 12 / 5 = 2.4 bites for 2, twelve times; 2 / 5 is below 1
    // but still bites for 1, twice.
    game.RunFor(14);
    EXPECT_EQ(Wounds(strong), 12 * 2);
    EXPECT_EQ(Wounds(weak), 2 * 1);
}

TEST_F(StatusManagerTest, AnEmptyStatusLeavesNothingBehind) {
    const Unit unit = Enemy(Post(), {0, 0});
    unit->AddOrResetBooster(0);
    EXPECT_EQ(unit->sprite->material.poweredUp, 0);
    unit->AddStatusAlteration(EnemyStatus::Poison, 0);
    // A poison of 10 bites at once for 10 / 5 = 2, so the empty one before it neither wounded nor
    // held this one back.
    unit->AddStatusAlteration(EnemyStatus::Poison, 10);
    EXPECT_EQ(Wounds(unit), 2);
}

TEST_F(StatusManagerTest, ABoostSpeedsAWalkerUpAndANewOneReplacesIt) {
    const Unit unit = Minion(Walker(), {0, -6});
    unit->AddOrResetBooster(30);
    game.RunFor(0.5f);
    // Had the 30 seconds been kept, the walker would still be fast in the second measurement,
    // which starts 1.8 seconds from here. The boost of 1.2 seconds is over by then, and the speed
    // is back from 3.5 to 2.
    unit->AddOrResetBooster(1.2f);
    EXPECT_NEAR(DistanceCovered(unit, 1), 2 * 1.75f, 0.1f);
    game.RunFor(0.8f);
    EXPECT_NEAR(DistanceCovered(unit, 1), 2, 0.1f);
}

TEST_F(StatusManagerTest, AStunHoldsAUnitButNotItsCastAndThenChargesItsTimers) {
    const Unit victim = Enemy(Post(), {0, 1.5f});
    const Unit walker = Enemy(Walker(), {4, 5});
    BattleActionData blow = Attack(BattleActionType::MeleeAttack);
    blow.castTime = 0.5f;
    const Unit fighter = Minion(Post({blow}), {0, 0});
    // The stun has to arrive after the cast has begun, since the point is that a running cast
    // still lands.
    ASSERT_TRUE(game.RunUntil([&] { return fighter->InAction(); }));

    fighter->AddStatusAlteration(EnemyStatus::Stun, 1.5f);
    walker->AddStatusAlteration(EnemyStatus::Stun, 1.5f);
    // Measuring the distance also moves the game on by 1.4 seconds. That window lies inside the
    // stun, while the next one ends at 2.8 seconds, well after it.
    EXPECT_LT(DistanceCovered(walker, 1.4f), 0.2f);
    EXPECT_EQ(Wounds(victim), 10);
    EXPECT_GT(DistanceCovered(walker, 1.4f), 1);
    EXPECT_EQ(Wounds(victim), 20);
}

} // namespace
} // namespace fk
