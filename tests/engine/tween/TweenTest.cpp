/*
 * Plays tweens frame by frame on a real scene and checks values, callbacks and lifetimes. A test
 * starts tweens on `target`, advances time with `Step` or `RunFor`, and reads the transform back.
 * `Counter` makes callbacks that add to the shared `calls`, so tests that loop over cases have to
 * reset it or expect the sum. Many tests use linear easing so that the value at a given time can
 * be worked out by hand.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/fixtures/EngineTest.h"
#include "support/fixtures/Matchers.h"

#include <array>

namespace fk {
namespace {

class Tweens : public EngineTest {
protected:
    float X() const { return target.LocalPosition().x; }
    // The callback holds the fixture itself, so it must not outlive the test.
    Tween::Callback Counter() {
        return [this] { ++calls; };
    }

    Transform& target = Root().CreateChild("Target").transform();
    int calls = 0;
};

TEST_F(Tweens, TheStartValueIsReadWhenTheDelayEnds) {
    // The target moves to 10 during the delay, so the tween runs from 10 to 20. Half a second into
    // its one second it has covered three quarters of the way with the default easing, which gives
    // 17.5. Switching the object off doesn't stop it.
    tween::LocalMoveX(target, 20, 1).Delay(0.5f).OnComplete(Counter());
    RunFor(0.25f);
    target.SetLocalX(10);
    target.gameObject().SetActive(false);

    RunFor(0.75f);
    EXPECT_NEAR(X(), 17.5f, 0.01f);
    RunFor(1);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, OnlyUnscaledOnesRunInAPause) {
    Time::SetScale(0);
    tween::LocalMoveX(target, 1, 0.1f);
    tween::LocalMoveY(target, 1, 0.1f).Unscaled();
    RunFor(0.2f);
    EXPECT_THAT(target.LocalPosition(), IsNear({0, 1, 0}));
}

TEST_F(Tweens, EachWayOfEndingLeavesItsOwnValueAndCallbacks) {
    const TweenId id("Slide", 4);
    struct Case {
        std::function<void()> end;
        float x;
        int calls;
    };
    // At half time the value is 5. Killing leaves it there without a callback, completing jumps to
    // 10, and the silent form skips the callback. The last case kills a different number under the
    // same name, so the tween runs to its own end.
    const Case cases[] = {{[&] { tween::Kill(id); }, 5, 0},
                          {[&] { tween::Kill(target); }, 5, 0},
                          {[&] { tween::Complete(id); }, 10, 1},
                          {[&] { tween::CompleteSilently(target); }, 10, 0},
                          {[&] { tween::Kill(TweenId("Slide", 5)); }, 10, 1}};
    for (const Case& each : cases) {
        target.SetLocalX(0);
        tween::LocalMoveX(target, 10, 1).Eased(Ease::Linear).Id(id).OnComplete(Counter());
        RunFor(0.5f);
        each.end();
        // Runs past the tween's full length, so one that wrongly survived would show in the value
        // or the count.
        RunFor(1);
        EXPECT_NEAR(X(), each.x, 0.01f);
        EXPECT_EQ(std::exchange(calls, 0), each.calls);
    }
}

// Plays 2,700 tweens in three rounds with kills in between, and keeps its own record of which
// should have died. They last ten seconds and just six frames pass, so none ends by itself.
TEST_F(Tweens, KillingByTargetOrIdEndsExactlyTheTweensOfThatKeyAmongMany) {
    using Name = std::pair<std::string_view, int>;
    struct Played {
        Tween tween;
        std::size_t target;
        std::optional<Name> id;
    };
    std::vector<Transform*> targets;
    std::vector<Played> played;
    std::vector<bool> killedTargets;
    /// With how many tweens had been played when it was killed.
    std::vector<std::pair<Name, std::size_t>> killedIds;
    // Many under one id and some that change their id, so that the keys crowd each other; then a round of kills.
    const auto round = [&](int number, std::size_t everyTarget, Name slide) {
        for (int i = 0; i < 300; ++i) {
            targets.push_back(&Root().CreateChild("Target").transform());
            Transform& target = *targets.back();
            const std::size_t t = targets.size() - 1;
            played.push_back({tween::LocalMoveX(target, 1, 10), t, Name{"Slide", i % 7}});
            played.push_back({tween::ScaleY(target, 2, 10), t, {}});
            played.push_back({tween::DelayedCall(target, 10, {}), t, Name{"Wait", number}});
            if (i % 5 == 0)
                played.back().id = Name{"Slide", 3};
        }
        // A round adds 300 times three tweens, so these are the ones just played. Each with an id
        // passes through a "Wait" id before it gets its final one, so an entry left under the
        // former key would cause a wrong kill later.
        for (auto each = played.end() - 900; each != played.end(); ++each)
            if (each->id)
                each->tween.Id(TweenId("Wait", number)).Id(TweenId(each->id->first, each->id->second));
        Step();
        killedTargets.resize(targets.size());
        // Covers the targets of earlier rounds too. A target gets no tweens after its own round,
        // so a plain flag is enough for it, without a count.
        for (std::size_t t = 0; t < targets.size(); t += everyTarget) {
            tween::Kill(*targets[t]);
            killedTargets[t] = true;
        }
        tween::Kill(TweenId(slide.first, slide.second));
        killedIds.emplace_back(slide, played.size());
        Step();
    };

    round(0, 3, {"Slide", 2});
    round(1, 4, {"Slide", 3});
    round(2, 5, {"Wait", 1});
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Played& each = played[i];
        // A tween without an id matches no id kill, since an empty optional equals no name.
        const bool killed = killedTargets[each.target] || std::ranges::any_of(killedIds, [&](const auto& kill) {
                                return each.id == kill.first && i < kill.second;
                            });
        EXPECT_EQ(each.tween.IsActive(), !killed) << i;
    }
}

TEST_F(Tweens, AStepTooLargeToKeepInsideItsTweenPlaysTheSame) {
    std::vector<float> small;
    std::vector<float> large;
    // Makes the second setter 64 bytes larger than the first. Adding `ballast[0]`, which is zero,
    // uses the capture without changing the value.
    const std::array<char, 64> ballast{};
    const auto zero = [] { return 0.0f; };
    tween::To(
        target, zero, [&small](float value) { small.push_back(value); }, 1.0f, 0.5f);
    tween::To(
        target, zero, [&large, ballast](float value) { large.push_back(value + ballast[0]); }, 1.0f, 0.5f);
    RunFor(1);

    EXPECT_EQ(large, small);
    EXPECT_EQ(small.back(), 1);
}

TEST_F(Tweens, ACallbackMayKillItsOwnTweenStartOthersAndDestroyTheTarget) {
    tween::LocalMoveX(target, 1, 0.1f).OnComplete([this] {
        // Completing the tween whose callback is running must not call that callback again, or it
        // would recurse without end.
        tween::Complete(target);
        for (int i = 0; i < 100; ++i)
            tween::Scale(target, 2, 0.1f).OnComplete(Counter());
        // Ends the hundred tweens started above before their time is up, so none of them counts a
        // call.
        target.gameObject().Destroy();
    });
    RunFor(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, APunchSwingsPastItsRestOnlyWhenElasticAndEndsWhereItBegan) {
    for (const float elasticity : {0.0f, 1.0f}) {
        float low = 1;
        float high = 1;
        tween::PunchScale(target, 0.5f, 1, {.vibrato = 4, .elasticity = elasticity});
        // Runs a little past the one second of the punch, so the last frames see the scale at
        // rest.
        for (float time = 0; time < 1.1f; time += frameTime) {
            Step();
            low = std::min(low, target.LocalScale().x);
            high = std::max(high, target.LocalScale().x);
        }
        EXPECT_NEAR(high, 1.5f, 0.01f);
        // With full elasticity the swing back reaches 0.375, three quarters of the 0.5 outwards,
        // so the scale falls to 0.625. With none it stays at 1 or above.
        EXPECT_NEAR(low, 1 - 0.375f * elasticity, 0.01f);
        EXPECT_EQ(target.LocalScale(), Vec3(1));
    }
}

TEST_F(Tweens, AnOutAndBackPunchSwingsOutForAThirdOfItsTimeAndBackForTheRest) {
    tween::PunchScale(target, 0.6f, 1, tween::outAndBack).Eased(Ease::Linear);
    // At sixty frames a second, ten frames are half of the way out: 1 + 0.3. Twenty more reach
    // half a second, a quarter of the way back, which leaves 0.45 of the 0.6.
    Step(10);
    EXPECT_NEAR(target.LocalScale().x, 1.3f, 0.001f);
    Step(20);
    EXPECT_NEAR(target.LocalScale().x, 1.45f, 0.001f);
    RunFor(1);
    EXPECT_EQ(target.LocalScale(), Vec3(1));
}

TEST_F(Tweens, JumpsArcAndTurnsTakeTheWayAskedFor) {
    tween::Jump(target, {4, 0, 0}, 2, 1, 1).Eased(Ease::Linear);
    // The short way to 300 degrees is 60 backwards, so half of it ends at 330. A short way to 360
    // would be no turn at all, which is why the wheel asks for a full one and points down at half
    // time.
    tween::LocalRotate(target, {0, 0, 300}, 1).Eased(Ease::Linear);
    Transform& wheel = Root().CreateChild("Wheel").transform();
    tween::LocalRotate(wheel, {0, 0, 360}, 1, tween::Turn::Full).Eased(Ease::Linear);
    RunFor(0.5f);

    EXPECT_THAT(target.Position(), IsNear({2, 2, 0}));
    EXPECT_NEAR(ToEuler(target.Rotation()).z, 330, 0.01f);
    EXPECT_THAT(wheel.Up(), IsNear(-worldUp));
}

TEST_F(Tweens, ASequencePlaysItsTimeLineOnEveryLoop) {
    for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        target.ResetLocal();
        // One pass takes two seconds: x goes to 10 while y goes to 4, the callback runs at one
        // second, then x goes on to 30.
        const Tween sequence = Sequence(target)
                                   .Append(tween::LocalMoveX(target, 10, 1).Eased(Ease::Linear))
                                   .Join(tween::LocalMoveY(target, 4, 0.5f))
                                   .AppendCallback(Counter())
                                   .Append(tween::LocalMoveX(target, 30, 1).Eased(Ease::Linear))
                                   .Loops(2, type);
        RunFor(1.5f);
        EXPECT_THAT(target.LocalPosition(), IsNear({20, 4, 0}, 0.01f));
        RunFor(1);
        // Half a second into the second pass, a restart is on its way from 0 to 10 again, at 5. A
        // yoyo plays backwards and is where it was at 1.5 seconds, at 20.
        EXPECT_NEAR(X(), type == LoopType::Restart ? 5 : 20, 0.01f);
        RunFor(2);
        EXPECT_EQ(X(), type == LoopType::Restart ? 30 : 0);
        EXPECT_FALSE(sequence.IsActive());
    }
    // Two calls come from the restarting sequence and one from the yoyo.
    EXPECT_EQ(calls, 3) << "A callback runs on the way forward only";
}

TEST_F(Tweens, AHandleDoesNoHarmOnceItsTweenHasEndedOrJoinedASequence) {
    const TweenId id("Slide");
    const Tween part = tween::LocalMoveX(target, 1, 0.1f).Id(id);
    Sequence(target).Append(part);
    // The part now belongs to the sequence, so the handle can no longer set its id.
    part.Id(id);
    RunFor(0.2f);
    tween::Kill(id);

    EXPECT_EQ(X(), 1);
    EXPECT_NO_THROW(part.Eased(Ease::Linear).Delay(1).Loops(2).Unscaled().Id(id).OnComplete(Counter()));
}

TEST_F(Tweens, ASequenceEndsWholeThoughACallbackInItThrows) {
    Sequence(target)
        .AppendCallback([] { throw std::runtime_error("Broken"); })
        .Append(tween::LocalMoveX(target, 10, 1))
        .Complete();

    EXPECT_EQ(errors.Take("Broken"), 1);
    EXPECT_EQ(X(), 10);
}

} // namespace
} // namespace fk
