/*
 * Positions interface elements and keeps nested layouts consistent. UpdateLayout runs the active
 * layouts from the deepest up; a group collects its members, totals their sizes, has MakeRoom fit
 * its own rectangle and find the content's corner, and then places the members from there.
 * Coordinates grow to the right and upwards, which is why columns and grids need their order
 * turned.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Console.h"

#include <algorithm>

namespace fk {
namespace {

void PlaceLowerLeft(RectTransform& rect, Vec2 corner) {
    // The rectangle's minimum is its corner relative to the pivot. A 100 by 40 element with a
    // centred pivot has (-50, -20), so to put its corner at (10, 10) it moves to (60, 30).
    rect.SetLocalPosition({corner - rect.LocalRect().min, rect.LocalPosition().z});
}

int Depth(const GameObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

} // namespace

GameObject& CreateStretched(GameObject& parent, std::string name, Padding margins) {
    GameObject& child = parent.CreateChild<RectTransform>(std::move(name));
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 high{margins.right, margins.top};
    RectTransform& rect = RectOf(child);
    rect.SetAnchors(Vec2(0), Vec2(1));
    // Margins of 10 at the left and 30 at the right make it 40 narrower than its parent and, with
    // a centred pivot, shift it by -10.
    rect.SetSizeDelta(-low - high);
    rect.SetAnchoredPosition((low - high) / 2.0f);
    return child;
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : gameObject().Children())
        if (child->IsActiveSelf() && !child->IsDoomed())
            if (auto* rect = dynamic_cast<RectTransform*>(&child->transform()))
                members.push_back(rect);
    return members;
}

Rect LayoutGroup::MakeRoom(Vec2 contentSize) {
    RectTransform& rect = RectOf(*this);
    const Vec2 before{padding.left, padding.bottom};
    const Vec2 needed = contentSize + before + Vec2(padding.right, padding.top);
    // The height has to be set before the corner is worked out, since that reads the rectangle; no
    // vertical slack is then left for the alignment to share out.
    if (fitHeight)
        rect.SetHeight(needed.y);
    const Vec2 corner = rect.LocalRect().min + before + (rect.Size() - needed) * alignment;
    return {corner, corner + contentSize};
}

void LinearLayout::Arrange() {
    const int along = AxisIndex(axis);
    const int across = 1 - along;
    std::vector<RectTransform*> members = Members();
    // Placement runs upwards from the lower edge, so the last child goes first and the first one
    // ends up on top.
    if (axis == Axis::Vertical)
        std::ranges::reverse(members);

    Vec2 content{0};
    for (const RectTransform* member : members) {
        content[along] += member->Size()[along] + (member == members.front() ? 0 : spacing);
        content[across] = std::max(content[across], member->Size()[across]);
    }

    const Rect room = MakeRoom(content);
    Vec2 corner = room.min;
    for (RectTransform* member : members) {
        corner[across] = room.min[across] + (content[across] - member->Size()[across]) * alignment[across];
        PlaceLowerLeft(*member, corner);
        corner[along] += member->Size()[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const Vec2 pitch = cellSize + spacing;
    // The row count is rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const Vec2 cells{std::min(count, columns), (count + columns - 1) / columns};
    // With no members the product is 0, and taking off the spacing would make the size negative.
    const Rect room = MakeRoom(glm::max(cells * pitch - spacing, 0.0f));
    const Vec2 firstCenter{room.min.x + cellSize.x / 2, room.max.y - cellSize.y / 2};
    for (int i = 0; i < count; ++i)
        PlaceLowerLeft(*members[i],
                       firstCenter + pitch * Vec2(i % columns, -(i / columns)) - members[i]->Size() / 2.0f);
}

void ui::UpdateLayout() {
    std::vector<std::pair<int, Layout*>> byDepth;
    for (Layout* layout : ActiveSet<Layout>::All())
        byDepth.emplace_back(Depth(layout->gameObject()), layout);
    // A parent may depend on a height that its child's layout has just set, so deeper objects come
    // first.
    std::ranges::stable_sort(byDepth, std::greater(), &std::pair<int, Layout*>::first);
    for (const auto& entry : byDepth)
        Guarded([&] { entry.second->Arrange(); });
}

} // namespace fk
