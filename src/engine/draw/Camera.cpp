/*
 * Converts between world and screen points, both ways through the one projection that `View`
 * builds.
 */
#include "engine/draw/Camera.h"

namespace fk {

Camera* Camera::Main() {
    const auto cameras = ActiveSet<Camera>::All();
    return cameras.empty() ? nullptr : cameras.front();
}

Projection Camera::View() const {
    // With `halfHeight` at 14, 28 world units fill the screen's height; it must not be 0.
    const float scale = screenSize.y / (2 * halfHeight);
    return {{scale, 0}, {0, scale}, screenSize / 2.0f - Vec2(transform().Position()) * scale};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return View().Point(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Projection view = View();
    // `View` scales both axes alike without rotation, so `x.x` undoes y too.
    return {(screen - view.origin) / view.x.x, 0};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {Vec3(Vec2(ScreenToWorldPoint(screen)), transform().Position().z), worldForward};
}

} // namespace fk
