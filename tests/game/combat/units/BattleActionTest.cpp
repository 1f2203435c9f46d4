/*
 * Checks what each type of action does once a unit uses it: whom it picks, when it strikes, how
 * much it takes and which statuses it leaves. A test builds kinds of unit with Post or Walker,
 * gives them actions based on Attack, and sets them down in the Arena, where they fight by
 * themselves as time runs. Attack has a cooldown of 60 s, so a wound of 10 means one blow and 20
 * means two. Kinds are held by reference while more are added, which relies on the game data
 * keeping them in place.
 */
#include "support/fixtures/Arena.h"

#include "game/combat/projectiles/BattleProjectile.h"
#include "game/combat/units/StatusManager.h"
#include "game/core/U.h"

namespace fk {
namespace {

using enum BattleActionType;
using BattleActionTest = Arena;

TEST_F(BattleActionTest, AVolleyLandsEachBlowAndCoolsDownFromTheLast) {
    BattleActionData volley = Attack(MeleeAttack);
    volley.attacksBeforeCooldown = 3;
    volley.cooldown = 2;
    const Unit victim = Enemy(Post(), {0, 1.5f});
    // Raises each blow from 10 to 12.
    Minion(Post({volley}), {0, 0})->AddToStimDamageMultiplier(0.2f);

    std::vector<double> blows;
    for (int count = 1; count <= 4; ++count) {
        // The match is exact, so two blows landing in one step would skip a count and fail here.
        ASSERT_TRUE(game.RunUntil([&] { return Wounds(victim) == 12 * count; }));
        blows.push_back(Time::Now());
    }
    // The lunge, the way back and the pause.
    EXPECT_NEAR(blows[2] - blows[1], 0.15 + 0.3 + 0.3, 0.07);
    // The fourth blow opens the next volley. Its distance from the third is the bare cooldown, so
    // the count starts at the last blow and not at the end of its animation.
    EXPECT_NEAR(blows[3] - blows[2], 2, 0.07);
}

TEST_F(BattleActionTest, AnActionWaitsOutTheCooldownOfAnEarlierOne) {
    BattleActionData second = Attack(MeleeAttack);
    // The value is an index into the unit's own actions. On the left, action 0 is the plain
    // attack, whose 60 s block the second one: 10. On the right, the restricted action is itself
    // number 0 and goes first, and the plain one has no such limit: 20.
    second.cantUseWhenActionInCooldown = 0;
    const Unit spared = Enemy(Post(), {-4, 1.5f});
    const Unit beaten = Enemy(Post(), {4, 1.5f});
    Minion(Post({Attack(MeleeAttack), second}), {-4, 0});
    Minion(Post({second, Attack(MeleeAttack)}), {4, 0});
    game.RunFor(3);
    EXPECT_EQ(Wounds(spared), 10);
    EXPECT_EQ(Wounds(beaten), 20);
}

TEST_F(BattleActionTest, OnlyAPlainShooterAimsAtFliersAndItsStatusesStayAtHome) {
    BattleActorData& bat = Post();
    bat.movementData.fly = true;
    BattleActionData shot = Attack(ProjectileAttack);
    shot.burns = true;
    const Unit flier = Enemy(bat, {0, 3});
    const Unit spreader = Minion(Post({Attack(SpreadProjectilesAttack)}), {2, 0});
    Minion(Post({shot}), {0, 0});
    game.RunFor(2);
    EXPECT_FALSE(spreader->target);
    EXPECT_EQ(Wounds(flier), 10);
    // The shot does its damage to the flier, but the burn it carries must not take hold.
    EXPECT_EQ(flier->GetBurnStacks(), 0);
}

TEST_F(BattleActionTest, ASpreaderFansFiveShotsOutOfEachCanon) {
    BattleActorData& machine = Post({Attack(SpreadProjectilesAttack)});
    machine.prefab = catalog.units.at("war_machine");
    const Unit victim = Minion(Post(), {0, -5});
    const Unit spreader = Enemy(machine, {0, 0});
    // Looked at as soon as the attack begins, while the shots are still near the canons.
    ASSERT_TRUE(game.RunUntil([&] { return spreader->IsAttacking(); }));

    const auto shots = FindComponents<BattleProjectile>();
    ASSERT_EQ(shots.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const Transform& shot = shots[i]->transform();
        // Shots 0 to 4 come from one canon and 5 to 9 from the other, at -16, -8, 0, 8 and 16
        // degrees. The angle is taken from the shot's own place, so each fan is centred on the
        // victim and not parallel to the other.
        EXPECT_NEAR(U::AngleSigned(PositionOf(victim) - shot.Position(), shot.Up()), 8 * (i % 5 - 2), 0.5f);
    }
}

TEST_F(BattleActionTest, AStopperTakesAPiercingShotAndShieldsThoseBehind) {
    BattleActionData shot = Attack(ProjectileAttack);
    shot.projectile = catalog.offensiveProjectiles.at("cannonball");
    BattleActorData& gunner = Post({shot});
    gunner.prefab = catalog.units.at("bee");
    const Unit front = Enemy(Post(), {0, 0});
    const Unit shield = Enemy(Post({{.type = StopAllProjectiles}}), {0, 2});
    const Unit behind = Enemy(Post(), {0, 4});
    Minion(gunner, {0, -3});
    game.RunFor(3);
    // The ball goes through the front unit, wounds the stopper and ends there.
    EXPECT_THAT((std::array{Wounds(front), Wounds(shield), Wounds(behind)}), testing::ElementsAre(10, 10, 0));
}

TEST_F(BattleActionTest, ALauncherNeedsNoTargetAndItsMissilesFlyAtTheBaseWhicheverWayItWalks) {
    BattleActorData& rocket = Post({{.type = HitOnTouch}});
    rocket.movementData = {.type = BattleActorMovementType::Missile, .movementSpeed = 20};
    BattleActorData& machine =
        Walker({{.type = Summon, .cooldown = 1, .castTime = 0, .actionAnimDuration = 0.2f, .summon = &rocket}});
    machine.prefab = catalog.units.at("war_machine");
    const int before = BaseLife();
    Enemy(machine, {0, 4});
    // Room for three launches a second apart and for the last flight. The machine covers less than
    // 6 units meanwhile and is still on the field, so the loss of 30 is due to the missiles alone.
    game.RunFor(2.9f);
    EXPECT_EQ(BaseLife(), before - 3 * 10);
}

TEST_F(BattleActionTest, AJumperLandsEdgeToEdgeAndPoisons) {
    BattleActionData jump = Attack(JumpOnTarget);
    jump.poisons = true;
    const Unit victim = Enemy(Post(), {0, 4});
    const Unit jumper = Minion(Post({jump}), {0, 0});
    game.RunFor(1.2f);
    // The victim's 4 less both radii of 0.5.
    EXPECT_THAT(PositionOf(jumper), IsNear({0, 3, 0}));
    // The blow, and a first poison tick of a fifth of it.
    EXPECT_EQ(Wounds(victim), 10 + 2);
}

TEST_F(BattleActionTest, AGroundPoundWhoseTargetHasDiedStillStrikesOpponentsOnFootInReach) {
    BattleActionData pound = Attack(MeleeAOE);
    pound.AOERange = 2;
    pound.stuns = true;
    BattleActorData& bat = Post();
    bat.movementData.fly = true;
    const Unit aimedAt = Enemy(Post(), {0, 1.2f});
    // Reach counts to the edge: 2 plus a radius of 0.5 just takes in this one, while the one 3
    // away stays clear.
    const Unit near = Enemy(Post(), {2.5f, 0});
    const std::array spared{Enemy(Post(), {-3, 0}), Enemy(bat, {1, 1}), Minion(Post(), {0, -1.5f})};
    const Unit golem = Minion(Post({pound}), {0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return golem->IsAttacking(); }));
    // The pound is already under way, so it must go on without its target.
    aimedAt->Die();
    game.RunFor(0.5f);

