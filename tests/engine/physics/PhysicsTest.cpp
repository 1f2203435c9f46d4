/*
 * Places boxes in a scene and sends rays and a moving sphere at them. A box is one unit wide
 * unless a test resizes it, so its faces lie half a unit from its centre and the expected
 * distances follow by hand. Colliders take part while they are enabled and their objects exist.
 */
#include "engine/physics/Physics.h"

#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

class PhysicsTest : public EngineTest {
protected:
    template <class Collider = BoxCollider>
    Collider& BoxAt(Vec3 position) {
        auto& box = Spawn<Collider>();
        box.transform().SetPosition(position);
        return box;
    }

    // Looks along the depth axis from z = -10, so that boxes around z = 0 are in front of the ray.
    static Ref<BoxCollider> Under(Vec2 point, LayerMask mask = LayerMask::All()) {
        const auto hit = physics::Raycast({.origin = Vec3(point, -10)}, mask);
        return hit ? hit->collider : nullptr;
    }
};

// The brick's near face is at z = -0.5, which is 9.5 from the start. The direction has a length of
// 3, yet the distance is in units of the world. The box at z = -20 lies behind the start and is
// not found, even when nothing else is left.
TEST_F(PhysicsTest, RayHitsTheNearestEnabledBoxOfItsLayers) {
    auto& cell = BoxAt({0, 0, 2});
    cell.layer = PhysicsLayer::Grid;
    auto& brick = BoxAt({0, 0, 0});
    BoxAt({0, 0, -20});

    const auto hit = physics::Raycast({{0.25f, 0, -10}, {0, 0, 3}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &brick);
    EXPECT_EQ(hit->distance, 9.5f);
    EXPECT_EQ(hit->point, Vec3(0.25f, 0, -0.5f));
    EXPECT_EQ(Under({0, 0}, LayerMask::Only(PhysicsLayer::Grid)), &cell);

    brick.SetEnabled(false);
    EXPECT_EQ(Under({0, 0}), &cell);
    EXPECT_FALSE(Under({0, 0}, LayerMask::AllBut(PhysicsLayer::Grid)));
    cell.gameObject().Destroy();
    Step();
    EXPECT_FALSE(Under({0, 0}));
}

// Along its first axis the box reaches from 0 to 2, doubled to 4 by the scale, and the turn points
// that upwards. It therefore covers x from 4.5 to 5.5 and y from 0 to 4. Having no thickness does
// not keep a ray from hitting it.
TEST_F(PhysicsTest, FlatBoxMovesTurnsAndScalesWithItsObject) {
    auto& box = BoxAt({5, 0, 0});
    box.center = {1, 0, 0};
    box.size = {2, 1, 0};
    box.transform().SetRotation(AboutZ(90));
    box.transform().SetLocalScale({2, -1, 1});
    EXPECT_TRUE(Under({5.4f, 3.9f}));
    for (const Vec2 outside : {Vec2(5.6f, 2), Vec2(5, 4.1f), Vec2(5, -0.1f)})
        EXPECT_FALSE(Under(outside));

    // A scale of 0 leaves nothing to hit and must not break the way back into the box's own space.
    box.transform().SetLocalScale(0);
    EXPECT_FALSE(Under({5, 0}));
}

// The grazed box has its nearest edge at (4.5, 0.6). A sphere of radius 1 on the axis touches it
// 0.8 earlier, as 0.6 and 0.8 make 1, and so at 3.7. The overlapped box touches the sphere at its
// start and counts with distance 0.
TEST_F(PhysicsTest, SweptSphereCollectsWhatItTouchesNearestFirst) {
    auto& grazed = BoxAt({5, 1.1f, 0});
    auto& overlapped = BoxAt({-1, 0, 0});
    BoxAt({3, 1.3f, 1.3f}); // Within the radius on each axis, but its edge is not.
    // Its face at 11.5 is just out of reach, since the sphere ends at 10 + 1.
    BoxAt({12, 0, 0});
    BoxAt({-3, 0, 0});
    BoxAt({2, 0, 0}).layer = PhysicsLayer::Grid;

    const auto hits = physics::SphereCastAll({Vec3(0), {2, 0, 0}}, 1, 10, LayerMask::Only(PhysicsLayer::Default));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &overlapped);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider, &grazed);
    EXPECT_NEAR(hits[1].distance, 3.7f, 1e-3f);
    EXPECT_LT(glm::distance(hits[1].point, Vec3(4.5f, 0.6f, 0)), 1e-3f);
}

// The rectangle at 0 holds the ray's start and is passed over, so the first hit is the one at 3,
// on its edge at 2.5, although it lies at another depth. The box at 1.5 is no flat collider and
// does not count. A range of 2.4 falls short, and a ray without direction hits nothing.
TEST_F(PhysicsTest, FlatRayStopsAtTheFirstRectangleInRangeAtAnyDepth) {
    BoxAt<BoxCollider2D>({6, 0, 0});
    BoxAt<BoxCollider2D>({3, 0, 7});
    BoxAt<BoxCollider2D>({0, 0, 0});
    BoxAt({1.5f, 0, 0});

    const auto hit = physics::Raycast2D({0, 0}, {4, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->point, Vec2(2.5f, 0));
    EXPECT_FALSE(physics::Raycast2D({0, 0}, {4, 0}, 2.4f));
    EXPECT_FALSE(physics::Raycast2D({0, 0}, {0, 0}, 10));
}

} // namespace
} // namespace fk
