/*
 * Watches the picture of a unit while its animator plays a walk or a dash. The walk is judged by
 * the largest hop and stretch seen over many frames and by the return to rest, the dash by the
 * order in which its two callbacks run. The units stand still, so the movement seen comes from the
 * animation.
 */
#include "support/fixtures/Arena.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/combat/units/animators/BattleActorAnimator.h"

namespace fk {
namespace {

using BattleActorAnimatorTest = Arena;

TEST_F(BattleActorAnimatorTest, EachKindWalksItsOwnWayAndComesBackToRest) {
    struct Gait {
        BattleActorType type;
        float hop;
        float stretch;
    };
    using enum BattleActorType;
    for (const Gait gait : {Gait{Human, 0.14f, 1}, Gait{Slime, 0.07f, 1.1f}, Gait{Machine, 0, 1}}) {
        BattleActorData& kind = Post();
        kind.animationType = gait.type;
        const Unit unit = Minion(kind, {0, 0});
        const Transform& picture = unit->sprite->transform();
        float hop = 0;
        float stretch = 0;
        for (int frame = 0; frame < 55; ++frame, game.Step()) {
            // Set anew before each step, so that the standing unit cannot drop out of the walk.
            unit->animator->SetState(BattleActorState::Walking);
            hop = std::max(hop, picture.LocalPosition().y);
            stretch = std::max(stretch, picture.LocalScale().y);
        }
        EXPECT_NEAR(hop, gait.hop, 0.01f);
        EXPECT_NEAR(stretch, gait.stretch, 0.02f);

        unit->animator->SetState(BattleActorState::Casting);
        game.RunFor(0.5f);
        EXPECT_THAT(picture.Position(), IsNear(Vec3(0)));
        // This axis carries both direction and length, so a leftover tilt or stretch would show.
        EXPECT_THAT(picture.LocalToWorld().y, IsNear(worldUp));
        EXPECT_THAT(unit->shadow->transform().LocalScale(), IsNear(Vec3(1)));
    }
}

TEST_F(BattleActorAnimatorTest, ADashAlwaysLetsGoButOnlyHitsIfItGetsThere) {
    const Unit unit = Minion(Post(), {0, 0});
    std::string calls;
    const auto dash = [&](float duration) {
        calls.clear();
        unit->animator->DoDashAnim(
            worldUp, duration, [&] { calls += "done "; }, [&] { calls += "hit "; });
    };

    // Without a duration both callbacks run within the call, the hit first.
    dash(0);
    EXPECT_EQ(calls, "hit done ");
    EXPECT_FALSE(unit->InAction());

    dash(0.7f);
    game.Step();
    // Cuts the lunge short: the hit is lost, but whoever waits for the end is still told.
    unit->animator->SetState(BattleActorState::Idle);
    game.RunFor(1);
    EXPECT_EQ(calls, "done ");

    // A boost shortens the way back, to 0.4 s, but not the lunge.
    unit->AddOrResetBooster(5);
    // The lunge takes 0.15 s, so with 0.4 s for the way back the end falls at 0.55 s, between the
    // two checks. Without the boost it would be 0.85 s.
    dash(0.7f);
    game.RunFor(0.5f);
    EXPECT_EQ(calls, "hit ");
    game.RunFor(0.1f);
    EXPECT_EQ(calls, "hit done ");
}

} // namespace
} // namespace fk
