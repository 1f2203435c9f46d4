/*
 * Answers ray and sphere queries by testing each enabled collider in turn, with no spatial index.
 * A collider is turned into a `Box` in world units, then `EntryDistance` finds where a ray enters
 * it, or `ContactDistance` where a moving sphere first touches it. Both take a ray of unit length,
 * so what they return is a world distance.
 */
#include "engine/physics/Physics.h"

#include <limits>

namespace fk::physics {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();

/// A collider as it stands in the world. Its own space is turned and moved but not scaled, so distances hold in it.
struct Box {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;

    // The absolute value keeps half sizes positive under a mirroring scale, as the clamp and the
    // face tests need.
    Box(const Transform& transform, Vec3 localCenter, Vec3 size)
        : center(transform.TransformPoint(localCenter)), rotation(transform.Rotation()),
          halfSize(glm::abs(size * transform.WorldScale()) * 0.5f) {}

    /// Scaled down to a line or a point, as things are before they pop in.
    bool IsCollapsed() const { return halfSize.x * halfSize.y + halfSize.z * (halfSize.x + halfSize.y) == 0; }

    // Clamps the point in the box's own space and turns the result back. A point inside the box
    // comes back as itself, up to rounding.
    Vec3 ClosestPoint(Vec3 point) const {
        return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
    }
};

std::optional<float> EntryDistance(const Box& box, const Ray& ray) {
    // True once two of the three half sizes are zero. A box flat along one axis can still be hit.
    if (box.IsCollapsed())
        return std::nullopt;
    const Quat toBox = glm::conjugate(box.rotation);
    const Vec3 origin = toBox * (ray.origin - box.center);
    const Vec3 direction = toBox * ray.direction;
    float entry = -unlimited;
    float exit = unlimited;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces: the ray misses if it runs outside them, otherwise they set
        // no limit. Dividing would give infinity or NaN.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.halfSize[axis])
                return std::nullopt;
            continue;
        }
        // The face on the far side along the ray. With half size 1, origin -3 and direction 1,
        // entry is (-1 + 3) / 1 = 2 and exit is 4.
        const float toFace = std::copysign(box.halfSize[axis], direction[axis]);
        entry = std::max(entry, (-toFace - origin[axis]) / direction[axis]);
        exit = std::min(exit, (toFace - origin[axis]) / direction[axis]);
    }
    // A start inside gives a negative entry, and a zero direction leaves it at minus infinity, so
    // neither is a hit.
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

// The box lies wholly behind the plane through its closest point, so the sphere can always move up to that plane.
std::optional<float> ContactDistance(const Box& box, const Ray& ray, float radius, float maxDistance) {
    constexpr float touching = 1e-4f;
    constexpr int maxAdvances = 32;
    float distance = 0;
    for (int advance = 0; advance < maxAdvances && distance <= maxDistance; ++advance) {
        const Vec3 toBox = box.ClosestPoint(ray.At(distance)) - ray.At(distance);
        // Negative when the sphere overlaps the box, which at the first pass returns distance 0.
        const float gap = glm::length(toBox) - radius;
        if (gap <= touching)
            return distance;
        const float approach = glm::dot(Normalized(toBox), ray.direction);
        if (approach <= 0)
            break;
        // Head on, a gap of 2.5 is crossed in one step of 2.5. At an approach of 0.5 the step is
        // 5, which still only reaches the plane.
        distance += gap / approach;
    }
    return std::nullopt;
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask) {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : ActiveSet<BoxCollider>::All()) {
        if (!mask.Contains(collider->layer))
            continue;
        const auto distance = EntryDistance({collider->transform(), collider->center, collider->size}, unitRay);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = {collider, unitRay.At(*distance), *distance};
    }
    return nearest;
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    // Without this, a sphere that already overlaps a box would count as a hit before its direction
    // is looked at.
    if (unitRay.direction == Vec3(0))
        return {};
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : ActiveSet<BoxCollider>::All()) {
        const Box box(collider->transform(), collider->center, collider->size);
        if (!mask.Contains(collider->layer) || box.IsCollapsed())
            continue;
        if (const auto distance = ContactDistance(box, unitRay, radius, maxDistance))
            hits.push_back({collider, box.ClosestPoint(unitRay.At(*distance)), *distance});
    }
    // Stable, so hits at equal distance keep the order of the active set.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit2D> Raycast2D(Vec2 origin, Vec2 direction, float maxDistance) {
    std::optional<RaycastHit2D> nearest;
    for (BoxCollider2D* collider : ActiveSet<BoxCollider2D>::All()) {
        Box box(collider->transform(), Vec3(collider->center, 0), Vec3(collider->size, 0));
        // Tested while the depth is still zero, so a rectangle with either side at zero is
        // dropped. The depth given next, and a ray at the box's own z, then make the test
        // independent of depth.
        if (box.IsCollapsed())
            continue;
        box.halfSize.z = 1;
        const Ray ray{Vec3(origin, box.center.z), Vec3(Normalized(direction), 0)};
        const auto distance = EntryDistance(box, ray);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance))
            nearest = {collider, Vec2(ray.At(*distance)), *distance};
    }
    return nearest;
}

} // namespace fk::physics
