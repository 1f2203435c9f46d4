#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

/// Adds its object's name to a record when it is painted.
struct Marker : Drawable {
    std::string* record = nullptr;

    void Paint(DrawList&, const Projection&) override { *record += name(); }
};

class ScenePainterTest : public EngineTest {
protected:
    void Mark(GameObject& parent, std::string name, Sorting sorting, float y = 0) {
        auto& marker = parent.CreateChild(std::move(name)).AddComponent<Marker>();
        marker.record = &record;
        marker.sorting = sorting;
        marker.transform().SetLocalY(y);
    }

    GameObject& Group(GameObject& parent, Sorting sorting) {
        return parent.CreateChild("Group").AddComponent<SortingGroup>(sorting).gameObject();
    }

    std::string Order() {
        record.clear();
        engine->Draw(1);
        return record;
    }

    Camera& camera = Spawn<Camera>();
    std::string record;
};

TEST_F(ScenePainterTest, SortsByLayerThenOrderThenLowerInFront) {
    Mark(Root(), "g", {SortingLayer::Overlay, -5});
    Mark(Root(), "f", {SortingLayer::Battle, 1000}, 9);
    Mark(Root(), "e", {SortingLayer::Battle}, -3);
    Mark(Root(), "d", {SortingLayer::Battle}, -0.5f);
    Mark(Root(), "c", {SortingLayer::Battle}, 2);
    Mark(Root(), "b", {SortingLayer::Battle, -1}, -9);
    Mark(Root(), "a", {SortingLayer::Background, 5000});
    EXPECT_EQ(Order(), "abcdefg");

    camera.SetEnabled(false);
    EXPECT_EQ(Order(), "g");
}

TEST_F(ScenePainterTest, AGroupSortsAsOneUntilAMemberLeavesIt) {
    GameObject& unit = Group(Root(), {SortingLayer::Battle});
    GameObject& holder = unit.CreateChild("Holder");
    Mark(holder, "c", {SortingLayer::HeldItems});
    Mark(Group(unit, {SortingLayer::Default, -1}), "a", {SortingLayer::Effects});
    Mark(unit, "b", {});
    Mark(Root(), "X", {SortingLayer::Battle}, -1);
    EXPECT_EQ(Order(), "abcX");

    unit.transform().SetLocalY(-2);
    EXPECT_EQ(Order(), "Xabc");

    holder.Detach();
    unit.Destroy();
    Step();
    EXPECT_EQ(Order(), "Xc");
}

TEST_F(ScenePainterTest, ARayThroughAPointsPictureFindsThePoint) {
    camera.transform().SetPosition({1, -11.5f, -10});
    EXPECT_EQ(camera.WorldToScreenPoint({2, -9.5f, 3}), screenSize / 2.0f + Vec2(87, 174));

    const auto hit = Plane{}.Intersect(camera.ViewportPointToRay(camera.WorldToViewportPoint({-4, 2, 0})));
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(*hit, Vec3(-4, 2, 0)), 1e-4f);
}

TEST_F(ScenePainterTest, AFigureStandsOnItsOriginMirrorsAndIsCulled) {
    auto& figure = Spawn<SpriteRenderer>();
    figure.sprite = FindSprite("units/knight");
    const Rect facingLeft = figure.Bounds();
    EXPECT_NEAR(facingLeft.min.y, 0, 0.15f);
    EXPECT_GT(facingLeft.max.y, 1);

    figure.transform().SetRight({-1, 0, 0});
    EXPECT_NEAR(figure.Bounds().min.x, -facingLeft.max.x, 1e-4f);
    const auto vertices = engine->Draw(1).Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_GT(vertices[0].position.x, vertices[1].position.x);

    figure.transform().SetLocalY(20);
    EXPECT_TRUE(engine->Draw(1).Vertices().empty());
}

} // namespace
} // namespace fk
