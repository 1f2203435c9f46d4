/*
 * Draws scenes through the engine and checks in what order things are painted, along with the
 * camera's mapping and the drawing of a single figure. Markers write their names into the
 * fixture's record as they are painted, so a whole frame becomes one string, such as "abcX". The
 * expected string is either written out or found by a slow search of all active markers and
 * groups, which shares no kept state with the painter. Changes that wait for the end of a frame,
 * such as destruction, need a Step before the next drawing.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/fixtures/EngineTest.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace fk {
namespace {

/// Adds its object's name to a record when it is painted.
struct Marker : Drawable {
    // Must be set before the first drawing, as Paint writes through it without a check. Mark does
    // so right after it adds the component.
    std::string* record = nullptr;

    void Paint(DrawList&, const Projection&) override { *record += name(); }
};

class ScenePainterTest : public EngineTest {
protected:
    // The height goes to the marker's own object and is local, so below a moved parent it is not
    // the height that sorting sees.
    void Mark(GameObject& parent, std::string name, Sorting sorting, float y = 0) {
        auto& marker = parent.CreateChild(std::move(name)).AddComponent<Marker>();
        marker.record = &record;
        marker.sorting = sorting;
        marker.transform().SetLocalY(y);
    }

    GameObject& Group(GameObject& parent, Sorting sorting) {
        return parent.CreateChild("Group").AddComponent<SortingGroup>(sorting).gameObject();
    }

    // The record is cleared first because painting only appends to it, and a test may draw several
    // times.
    std::string Order() {
        record.clear();
        engine->Draw(1);
        return record;
    }

    /// The order that a plain search of the tree gives: what lies around a group sorts by layer, by order and, outside
    /// any group, by height; a group sorts as one thing.
    static std::string SearchedOrder(const SortingGroup* within = nullptr) {
        struct Entry {
            // A tuple compares from left to right, so a later entry counts only when all before it
            // are equal. The instance ID at the end differs for each component, which leaves no
            // ties for a sort that would not keep equal entries in order.
            std::tuple<SortingLayer, int, float, int> place;
            const Marker* marker;
            const SortingGroup* group;
        };
        std::vector<Entry> entries;
        const auto place = [&](Sorting sorting, const Component& component) {
            // Height is negated so that what lies higher sorts first and is painted behind: y = 2
            // gives -2 and comes before y = -3, which gives 3. Inside a group it is 0 for all and
            // drops out.
            const float lowness = within ? 0 : -component.transform().Position().y;
            return std::tuple(sorting.layer, sorting.order, lowness, component.GetInstanceID());
        };
        // Only markers whose nearest group is the one being listed belong here. Those in a group
        // further in are added when that group's own entry is written out.
        for (const Drawable* drawable : ActiveSet<Drawable>::All())
            if (auto* marker = dynamic_cast<const Marker*>(drawable);
                marker && SortingGroup::Around(&marker->gameObject()) == within)
                entries.push_back({place(marker->sorting, *marker), marker, nullptr});
        // The search for a group's surroundings starts at its parent, as starting at its own
        // object would find the group itself.
        for (const SortingGroup* group : ActiveSet<SortingGroup>::All())
            if (SortingGroup::Around(group->gameObject().Parent()) == within)
                entries.push_back({place(group->sorting, *group), nullptr, group});
        std::ranges::sort(entries, {}, &Entry::place);
        std::string order;
        // A group's entry is replaced by the whole order inside it, so nothing from outside can
        // come between its members.
        for (const Entry& entry : entries)
            order += entry.marker ? entry.marker->name() : SearchedOrder(entry.group);
        return order;
    }

    Camera& camera = Spawn<Camera>();
    std::string record;
};

// The markers are made in the reverse of the expected order, so order of creation cannot pass for
// sorting. "b" is the lowest of the Battle layer but its order of -1 puts it first, and "f" is the
// highest yet comes last there with 1000.
TEST_F(ScenePainterTest, SortsByLayerThenOrderThenLowerInFront) {
    Mark(Root(), "g", {SortingLayer::Overlay, -5});
    Mark(Root(), "f", {SortingLayer::Battle, 1000}, 9);
    Mark(Root(), "e", {SortingLayer::Battle}, -3);
    Mark(Root(), "d", {SortingLayer::Battle}, -0.5f);
    Mark(Root(), "c", {SortingLayer::Battle}, 2);
    Mark(Root(), "b", {SortingLayer::Battle, -1}, -9);
    Mark(Root(), "a", {SortingLayer::Background, 5000});
    EXPECT_EQ(Order(), "abcdefg");

    // Without a camera only the Overlay layer is still painted.
    camera.SetEnabled(false);
    EXPECT_EQ(Order(), "g");
}

// Inside the unit, the inner group's order of -1 puts "a" first. The Effects layer of "a" counts
// only within that inner group and cannot lift it above "b" or "c". Towards "X" the whole unit
// stands at its own height of 0, above -1, and is painted earlier.
TEST_F(ScenePainterTest, AGroupSortsAsOneUntilAMemberLeavesIt) {
    GameObject& unit = Group(Root(), {SortingLayer::Battle});
    GameObject& holder = unit.CreateChild("Holder");
    Mark(holder, "c", {SortingLayer::HeldItems});
    Mark(Group(unit, {SortingLayer::Default, -1}), "a", {SortingLayer::Effects});
    Mark(unit, "b", {});
    Mark(Root(), "X", {SortingLayer::Battle}, -1);
    EXPECT_EQ(Order(), "abcX");

    // Now the unit is lower than "X", and all three members move in front of it together.
    unit.transform().SetLocalY(-2);
    EXPECT_EQ(Order(), "Xabc");

    // The holder leaves before the unit is destroyed and so outlives it. From then on "c" is
    // sorted on its own, by its layer HeldItems against the Battle layer of "X".
    holder.Detach();
    unit.Destroy();
    Step();
    EXPECT_EQ(Order(), "Xc");
}

// Drawables and groups keep the group they were found in from one frame to the next. Random changes of parent, groups
// and activity, and destruction, must leave the order just as a search of the tree gives it.
TEST_F(ScenePainterTest, KeptGroupsFollowEveryChangeOfTheTree) {
    // The seed fixes the generator's numbers, but how the distribution turns them into rolls is up
    // to the standard library, so the rounds may differ between platforms.
    std::mt19937 dice(11);
    const auto roll = [&](int sides) { return std::uniform_int_distribution(0, sides - 1)(dice); };
    const auto sorting = [&] { return Sorting{roll(2) ? SortingLayer::Battle : SortingLayer::Default, roll(5) - 2}; };

    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<SortingGroup>> groups;
    const auto addGroup = [&](GameObject& object) {
        groups.emplace_back(object.AddComponent<SortingGroup>(sorting()));
    };
    for (int i = 0; i < 26; ++i) {
        GameObject& parent = i == 0 ? Root() : *objects[roll(i)];
        Mark(parent, std::string(1, static_cast<char>('a' + i)), sorting(), static_cast<float>(roll(7) - 3));
        // Mark returns nothing, but a new child goes to the end of its parent's list, so the last
        // child is the one just made.
        objects.emplace_back(parent.Children().back().get());
        if (roll(3) == 0)
            addGroup(*objects.back());
    }
    const auto below = [](const GameObject* object, const GameObject& top) {
        for (; object; object = object->Parent())
            if (object == &top)
                return true;
        return false;
    };

    for (int round = 0; round < 400; ++round) {
        GameObject* picked = objects[roll(static_cast<int>(objects.size()))].Get();
        if (!picked)
            continue;
        switch (roll(6)) {
        case 0:
        case 1: {
            // Hanging an object below itself or one of its own descendants would close a ring in
            // the tree. In that case, or when the chosen parent is gone, the object is detached
            // instead.
            GameObject* parent = objects[roll(static_cast<int>(objects.size()))].Get();
            if (!parent || below(parent, *picked))
                picked->Detach();
            else
                picked->SetParent(*parent);
            break;
        }
        case 2:
            if (SortingGroup* group = groups[roll(static_cast<int>(groups.size()))].Get())
                group->SetEnabled(!group->IsEnabled());
            break;
        case 3: addGroup(*picked); break;
        case 4: picked->SetActive(!picked->IsActiveSelf()); break;
        // Destruction is kept rare, one round in 120 on average, because it takes everything below
        // the object along and the tree would soon be empty.
        default:
            if (roll(20) == 0)
                picked->Destroy();
        }
        Step();
        ASSERT_EQ(Order(), SearchedOrder()) << "round " << round;
    }
}

// The point lies 1 to the right of the camera and 2 above it, which gives 87 and 174 pixels from
// the middle of the screen. Its depth of 3 plays no part.
TEST_F(ScenePainterTest, ARayThroughAPointsPictureFindsThePoint) {
    camera.transform().SetPosition({1, -11.5f, -10});
    EXPECT_EQ(camera.WorldToScreenPoint({2, -9.5f, 3}), screenSize / 2.0f + Vec2(87, 174));

    // Goes the other way round: the ray through the point's place in the view must meet the plane
    // at the point itself.
    const auto hit = Plane{}.Intersect(camera.ViewportPointToRay(camera.WorldToViewportPoint({-4, 2, 0})));
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(*hit, Vec3(-4, 2, 0)), 1e-4f);
}

// The bottom of the figure lies at the height of its origin, give or take 0.15, so it stands where
// its object is placed.
TEST_F(ScenePainterTest, AFigureStandsOnItsOriginMirrorsAndIsCulled) {
    auto& figure = Spawn<SpriteRenderer>();
    figure.sprite = FindSprite("units/knight");
    const Rect facingLeft = figure.Bounds();
    EXPECT_NEAR(facingLeft.min.y, 0, 0.15f);
    EXPECT_GT(facingLeft.max.y, 1);

    // Turning the right axis round mirrors the figure about its origin: the old right edge,
    // negated, becomes the new left one. The quad keeps its order of corners, so its first vertex
    // now lies to the right of its second.
    figure.transform().SetRight({-1, 0, 0});
    EXPECT_NEAR(figure.Bounds().min.x, -facingLeft.max.x, 1e-4f);
    const auto vertices = engine->Draw(1).Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_GT(vertices[0].position.x, vertices[1].position.x);

    // At a height of 20 the figure is out of the camera's view and adds no vertices.
    figure.transform().SetLocalY(20);
    EXPECT_TRUE(engine->Draw(1).Vertices().empty());
}

} // namespace
} // namespace fk
