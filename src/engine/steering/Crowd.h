#pragma once

#include "engine/core/Math.h"
#include "engine/steering/SpatialGrid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace fk {

/// A set of avoidance layers, one bit each.
using AvoidanceLayers = std::uint32_t;

/// What one member of a crowd carries from step to step.
struct Gait {
    /// Of its own walking; being pushed does not count.
    Vec2 velocity{0};
    /// Grows while it gets no nearer to its destination.
    float frustration = 0;
    /// The way it is going round something: 1 to its left, -1 to its right, 0 with a clear path.
    float side = 0;
    /// It has arrived, or is as near as it can get to a place that is taken.
    bool standing = true;
    /// It gave up on going round the agents who stand in its way, and slips between them, overlapping their rims.
    bool slipping = false;
};

struct CrowdMember {
    Vec2 position{0};
    Vec2 destination{0};
    float radius = 0;
    float maxSpeed = 0;
    float stopDistance = 0;
    float priority = 0;
    AvoidanceLayers layer = 0;
    /// Empty for one that nothing can move.
    AvoidanceLayers mask = 0;
    Gait gait;
};

/// Local avoidance for discs in a plane, on plain data.
///
/// Members move one after the other. Each aims past the edge of whatever blocks its way, then shortens the move so that
/// it enters nobody. Walking therefore builds up no pressure, however deep the crowd, and leaves those who stand where
/// they are; a walker whom they shut out slips between them in the end. Overlaps that come from outside ease apart at a
/// bounded speed.
class Crowd {
public:
    /// Allocates only for a crowd larger than any before.
    void Step(std::span<CrowdMember> members, float seconds);

private:
    struct Neighbour {
        const CrowdMember* member;
        /// The unit vector towards it.
        Vec2 direction;
        float distance;
        /// Edge to edge; negative in an overlap.
        float gap;
    };

    /// The directions in which a walker would run into one neighbour.
    struct Cone {
        Vec2 axis;
        float cosine;
        float sine;
        /// A heading that is no nearer the axis than this merely grazes the cone.
        float grazingCosine;
        bool standing;
    };

    void Substep(std::span<CrowdMember> members, float seconds);
    void FindNeighbours(const CrowdMember& self, float seconds);
    Vec2 Walk(CrowdMember& self, float seconds);
    Vec2 Sway(const CrowdMember& self, Vec2 ahead, float remaining) const;
    bool IsAmongBystanders(const CrowdMember& self) const;
    void FindCones(const CrowdMember& self, Vec2 ahead, float remaining);
    Vec2 ChooseHeading(Gait& gait, Vec2 ahead, bool placeTaken) const;
    std::optional<Vec2> TurnClear(Vec2 ahead, float side, bool standingOnly) const;
    bool IsPlaceTaken(const CrowdMember& self) const;
    Vec2 KeepOut(Vec2 move) const;
    Vec2 Separation(const CrowdMember& self, float seconds) const;

    SpatialGrid grid;
    float largestRadius = 0;
    /// The members in the grid's order, so that neighbours lie together in memory.
    std::vector<CrowdMember> sorted;
    /// The positions and radii of `sorted`, each in a list of its own and padded so that a block may start at any of
    /// them, for the searches that test a block at once.
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<float> radii;
    std::vector<Vec2> positions;
    // These are about the member that is being moved.
    std::vector<int> nearby;
    /// The first `neighbourCount` are those within sight that it avoids, in the grid's order.
    std::vector<Neighbour> neighbours;
    int neighbourCount = 0;
    /// The first `closeCount` are those of `neighbours` that a move could run into or that overlap enough to push, in
    /// the same order.
    std::vector<Neighbour> close;
    int closeCount = 0;
    /// The first `coneCount` are those of the neighbours that it must not walk into, in the same order.
    std::vector<Cone> cones;
    int coneCount = 0;
};

} // namespace fk
