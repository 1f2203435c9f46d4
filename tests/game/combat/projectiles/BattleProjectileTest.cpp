/*
 * Throws projectiles of the catalog's kinds at enemies on an open field and checks whom they
 * wound, push or pass over. Throw builds one and hands it its target and harm, the test lets time
 * run, and AllWounds reads the result in the order the enemies were placed. At 10 units a second,
 * a flight's length in units divided by ten gives the time a test has to wait.
 */
#include "support/fixtures/FieldTest.h"

namespace fk {
namespace {

using testing::ElementsAre;

class BattleProjectileTest : public FieldTest {
protected:
    void SetUp() override { Open(); }

    /// Throws at 10 units a second.
    Ref<BattleProjectile> Throw(const std::string& kind, Vec2 from, Ref<BattleActor> target, Harm harm,
                                float area = 0) {
        // The reach doubles as the switch: an area of 0 makes a shot that strikes one unit.
        auto& projectile = Instantiate(catalog.offensiveProjectiles.at(kind).build, {from, 0});
        projectile.Init({.target = target, .speed = 10, .isAOE = area > 0, .AOERange = area}, harm);
        return projectile;
    }

    // The dead are left out, so those placed after them move up a position.
    static std::vector<int> AllWounds() {
        std::vector<int> wounds;
        std::ranges::transform(Enemies(), std::back_inserter(wounds), Wounds);
        return wounds;
    }
};

TEST_F(BattleProjectileTest, AnArrowFollowsItsTargetOverTheFloorAndFliesOnWhenItDies) {
    Enemy({0, -4}, "rug");
    const Ref<BattleActor> flier = Enemy({0, 4}, "flier");
    Throw("arrow", {0, -6}, flier, {.damage = 7});
    game.RunFor(0.4f);
    // After 0.4 s the arrow is near y = -2, past the rug. From there the new place is about 7.2
    // units off, within the second that follows.
    flier->transform().SetPosition({4, 4, 0});
    game.RunFor(1);
    EXPECT_THAT(AllWounds(), ElementsAre(0, 7));

    Enemy({4, 6});
    Throw("arrow", {4, -6}, flier, {.damage = 7});
    // The arrow keeps to its line up x = 4 and strikes the unit at y = 6 after 12 units. With the
    // flier gone, that unit is now second in the list, so the 7 is its wound.
    flier->Die();
    game.RunFor(1.5f);
    EXPECT_THAT(AllWounds(), ElementsAre(0, 7));
    EXPECT_EQ(ProjectileCount(), 0u);
}

TEST_F(BattleProjectileTest, AnAreaShotPassesFliersAndHitsEachUnitAroundOnce) {
    const Ref<BattleActor> flier = Enemy({0, 0}, "flier");
    Enemy({0, 3}, "rug");
    Enemy({1.5f, 3});
    Enemy({3, 3});
    // Aimed at the flier but bursting on the rug behind it. The reach of 2 takes in the neighbour
    // 1.5 away and not the one 3 away.
    Throw("orb", {0, -6}, flier, {.damage = 7}, 2);
    game.RunFor(1.5f);
    EXPECT_THAT(AllWounds(), ElementsAre(0, 7, 7, 0));
}

TEST_F(BattleProjectileTest, NegativeDamageHealsAndPoisonOnlyTicks) {
    const Ref<BattleActor> enemy = Enemy({0, 0});
    Throw("arrow", {0, -1}, enemy, {.damage = 20, .isPoison = true, .isStun = true});
    game.RunFor(0.2f);
    // The 20 is not dealt as a blow: one poison tick takes a fifth of it, 4. Mending 3 then leaves
    // 1, before another tick falls.
    EXPECT_EQ(Wounds(enemy), 4);
    EXPECT_TRUE(enemy->stunned);
    Throw("mend", {0, -1}, enemy, {.damage = -3});
    game.RunFor(0.2f);
    EXPECT_EQ(Wounds(enemy), 1);
}

TEST_F(BattleProjectileTest, ABoulderRollsUpTheMiddleHurtingEachOnceAndShovingThemAside) {
    const Ref<BattleActor> left = Enemy({-0.4f, -2});
    const Ref<BattleActor> right = Enemy({0.4f, 1});
    const Ref<BattleActor> aimedAt = Enemy({4, 4});
    // Neither the start at x = 3 nor the target at x = 4 matters, as it rolls along x = 0. The
    // push of 1 goes straight sideways, away from that line, so -0.4 becomes -1.4.
    const Ref<BattleProjectile> boulder = Throw("boulder", {3, -12}, aimedAt, {.damage = 7, .knockback = 1});
    game.RunFor(2);
    EXPECT_THAT(AllWounds(), ElementsAre(7, 7, 0));
    EXPECT_THAT(PositionOf(left), IsNear({-1.4f, -2, 0}));
    EXPECT_THAT(PositionOf(right), IsNear({1.4f, 1, 0}));
    game.RunFor(1.2f);
    EXPECT_FALSE(boulder);
}

TEST_F(BattleProjectileTest, ABombFliesOverEveryoneAndLandsFiveUnitsOnWithoutATarget) {
    Enemy({0, -3});
    Enemy({0, 0});
    // Five units from y = -5 is y = 0, reached in half a second.
    Throw("bomb", {0, -5}, nullptr, {.damage = 7}, 0.2f);
    game.RunFor(0.6f);
    EXPECT_THAT(AllWounds(), ElementsAre(0, 7));
}

TEST_F(BattleProjectileTest, ABombLeadsAWalkingTarget) {
    game.Data().Unit("dummy").movementData = {.type = BattleActorMovementType::PathfindingWithRVO, .movementSpeed = 2};
    const Ref<BattleActor> walker = Enemy({0, 6});
    game.RunFor(1);
    // The flight takes about 0.6 s, in which the walker goes over a unit, far more than the reach
    // of 0.3.
    Throw("bomb", {-6, 2}, walker, {.damage = 7}, 0.3f);
    game.RunFor(1);
    EXPECT_EQ(Wounds(walker), 7);
}

TEST_F(BattleProjectileTest, NothingIsLeftBehindForGood) {
    const Ref<BattleActor> enemy = Enemy({0, 0});
    game.RunFor(3);
    // Counted once the enemy has had time to arrive, so that its own passing effects do not blur
    // the comparison.
    const std::size_t objects = World::Current().Root().Children().size();
    for (const auto& [kind, unused] : catalog.offensiveProjectiles) {
        Throw(kind, {0, -6}, enemy, {.damage = 1}, 1);
        // From far above the field and without an area, to cover shots that start outside it.
        Throw(kind, {0, 30}, enemy, {.damage = 1});
    }
    for (const auto& [name, effect] : catalog.effects)
        Instantiate(effect);
    game.RunFor(12);
    EXPECT_EQ(World::Current().Root().Children().size(), objects);
}

} // namespace
} // namespace fk
