#include "game/combat/UnitGrid.h"

#include "support/fixtures/FieldTest.h"

#include <random>

namespace fk {
namespace {

/// Random crowds on the field, searched once through the field's grid and once through the whole list.
class UnitGridTest : public FieldTest {
protected:
    static constexpr int seeds = 12;
    static constexpr int searchesPerCrowd = 60;
    static constexpr std::array crowdSizes{1, 6, 40, 160};

    void Open() {
        FieldTest::Open([](GameData& data) {
            // Three sizes, so that the grid has to allow for the largest. A minion takes its track from a brick.
            data.Unit("flier").radius = 0.25f;
            data.Unit("rug").radius = 1.2f;
            // Walkers, whose claims on a place differ with distance, so that a companion can keep one from it.
            for (const char* kind : {"dummy", "flier", "rug"})
                data.Unit(kind).movementData.type = BattleActorMovementType::PathfindingWithRVO;
            for (const char* kind : {"flier", "rug"}) {
                ItemData& brick = data.AddItem(kind);
                brick.UnitToSummon = &data.Unit(kind);
                data.settings.bricksSettings.availableItemsAtStart.push_back(&brick);
            }
        });
    }

    float Random(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    int RandomIndex(std::size_t size) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(size) - 1)(random);
    }
    Vec2 RandomPlace() { return {Random(-9, 9), Random(-12, 10)}; }

    /// Some stand on others' very places, so that distances tie; some have not started fighting.
    void MakeCrowd(int size) {
        for (int i = 0; i < size; ++i)
            Spawn();
        // Lets every unit find out whether it is on screen.
        game.Step();
        for (const Faction side : {Faction::Player, Faction::Enemy})
            Field().SweptGrid(side);
    }

    void Spawn() {
        constexpr std::array kinds{"dummy", "flier", "rug"};
        const Vec3 place = !places.empty() && Random(0, 1) < 0.2f ? places[RandomIndex(places.size())]
                                                                  : Vec3(Random(-6, 6), Random(-6.5f, 7), 0);
        places.push_back(place);
        const Faction side = Random(0, 1) < 0.5f ? Faction::Player : Faction::Enemy;
        Field().SpawnNewUnit(&game.Data().Unit(kinds[RandomIndex(kinds.size())]), place, side,
                             /*startBattle=*/Random(0, 1) < 0.8f);
    }

    /// After the grids were made, as within one of the field's sweeps: a few step aside or walk off and say so, a
    /// few die and a few arrive.
    void ChangeSome() {
        for (const Faction side : {Faction::Player, Faction::Enemy}) {
            const BattleManager::UnitList units = Field().GetAllActorsInFaction(side);
            for (const Ref<BattleActor>& unit : units) {
                const float roll = Random(0, 1);
                if (roll < 0.16f) {
                    const Vec3 step{Random(-0.3f, 0.3f), Random(-0.3f, 0.3f), 0};
                    unit->transform().SetPosition(roll < 0.04f ? Vec3(RandomPlace(), 0)
                                                               : unit->transform().Position() + step);
                    Field().NoteMoved(*unit);
                } else if (roll < 0.24f) {
                    unit->Die();
                }
            }
        }
        for (int arrivals = RandomIndex(4); arrivals > 0; --arrivals)
            Spawn();
    }

    void ForEachCrowd(const std::function<void(Faction side, const UnitGrid& grid)>& search) {
        Open();
        for (int seed = 1; seed <= seeds; ++seed) {
            for (const int size : crowdSizes) {
                SCOPED_TRACE(fmt::format("seed {}, {} units", seed, size));
                random.seed(seed * 1000 + size);
                MakeCrowd(size);
                if (seed % 2 == 0)
                    ChangeSome();
                for (int i = 0; i < searchesPerCrowd; ++i) {
                    const Faction side = Random(0, 1) < 0.5f ? Faction::Player : Faction::Enemy;
                    search(side, Field().SweptGrid(side));
                }
                ClearField();
            }
        }
    }

    void ClearField() {
        for (const Faction side : {Faction::Player, Faction::Enemy})
            while (!Field().GetAllActorsInFaction(side).empty())
                Field().GetAllActorsInFaction(side).front()->Die();
        places.clear();
        game.Step();
    }

