/*
 * Walks the tree below a canvas back to front, both to paint its graphics and to find the one
 * under the pointer. `Walk` carries the alpha, the raycast blocking and the clip down from parent
 * to child, and hands them to the visitor with each graphic. `Paint` and `HitTest` differ only in
 * that visitor, so what is seen and what is touched keep the same order. Enabled canvases join a
 * set, from which the overlays are listed. Two functions at the end build canvases ready for use.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Console.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace fk {
namespace {

/// What groups and clips hand down the tree.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    Rect clip{Vec2(0), screenSize};

    // Groups multiply, so 0.5 within 0.5 shows at 0.25. Once one group lets the pointer through,
    // none below it can take it back.
    void Apply(const CanvasGroup& group) {
        alpha *= Clamp01(group.alpha);
        blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
    }

    void ClipTo(const RectTransform& rect) {
        const std::array<Vec3, 4> corners = rect.WorldCorners();
        // Two opposite corners are enough, and taking their minimum and maximum keeps the
        // rectangle upright when a negative scale swaps them.
        clip.min = glm::max(clip.min, Vec2(glm::min(corners[0], corners[2])));
        // The new minimum is also the least the maximum may be, so clips that do not meet leave an
        // empty rectangle, not an inverted one. A clip from 0 to 100 cut to 150 to 200 becomes 150
        // to 150.
        clip.max = glm::max(clip.min, glm::min(clip.max, Vec2(glm::max(corners[0], corners[2]))));
    }
};

/// Calls `visit(graphic, inherited)` back to front for all that belongs to the canvas. Which of an object's first
/// children are active is read before the first of them is walked, so a visit must leave the tree as it is.
template <class Visitor>
void Walk(const Canvas& canvas, const GameObject& object, Inherited inherited, const Visitor& visit) {
    // Kept until all the components are read, so that a group or clip on the same object applies
    // to its graphic whatever their order. Of several graphics on one object, the last is the one
    // visited.
    Graphic* graphic = nullptr;
    using Role = Component::CanvasRole;
    for (const auto& component : object.Components()) {
        const Role role = component->GetCanvasRole();
        // The canvas being walked must be passed over, or the walk would end at its own object. A
        // disabled canvas within is passed over too, and its tree then belongs to this one.
        if (role == Role::none || role == Role::effect || !component->IsActiveAndEnabled() ||
            component.get() == &canvas)
            continue;
        if (role == Role::graphic)
            graphic = static_cast<Graphic*>(component.get());
        else if (role == Role::group)
            inherited.Apply(static_cast<const CanvasGroup&>(*component));
        else if (role == Role::clip)
            inherited.ClipTo(RectOf(object));
        else if (role == Role::canvas)
            // A canvas within paints its own tree.
            return;
    }
    if (graphic)
        visit(*graphic, inherited);
    // The hidden among the first children are passed over unread.
    const auto& children = object.Children();
    // Takes the lowest set bit on each turn and then clears it: 1010 in binary visits child 1,
    // then child 3.
    for (unsigned active = object.FirstChildrenActive(); active; active &= active - 1)
        Walk(canvas, *children[std::countr_zero(active)], inherited, visit);
    // Children from `activityKept` on are asked one by one.
    for (std::size_t i = GameObject::activityKept; i < children.size(); ++i)
        if (children[i]->IsActiveSelf())
            Walk(canvas, *children[i], inherited, visit);
}

template <class Visitor>
void Walk(const Canvas& canvas, const Visitor& visit) {
    Inherited inherited;
    // Groups above the canvas still fade and block it, even across an outer canvas. Clips above
    // are not gathered.
    for (const RectTransform* above = RectOf(canvas).ParentRect(); above; above = above->ParentRect())
        if (const auto* group = above->gameObject().GetComponent<CanvasGroup>(); group && group->IsEnabled())
            inherited.Apply(*group);
    Walk(canvas, canvas.gameObject(), inherited, visit);
}

} // namespace

std::vector<Canvas*> Canvas::OverlaysFrontToBack() {
    std::vector<Canvas*> overlays;
    std::ranges::copy_if(ActiveSet<Canvas>::All(), std::back_inserter(overlays), &Canvas::IsOverlay);
    // Sorted descending, so the highest order comes first, and among equals the higher instance
    // ID.
    std::ranges::sort(overlays, std::greater(),
                      [](const Canvas* canvas) { return std::pair(canvas->sorting.order, canvas->GetInstanceID()); });
    return overlays;
}

Graphic* Canvas::HitTest(Vec2 screenPoint) const {
    Graphic* hit = nullptr;
    // Every hit replaces the one before, and as the walk goes back to front, the last to remain is
    // the frontmost. Alpha is not asked about, so a graphic faded to nothing can still be hit.
    Walk(*this, [&](Graphic& graphic, const Inherited& inherited) {
        if (graphic.raycastTarget && inherited.blocksRaycasts && inherited.clip.Contains(screenPoint) &&
            graphic.Covers(screenPoint))
            hit = &graphic;
    });
    return hit;
}

void Canvas::Paint(DrawList& list, const Projection& view) {
    const Rect outerClip = list.Clip();
    Walk(*this, [&](Graphic& graphic, const Inherited& inherited) {
        const Color tint = graphic.color * color.WithAlpha(color.a * inherited.alpha);
        if (tint.a <= 0)
            return;
        // Set for each graphic, since neighbors in the walk may stand under different clips. The
        // caller's clip is put back at the end.
        list.SetClip(inherited.clip);
        Guarded([&] { graphic.Paint(list, view, tint); });
    });
    list.SetClip(outerClip);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    membership.Join(*this);
}

void Canvas::OnDisable() {
    membership.Leave();
    Drawable::OnDisable();
}

Canvas& CreateOverlayCanvas(GameObject& parent, std::string name, int order) {
    GameObject& object = parent.CreateChild<RectTransform>(std::move(name));
    RectOf(object).SetSize(screenSize);
    // An overlay's world space is the screen's pixels, so half the screen size is its middle.
    object.transform().SetPosition({screenSize / 2.0f, 0});
    object.AddComponent<CanvasScaler>();
    return object.AddComponent<Canvas>(Sorting{SortingLayer::Overlay, order});
}

Canvas& CreateWorldCanvas(GameObject& parent, std::string name, Sorting place) {
    GameObject& object = parent.CreateChild<RectTransform>(std::move(name));
    // With this scale, `pixelsPerUnit` pixels of layout span one unit of the world.
    object.transform().SetLocalScale(1 / pixelsPerUnit);
    return object.AddComponent<Canvas>(place);
}

} // namespace fk