    EXPECT_EQ(Wounds(near), 10);
    EXPECT_TRUE(near->stunned);
    for (const Unit& unit : spared)
        EXPECT_TRUE(Wounds(unit) == 0 && !unit->stunned) << PositionOf(unit).x;
}

TEST_F(BattleActionTest, ASpikyUnitHurtsOnEveryFrameOfContact) {
    const Unit victim = Minion(Post(), {0, 0});
    // 1.2 from the spiky unit, against 1.05 for the victim. Both exceed the two radii together, so
    // contact allows a little slack, but less than 0.2.
    const Unit clear = Minion(Post(), {1.2f, 1.05f});
    game.Step();
    Enemy(Post({Attack(HitOnTouch)}), {0, 1.05f});
    game.Step(3);
    // Three frames at 10 each: touching pays no heed to the cooldown.
    EXPECT_EQ(Wounds(victim), 30);
    EXPECT_EQ(Wounds(clear), 0);
}

TEST_F(BattleActionTest, ABombExplodesOnceWhenHitEvenIfItIsThenKnockedBack) {
    BattleActionData blast = Attack(HitOnTouch);
    blast.autoDestroys = true;
    blast.AOERange = 4;
    blast.stuns = true;
    BattleActorData& bat = Post();
    bat.movementData.fly = true;
    const Unit grounded = Enemy(Post(), {0, 3});
    const Unit flier = Enemy(bat, {2, 2});
    const Unit keg = Minion(Walker({blast}), {0, 0});
    game.Step();

    keg->Hit(1, /*fromAOE=*/false, /*crit=*/false);
    // Short enough that the keg still exists, as the blast follows the hit with a delay.
    game.RunFor(0.1f);
    keg->KnockBack(worldRight, 0.4f);
    keg->Hit(1, /*fromAOE=*/false, /*crit=*/false);
    game.RunFor(0.5f);
    EXPECT_FALSE(keg);
    // A second blast would make this 20.
    EXPECT_EQ(Wounds(grounded), 10);
    EXPECT_EQ(Wounds(flier), 0);
    // The stun reaches fliers even though the damage does not.
    EXPECT_TRUE(flier->stunned);
}

} // namespace
} // namespace fk
