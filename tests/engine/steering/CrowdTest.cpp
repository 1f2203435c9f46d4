#include "engine/steering/Crowd.h"

#include "engine/core/Random.h"
#include "support/fixtures/EngineTest.h"

#include <cmath>

namespace fk {
namespace {

// A walker keeps out of only those near enough to stop it. Long strides through crowds laid out at random show whether
// anybody it could run into is left out.
TEST(CrowdTest, AWalkerOfAnySpeedPressesIntoNobody) {
    constexpr float squeeze = 0.05f;
    constexpr float seconds = 0.04f;
    Random random(3);
    const auto placeAt = [&](const std::vector<CrowdMember>& members, float radius, Vec2 around, float spread) {
        for (;;) {
            const Vec2 place = around + Vec2(random.Range(-spread, spread), random.Range(-spread, spread));
            if (std::ranges::all_of(members, [&](const CrowdMember& other) {
                    return glm::distance(other.position, place) >= other.radius + radius;
                }))
                return place;
        }
    };
    Crowd crowd;
    for (int trial = 0; trial < 1000; ++trial) {
        std::vector<CrowdMember> members;
        for (int stander = 0; stander < 30; ++stander) {
            const float radius = random.Range(0.2f, 0.5f);
            const Vec2 place = placeAt(members, radius, Vec2(0), 3.5f);
            members.push_back({.position = place, .destination = place, .radius = radius, .layer = 1, .mask = 1});
        }
        // Its stride stays within sight, beyond which nobody is looked at. Half the walkers make at full speed for the
        // place of one who stands near them, which only keeping out can stop them short of.
        const float radius = random.Range(0.2f, 0.5f);
        const float maxSpeed = random.Range(1.0f, 15.0f);
        const bool rushing = trial % 2 == 0;
        const Vec2 target = members[random.Index(members.size())].position;
        const Vec2 place = rushing ? placeAt(members, radius, target, 1.7f) : placeAt(members, radius, Vec2(0), 3.5f);
        const Vec2 destination = rushing ? target : Vec2(random.Range(-9.0f, 9.0f), random.Range(-9.0f, 9.0f));
        members.push_back({.position = place,
                           .destination = destination,
                           .radius = radius,
                           .maxSpeed = maxSpeed,
                           .layer = 1,
                           .mask = 1,
                           .gait = {.velocity = maxSpeed * glm::normalize(destination - place), .standing = false}});
        const std::vector<CrowdMember> before = members;
        crowd.Step(members, seconds);

        const Vec2 from = before.back().position;
        const Vec2 to = members.back().position;
        for (std::size_t i = 0; i + 1 < members.size(); ++i) {
            const float touching = radius + members[i].radius;
            ASSERT_GE(glm::distance(to, before[i].position),
                      std::min(glm::distance(from, before[i].position), touching - squeeze) - 1e-4f)
                << "trial " << trial;
            ASSERT_EQ(members[i].position, before[i].position);
        }
    }
}

// One who stands on a walker's destination takes it while it covers it by more than the overlap, up to the last float
// short of that. A walker whose place is taken walks straight at it, without shying from the companion beside it.
// Bodies that nobody avoids, in the same spot, put the one on the place in each lane of the block it is tested in.
TEST(CrowdTest, APlaceIsTakenUpToTheLastFloatOfCover) {
    constexpr float takenOverlap = 0.08f;
    for (const float radius : {0.2f, 0.3f, 0.41f, 0.5f, 1.3f}) {
        const float covering = 2 * radius - takenOverlap;
        for (const float fromGoal : {std::nextafter(covering, 0.0f), covering}) {
            for (int bodies = 0; bodies < 4; ++bodies) {
                std::vector<CrowdMember> members(bodies, {.layer = 2});
                const float companion = 2 * radius + 0.1f;
                members.push_back({.radius = radius, .layer = 1, .mask = 1});
                members.push_back({.position = {-5, companion},
                                   .destination = {9, companion},
                                   .radius = radius,
                                   .maxSpeed = 1,
                                   .layer = 1,
                                   .mask = 1,
                                   .gait = {.velocity = {1, 0}, .standing = false}});
                members.push_back({.position = {-5, 0},
                                   .destination = {fromGoal, 0},
                                   .radius = radius,
                                   .maxSpeed = 1,
                                   .layer = 1,
                                   .mask = 1,
                                   .gait = {.velocity = {1, 0}, .frustration = 0.1f, .standing = false}});
                Crowd crowd;
                crowd.Step(members, 0.04f);
                EXPECT_EQ(members.back().position.y == 0, fromGoal < covering)
                    << "radius " << radius << ", " << bodies << " bodies";
            }
        }
    }
}

} // namespace
} // namespace fk
