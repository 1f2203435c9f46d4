/*
 * Checks the shared helpers for colours, numbers, formations, screen tests and lists, mostly
 * against values worked out by hand. The helpers are plain static calls, so each test stands alone
 * and scene objects appear only where a helper needs positions, colliders or children.
 */
#include "game/core/U.h"

#include "engine/draw/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/units/BattleActor.h"
#include "support/fixtures/EngineTest.h"
#include "support/fixtures/Matchers.h"

namespace fk {
namespace {

using testing::ElementsAre;
using UTest = EngineTest;

TEST_F(UTest, ColoursGoToAndFromHex) {
    // 2 and -1 are cut to the range 0 to 1, giving FF and 00, and 0.04 * 255 = 10.2 becomes 0A.
    EXPECT_EQ(U::ColorToHex({2, -1, 0.04f, 1}), "FF000AFF");
    EXPECT_EQ(U::HexToColor("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(U::HexToColor("0x00ff00"), Color::green);
    // One text is a digit short, one holds a letter beyond F, and one has a sign that a plain
    // number parser would accept.
    for (const char* bad : {"#FFFFF", "12345G", "-1FFFF"})
        EXPECT_THROW(U::HexToColor(bad), std::invalid_argument) << bad;
}

TEST_F(UTest, NumbersAreReadStrictlyAndRoundedToEven) {
    EXPECT_EQ(U::ToInt(" +12 "), 12);
    EXPECT_EQ(U::ToInt("-7"), -7);
    EXPECT_EQ(U::ToInt(std::nullopt), 0);
    // The last text is one more than the largest 32-bit int.
    for (const char* bad : {"", " ", "1.5", "+-1", "2147483648"})
        EXPECT_THROW(U::ToInt(bad), std::invalid_argument) << bad;

    // 75.5 seconds are 1 minute, 15 seconds and 50 hundredths.
    EXPECT_EQ(U::TimeToString(75.5f), "01:15:50");
    EXPECT_EQ(U::RealModulo(-1, 3), 2);
    EXPECT_EQ(U::RealModulo(2.5f, 10), 2);
    EXPECT_FLOAT_EQ(U::AngleSigned(worldUp, worldRight * 3.0f), -90);
}

TEST_F(UTest, FormationsLieWhereTheyShould) {
    // Angles count counterclockwise from straight up, so 90 degrees lies to the left, at 1 - 2 =
    // -1. Quarter turns then lead through the bottom, the right and the top.
    EXPECT_THAT(U::GetPositionsOnCircle(4, {1, 0, 0}, 2, 90),
                ElementsAre(IsNear({-1, 0, 0}), IsNear({1, -2, 0}), IsNear({3, 0, 0}), IsNear({1, 2, 0})));
    // The points lie 2 * sqrt(0.5 / 2) = 1 and 2 * sqrt(1.5 / 2) = 1.73 from the centre, and the
    // depth of 5 is kept.
    EXPECT_THAT(U::Sunflower({0, 0, 5}, 2, 2), ElementsAre(IsNear({0.362f, -0.932f, 5}), IsNear({-1.553f, 0.766f, 5})));
    EXPECT_THAT(U::CreatePointsAroundCenter(worldUp, 3, 1), ElementsAre(IsNear(worldUp)));
    EXPECT_THAT(U::CreatePointsAroundCenter(worldUp, 1, 2),
                ElementsAre(IsNear(worldUp), IsNear({-0.7375f, 1, -0.6753f})));
}

TEST_F(UTest, ACentroidWeighsAreaAndFallsBackOnTheMean) {
    GameObject& asleep = Root().CreateChild("Asleep");
    asleep.SetActive(false);
    const auto centroid = [&](std::vector<Vec3> positions) {
        std::vector<Ref<BattleActor>> units;
        for (const Vec3 position : positions)
            units.emplace_back(asleep.CreateChild("Unit").AddComponent<BattleActor>())
                ->transform()
                .SetPosition(position);
        return U::ComputePolygonCentroidXZ(units);
    };

    EXPECT_THAT(centroid({}), IsNear({0, 0, 0}));
    // Seen from above these points form a line without area, so the plain mean (6 / 3, 6 / 3, 0)
    // is used.
    EXPECT_THAT(centroid({{0, 0, 0}, {1, 6, 0}, {5, 0, 0}}), IsNear({2, 2, 0}));
    // The extra point on the edge would pull the mean of x to 9 / 5 = 1.8, but the area keeps it
    // at 2. Height is still a mean: 5 / 5 = 1.
    EXPECT_THAT(centroid({{0, 5, 0}, {4, 0, 4}, {4, 0, 0}, {0, 0, 4}, {1, 0, 0}}), IsNear({2, 1, 2}));
}

TEST_F(UTest, TheScreenHasAMarginEverywhereButAtTheTop) {
    const Camera& camera = Spawn<Camera>();
    // The margin is 5 percent at the sides and 10 percent at the bottom, and each pair of cases
    // sits just either side of a limit.
    const std::pair<Vec2, bool> cases[] = {{{1.04f, 0.5f}, true},   {{1.06f, 0.5f}, false},  {{-0.04f, -0.09f}, true},
                                           {{-0.06f, 0.5f}, false}, {{0.5f, -0.11f}, false}, {{0.5f, 1.001f}, false}};

    for (const auto& [viewport, visible] : cases)
        EXPECT_EQ(U::CheckIfPosIsOnScreen(camera.ScreenToWorldPoint(viewport * screenSize), camera), visible);
}

TEST_F(UTest, AConeKeepsOnlyWhatLiesAhead) {
    const auto boxAt = [&](Vec3 position) -> Ref<BoxCollider> {
        auto& box = Spawn<BoxCollider>();
        box.transform().SetPosition(position);
        return box;
    };
    const Ref<BoxCollider> ahead = boxAt({0, 6, 0});
    // This box is about 63 degrees off the axis, outside the cone, and the next one lies behind
    // the start.
    boxAt({2, 1, 0});
    boxAt({0, -2, 0});

    EXPECT_THAT(U::ConeCastAll(Vec3(0), 2, worldUp, 10, 30, LayerMask::All()),
                ElementsAre(testing::Field(&RaycastHit::collider, ahead)));
}

TEST_F(UTest, AListFollowsItsContainer) {
    GameObject& container = Root().CreateChild("Container");
    const Ref<Component> first = container.CreateChild("First").AddComponent<Component>();
    const Ref<Component> second = container.CreateChild("Second").AddComponent<Component>();
    container.CreateChild("Unlisted");
    // The list begins in the reverse of the container's order, so the sorting has something to do.
    std::vector list{second, first};

    U::ReorderList(list);
    EXPECT_THAT(list, ElementsAre(first, second));

    // The container loses its unlisted child too, not just those in the list. The step lets the
    // destruction take effect.
    U::ClearStuffInAList(list, container);
    Step();
    EXPECT_TRUE(list.empty() && container.Children().empty());
}

} // namespace
} // namespace fk
