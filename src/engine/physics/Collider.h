#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace fk {

enum class PhysicsLayer { Default, Grid };

/// The layers that a query looks at.
class LayerMask {
public:
    static constexpr LayerMask All() { return LayerMask(~0u); }
    static constexpr LayerMask Only(PhysicsLayer layer) { return LayerMask(1u << static_cast<int>(layer)); }
    static constexpr LayerMask AllBut(PhysicsLayer layer) { return LayerMask(~Only(layer).bits); }

    constexpr bool Contains(PhysicsLayer layer) const { return (bits & Only(layer).bits) != 0; }

private:
    explicit constexpr LayerMask(std::uint32_t bits) : bits(bits) {}

    std::uint32_t bits;
};

/// A box that rays and sweeps can hit while it is enabled. It is given in the object's own space, so it moves, turns
/// and scales with it.
class BoxCollider : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};
    PhysicsLayer layer = PhysicsLayer::Default;

private:
    void OnEnable() override { membership.Join(*this); }
    void OnDisable() override { membership.Leave(); }

    ActiveSet<BoxCollider> membership;
};

/// A rectangle in the x-y plane, at any depth. Only `physics::Raycast2D` sees it.
class BoxCollider2D : public Component {
public:
    Vec2 center{0};
    Vec2 size{1};

private:
    void OnEnable() override { membership.Join(*this); }
    void OnDisable() override { membership.Leave(); }

    ActiveSet<BoxCollider2D> membership;
};

} // namespace fk
