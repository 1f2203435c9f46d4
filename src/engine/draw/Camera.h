#pragma once

#include "engine/core/Color.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"

namespace fk {

/// An orthographic view along +z, centred on its object; its rotation is ignored. Put it in front of the world, at a
/// negative z. Screen points are logical pixels and viewport points fractions, both from the lower left.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float halfHeight = 14;
    /// What shows where nothing is drawn.
    Color background = Color::Hex(0x241a38);

    /// The enabled camera, or null.
    static Camera* Main();

    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec2 WorldToViewportPoint(Vec3 world) const { return WorldToScreenPoint(world) / screenSize; }
    /// The point of the plane z = 0 that shows there.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const { return ScreenPointToRay(viewport * screenSize); }

    /// From the world's x-y plane to the screen.
    Projection View() const;

private:
    void OnEnable() override { membership.Join(*this); }
    void OnDisable() override { membership.Leave(); }

    ActiveSet<Camera> membership;
};

/// From the x-y plane of a transform to the screen, given the view of the space that the transform is in.
inline Projection Project(const Projection& view, const Transform& transform) {
    const Affine& frame = transform.LocalToWorld();
    return {view.Vector(frame.x), view.Vector(frame.y), view.Point(frame.origin)};
}

} // namespace fk
