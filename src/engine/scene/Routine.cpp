#include "engine/scene/Routine.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fk {

/// A started routine with the routines it is awaiting. It is only ever deleted between two resumes, which is what
/// lets a routine stop itself or destroy its owner.
struct RunningRoutine : Object {
    RunningRoutine(Component& owner, Routine routine)
        : owner(owner), epoch(owner.routineEpoch), root(std::move(routine)), innermost(root.handle) {
        innermost.promise().running = this;
    }

    bool IsAlive() const { return !ended && owner && owner->routineEpoch == epoch; }

    bool IsDue() const {
        if (waitingSince == Time::Frame())
            return false;
        switch (wait.kind) {
        case Wait::Kind::GameTime: return Time::Now() >= wait.until;
        case Wait::Kind::RealTime: return Time::RealNow() >= wait.until;
        case Wait::Kind::Condition: return wait.condition();
        case Wait::Kind::PhysicsStep: break;
        }
        return false;
    }

    /// Runs up to the next wait, stepping into and out of awaited routines on the way.
    void Resume() {
        waiting = false;
        while (!waiting && IsAlive()) {
            const Routine::Handle current = innermost;
            current.resume();
            if (!current.done())
                continue;
            innermost = current.promise().caller;
            if (!innermost) {
                ended = true;
                Guarded([this] { root.await_resume(); });
            }
        }
    }

    // What the scans read of every routine comes first, so that one that waits costs a cache line or two.
    Ref<Component> owner;
    int epoch;
    bool waiting = false;
    bool ended = false;
    std::int64_t waitingSince = 0;
    Wait wait;
    Routine root;
    Routine::Handle innermost;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>> started;
/// False only when no routine can be waiting for a physics step, so that the steps need not look. It may stay true a
/// little after the last one has moved on.
bool anyAwaitsStep = false;

bool AwaitsStep(const RunningRoutine& routine) {
    return routine.wait.kind == Wait::Kind::PhysicsStep;
}

template <class Predicate>
void ResumeWhere(Predicate isDue) {
    // By index, and only as far as the list goes now: a routine may start others.
    for (std::size_t i = 0, count = started.size(); i < count; ++i) {
        RunningRoutine& routine = *started[i];
        // Most wait for a time that is still to come, which the routine tells without a look at its owner. A
        // condition is only ever tested for a routine that lives.
        const bool timed = routine.wait.kind != Wait::Kind::Condition;
        try {
            if ((timed ? isDue(routine) && routine.IsAlive() : routine.IsAlive() && isDue(routine)) &&
                !routine.owner->gameObject().IsDoomed())
                routine.Resume();
        } catch (const std::exception& failure) {
            routine.ended = true;
            console::Write(LogType::Exception, failure.what());
        }
    }
}

} // namespace

void Routine::await_suspend(Handle caller) const {
    handle.promise().caller = caller;
    handle.promise().running = caller.promise().running;
    handle.promise().running->innermost = handle;
}

void Routine::await_resume() const {
    if (handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) {
    RunningRoutine& running = *routine.promise().running;
    running.wait = std::move(*this);
    running.waitingSince = Time::Frame();
    running.waiting = true;
    anyAwaitsStep = anyAwaitsStep || AwaitsStep(running);
}

Wait Seconds(float seconds) {
    return {.kind = Wait::Kind::GameTime, .until = Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealTime, .until = Time::RealNow() + seconds};
}

Wait NextFrame() {
    return RealSeconds(0);
}

Wait NextPhysicsStep() {
    return {.kind = Wait::Kind::PhysicsStep};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([holds = std::move(condition)] { return !holds(); });
}

bool RoutineHandle::IsRunning() const {
    return running && running->IsAlive();
}

void RoutineHandle::Stop() {
    if (running)
        running->ended = true;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    if (!gameObject().IsActiveInHierarchy())
        return handle;
    RunningRoutine& running = *started.emplace_back(std::make_unique<RunningRoutine>(*this, std::move(routine)));
    handle.running = running;
    running.Resume();
    return handle;
}

void routines::ResumeAfterUpdate() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.IsDue(); });
    anyAwaitsStep = false;
    std::erase_if(started, [](const auto& routine) {
        if (!routine->IsAlive())
            return true;
        anyAwaitsStep = anyAwaitsStep || AwaitsStep(*routine);
        return false;
    });
}

void routines::ResumeAfterPhysicsStep() {
    if (anyAwaitsStep)
        ResumeWhere(AwaitsStep);
}

void routines::Clear() {
    started.clear();
    anyAwaitsStep = false;
}

} // namespace fk
