#include "engine/scene/Transform.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace fk {
namespace {

Vec3 Unscale(Vec3 value, Vec3 scale) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0.0f; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    Place(position);
    OnMoved();
}

void Transform::Place(Vec3 position) {
    if (position == localPosition)
        return;
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation)
        return;
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale)
        return;
    localScale = scale;
    MarkStale();
}

void Transform::ResetLocal() {
    SetLocalPosition(Vec3(0));
    SetLocalRotation(noRotation);
    SetLocalScale(1);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    if (!parent)
        return point;
    const Vec3 offset = parent->InverseTransformPoint(point) - localPosition;
    return Unscale(glm::conjugate(localRotation) * offset, localScale);
}

void Transform::Refresh() const {
    stale = false;
    if (!parent)
        return;
    const WorldPlacement& above = parent->World();
    const Affine& frame = above.matrix;
    if (localRotation == noRotation) {
        world.matrix = {frame.x * localScale.x, frame.y * localScale.y, frame.z * localScale.z,
                        frame.Point(localPosition)};
        world.rotation = above.rotation;
    } else {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        world.matrix = {frame.Vector(axes[0] * localScale.x), frame.Vector(axes[1] * localScale.y),
                        frame.Vector(axes[2] * localScale.z), frame.Point(localPosition)};
        world.rotation = above.rotation * localRotation;
    }
    world.scale = above.scale * localScale;
}

bool Transform::WakeOnMove(Component& waiting) {
    if (sleeper && sleeper != &waiting)
        return false;
    // Only a change to a fresh placement reaches here, so it must be fresh to begin with.
    World();
    sleeper = &waiting;
    return true;
}

// Everything under a stale transform is stale too, so the walk ends at the first one.
void Transform::MarkStale() {
    if (stale)
        return;
    stale = true;
    if (sleeper)
        std::exchange(sleeper, nullptr)->OnPlaceChanged();
    for (Transform* child : children)
        child->MarkStale();
}

void Transform::Attach(Transform& newParent, bool keepWorld) {
    if (keepWorld) {
        const WorldPlacement kept = World();
        localPosition = newParent.InverseTransformPoint(kept.matrix.origin);
        localRotation = glm::conjugate(newParent.Rotation()) * kept.rotation;
        localScale = Unscale(kept.scale, newParent.WorldScale());
    }
    parent = &newParent;
    MarkStale();
    OnAttached(keepWorld);
}

} // namespace fk
