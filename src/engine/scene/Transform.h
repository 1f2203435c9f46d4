#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace fk {

class Component;
class GameObject;

/// A placement in space, as its three scaled axes and its origin.
struct Affine {
    Vec3 x = worldRight;
    Vec3 y = worldUp;
    Vec3 z = worldForward;
    Vec3 origin{0};

    Vec3 Vector(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 Point(Vec3 local) const { return Vector(local) + origin; }
};

/// Where an object is, how it is turned and how large it is. The local values are relative to the parent; the world
/// values are worked out on demand and kept until something above them moves.
class Transform : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    /// Null only for the root of the world.
    Transform* Parent() const { return parent; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, localPosition.y, localPosition.z}); }
    void SetLocalY(float y) { SetLocalPosition({localPosition.x, y, localPosition.z}); }
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Back onto the parent: no offset, no rotation, scale one.
    void ResetLocal();

    Vec3 Position() const { return LocalToWorld().origin; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales down from the root. Exact unless a turned child sits in a stretched parent.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }

    Vec3 Right() const { return Rotation() * worldRight; }
    Vec3 Up() const { return Rotation() * worldUp; }
    Vec3 Forward() const { return Rotation() * worldForward; }
    // Each replaces the whole rotation by the shortest turn that points its axis along the direction.
    /// Pointing it left mirrors the object, by a half-turn about y.
    void SetRight(Vec3 direction) { SetRotation(FromToRotation(worldRight, direction, worldUp)); }
    void SetUp(Vec3 direction) { SetRotation(FromToRotation(worldUp, direction)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

    const Affine& LocalToWorld() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Lets a component of this object sleep while it stands still: its `OnPlaceChanged` runs once, when the world
    /// placement next changes. One may wait at a time; false when another already does.
    bool WakeOnMove(Component& sleeper);
    void CancelWake(const Component& waiting);

protected:
    /// The local position was set from outside.
    virtual void OnMoved() {}
    /// The object has a parent, or a new one. Without `keepWorld` its local values are meant to stay as they are.
    virtual void OnAttached(bool /*keepWorld*/) {}
    /// Sets the local position without `OnMoved`.
    void Place(Vec3 position);

private:
    friend class GameObject;

    struct WorldPlacement {
        Affine matrix;
        Quat rotation = noRotation;
        Vec3 scale{1};
    };

    const WorldPlacement& World() const {
        if (checkedAt != changes)
            CheckChain();
        return world;
    }

    void CheckChain() const;
    void Refresh() const;
    /// The local values or the parent have changed.
    void Changed();
    void WakeSubtree();
    void AddSleepers(int count);
    void Attach(Transform& newParent, bool keepWorld);

    /// How many placements have changed so far. A read with none since the last lets the chain above be.
    static inline std::uint64_t changes = 1;

    GameObject* owner = nullptr;
    Transform* parent = nullptr;
    // What checking the chain above reads sits together, in the first cache line of each transform.
    /// The count of changes when the world placement was last checked against the chain above.
    mutable std::uint64_t checkedAt = 0;
    /// The count of changes when the world placement was worked out, so that the children can tell whether theirs
    /// came from it; 0 once the local values or the parent change.
    mutable std::uint64_t refreshedAt = 0;
    Component* sleeper = nullptr;
    /// The sleepers here and below, so that a change need only walk down to the transforms that hold one.
    int sleepers = 0;
    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};
    mutable WorldPlacement world;
};

} // namespace fk
