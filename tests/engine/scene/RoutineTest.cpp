/*
 * Starts coroutines on a component, steps the frames by hand and checks when each is resumed, what
 * ends it and in what order several go on. The endless routine adds to a shared counter before
 * each wait, so the counter shows how many turns it had. A second routine awaits another and
 * writes 100 only after that returns, which betrays a caller that went on when it should have
 * ended.
 */
#include "engine/core/Time.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

class Routines : public EngineTest {
protected:
    // Both functions are taken by value, as the coroutine must own them after the call that
    // started it has returned.
    Routine Tick(std::function<Wait()> wait, std::function<void()> onTick = nullptr) {
        for (;;) {
            ++ticks;
            if (onTick)
                onTick();
            co_await wait();
        }
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("inner failure");
    }

    Routine Await(Routine inner) {
        co_await inner;
        ticks = 100;
    }

    Ref<Component> owner = Spawn<Component>();
    int ticks = 0;
};

TEST_F(Routines, OnlyWaitsForGameTimeAndStepsStandStillInAPause) {
    struct Case {
        const char* name;
        std::function<Wait()> wait;
        int running;
        int paused;
    };
    // A wait of 0.29 s takes 18 of the 60 frames in a second, so three end within it and a fourth
    // does not.
    const Case cases[] = {{"game time", [] { return Seconds(0.29f); }, 3, 0},
                          {"real time", [] { return RealSeconds(0.29f); }, 3, 3},
                          {"frames", NextFrame, 60, 60},
                          {"steps", NextPhysicsStep, 50, 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Time::SetScale(1);
        RoutineHandle handle = owner->StartRoutine(Tick(each.wait));
        EXPECT_EQ(std::exchange(ticks, 0), 1);
        RunFor(1);
        EXPECT_EQ(std::exchange(ticks, 0), each.running);
        Time::SetScale(0);
        RunFor(1);
        EXPECT_EQ(std::exchange(ticks, 0), each.paused);
        handle.Stop();
    }
}

TEST_F(Routines, ARoutineMayEndItselfInAnyWay) {
    RoutineHandle handle;
    // The last ending destroys the owner that the others still need, so it stays last.
    const std::function<void()> endings[] = {[&] { handle.Stop(); },
                                             [&] {
                                                 owner->SetObjectActive(false);
                                                 owner->SetObjectActive(true);
                                             },
                                             [&] { owner->gameObject().Destroy(); }};
    for (const auto& end : endings) {
        ticks = 0;
        // The first tick runs inside StartRoutine, before handle is assigned, so the ending waits
        // for the second.
        handle = owner->StartRoutine(Await(Tick(NextFrame, [&] { ticks == 2 ? end() : void(); })));
        Step(5);
        EXPECT_EQ(ticks, 2);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, AFailureInAnAwaitedRoutineEndsItsCallerAndIsLoggedOnce) {
    const RoutineHandle handle = owner->StartRoutine(Await(Fail()));
    Step(3);

    EXPECT_EQ(errors.Take("inner failure"), 1);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(handle.IsRunning());
}

// The list of routines keeps the places of those that ended for a while, and packs itself once most have.
TEST_F(Routines, TheSurvivorsOfManyEndingsGoOnInTheOrderTheyStarted) {
    std::vector<int> order;
    std::vector<Ref<Component>> owners;
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 12; ++i) {
        owners.push_back(&Spawn<Component>());
        handles.push_back(owners.back()->StartRoutine(Tick(NextFrame, [&order, i] { order.push_back(i); })));
    }
    for (const int i : {1, 4, 7, 10})
        handles[i].Stop();
    for (const int i : {0, 3, 9})
        owners[i]->SetObjectActive(false);
    for (const int i : {2, 6, 11})
        owners[i]->gameObject().Destroy();
    // Waking the owner must not revive its old routine, or 3 would come twice a frame.
    owners[3]->SetObjectActive(true);
    RoutineHandle late = owners[3]->StartRoutine(Tick(NextFrame, [&order] { order.push_back(3); }));
    // Drops the ticks that each start made at once.
    order.clear();

    Step(2);
    EXPECT_EQ(order, (std::vector<int>{5, 8, 3, 5, 8, 3}));
    EXPECT_TRUE(late.IsRunning());
    EXPECT_FALSE(handles[3].IsRunning());

    late.Stop();
    handles[5].Stop();
    order.clear();
    Step(1);
    EXPECT_EQ(order, (std::vector<int>{8}));
}

} // namespace
} // namespace fk
