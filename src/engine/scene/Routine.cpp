#include "engine/scene/Routine.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace fk {
namespace {

/// Where a started routine stands in the list that the frame walks. The walk reads only these, side by side, and
/// reaches into a routine only when it may be due: most wait seconds, and a crowd has thousands of them.
struct Standing {
    /// Null once the routine has been deleted; the place stays empty until the list is next packed.
    std::unique_ptr<RunningRoutine> routine;
    double until = 0;
    std::int64_t waitingSince = 0;
    Wait::Kind kind = Wait::Kind::GameTime;
    /// The same as the routine's `IsAlive`, which the routine, its owner and the owner's object keep up to date.
    bool alive = true;
};

std::vector<Standing> started;
/// The places of the routines that have died since the last sweep.
std::vector<std::size_t> dying;
std::size_t emptyPlaces = 0;
/// The living routines that wait for a physics step, so that the steps need not look when there are none.
std::size_t awaitingStep = 0;

void Bury(std::size_t place) {
    Standing& standing = started[place];
    if (!std::exchange(standing.alive, false))
        return;
    if (standing.kind == Wait::Kind::PhysicsStep)
        --awaitingStep;
    dying.push_back(place);
}

} // namespace

/// A started routine with the routines it is awaiting. It is only ever deleted between two resumes, which is what
/// lets a routine stop itself or destroy its owner.
struct RunningRoutine : Object {
    RunningRoutine(Component& owner, Routine routine, std::size_t place)
        : owner(owner), epoch(owner.routineEpoch), place(place), nextOfOwner(owner.routines), root(std::move(routine)),
          innermost(root.handle) {
        innermost.promise().running = this;
        owner.routines = this;
    }

    bool IsAlive() const { return !ended && owner && owner->routineEpoch == epoch; }

    /// Ends it for good; the owner's routines are all living ones.
    void End() {
        if (std::exchange(ended, true) || !started[place].alive)
            return;
        RunningRoutine** link = &owner->routines;
        while (*link != this)
            link = &(*link)->nextOfOwner;
        *link = nextOfOwner;
        Bury(place);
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
                End();
                Guarded([this] { root.await_resume(); });
            }
        }
    }

    Ref<Component> owner;
    int epoch;
    bool waiting = false;
    bool ended = false;
    std::size_t place;
    RunningRoutine* nextOfOwner;
    std::function<bool()> condition;
    Routine root;
    Routine::Handle innermost;
};

namespace {

bool IsDue(const Standing& standing) {
    if (standing.waitingSince == Time::Frame())
        return false;
    switch (standing.kind) {
    case Wait::Kind::GameTime: return Time::Now() >= standing.until;
    case Wait::Kind::RealTime: return Time::RealNow() >= standing.until;
    case Wait::Kind::Condition: return standing.routine->condition();
    case Wait::Kind::PhysicsStep: break;
    }
    return false;
}

bool AwaitsStep(const Standing& standing) {
    return standing.kind == Wait::Kind::PhysicsStep;
}

template <class Predicate>
void ResumeWhere(Predicate isDue) {
    // By index, and only as far as the list goes now: a routine may start others.
    for (std::size_t i = 0, count = started.size(); i < count; ++i) {
        // A condition is only ever tested for a routine that lives.
        if (!started[i].alive)
            continue;
        RunningRoutine& routine = *started[i].routine;
        try {
            if (isDue(started[i]) && !routine.owner->gameObject().IsDoomed())
                routine.Resume();
        } catch (const std::exception& failure) {
            routine.End();
            console::Write(LogType::Exception, failure.what());
        }
    }
}

/// Deletes the routines that have died, in the order of the list, and packs the list once it is mostly empty.
void Sweep() {
    while (!dying.empty()) {
        std::vector<std::size_t> places = std::exchange(dying, {});
        std::ranges::sort(places);
        for (const std::size_t place : places) {
            started[place].routine.reset();
            ++emptyPlaces;
        }
    }
    if (emptyPlaces * 2 <= started.size())
        return;
    std::erase_if(started, [](const Standing& standing) { return !standing.routine; });
    emptyPlaces = 0;
    for (std::size_t place = 0; place < started.size(); ++place)
        started[place].routine->place = place;
}

} // namespace

void Component::EndRoutines() {
    ++routineEpoch;
    for (RunningRoutine* routine = std::exchange(routines, nullptr); routine; routine = routine->nextOfOwner)
        Bury(routine->place);
}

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
    Standing& standing = started[running.place];
    if (standing.alive && AwaitsStep(standing))
        --awaitingStep;
    if (standing.alive && kind == Kind::PhysicsStep)
        ++awaitingStep;
    standing.kind = kind;
    standing.until = until;
    standing.waitingSince = Time::Frame();
    running.condition = std::move(condition);
    running.waiting = true;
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
        running->End();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    if (!gameObject().IsActiveInHierarchy())
        return handle;
    Standing& standing = started.emplace_back();
    standing.routine = std::make_unique<RunningRoutine>(*this, std::move(routine), started.size() - 1);
    RunningRoutine& running = *standing.routine;
    handle.running = running;
    running.Resume();
    return handle;
}

void routines::ResumeAfterUpdate() {
    ResumeWhere([](const Standing& standing) { return IsDue(standing); });
    Sweep();
}

void routines::ResumeAfterPhysicsStep() {
    if (awaitingStep > 0)
        ResumeWhere([](const Standing& standing) { return AwaitsStep(standing); });
}

void routines::Clear() {
    for (const Standing& standing : started)
        if (standing.alive)
            standing.routine->End();
    started.clear();
    dying.clear();
    emptyPlaces = 0;
    awaitingStep = 0;
}

} // namespace fk
