#include "engine/steering/Crowd.h"

#include <array>
#include <bit>
#include <cstring>

namespace fk {
namespace {

/// Candidates for neighbours are tested this many at once. The patterns of lanes below are written for four.
constexpr int block = 4;
using Floats = float __attribute__((vector_size(block * sizeof(float))));
using Ints = int __attribute__((vector_size(block * sizeof(int))));

Floats LoadBlock(const std::vector<float>& values, int start) {
    Floats loaded;
    std::memcpy(&loaded, &values[start], sizeof loaded);
    return loaded;
}

/// The squared lengths of the offsets `x` and `y`, in the steps of `glm::dot`. Each product is a statement of its own,
/// as there, for a compiler that fuses a product into a sum only within one expression.
Floats SquaredLengths(Floats x, Floats y) {
    const Floats xx = x * x;
    const Floats yy = y * y;
    return xx + yy;
}

/// For each set of lanes, one bit each, the lanes in the set first, and how many they are.
struct Packing {
    std::array<int, block> lanes{};
    int count = 0;
};

constexpr std::array<Packing, 1 << block> packings = [] {
    std::array<Packing, 1 << block> all;
    for (int set = 0; set < 1 << block; ++set)
        for (int lane = 0; lane < block; ++lane)
            if (set & 1 << lane)
                all[set].lanes[all[set].count++] = lane;
    return all;
}();

/// Which lanes of the block that starts at `start` come before `end`.
Ints InRun(int start, int end) {
    return Ints{0, 1, 2, 3} + start < end;
}

/// One bit for each lane that is true.
int LaneSet(Ints lanes) {
    Ints bits = lanes & Ints{1, 2, 4, 8};
    bits |= __builtin_shufflevector(bits, bits, 2, 3, 0, 1);
    bits |= __builtin_shufflevector(bits, bits, 1, 0, 3, 2);
    return bits[0];
}

constexpr float longestSubstep = 0.04f;
/// How far past its own edge a walker looks.
constexpr float sight = 0.7f;
/// How deep a walker may press into another.
constexpr float squeeze = 0.05f;
/// Overlaps up to this deep are left alone. It exceeds `squeeze`, so that walking and parting never fight.
constexpr float restingOverlap = 0.06f;
/// A destination that somebody covers by more than this is taken.
constexpr float takenOverlap = 0.08f;
constexpr float arrivalSlack = 0.005f;
constexpr float reactionTime = 0.06f;
constexpr float partingSpeed = 3;
/// A walker is getting nowhere when it nears its destination at less than this part of its speed.
constexpr float poorProgress = 0.3f;
/// The frustration of standing blocked for a second and a half.
constexpr float patience = 1.5f * poorProgress;
constexpr float right = -1;
/// How far into a cone a heading may reach and still be clear of it, as a cosine.
constexpr float grazing = 1e-4f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Limited(Vec2 vector, float maxLength) {
    const float squared = glm::dot(vector, vector);
    return squared > maxLength * maxLength ? vector * (maxLength / std::sqrt(squared)) : vector;
}

bool Avoids(const CrowdMember& self, const CrowdMember& other) {
    return (self.mask & other.layer) != 0 && &self != &other;
}

bool MakesWayFor(const CrowdMember& other, const CrowdMember& self) {
    return other.priority < self.priority && !other.gait.standing && Avoids(other, self);
}

/// How far apart the centres of two members should stay. One who slips still keeps its full distance from a body.
float Clearance(const CrowdMember& a, const CrowdMember& b) {
    constexpr float core = 0.6f;
    // Between those who stand there is no room for two to pass.
    if (a.gait.slipping && b.gait.slipping)
        return 0;
    if (a.gait.slipping && Avoids(b, a))
        return b.radius * core;
    if (b.gait.slipping && Avoids(a, b))
        return a.radius * core;
    return a.radius + b.radius;
}

/// Whether `other` is on the destination of `self` and means to stay.
bool TakesPlaceOf(const CrowdMember& other, const CrowdMember& self) {
    const float covering = self.radius + other.radius - takenOverlap;
    const float fromGoal = glm::distance(other.position, self.destination);
    if (!(fromGoal < covering))
        return false;
    const bool rivals = glm::distance(other.destination, self.destination) < covering;
    if (rivals)
        return other.gait.standing || fromGoal <= glm::distance(self.position, self.destination);
    // Two who are on each other's place would wait for ever.
    return other.gait.standing && glm::distance(self.position, other.destination) >= covering;
}

/// How readily one member makes room for another that overlaps it.
float Give(const CrowdMember& self, const CrowdMember& other) {
    constexpr float standingGive = 0.1f;
    constexpr float leastGive = 0.01f;
    return Avoids(self, other) ? std::max(1 - self.priority, leastGive) * (self.gait.standing ? standingGive : 1) : 0;
}

} // namespace

void Crowd::Step(std::span<CrowdMember> members, float seconds) {
    if (members.empty() || seconds <= 0)
        return;
    sorted.resize(members.size());
    xs.resize(members.size() + block - 1);
    ys.resize(xs.size());
    radii.resize(xs.size());
    positions.resize(members.size());
    // A block's places are written down four at a time, kept or not, and the last may run past the end.
    nearby.resize(members.size() + block - 1);
    close.resize(members.size());
    neighbours.resize(members.size());
    cones.resize(members.size());
    largestRadius = std::ranges::max_element(members, {}, &CrowdMember::radius)->radius;

    const int substeps = CeilToInt(seconds / longestSubstep);
    for (int substep = 0; substep < substeps; ++substep)
        Substep(members, seconds / substeps);
}

void Crowd::Substep(std::span<CrowdMember> members, float seconds) {
    std::ranges::transform(members, positions.begin(), &CrowdMember::position);
    grid.Build(positions);
    const std::span<const int> order = grid.Order();
    std::ranges::transform(order, sorted.begin(), [&](int index) { return members[index]; });
    for (std::size_t place = 0; place < sorted.size(); ++place) {
        xs[place] = sorted[place].position.x;
        ys[place] = sorted[place].position.y;
        radii[place] = sorted[place].radius;
    }

    for (std::size_t place = 0; place < sorted.size(); ++place) {
        CrowdMember& self = sorted[place];
        FindNeighbours(self, seconds);
        const Vec2 walked = Walk(self, seconds);
        self.gait.velocity = walked / seconds;
        self.position += walked + Separation(self, seconds);
        xs[place] = self.position.x;
        ys[place] = self.position.y;
        members[order[place]] = self;
    }
}

void Crowd::FindNeighbours(const CrowdMember& self, float seconds) {
    // Whether a candidate is near is too hard to predict for a branch: each is written down, and only some are kept.
    const float reach = self.radius + sight;
    int count = 0;
    grid.ForEachRunNear(self.position, reach + largestRadius, [&](int begin, int end) {
        for (int start = begin; start < end; start += block) {
            const Floats x = LoadBlock(xs, start) - self.position.x;
            const Floats y = LoadBlock(ys, start) - self.position.y;
            const Floats range = reach + LoadBlock(radii, start);
            const Packing& packing = packings[LaneSet((SquaredLengths(x, y) < range * range) & InRun(start, end))];
            Ints places;
            std::memcpy(&places, packing.lanes.data(), sizeof places);
            places += start;
            std::memcpy(&nearby[count], &places, sizeof places);
            count += packing.count;
        }
    });

    // A move is no longer than a stride, so it runs into none who leave it more room than that, and twice a stride is
    // a safe bound. Those that overlap enough to be pushed apart are nearer still.
    const float closeGap = std::max(0.0f, 2 * self.maxSpeed * seconds);
    int found = 0;
    int closeFound = 0;
    for (const int place : std::span(nearby).first(count)) {
        const CrowdMember& other = sorted[place];
        if (!Avoids(self, other))
            continue;
        const Vec2 offset = other.position - self.position;
        const float distance = glm::length(offset);
        // Those on the very same spot part in a direction of their own.
        const Vec2 direction = distance > 1e-5f ? offset / distance : Vec2(std::cos(place), std::sin(place));
        // Stored twice from one value: a copy of the stored one would be read back before its pieces were written.
        const Neighbour neighbour{&other, direction, distance, distance - Clearance(self, other)};
        neighbours[found++] = neighbour;
        close[closeFound] = neighbour;
        closeFound += neighbour.gap < closeGap;
    }
    neighbourCount = found;
    closeCount = closeFound;
}

Vec2 Crowd::Walk(CrowdMember& self, float seconds) {
    Gait& gait = self.gait;
    const Vec2 toGoal = self.destination - self.position;
    const float distance = glm::length(toGoal);
    const float remaining = distance - self.stopDistance;
    if (!(remaining > arrivalSlack) || self.maxSpeed <= 0) {
        gait = {};
        return Vec2(0);
    }

    const Vec2 ahead = toGoal / distance;
    const bool placeTaken = (gait.standing || gait.side != 0 || gait.frustration > 0) && IsPlaceTaken(self);
    FindCones(self, ahead, remaining);
    const float stride = std::min(self.maxSpeed * seconds, remaining);
    const Vec2 sway = placeTaken ? Vec2(0) : Sway(self, ahead, remaining);
    const Vec2 wanted = Limited(ChooseHeading(gait, ahead, placeTaken) + sway, 1) * stride;
    // Momentum fades on the last few strides, or it would carry the walker round its destination.
    const float response = Clamp01(std::max(seconds / reactionTime, 2 * stride / remaining));
    const Vec2 move = KeepOut(Limited(Lerp(gait.velocity * seconds, wanted, response), stride));

    const float progress = glm::dot(move, ahead) / stride;
    const bool nearEnough = placeTaken || remaining < takenOverlap;
    if (nearEnough && progress < poorProgress * response) {
        gait = {};
        return Vec2(0);
    }
    gait.standing = false;
    gait.frustration = std::clamp(gait.frustration + (poorProgress - progress) * seconds, 0.0f, 2 * patience);
    gait.slipping = !placeTaken && (gait.slipping || gait.frustration > patience) && IsAmongBystanders(self);
    return move;
}

// Walkers shy away from each other, and from the oncoming much sooner. That keeps a crowd loose enough to flow past
// another that it meets; packed tight, the two would lock. It fades near the destination, which must stay in reach.
Vec2 Crowd::Sway(const CrowdMember& self, Vec2 ahead, float remaining) const {
    constexpr float companionSpace = 0.25f;
    constexpr float strength = 3.3f;
    Vec2 sway(0);
    for (const Neighbour& neighbour : std::span(neighbours).first(neighbourCount)) {
        const CrowdMember& other = *neighbour.member;
        if (other.gait.standing || MakesWayFor(other, self))
            continue;
        const bool oncoming = glm::dot(other.destination - other.position, ahead) < 0;
        const float closeness = Clamp01(1 - neighbour.gap / (oncoming ? sight : companionSpace));
        sway -= neighbour.direction * (closeness * closeness);
    }
    return sway * (strength * Clamp01(remaining - self.radius));
}

bool Crowd::IsAmongBystanders(const CrowdMember& self) const {
    constexpr float brushing = 0.05f;
    return std::ranges::any_of(std::span(neighbours).first(neighbourCount), [&](const Neighbour& neighbour) {
        const CrowdMember& other = *neighbour.member;
        return other.gait.standing && Avoids(other, self) && neighbour.distance < self.radius + other.radius + brushing;
    });
}

void Crowd::FindCones(const CrowdMember& self, Vec2 ahead, float remaining) {
    constexpr float keepingPace = 0.5f;
    const float alongPace = keepingPace * self.maxSpeed;
    int found = 0;
    for (const Neighbour& neighbour : std::span(neighbours).first(neighbourCount)) {
        const CrowdMember& other = *neighbour.member;
        const bool walksAlong = glm::dot(other.gait.velocity, ahead) > alongPace;
        if (walksAlong || MakesWayFor(other, self))
            continue;
        float radius = neighbour.distance - neighbour.gap;
        if (remaining < neighbour.distance + radius) {
            // There is no going round one who has taken the destination, and one beside it must not hide it.
            const bool beyondGoal = glm::dot(neighbour.direction, ahead) * neighbour.distance > remaining;
            if ((beyondGoal && neighbour.gap > 0) || TakesPlaceOf(other, self))
                continue;
            radius = std::clamp(glm::distance(other.position, self.destination), radius - takenOverlap, radius);
        }
        const float sine = radius < neighbour.distance ? radius / neighbour.distance : 1;
        // Field by field: a cone built whole goes through the stack in pieces and is then read back at once, which
        // stalls until the pieces have been stored.
        Cone& cone = cones[found++];
        cone.axis = neighbour.direction;
        cone.cosine = std::sqrt(1 - sine * sine);
        cone.sine = sine;
        cone.grazingCosine = cone.cosine + grazing;
        cone.standing = other.gait.standing;
    }
    coneCount = found;
}

Vec2 Crowd::ChooseHeading(Gait& gait, Vec2 ahead, bool placeTaken) const {
    const auto forwardness = [&](const std::optional<Vec2>& heading) {
        return heading ? glm::dot(*heading, ahead) : -2;
    };
    // A walker keeps to the side it chose round those who stand. Among walkers it chooses afresh and favours its right,
    // or two who dodged the same way would drift off together.
    constexpr float loyalty = 0.3f;
    constexpr float keepingRight = 0.05f;
    const bool committed = gait.side != 0 && std::ranges::any_of(std::span(cones).first(coneCount), &Cone::standing);
    float side = committed ? gait.side : right;
    std::optional<Vec2> heading = TurnClear(ahead, side, /*standingOnly=*/false);
    if (heading == ahead) {
        gait.side = 0;
        return ahead;
    }
    const bool followingWall = committed && gait.frustration > 0 && !placeTaken;
    if (!followingWall) {
        const std::optional<Vec2> other = TurnClear(ahead, -side, /*standingOnly=*/false);
        if (forwardness(other) > forwardness(heading) + (committed ? loyalty : keepingRight)) {
            heading = other;
            side = -side;
        }
    }
    gait.side = side;
    if (placeTaken)
        return forwardness(heading) > poorProgress ? *heading : ahead;
    if (forwardness(heading) >= 0)
        return *heading;

    // Only those who stand are worth backing away from. Walkers are slid past.
    heading = TurnClear(ahead, side, /*standingOnly=*/true);
    constexpr float diagonal = 0.70710678f;
    return heading && heading != ahead ? *heading : Turned(ahead, {diagonal, right * diagonal});
}

// Turns to one side, from edge to edge of the cones, until the way is clear. Nothing when that takes over a half-turn.
std::optional<Vec2> Crowd::TurnClear(Vec2 ahead, float side, bool standingOnly) const {
    Vec2 heading = ahead;
    for (bool turned = true; turned;) {
        turned = false;
        for (const Cone& cone : std::span(cones).first(coneCount)) {
            if (glm::dot(cone.axis, heading) <= cone.grazingCosine || (standingOnly && !cone.standing))
                continue;
            heading = Turned(cone.axis, {cone.cosine, side * cone.sine});
            if (Cross(ahead, heading) * side < 0)
                return std::nullopt;
            turned = true;
        }
    }
    return heading;
}

bool Crowd::IsPlaceTaken(const CrowdMember& self) const {
    // Only those who cover the destination can take it, and most candidates are let go a block at a time for being too
    // far. A distance that rounds to less than the covering one has a square below the rounded square of it; the spare
    // is for a compiler that rounds the squared distance here otherwise than in `TakesPlaceOf`.
    constexpr float spare = 1.0001f;
    bool taken = false;
    grid.ForEachRunNear(self.destination, self.radius + largestRadius, [&](int begin, int end) {
        for (int start = begin; start < end && !taken; start += block) {
            const Floats x = LoadBlock(xs, start) - self.destination.x;
            const Floats y = LoadBlock(ys, start) - self.destination.y;
            const Floats covering = self.radius + LoadBlock(radii, start) - takenOverlap;
            const Ints near = (SquaredLengths(x, y) < covering * covering * spare) & InRun(start, end);
            for (unsigned lanes = LaneSet(near); lanes != 0 && !taken; lanes &= lanes - 1) {
                const CrowdMember& other = sorted[start + std::countr_zero(lanes)];
                taken = Avoids(self, other) && TakesPlaceOf(other, self);
            }
        }
    });
    return taken;
}

// Slides along each neighbour in the way. That can lead into an earlier one, so what is left is then cut short.
Vec2 Crowd::KeepOut(Vec2 move) const {
    const auto room = [](const Neighbour& neighbour) { return std::max(neighbour.gap + squeeze, 0.0f); };
    bool slid = false;
    for (const Neighbour& neighbour : std::span(close).first(closeCount)) {
        const float excess = glm::dot(move, neighbour.direction) - room(neighbour);
        if (excess > 0) {
            move -= neighbour.direction * excess;
            slid = true;
        }
    }
    if (!slid)
        return move;
    for (const Neighbour& neighbour : std::span(close).first(closeCount)) {
        constexpr float rounding = 1e-6f;
        const float approach = glm::dot(move, neighbour.direction);
        if (approach > room(neighbour) + rounding)
            move *= room(neighbour) / approach;
    }
    return move;
}

Vec2 Crowd::Separation(const CrowdMember& self, float seconds) const {
    Vec2 push(0);
    float shares = 0;
    for (const Neighbour& neighbour : std::span(close).first(closeCount)) {
        const float depth = -neighbour.gap - restingOverlap;
        const float give = depth > 0 ? Give(self, *neighbour.member) : 0;
        if (give == 0)
            continue;
        const float share = give / (give + Give(*neighbour.member, self));
        push -= neighbour.direction * (depth * share);
        shares += share;
    }
    // Averaged, since the pushes of many neighbours would overshoot together.
    return Limited(push / std::max(shares, 1.0f), partingSpeed * seconds);
}

} // namespace fk