    std::mt19937 random;
    std::vector<Vec3> places;
};

// What a projectile hits, what a blast or a touch reaches: each takes those within reach, in the list's order.
TEST_F(UnitGridTest, ASearchNearAPlaceFindsInOrderEveryoneWithinReach) {
    ForEachCrowd([&](Faction side, const UnitGrid& grid) {
        const Vec2 center = RandomPlace();
        const float range = Random(0, 3);
        const auto within = [&](const Ref<BattleActor>& unit) {
            return glm::distance(Vec2(unit->transform().Position()), center) <= range + unit->GetRadius();
        };
        BattleManager::UnitList all, near;
        const auto collect = [&](BattleManager::UnitList& into) {
            return [&, &into = into](const Ref<BattleActor>& unit, Vec3 position, float radius) {
                // Told where they stand now, and how wide they are.
                EXPECT_EQ(position, unit->transform().Position());
                EXPECT_EQ(radius, unit->GetRadius());
                if (within(unit))
                    into.push_back(unit);
                return false;
            };
        };
        Field().ForEachStandingNear(side, center, range, nullptr, collect(all));
        Field().ForEachStandingNear(side, center, range, &grid, collect(near));
        EXPECT_EQ(near, all);

        // The first of them, and nobody after it.
        Ref<BattleActor> first;
        Field().ForEachStandingNear(side, center, range, &grid, [&](const Ref<BattleActor>& unit, Vec3, float) {
            EXPECT_FALSE(first);
            first = within(unit) ? unit : nullptr;
            return static_cast<bool>(first);
        });
        EXPECT_EQ(first, all.empty() ? nullptr : all.front());
    });
}

TEST_F(UnitGridTest, TheClosestTargetIsTheSameAsThroughTheWholeList) {
    ForEachCrowd([&](Faction side, const UnitGrid& grid) {
        const Vec3 from{RandomPlace(), 0};
        for (const bool ignoreIfFlying : {false, true})
            EXPECT_EQ(Field().GetClosestTargetableActorInFaction(from, side, ignoreIfFlying, &grid),
                      Field().GetClosestTargetableActorInFaction(from, side, ignoreIfFlying));
    });
}

// Random places hardly ever tie but on the same spot, which is in one cell. Here the later of the two is looked at
// first: in a nearer cell, since the grid's last cells take in its far edge, or as one that has left its cell.
TEST_F(UnitGridTest, OfTwoAsCloseTheEarlierInTheListIsTheClosest) {
    struct Tie {
        Vec2 earlier, later;
        bool laterStepsOut = false;
    };
    Open();
    const Vec3 from{0, 1, 0};
    for (const Tie& tie : {Tie{.earlier = {-3, 1}, .later = {3, 1}}, Tie{.earlier = {0, -2}, .later = {0, 4}},
                           Tie{.earlier = {-1, 2}, .later = {1, 2}, .laterStepsOut = true}}) {
        const Ref<BattleActor> earlier = Enemy(tie.earlier);
        const Ref<BattleActor> later = Enemy(tie.later);
        const UnitGrid& grid = Field().SweptGrid(Faction::Enemy);
        if (tie.laterStepsOut)
            for (const Vec2 place : {tie.later - Vec2(5, 0), tie.later}) {
                later->transform().SetPosition({place, 0});
                Field().NoteMoved(*later);
            }
        EXPECT_EQ(Field().GetClosestTargetableActorInFaction(from, Faction::Enemy, /*ignoreIfFlying=*/false, &grid),
                  earlier);
        earlier->Die();
        later->Die();
        game.Step();
    }
}

TEST_F(UnitGridTest, NobodyIsClosestToAPlaceTooFarForItsDistanceToBeReckoned) {
    Open();
    const Ref<BattleActor> enemy = Field().SpawnNewUnit(&game.Data().Unit("dummy"), Vec3(0), Faction::Enemy,
                                                        /*startBattle=*/true);
    game.Step();
    for (const Vec3 from : {Vec3(3e19f, 0, 0), Vec3(-std::numeric_limits<float>::infinity(), 0, 0)})
        EXPECT_EQ(Field().GetClosestTargetableActorInFaction(from, Faction::Enemy, /*ignoreIfFlying=*/false,
                                                             &Field().SweptGrid(Faction::Enemy)),
                  nullptr);
    EXPECT_EQ(Field().GetClosestTargetableActorInFaction(Vec3(0), Faction::Enemy, /*ignoreIfFlying=*/false,
                                                         &Field().SweptGrid(Faction::Enemy)),
              enemy);
}

TEST_F(UnitGridTest, AFreePlaceByATargetIsTheSameAsThroughTheWholeList) {
    ForEachCrowd([&](Faction side, const UnitGrid& grid) {
        const BattleManager::UnitList& companions = Field().GetAllActorsInFaction(side);
        const BattleManager::UnitList& opponents =
            Field().GetAllActorsInFaction(BattleManager::GetOpponentFaction(side));
        if (companions.empty() || opponents.empty())
            return;
        const BattleActor& from = *companions[RandomIndex(companions.size())];
        const BattleActor& target = *opponents[RandomIndex(opponents.size())];
        const Vec3 destination = target.transform().Position() + Vec3(Random(-2, 2), Random(-2, 2), 0);
        const float range = Random(0, 3);
        EXPECT_EQ(Field().GetPositionForTarget(target, destination, range, from, &grid),
                  Field().GetPositionForTarget(target, destination, range, from));
    });
}

} // namespace
} // namespace fk
