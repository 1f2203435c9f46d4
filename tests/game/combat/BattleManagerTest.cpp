/*
 * Exercises the battlefield as a whole: how waves spawn, advance and clean up, how a boss arrives,
 * how the road scrolls, and how targets and standing places are chosen. Tests edit the wave data
 * before opening, then spawn or kill units directly and let game time pass. The wave index, the
 * progress bar and references to units show the outcome.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Image.h"
#include "game/combat/BackgroundManager.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/screens/WaveProgressPanel.h"
#include "support/fixtures/FieldTest.h"

namespace fk {
namespace {

class BattleManagerTest : public FieldTest {
protected:
    static std::vector<WaveData>& Waves(GameData& data) { return data.settings.levelsSettings.levels[0].waves; }
    static float Progress() { return R::get->ui->menuTop->wavePanel->barFill->fillAmount; }

    // Takes the front again on each turn, since a death removes the unit from the list at once.
    // Without that removal the loop would not end.
    static void KillEnemies() {
        while (!Enemies().empty())
            Enemies().front()->Die();
    }
};

TEST(BlobTest, EveryEnemyGetsAPlaceAndOnlyLeftoversShareTheMiddle) {
    const std::pair<int, int> countAndMiddle[] = {{1, 1},  {4, 0},  {5, 1},  {6, 0},  {8, 0},
                                                  {11, 2}, {13, 1}, {14, 2}, {17, 1}, {20, 0}};
    constexpr Vec3 center{1, 14, 0};
    for (const auto& [count, inMiddle] : countAndMiddle) {
        const std::vector<Vec3> points = BattleManager::GetBlobSpawnPoints(center, count, 2, 0.4f);
        EXPECT_EQ(std::ssize(points), count);
        // Counting compares exactly, so leftovers must get the very center and ring places must
        // not. Of 11 enemies, 9 are on rings and 2 in the middle.
        EXPECT_EQ(std::ranges::count(points, center), inMiddle) << count;
    }
    EXPECT_EQ(BattleManager::GetBlobSpawnPoints(center, 33, 2, 0.4f).size(), 33u);

    // Two rings of four: 1.5 and 2.1 out, the second turned by 45 degrees.
    const std::vector<Vec3> eight = BattleManager::GetBlobSpawnPoints(Vec3(0), 8, 2, 0.4f);
    // Places are ordered ring by ring, so index 4 is the first of the second ring.
    EXPECT_THAT(eight[0], IsNear({0, 1.5f, 0}));
    EXPECT_THAT(eight[4], IsNear(AboutZ(45) * Vec3(0, 2.1f, 0)));
}

TEST_F(BattleManagerTest, AWaveEndsOnlyOnceAllHaveComeAndGoneAndLeavesAnEmptyField) {
    Open([](GameData& data) {
        const BattleActorData* dummy = &data.Unit("dummy");
        Waves(data)[0].spawns = {{.blob = true, .enemies = std::vector(5, dummy)}, {}, {.enemies = {dummy, dummy}}};
    });
    const Ref<BattleActor> minion = Minion({0, -5});
    Field().StartNewWave();
    EXPECT_EQ(Enemies().size(), 5u);
    KillEnemies();
    game.RunFor(0.3f);
    EXPECT_EQ(Enemies().size(), 1u);
    game.RunFor(1);
    ASSERT_EQ(Enemies().size(), 2u);
    // The field was empty for a moment after the first five died, but the wave goes on because two
    // were still to come.
    EXPECT_EQ(Field().waveIndex, 0);
    // Seven have come and five have gone.
    EXPECT_FLOAT_EQ(Progress(), 12.0f / 14);

    // One projectile in the air, two still to be thrown, and a summon that has not landed.
    const Shot heal{.projectilePrefab = catalog.offensiveProjectiles["mend"], .targetFaction = Faction::Player};
    Field().ThrowOffensiveProjectileAtClosestTarget(brickPosition, heal, 3, 0.25f);
    const Ref<BattleActor> summon = Field().SpawnFromSequencer(minion->data, brickPosition - Vec3(0, 5, 0));
    const Ref<SpriteRenderer> shadow = summon->shadow;
    KillEnemies();
    game.Step();
    EXPECT_EQ(Field().waveIndex, 1);
    // The minions leave the list at once, while their objects may last a little longer and are
    // checked after the wait.
    EXPECT_TRUE(Minions().empty());
    // Long enough for the two remaining throws, due at 0.25 and 0.5 seconds, to have happened if
    // they were not cancelled.
    game.RunFor(1.4f);
    EXPECT_EQ(ProjectileCount(), 0u);
    EXPECT_FALSE(minion || summon || shadow);
}

TEST_F(BattleManagerTest, ALostLevelReportsNoWave) {
    Open();
    Field().StartNewWave();
    Field().PlayerHeal(20);
    Field().ApplyCurse();
    // 50 lives plus 20 healed, less 1 for the curse. The hit of 75 is more than that, and the text
    // stops at 0 instead of showing -6.
    EXPECT_EQ(Field().playerHeartsText->text, "69");
    Field().PlayerTakesHit(75);
    EXPECT_EQ(Field().playerHeartsText->text, "0");
    EXPECT_FALSE(Level().isOn);
    KillEnemies();
    game.RunFor(1);
    EXPECT_EQ(Field().waveIndex, 0);
}

TEST_F(BattleManagerTest, ABossRidesInFromOffScreenAndWaitsForItsWave) {
    Open([](GameData& data) { Waves(data)[1].spawns = {{.enemies = {&data.Unit("boss")}}}; });
    Field().StartNewWave();
    KillEnemies();
    // The boss belongs to the second wave but rides in as soon as the first is cleared, before
    // that wave is started.
    ASSERT_TRUE(game.RunUntil([] { return !Enemies().empty(); }, 3));
    const Ref<BattleActor> boss = Enemies()[0];
    EXPECT_GT(PositionOf(boss).y, 11);
    game.RunFor(3);
    EXPECT_THAT(PositionOf(boss), IsNear({0, Field().maxYPos - 5, 0}));
    EXPECT_FALSE(boss->battleStarted);

    Level().StartNextWave();
    game.RunFor(2);
    EXPECT_TRUE(boss->battleStarted);
    // Starting the wave sets the waiting boss fighting and must not spawn a second one.
    EXPECT_EQ(Enemies().size(), 1u);
    boss->Die();
    game.RunFor(0.4f);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(BattleManagerTest, TheRoadCoversTheFieldThroughEveryScroll) {
    Open();
    BackgroundManager& road = *Field().backgroundManager;
    for (int scroll = 0; scroll < 8; ++scroll) {
        // Relies on the move being flagged as soon as it starts, or the loop body would never run.
        // The checks are made on every frame, so a gap in the middle of a scroll is caught too.
        for (road.StartMove(); road.isMoving();) {
            game.Step();
            const auto parts = road.bgPartsParent->GetComponentsInChildren<SpriteRenderer>();
            ASSERT_LE(parts.size(), 3u);
            // The first child has to be the lowest part and the last the highest for these two
            // checks to cover both edges.
            ASSERT_LT(parts.front()->Bounds().min.y, Field().playerHeartY());
            ASSERT_GT(parts.back()->Bounds().max.y, 10.5f);
        }
    }
}

TEST_F(BattleManagerTest, TheClosestTargetIsTheEarliestOfThoseThatCanBeAimedAt) {
    Open();
    Enemy({0, 5}, "rug");
    Enemy({0, 6.7f});
    Field().SpawnBoss(&game.Data().Unit("boss"), {0, 5, 0}, Faction::Enemy);
    const Ref<BattleActor> flier = Enemy({2, 5}, "flier");
    const Ref<BattleActor> first = Enemy({3, 5});
    Enemy({-3, 5});
    // The rug and the boss are at distance 0 and the unit at height 6.7 is 1.7 away, yet the flier
    // at 2 is chosen, as those three cannot be aimed at.
    EXPECT_EQ(Field().GetClosestTargetableActorInFaction({0, 5, 0}, Faction::Enemy, /*ignoreIfFlying=*/false), flier);
    // Without the flier two units tie at distance 3, and the one spawned first wins.
    EXPECT_EQ(Field().GetClosestTargetableActorInFaction({0, 5, 0}, Faction::Enemy, /*ignoreIfFlying=*/true), first);
}

TEST_F(BattleManagerTest, AFighterGoesRoundACompanionWhoIsNearerToThePlace) {
    Open([](GameData& data) { data.Unit("dummy").movementData.type = BattleActorMovementType::PathfindingWithRVO; });
    const auto stand = [&](Faction faction, Vec3 position) -> BattleActor& {
        return Field().SpawnNewUnit(&game.Data().Unit("dummy"), position, faction, /*startBattle=*/false);
    };
    const BattleActor& target = stand(Faction::Enemy, {0, 0, 0});
    const BattleActor& fighter = stand(Faction::Player, {0, -5, 0});
    const auto place = [&] { return Field().GetPositionForTarget(target, {0, -5, 0}, 0, fighter); };
    EXPECT_THAT(place(), IsNear({0, -1, 0}));

    // Twelve places, 30 degrees apart. The companion covers the first and its two neighbours.
    stand(Faction::Player, {0, -1.2f, 0});
    // The companion is about 0.6 from the places at 30 degrees and 1.1 from those at 60, which are
    // the nearest ones left free.
    EXPECT_THAT(place(), IsNear(AboutZ(-60) * Vec3(0, -1, 0)));
}

} // namespace
} // namespace fk
