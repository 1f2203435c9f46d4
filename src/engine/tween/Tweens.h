#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/draw/Visual.h"
#include "engine/tween/Tween.h"

/// The kinds of tween. Each takes its target, where to go and the duration in seconds; that target is also what
/// `Kill` and `Complete` find it by, so a fade belongs to the sprite and a move to the sprite's transform.
namespace fk::tween {

/// Any value, read by `get()` and written by `set(value)`.
template <class T, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, T to, float duration) {
    return Create(target, duration, [=](Step& step) mutable {
        step.Set(
            [set = std::move(set), to, from = T(get())](Progress progress) { set(Lerp(from, to, progress.Eased())); });
    });
}

/// A field of the target, or of something that the target owns: `Field(*bar, bar->size.y, 3.0f, 0.25f)`.
template <class T>
Tween Field(const Object& target, T& field, std::type_identity_t<T> to, float duration) {
    return To(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, duration);
}

/// A value that lives nowhere else, handed to `set` on each frame.
Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set);
Tween Count(const Object& owner, int from, int to, float duration, std::function<void(int)> set);

Tween Move(Transform& target, Vec3 to, float duration);
Tween MoveY(Transform& target, float to, float duration);
Tween LocalMove(Transform& target, Vec3 to, float duration);
Tween LocalMoveX(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);

Tween Scale(Transform& target, Vec3 to, float duration);
Tween Scale(Transform& target, float to, float duration);
Tween ScaleX(Transform& target, float to, float duration);
Tween ScaleY(Transform& target, float to, float duration);

/// `Full` goes through every degree up to the angles given, so that 360 is a whole turn.
enum class Turn { Shortest, Full };

Tween Rotate(Transform& target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Transform& target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);

/// Goes to `to` in `jumps` arcs, each `power` high.
Tween Jump(Transform& target, Vec3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& target, Vec3 to, float power, int jumps, float duration);

/// A punch swings a local value out by an amount and settles back where it began. The ease shapes each swing.
struct Punch {
    /// Swings a second. There are always at least two: out and back.
    int vibrato = 10;
    /// How far it swings past its rest on the way back, from 0 (not at all) to 1.
    float elasticity = 1;
};

/// A single swing.
inline constexpr Punch outAndBack{.vibrato = 0, .elasticity = 0};

Tween PunchPosition(Transform& target, Vec3 amount, float duration, Punch punch = {});
Tween PunchRotation(Transform& target, Vec3 degrees, float duration, Punch punch = {});
Tween PunchScale(Transform& target, Vec3 amount, float duration, Punch punch = {});
Tween PunchScale(Transform& target, float amount, float duration, Punch punch = {});

/// A shake throws a local value to and fro at random, less and less, and ends where it began.
struct Shake {
    int vibrato = 10;
    /// How many degrees each throw may stray from straight back.
    float randomness = 90;
};

Tween ShakePosition(Transform& target, Vec3 strength, float duration, Shake shake = {});
Tween ShakeRotation(Transform& target, Vec3 degrees, float duration, Shake shake = {});

Tween Tint(Visual& target, Color to, float duration);
Tween Fade(Visual& target, float alpha, float duration);

} // namespace fk::tween
