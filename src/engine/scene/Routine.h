#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fk {

class Component;
struct RunningRoutine;

/// A coroutine that a component runs over several frames: `StartRoutine(Burst())`. It can await the waits below, a
/// tween, or another routine, which then runs as a part of it.
///
/// It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        /// The routine that awaits this one, if any.
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine is waiting for. Make one with the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Condition, PhysicsStep };

    Kind kind = Kind::GameTime;
    double until = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}
};

/// Waits for at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait NextPhysicsStep();
/// Tests at once, and then on every frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started routine. Harmless to keep, and to stop, after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop();

private:
    friend class Component;

    Ref<RunningRoutine> running;
};

/// The engine's side of routines.
namespace routines {

void ResumeAfterUpdate();
void ResumeAfterPhysicsStep();
void Clear();

} // namespace routines

} // namespace fk
