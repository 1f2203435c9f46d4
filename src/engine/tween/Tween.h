#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string_view>
#include <utility>

namespace fk {

struct TweenState;

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

/// The name under which tweens are killed: a word, and for tweens that belong to one object, its instance id.
struct TweenId {
    constexpr explicit TweenId(std::string_view word, int instance = 0) : hash(static_cast<std::uint32_t>(instance)) {
        for (const char letter : word)
            hash = (hash + 0x9E3779B97F4A7C15) * 0x100000001B3 ^ static_cast<std::uint8_t>(letter);
    }

    std::uint64_t hash;
};

/// A value moving over time. This is only a handle: the tween plays whether or not it is kept, and once the tween has
/// ended the handle does nothing.
///
/// A tween reads its start value when its delay ends, goes on while its target is inactive, and ends silently when the
/// target is gone. Its callbacks may therefore capture the target, or anything that lives at least as long.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    /// OutQuad unless set.
    Tween Eased(Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, and so through a pause.
    Tween Unscaled(bool unscaled = true) const;
    Tween Id(TweenId id) const;
    Tween OnComplete(Callback callback) const;

    void Pause() const;
    void Play() const;
    /// True until it has completed or been killed.
    bool IsActive() const;
    /// Ends it where it is, without its callbacks.
    void Kill() const;
    /// Jumps to the end, runs the callbacks and ends it. An endless tween ends at its start value.
    void Complete() const;

    /// `co_await tween` waits until it has ended.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    Ref<TweenState> state;
};

/// Tweens and callbacks on one time line, itself a tween with its own delay, loops, clock and id. A tween that joins is
/// no longer found by its own target or id. Fill it first, as the options return a plain `Tween`.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// The sequence ends with its owner, and is found by it as by a target.
    explicit Sequence(const Object& owner);

    /// Starts after everything added so far.
    Sequence Append(Tween tween) const;
    /// Starts together with the tween appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float at, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float at, Callback callback) const;
};

namespace tween {

/// How far a tween has come within one loop.
struct Progress {
    float linear = 0;
    Ease ease = Ease::Linear;
    /// The loops already played, when they are incremental.
    int laps = 0;

    float Eased() const { return Evaluate(ease, linear) + static_cast<float>(laps); }
};

/// What a tween writes at each moment, given its progress. It lives inside the tween rather than on the heap: a crowd
/// plays thousands of tweens on every frame, and a step kept apart would cost each of them one more wait for memory.
class Step {
public:
    Step() = default;
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() { Clear(); }

    /// Takes `write`, to be called with a `Progress`.
    template <class Write>
    void Set(Write write) {
        Clear();
        if constexpr (sizeof(Write) <= room && alignof(Write) <= alignof(void*)) {
            new (storage) Write(std::move(write));
            kind = &inPlace<Write>;
        } else {
            new (storage) Write*(new Write(std::move(write)));
            kind = &onHeap<Write>;
        }
    }

    explicit operator bool() const { return kind != nullptr; }
    void operator()(Progress progress) { kind->call(storage, progress); }

private:
    struct Kind {
        void (*call)(void* storage, Progress progress);
        void (*destroy)(void* storage);
    };

    template <class Write>
    static Write& Held(void* at) {
        return *std::launder(static_cast<Write*>(at));
    }

    template <class Write>
    static constexpr Kind inPlace{[](void* at, Progress progress) { Held<Write>(at)(progress); },
                                  [](void* at) { Held<Write>(at).~Write(); }};
    template <class Write>
    static constexpr Kind onHeap{[](void* at, Progress progress) { (*Held<Write*>(at))(progress); },
                                 [](void* at) { delete Held<Write*>(at); }};

    void Clear() {
        if (kind)
            std::exchange(kind, nullptr)->destroy(storage);
    }

    /// Enough for every kind of tween in the engine; a larger step goes on the heap.
    static constexpr std::size_t room = 48;

    const Kind* kind = nullptr;
    alignas(void*) std::byte storage[room];
};

/// What every kind of tween is made from. `begin` runs when the delay ends: it reads the start value and sets the step
/// that writes each later one. Neither runs once the target is gone.
Tween Create(const Object& target, float duration, std::function<void(Step&)> begin);

Tween DelayedCall(const Object& owner, float delay, Tween::Callback callback);

/// Ends the tweens of a target, or with an id, where they are.
void Kill(const Object& target);
void Kill(TweenId id);
/// Jumps them to their end, runs their callbacks and ends them.
void Complete(const Object& target);
void Complete(TweenId id);
/// The same without the callbacks.
void CompleteSilently(const Object& target);
void CompleteSilently(TweenId id);

// For the engine.
void Update();
void Clear();

} // namespace tween

} // namespace fk
