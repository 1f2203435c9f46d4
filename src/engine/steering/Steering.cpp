/*
 * Copies agents and avoidance bodies into one flat list, lets the crowd move it, and hands the
 * results back to the agents. Agents go in first, so that an agent and its member share an index.
 */
#include "engine/steering/Steering.h"

#include "engine/core/Time.h"

namespace fk {
namespace {

// Kept only for their memory: nothing in them carries over from one frame to the next.
Crowd crowd;
std::vector<CrowdMember> members;

// With no mask it counts as a member that nothing can move.
CrowdMember AsMember(const AvoidanceBody& body) {
    const Vec2 position = body.transform().Position();
    return {.position = position, .destination = position, .radius = body.radius, .layer = body.layer};
}

} // namespace

void steering::Update() {
    const auto agents = ActiveSet<FollowerAgent>::All();
    if (agents.empty() || Time::Delta() == 0)
        return;
    members.clear();
    for (const FollowerAgent* agent : agents)
        members.push_back(agent->AsMember());
    for (const AvoidanceBody* body : ActiveSet<AvoidanceBody>::All())
        members.push_back(AsMember(*body));

    crowd.Step(members, Time::Delta());
    for (std::size_t index = 0; index < agents.size(); ++index)
        agents[index]->Follow(members[index]);
}

void FollowerAgent::OnEnable() {
    // Drops the velocity and frustration from before it was disabled.
    gait = {};
    membership.Join(*this);
}

CrowdMember FollowerAgent::AsMember() const {
    return {.position = transform().Position(),
            .destination = Destination(),
            .radius = radius,
            .maxSpeed = maxSpeed,
            .stopDistance = stopDistance,
            .priority = priority,
            .layer = layer,
            .mask = mask,
            .gait = gait};
}

void FollowerAgent::Follow(const CrowdMember& member) {
    gait = member.gait;
    const Vec3 position = transform().Position();
    if (gait.velocity != Vec2(0))
        TurnTowards(gait.velocity);
    if (member.position != Vec2(position))
        transform().SetPosition({member.position, position.z});
}

// The turn slows with the walk, so that a shuffle in a crowd does not spin the object.
void FollowerAgent::TurnTowards(Vec2 velocity) {
    constexpr float turnRate = 10;
    const Vec2 up = transform().Up();
    const float present = std::atan2(-up.x, up.y);
    // The signed angle from the up axis to the velocity, from their cross and dot products, so the
    // turn takes the shorter way round.
    const float missing = std::atan2(up.x * velocity.y - up.y * velocity.x, glm::dot(up, velocity));
    const float pace = glm::length(velocity) / maxSpeed;
    // At full speed and a delta of 0.02 s, this closes 10 * 1 * 0.02 = 0.2 of the missing angle.
    // The clamp keeps a long frame from turning past the heading.
    transform().SetRotation(AboutZ(glm::degrees(present + missing * Clamp01(turnRate * pace * Time::Delta()))));
}

} // namespace fk
