#include "engine/ui/RectTransform.h"
#include "support/fixtures/EngineTest.h"
#include "support/fixtures/Matchers.h"

namespace fk {
namespace {

using Transforms = EngineTest;

TEST_F(Transforms, AChildFollowsItsParentAndStaysPutWhenDetached) {
    GameObject& parent = Root().CreateChild("parent");
    GameObject& child = parent.CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child.transform().Position(), IsNear({1, 0, 0}));

    parent.transform().SetPosition({0, 5, 0});
    parent.transform().SetLocalScale(2);
    parent.transform().SetUp(-worldRight);
    EXPECT_THAT(child.transform().Position(), IsNear({0, 7, 0}));

    child.Detach();
    parent.transform().ResetLocal();
    EXPECT_THAT(child.transform().Position(), IsNear({0, 7, 0}));
    EXPECT_THAT(child.transform().Up(), IsNear(-worldRight));
    EXPECT_THAT(child.transform().LocalScale(), IsNear({2, 2, 2}));
}

TEST_F(Transforms, HalfTurnsMirrorSidewaysButStayInThePlaneDownwards) {
    Transform& transform = Root().CreateChild("figure").transform();
    transform.SetRight(-worldRight);
    EXPECT_THAT(transform.Up(), IsNear(worldUp));
    transform.SetUp(-worldUp);
    EXPECT_THAT(transform.Forward(), IsNear(worldForward));
    transform.SetUp(Vec3(0));
    EXPECT_THAT(transform.Up(), IsNear(worldUp));
    EXPECT_THAT(ToEuler(FromEuler({-25, 140, 30})), IsNear({335, 140, 30}));
}

TEST_F(Transforms, ARectangleFollowsItsAnchorsAndKeepsAPositionSetFromOutside) {
    GameObject& panel = Root().CreateChild<RectTransform>("panel");
    RectTransform& bar = RectOf(panel.CreateChild<RectTransform>("bar"));
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetSizeDelta({-20, 30});
    RectOf(panel).SetSize({400, 200});
    EXPECT_EQ(bar.Size(), Vec2(380, 30));
    EXPECT_THAT(bar.Position(), IsNear({0, 100, 0}));

    bar.SetPosition({0, 60, 0});
    RectOf(panel).SetPivot({0, 0});
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(0, -40));
    EXPECT_THAT(bar.Position(), IsNear({200, 160, 0}));
}

} // namespace
} // namespace fk
