/*
 * Checks that the placements a transform hands out match its local values and its parents after
 * changes, and that components waiting for a move are woken by it. A plain recomputation up the
 * chain of parents serves as the yardstick. The long random test keeps its own record of who waits
 * and how often each woke, and compares it with the sleepers every round. The shorter tests work
 * through single cases with fixed numbers.
 */
#include "engine/ui/RectTransform.h"
#include "support/fixtures/EngineTest.h"
#include "support/fixtures/Matchers.h"

#include <glm/gtc/matrix_transform.hpp>

#include <random>
#include <tuple>

namespace fk {
namespace {

using Transforms = EngineTest;

struct Placement {
    glm::mat4 matrix{1};
    Quat rotation = noRotation;
    Vec3 scale{1};
};

/// Worked out afresh from the local values up the chain, with nothing kept.
Placement Recomputed(const Transform& transform) {
    // The topmost transform counts as the identity, and its own local values are left out.
    if (!transform.Parent())
        return {};
    const Placement above = Recomputed(*transform.Parent());
    const glm::mat4 local = glm::translate(glm::mat4(1), transform.LocalPosition()) *
                            glm::mat4_cast(transform.LocalRotation()) *
                            glm::scale(glm::mat4(1), transform.LocalScale());
    return {above.matrix * local, above.rotation * transform.LocalRotation(), above.scale * transform.LocalScale()};
}

void ExpectFresh(const Transform& transform) {
    const Placement expected = Recomputed(transform);
    const Affine& matrix = transform.LocalToWorld();
    EXPECT_THAT(matrix.x, IsNear(Vec3(expected.matrix[0])));
    EXPECT_THAT(matrix.y, IsNear(Vec3(expected.matrix[1])));
    EXPECT_THAT(matrix.z, IsNear(Vec3(expected.matrix[2])));
    EXPECT_THAT(matrix.origin, IsNear(Vec3(expected.matrix[3])));
    // Compares a turned vector and not the quaternions, since q and -q are the same turn.
    EXPECT_THAT(transform.Rotation() * Vec3(1, 2, 3), IsNear(expected.rotation * Vec3(1, 2, 3)));
    EXPECT_THAT(transform.WorldScale(), IsNear(expected.scale));
}

/// Counts how often the place it waits on changes, and looks where it has gone, as a waking component may.
struct Sleeper final : Component {
    int wakes = 0;
    /// Another whose wait this one calls off when it wakes.
    Sleeper* callsOff = nullptr;
    // Reading the placement here shows that it is already up to date when the wake arrives.
    void OnPlaceChanged() override {
        ++wakes;
        ExpectFresh(transform());
        if (callsOff)
            callsOff->transform().CancelWake(*callsOff);
    }
};

bool IsAtOrBelow(const Transform& transform, const Transform& top) {
    for (const Transform* each = &transform; each; each = each->Parent())
        if (each == &top)
            return true;
    return false;
}

// Random moves, turns, growth and changes of parent, read here and there, so that some placements are read at once,
// some long after and some never; and sleepers that must wake at the first change at or above them.
TEST_F(Transforms, WhatIsReadAndWhoWakesFollowEveryChangeAboveThem) {
    std::mt19937 dice(7);
    const auto roll = [&](int sides) { return std::uniform_int_distribution(0, sides - 1)(dice); };
    const auto amount = [&](float low, float high) { return std::uniform_real_distribution(low, high)(dice); };
    const auto offset = [&] { return Vec3(amount(-3, 3), amount(-3, 3), amount(-3, 3)); };
    const auto turn = [&] {
        // One turn in four is the same rotation, so some calls set what is already there and must
        // wake nobody.
        return roll(4) == 0 ? noRotation : FromEuler(Vec3(amount(-180, 180), 0, amount(-180, 180)));
    };

    std::vector<GameObject*> objects;
    std::vector<Sleeper*> sleepers;
    for (int i = 0; i < 40; ++i) {
        GameObject& parent = i == 0 ? Root() : *objects[roll(i)];
        objects.push_back(&parent.CreateChild("part"));
        sleepers.push_back(&objects.back()->AddComponent<Sleeper>());
    }
    std::vector<bool> waiting(objects.size());
    std::vector<int> wakes(objects.size());

    for (int round = 0; round < 3000; ++round) {
        const int picked = roll(static_cast<int>(objects.size()));
        Transform& transform = objects[picked]->transform();
        const auto locals = [&] {
            return std::tuple(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
        };
        const auto before = locals();
        bool moved = false;
        switch (roll(8)) {
        case 0: transform.SetLocalPosition(offset()); break;
        case 1: transform.SetLocalRotation(turn()); break;
        // Kept near 1, since the scales multiply down the chain: ten levels of 1.25 already make
        // 9.3.
        case 2: transform.SetLocalScale(amount(0.8f, 1.25f)); break;
        case 3: transform.SetPosition(offset()); break;
        case 4: transform.SetRotation(turn()); break;
        case 5: {
            GameObject& parent = *objects[roll(static_cast<int>(objects.size()))];
            // A parent from its own subtree, itself included, would close a loop, so it is
            // detached instead.
            if (IsAtOrBelow(parent.transform(), transform))
                objects[picked]->Detach();
            else
                objects[picked]->SetParent(parent, /*keepWorld=*/roll(2) == 0);
            // A new parent counts as a change even when the local values stay the same, as they
            // may without keepWorld.
            moved = true;
            break;
        }
        case 6: waiting[picked] = transform.WakeOnMove(*sleepers[picked]); break;
        default: transform.CancelWake(*sleepers[picked]); waiting[picked] = false;
        }
        const bool changed = moved || locals() != before;
        // A wait is used up by one wake. Looking after the change is as good as before it, as a
        // subtree moves along with its top.
        for (std::size_t i = 0; changed && i < objects.size(); ++i) {
            if (waiting[i] && IsAtOrBelow(objects[i]->transform(), transform)) {
                waiting[i] = false;
                ++wakes[i];
            }
        }
        for (std::size_t i = 0; i < objects.size(); ++i)
            ASSERT_EQ(sleepers[i]->wakes, wakes[i]) << "part " << i << " in round " << round;
        ExpectFresh(objects[roll(static_cast<int>(objects.size()))]->transform());
        // The checks in ExpectFresh do not leave the test, so the first bad round ends it here.
        if (HasFailure())
            FAIL() << "in round " << round;
    }
    for (const GameObject* object : objects)
        ExpectFresh(object->transform());
}

// The wait is called off before the walk down from the carrier reaches it, and a later one must still be heard.
TEST_F(Transforms, AWaitCalledOffByAnotherThatWakesLeavesTheNextToWake) {
    GameObject& carrier = Root().CreateChild("carrier");
    auto& first = carrier.CreateChild("first").AddComponent<Sleeper>();
    auto& second = carrier.CreateChild("second").AddComponent<Sleeper>();
    first.callsOff = &second;
    first.transform().WakeOnMove(first);
    second.transform().WakeOnMove(second);
    carrier.transform().SetLocalY(1);
    EXPECT_EQ(second.wakes, 0);

    // The first does not wait again, so it stays at 1 and cannot call off this wait.
    second.transform().WakeOnMove(second);
    carrier.transform().SetLocalY(2);
    EXPECT_EQ(first.wakes, 1);
    EXPECT_EQ(second.wakes, 1);
}

TEST_F(Transforms, AChildFollowsItsParentAndStaysPutWhenDetached) {
    GameObject& parent = Root().CreateChild("parent");
    GameObject& child = parent.CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child.transform().Position(), IsNear({1, 0, 0}));

    parent.transform().SetPosition({0, 5, 0});
    parent.transform().SetLocalScale(2);
    // The child's (1, 0, 0) doubles to (2, 0, 0), turns a quarter to (0, 2, 0) and moves up by 5.
    parent.transform().SetUp(-worldRight);
    EXPECT_THAT(child.transform().Position(), IsNear({0, 7, 0}));

    child.Detach();
    parent.transform().ResetLocal();
    EXPECT_THAT(child.transform().Position(), IsNear({0, 7, 0}));
    EXPECT_THAT(child.transform().Up(), IsNear(-worldRight));
    EXPECT_THAT(child.transform().LocalScale(), IsNear({2, 2, 2}));
}

// With opposite directions the axis of the turn is open. Sideways it is the up axis, downwards the
// forward axis, and the earlier half turn is not carried on.
TEST_F(Transforms, HalfTurnsMirrorSidewaysButStayInThePlaneDownwards) {
    Transform& transform = Root().CreateChild("figure").transform();
    transform.SetRight(-worldRight);
    EXPECT_THAT(transform.Up(), IsNear(worldUp));
    transform.SetUp(-worldUp);
    EXPECT_THAT(transform.Forward(), IsNear(worldForward));
    // A zero vector has no direction and gives the upright rotation.
    transform.SetUp(Vec3(0));
    EXPECT_THAT(transform.Up(), IsNear(worldUp));
    EXPECT_THAT(ToEuler(FromEuler({-25, 140, 30})), IsNear({335, 140, 30}));
}

TEST_F(Transforms, ARectangleFollowsItsAnchorsAndKeepsAPositionSetFromOutside) {
    GameObject& panel = Root().CreateChild<RectTransform>("panel");
    RectTransform& bar = RectOf(panel.CreateChild<RectTransform>("bar"));
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetSizeDelta({-20, 30});
    // The bar was set up first and must follow: 400 - 20 = 380 wide, on the top edge at 200 / 2 =
    // 100.
    RectOf(panel).SetSize({400, 200});
    EXPECT_EQ(bar.Size(), Vec2(380, 30));
    EXPECT_THAT(bar.Position(), IsNear({0, 100, 0}));

    bar.SetPosition({0, 60, 0});
    // The panel now starts at its lower left corner, so the middle of its top edge is (200, 200),
    // and the kept offset of 60 - 100 = -40 gives 160.
    RectOf(panel).SetPivot({0, 0});
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(0, -40));
    EXPECT_THAT(bar.Position(), IsNear({200, 160, 0}));
}

} // namespace
} // namespace fk
