#pragma once

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"
#include "engine/steering/Crowd.h"

#include <optional>

namespace fk {

namespace steering {

inline constexpr AvoidanceLayers defaultLayer = 1;
inline constexpr AvoidanceLayers obstacleLayer = 2;
inline constexpr AvoidanceLayers allLayers = ~0u;

/// Moves every enabled agent through this frame's game time.
void Update();

} // namespace steering

/// Walks its object to a destination in the x-y plane, round other agents and avoidance bodies, and turns the object's
/// up axis to where it walks. The object may be moved from outside at any time: the agent goes on from there. While
/// disabled it stays put and nobody avoids it. Every field may change at any time.
class FollowerAgent : public Component {
public:
    float radius = 0.5f;
    float maxSpeed = 1;
    /// It stops this far short of the destination.
    float stopDistance = 0;
    AvoidanceLayers layer = steering::defaultLayer;
    /// The layers that it avoids.
    AvoidanceLayers mask = steering::allLayers;
    /// From 0 to 1. Of two agents that meet, the lower makes way.
    float priority = 0.5f;

    /// Its own position until one is set.
    Vec3 Destination() const { return destination.value_or(transform().Position()); }
    void SetDestination(Vec3 point) { destination = point; }
    /// It has arrived, or is as near as it can get to a place that is taken.
    bool IsStanding() const { return gait.standing; }

private:
    friend void steering::Update();

    void OnEnable() override;
    void OnDisable() override { membership.Leave(); }

    CrowdMember AsMember() const;
    void Follow(const CrowdMember& member);
    void TurnTowards(Vec2 velocity);

    std::optional<Vec3> destination;
    Gait gait;
    ActiveSet<FollowerAgent> membership;
};

/// A disc that agents walk round while it is enabled. They never move it.
class AvoidanceBody : public Component {
public:
    float radius = 0.5f;
    AvoidanceLayers layer = steering::obstacleLayer;

private:
    void OnEnable() override { membership.Join(*this); }
    void OnDisable() override { membership.Leave(); }

    ActiveSet<AvoidanceBody> membership;
};

} // namespace fk
