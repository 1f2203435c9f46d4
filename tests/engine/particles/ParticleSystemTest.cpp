/*
 * Runs particle effects through whole frames and judges them by what is drawn. Places and Colors
 * draw a frame and turn each quad back into one particle, the first through the camera into world
 * coordinates. Effects are made below the scene's root with one common sprite. Emission and ageing
 * go by game time, so a test first lets frames pass with Step or RunFor and then counts.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The settings are taken by value, so the sprite can be filled in here without touching the
    // caller's copy.
    ParticleSystem& Effect(ParticleSettings settings) {
        settings.sprite = FindSprite("fx/dot");
        return Root().CreateChild("Effect").AddComponent<ParticleSystem>(settings);
    }

    /// Where in the world the particles are drawn.
    std::vector<Vec2> Places() {
        std::vector<Vec2> places;
        const auto vertices = engine->Draw(1).Vertices();
        // The first and third vertices are opposite corners, so the point half way between them is
        // the middle of the quad, whichever way the particle is turned.
        for (std::size_t i = 0; i < vertices.size(); i += 4)
            places.emplace_back(camera.ScreenToWorldPoint((vertices[i].position + vertices[i + 2].position) / 2.0f));
        return places;
    }

    /// The colour of each particle drawn.
    std::vector<DrawList::Bytes> Colors() {
        std::vector<DrawList::Bytes> colors;
        const auto vertices = engine->Draw(1).Vertices();
        // A particle has one colour all over, so its first vertex speaks for all four.
        for (std::size_t i = 0; i < vertices.size(); i += 4)
            colors.push_back(vertices[i].color);
        return colors;
    }

    Camera& camera = Spawn<Camera>();
};

// No particle lives longer than 0.4 seconds, so after 0.5 the burst is over and the effect has to
// be off the list of drawables. Switching its object off and on then plays it again from the
// start.
TEST_F(ParticleSystemTest, ABurstPlaysOnEachActivationAndThenDropsOut) {
    // A copy from before the effect. At the end both must give the same next value, which shows
    // that particles take no numbers from the shared dice and cannot disturb whatever else draws
    // from them.
    Random untouched = dice;
    ParticleSystem& effect = Effect({.burst = 12, .lifetime = {0.2f, 0.4f}, .speed = {1, 2}});
    for (int round = 0; round < 2; ++round) {
        Step(2);
        EXPECT_EQ(Places().size(), 12u);
        RunFor(0.5f);
        EXPECT_FALSE(effect.IsPlaying());
        EXPECT_TRUE(ActiveSet<Drawable>::All().empty());
        effect.SetObjectActive(false);
        effect.SetObjectActive(true);
    }
    EXPECT_EQ(dice.Value(), untouched.Value());
}

// At 30 a second and a life of one second, about 30 particles are alive once the start is past.
// The run of 3 seconds covers 12 cycles of 0.25, so a rate that faltered at the turn of a cycle
// would show.
TEST_F(ParticleSystemTest, ALoopKeepsItsRateOnASprite) {
    auto& body = Spawn<SpriteRenderer>();
    body.SetSize({2, 1});
    body.transform().SetPosition({3, 5, 0});
    ParticleSystem& effect = Effect({.rate = 30, .duration = 0.25f, .looping = true, .lifetime = 1});
    // The effect's own scale must not spread the particles beyond the body that gives them their
    // shape.
    effect.transform().SetLocalScale(2);
    effect.SetShape(body);
    RunFor(3);

    EXPECT_NEAR(Places().size(), 30, 1);
    for (const Vec2 place : Places())
        EXPECT_TRUE(body.Bounds().Contains(place));
}

// Two particles per unit over a way of 2 make four, at 0.5, 1, 1.5 and 2. All come from a single
// frame, so they have to be spread along the way covered and not heaped at its end.
TEST_F(ParticleSystemTest, ATrailStaysBehindEvenlyAndEndsWhenItsEmitterStops) {
    ParticleSystem& trail = Effect({.ratePerUnit = 2, .looping = true, .space = ParticleSettings::Space::World});
    // This frame fixes the start of the way at 0 before the emitter moves.
    Step();
    trail.transform().SetLocalY(2);
    Step();

    const std::vector<Vec2> places = Places();
    ASSERT_EQ(places.size(), 4u);
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_NEAR(places[i].y, 0.5f * static_cast<float>(i + 1), 1e-3f);
    RunFor(1);
    EXPECT_TRUE(Places().empty());
}

// A trail at rest is not drawn, yet it must wake when only its parent moves. Its own local
// position never changes here.
TEST_F(ParticleSystemTest, ATrailThatStandsStillIsOffTheListsUntilWhatCarriesItMoves) {
    GameObject& carrier = Root().CreateChild("Carrier");
    auto& trail = carrier.CreateChild("Trail").AddComponent<ParticleSystem>(ParticleSettings{
        .sprite = FindSprite("fx/dot"), .ratePerUnit = 2, .looping = true, .space = ParticleSettings::Space::World});
    RunFor(1);
    EXPECT_TRUE(trail.IsResting());
    EXPECT_TRUE(ActiveSet<Drawable>::All().empty());

    carrier.transform().SetLocalY(2);
    Step();
    EXPECT_EQ(Places().size(), 4u);
    RunFor(1);
    // Once switched off, the trail must stay asleep even though its carrier moves on.
    trail.SetObjectActive(false);
    carrier.transform().SetLocalY(0);
    EXPECT_FALSE(trail.IsPlaying());
}

// Upwards turned by 90 degrees points to the left, and a scale of 3 makes one second at speed 1
// cover 3 units, so the particle is at (-3, 0). Moving the emitter up by 4 afterwards carries it
// along to (-3, 4).
TEST_F(ParticleSystemTest, TheEmitterTurnsScalesAndCarriesLocalParticles) {
    ParticleSystem& effect = Effect({.burst = 1, .lifetime = 5, .speed = 1, .direction = worldUp});
    effect.transform().SetRotation(AboutZ(90));
    effect.transform().SetLocalScale(3);
    Step();
    RunFor(1);
    effect.transform().SetLocalY(4);

    ASSERT_EQ(Places().size(), 1u);
    EXPECT_LT(glm::distance(Places()[0], Vec2(-3, 4)), 0.01f);
}

// One burst every 0.1 seconds with a life of 0.5 keeps about 5 particles alive. Bursts missed
// during the fast stretch must not be made up for later, which would push the count above that.
TEST_F(ParticleSystemTest, ALoopOwesNoBurstsAfterFramesLongerThanItsCycle) {
    const ParticleSystem& effect = Effect({.burst = 1, .duration = 0.1f, .looping = true, .lifetime = 0.5f});
    Time::SetScale(10);
    RunFor(2);
    Time::SetScale(1);
    // Longer than a particle's life, so that those counted were all born at normal speed.
    RunFor(0.6f);

    EXPECT_NEAR(effect.Count(), 5, 1);
}

// A mix of red and green always has channels that add up to 255: a quarter of the way gives about
// 191 and 64. The tolerance of 1 is for rounding each of them.
TEST_F(ParticleSystemTest, EachParticleKeepsAColourOfItsOwnBetweenTheTwo) {
    // White all through life leaves the particle's own colour as it is, so the bytes drawn show
    // the mix alone.
    constexpr OverLife<Color> solid{Color::white, Color::white, Color::white};
    Effect({.burst = 16, .lifetime = 5, .color = Color::red, .otherColor = Color::green, .colorOverLife = solid});
    Step();
    const std::vector<DrawList::Bytes> colors = Colors();
    ASSERT_EQ(colors.size(), 16u);
    for (const DrawList::Bytes color : colors) {
        EXPECT_NEAR(color[0] + color[1], 255, 1);
        EXPECT_EQ(color[2], 0);
    }
    // Guards against all 16 particles getting the same mix.
    EXPECT_NE(std::ranges::min(colors, {}, [](auto color) { return color[0]; }),
              std::ranges::max(colors, {}, [](auto color) { return color[0]; }));

    RunFor(1);
    EXPECT_EQ(Colors(), colors);
}

} // namespace
} // namespace fk
