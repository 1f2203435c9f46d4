#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

namespace fk {

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

struct RaycastHit2D {
    Ref<BoxCollider2D> collider;
    Vec2 point{0};
    float distance = 0;
};

/// Queries against the enabled colliders, where they are at this moment. A direction may have any length; distances are
/// in world units. A ray does not hit a box that it starts in, and a query with no direction hits nothing.
namespace physics {

/// The nearest hit, however far away.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask = LayerMask::All());

/// Every box that a sphere touches as it moves along the ray, nearest first, with the point of first contact. A box
/// that it overlaps from the start is a hit at distance 0.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                      LayerMask mask = LayerMask::All());

/// The nearest hit within `maxDistance`.
std::optional<RaycastHit2D> Raycast2D(Vec2 origin, Vec2 direction, float maxDistance);

} // namespace physics
} // namespace fk
