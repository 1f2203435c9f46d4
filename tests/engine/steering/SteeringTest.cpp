/*
 * Walks agents across an open plane, plays the scene for a set time and measures how near they
 * come to their goals, how far they keep from one another and how calm they end up. Each test runs
 * at two frame lengths, with the time scale set so that one step covers the wanted length. The
 * agents made by a test are gathered in one list, which the closing checks and the measure of
 * unrest go through.
 */
#include "engine/steering/Steering.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

constexpr float radius = 0.4f;

Vec2 At(const Component& component) {
    return component.transform().Position();
}

float Remaining(const FollowerAgent& agent) {
    return glm::distance(At(agent), Vec2(agent.Destination()));
}

/// Everything must hold at the normal pace and with frames of 0.3 s.
class SteeringTest : public EngineTest, public testing::WithParamInterface<float> {
protected:
    FollowerAgent& Walker(Vec2 from, Vec2 to) {
        auto& agent = Spawn<FollowerAgent>();
        agent.radius = radius;
        agent.maxSpeed = 2;
        agent.transform().SetPosition({from, 0});
        agent.SetDestination({to, 0});
        agents.push_back(&agent);
        return agent;
    }

    FollowerAgent& Holder(Vec2 place) { return Walker(place, place); }

    AvoidanceBody& Body(Vec2 place) {
        auto& body = Spawn<AvoidanceBody>();
        body.transform().SetPosition({place, 0});
        return body;
    }

    // The length is in game time and rounds to whole frames: at 0.3 s a frame, 4.5 s take 15 steps
    // and 1 s takes 3.
    void Play(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        Time::SetScale(GetParam() / frameTime);
        for (int frame = RoundToInt(seconds / GetParam()); frame > 0; --frame) {
            Step();
            eachFrame();
        }
    }

    /// The longest way that any agent covers in the next second.
    float Restlessness() {
        // Adds up the way frame by frame, so trembling on the spot counts too. Needs at least one
        // agent, as the maximum of an empty range is undefined.
        std::vector<Vec2> last;
        for (const FollowerAgent* agent : agents)
            last.push_back(At(*agent));
        std::vector<float> covered(agents.size());
        Play(1, [&] {
            for (std::size_t i = 0; i < agents.size(); ++i)
                covered[i] += glm::distance(std::exchange(last[i], At(*agents[i])), At(*agents[i]));
        });
        return std::ranges::max(covered);
    }

    std::vector<FollowerAgent*> agents;
};

INSTANTIATE_TEST_SUITE_P(FrameLengths, SteeringTest, testing::Values(1.0f / 60, 0.3f));

TEST_P(SteeringTest, WalksAtItsSpeedFacingItsWayAndComesToRest) {
    auto& agent = Walker({0, 0}, {0, -6});
    agent.transform().SetPosition({0, 0, 3});
    Play(1.2f);
    // At speed 2 it could cover 2.4 at most, and the range leaves 0.2 for getting under way.
    EXPECT_NEAR(At(agent).y, -2.3f, 0.1f);
    EXPECT_LT(agent.transform().Up().y, -0.99f);

    agent.transform().SetPosition({4, -6, 3});
    agent.stopDistance = 1;
    Play(2.1f);
    EXPECT_LT(glm::distance(agent.transform().Position(), Vec3(1, -6, 3)), 0.1f);
    EXPECT_EQ(Restlessness(), 0);
}

TEST_P(SteeringTest, StaysPutWhileDisabledOrPaused) {
    auto& agent = Walker({0, 0}, {0, 6});
    agent.SetEnabled(false);
    EXPECT_EQ(Restlessness(), 0);
    agent.SetEnabled(true);
    // Steps by hand from here, as Play would set the time scale again.
    Time::SetScale(0);
    Step(5);
    EXPECT_EQ(At(agent), Vec2(0));
}

TEST_P(SteeringTest, PassesHeadOnAndTheLowerPriorityMakesWay) {
    auto& up = Walker({0, -3}, {0, 3});
    auto& down = Walker({0, 3}, {0, -3});
    auto& lord = Walker({9, -3}, {9, 3});
    auto& servant = Walker({9, 3}, {9, -3});
    lord.priority = 1;
    Play(4.5f, [&] {
        ASSERT_GT(glm::distance(At(up), At(down)), 2 * radius - 0.08f);
        // The one with priority 1 may stray only 0.2 from its line, so the other has to swerve.
        ASSERT_NEAR(At(lord).x, 9, radius / 2);
    });
    for (const FollowerAgent* agent : {&up, &down, &lord, &servant})
        EXPECT_LT(Remaining(*agent), 0.1f);
}

