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
    Changed();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation)
        return;
    localRotation = rotation;
    Changed();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale)
        return;
    localScale = scale;
    Changed();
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

// A placement is out of date if worked out before its parent's last was, or before its local values or parent changed.
void Transform::CheckChain() const {
    if (parent) {
        parent->World();
        if (refreshedAt == 0 || parent->refreshedAt > refreshedAt)
            Refresh();
    }
    checkedAt = changes;
}

void Transform::Refresh() const {
    refreshedAt = changes;
    const WorldPlacement& above = parent->world;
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
    if (sleeper)
        return sleeper == &waiting;
    sleeper = &waiting;
    AddSleepers(1);
    return true;
}

void Transform::CancelWake(const Component& waiting) {
    if (sleeper != &waiting)
        return;
    sleeper = nullptr;
    AddSleepers(-1);
}

void Transform::AddSleepers(int count) {
    for (Transform* each = this; each; each = each->parent)
        each->sleepers += count;
}

// The children find out on their next read; only the sleepers are told now.
void Transform::Changed() {
    refreshedAt = 0;
    ++changes;
    if (sleepers > 0)
        WakeSubtree();
}

// Each leaves the counts before it hears, so that they are right whatever waits it starts or calls off then.
void Transform::WakeSubtree() {
    if (sleeper) {
        Component& waking = *std::exchange(sleeper, nullptr);
        AddSleepers(-1);
        waking.OnPlaceChanged();
    }
    for (const auto& child : owner->Children())
        if (child->transform().sleepers > 0)
            child->transform().WakeSubtree();
}

void Transform::Attach(Transform& newParent, bool keepWorld) {
    if (keepWorld) {
        const WorldPlacement kept = World();
        localPosition = newParent.InverseTransformPoint(kept.matrix.origin);
        localRotation = glm::conjugate(newParent.Rotation()) * kept.rotation;
        localScale = Unscale(kept.scale, newParent.WorldScale());
    }
    // The sleepers here and below wake under the new parent, where they may look, so their count moves over first.
    if (sleepers > 0) {
        if (parent)
            parent->AddSleepers(-sleepers);
        newParent.AddSleepers(sleepers);
    }
    parent = &newParent;
    Changed();
    OnAttached(keepWorld);
}

} // namespace fk
