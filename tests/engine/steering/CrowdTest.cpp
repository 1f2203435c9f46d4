#include "engine/steering/Crowd.h"

#include "engine/core/Random.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

// A walker keeps out of only those near enough to stop it. Long strides through crowds laid out at random show whether
// anybody it could run into is left out.
TEST(CrowdTest, AWalkerOfAnySpeedPressesIntoNobody) {
    constexpr float squeeze = 0.05f;
    constexpr float seconds = 0.04f;
    Random random(3);
    const auto placeAt = [&](const std::vector<CrowdMember>& members, float radius) {
        for (;;) {
            const Vec2 place(random.Range(-3.5f, 3.5f), random.Range(-3.5f, 3.5f));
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
            const Vec2 place = placeAt(members, radius);
            members.push_back({.position = place, .destination = place, .radius = radius, .layer = 1, .mask = 1});
        }
        // Its stride stays within sight, beyond which nobody is looked at.
        const float radius = random.Range(0.2f, 0.5f);
        members.push_back({.position = placeAt(members, radius),
                           .destination = Vec2(random.Range(-9.0f, 9.0f), random.Range(-9.0f, 9.0f)),
                           .radius = radius,
                           .maxSpeed = random.Range(1.0f, 15.0f),
                           .layer = 1,
                           .mask = 1});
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

} // namespace
} // namespace fk