TEST_P(SteeringTest, WalksRoundAWallOfBodies) {
    std::vector<const AvoidanceBody*> wall;
    for (int x = -3; x <= 3; ++x)
        wall.push_back(&Body({x * 1.1f, 0}));
    auto& agent = Walker({0, -3}, {0, 3});
    // 7.5 s are enough for 15 units, against 6 straight through the wall, which leaves time for
    // the way round.
    Play(7.5f, [&] {
        for (const AvoidanceBody* body : wall)
            ASSERT_GT(glm::distance(At(agent), At(*body)), radius + body->radius - 0.08f);
    });
    EXPECT_LT(Remaining(agent), 0.1f);
}

TEST_P(SteeringTest, IgnoresOtherLayersAndDisabledBodies) {
    auto& flier = Walker({0, -3}, {0, 3});
    auto& walker = Walker({0, 3}, {0, -3});
    flier.layer = 4;
    flier.mask = ~walker.layer;
    walker.mask = ~flier.layer;
    Body({0, 1}).SetEnabled(false);
    // Exactly 0, since the slightest dodge would show sideways.
    Play(3.3f, [&] { ASSERT_TRUE(At(flier).x == 0 && At(walker).x == 0); });
    EXPECT_LT(Remaining(flier) + Remaining(walker), 0.1f);
}

TEST_P(SteeringTest, CrowdStreamsPastOneWhoHoldsItsPlace) {
    auto& holder = Holder({0, 0});
    // Six rows of five; the middle column heads straight over the holder.
    for (int i = 0; i < 30; ++i)
        Walker({i % 5 - 2, 2 + i / 5}, {i % 5 - 2, -12 + i / 5});
    Play(15, [&] { ASSERT_LT(Remaining(holder), 0.05f); });
    for (const FollowerAgent* agent : agents)
        EXPECT_LT(Remaining(*agent), 0.1f);
}

TEST_P(SteeringTest, OpposingCrowdsGetThroughEachOther) {
    for (int i = 0; i < 100; ++i) {
        // Each goes 21 units and the front row stops farthest on, so nobody has to pass its own
        // crowd.
        Walker({i % 10, -1 - i / 10}, {i % 10, 20 - i / 10});
        Walker({i % 10, 1 + i / 10}, {i % 10, -20 + i / 10});
    }
    Play(45);
    for (const FollowerAgent* agent : agents)
        ASSERT_LT(Remaining(*agent), 0.1f);
}

TEST_P(SteeringTest, ReachesAFreePlaceThatOthersSurround) {
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            if (x != 0 || y != 0)
                Holder(Vec2(x, y) * 0.9f);
    // The neighbours stand 0.9 apart and are 0.8 wide, so they must give way to let it in and then
    // return.
    Walker({0.2f, -5}, {0, 0});
    Play(15);
    for (const FollowerAgent* agent : agents)
        EXPECT_LT(Remaining(*agent), 0.1f);
    EXPECT_EQ(Restlessness(), 0);
}

TEST_P(SteeringTest, CrowdSentToOnePlaceSettlesRoundIt) {
    for (int i = 0; i < 60; ++i)
        Walker({i % 10 - 4.5f, 4 + i / 10}, {0, 0});
    Play(15);
    EXPECT_LT(Restlessness(), 0.02f);
    for (const FollowerAgent* agent : agents)
        EXPECT_LT(Remaining(*agent), 6.5f);
}

TEST_P(SteeringTest, OverpackedCrowdEasesApartAndCalmsDown) {
    // 800 discs of radius 0.4 cover about 402 units of area, on a field of 12 x 16 = 192, so they
    // must overlap at first.
    for (int i = 0; i < 790; ++i)
        Holder({dice.Range(-6.0f, 6.0f), dice.Range(-8.0f, 8.0f)});
    // In one spot, no direction leads apart.
    for (int i = 0; i < 10; ++i)
        Holder({0, 0});
    EXPECT_LT(Restlessness(), 4);
    Play(20);
    EXPECT_LT(Restlessness(), 0.5f);
    for (const FollowerAgent* agent : agents) {
        ASSERT_LT(glm::length(At(*agent)), 16);
        for (const FollowerAgent* other : agents)
            ASSERT_TRUE(agent == other || glm::distance(At(*agent), At(*other)) > 1.5f * radius);
    }
}

} // namespace
} // namespace fk
