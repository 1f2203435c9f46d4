/*
 * Builds tweens that drive a transform's position, scale or angles, a visual's color, or a plain
 * number handed to a callback. A function for a transform picks a channel and a shape of path, and
 * the shape's helper hands `Follow` a function of start value and progress. `Follow` reads the
 * start value once, then writes the path's result at each step. Punches and shakes first work out
 * a list of offsets, which `SwingPath` plays back. The steps hold plain references, so the target
 * must be alive whenever one runs.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"

#include <array>
#include <vector>

namespace fk::tween {
namespace {

/// One of a transform's values, as three numbers.
struct Channel {
    // Plain function pointers, which the lambdas below convert to, so that a channel can be a
    // constant and a template argument.
    Vec3 (*get)(const Transform&);
    void (*set)(Transform&, Vec3);
};

constexpr Channel position{[](const Transform& t) { return t.Position(); },
                           [](Transform& t, Vec3 value) { t.SetPosition(value); }};
constexpr Channel localPosition{[](const Transform& t) { return t.LocalPosition(); },
                                [](Transform& t, Vec3 value) { t.SetLocalPosition(value); }};
constexpr Channel scale{[](const Transform& t) { return t.LocalScale(); },
                        [](Transform& t, Vec3 value) { t.SetLocalScale(value); }};
// The angles are worked out from the rotation, so what is read back may be another triple for the
// same pose than the one last set.
constexpr Channel angles{[](const Transform& t) { return ToEuler(t.Rotation()); },
                         [](Transform& t, Vec3 value) { t.SetRotation(FromEuler(value)); }};
constexpr Channel localAngles{[](const Transform& t) { return ToEuler(t.LocalRotation()); },
                              [](Transform& t, Vec3 value) { t.SetLocalRotation(FromEuler(value)); }};

constexpr int xAxis = 0;
constexpr int yAxis = 1;

/// Drives a channel along `path(start value, progress)`. The channel is a constant, so that the step need not hold it.
template <const Channel& channel, class Path>
Tween Follow(Transform& target, float duration, Path path) {
    // A tween begins once, so its path moves on into the step.
    return Create(target, duration, [&target, path = std::move(path)](Step& step) mutable {
        // The start value is read as the tween begins, not when it is made, so a later part of a
        // sequence sets out from where the earlier ones left the target.
        step.Set([&target, path = std::move(path), from = channel.get(target)](Progress progress) {
            channel.set(target, path(from, progress));
        });
    });
}

template <const Channel& channel>
Tween Straight(Transform& target, Vec3 to, float duration) {
    return Follow<channel>(target, duration, [to](Vec3 from, Progress at) { return Lerp(from, to, at.Eased()); });
}

/// Leaves the other two axes to whoever else moves them.
template <const Channel& channel>
Tween AlongAxis(Transform& target, int axis, float to, float duration) {
    return Follow<channel>(target, duration, [&target, axis, to](Vec3 from, Progress at) {
        // `from` serves for the one axis alone; the other two are written back just as they stand
        // at this step.
        Vec3 value = channel.get(target);
        value[axis] = Lerp(from[axis], to, at.Eased());
        return value;
    });
}

template <const Channel& channel>
Tween Turning(Transform& target, Vec3 to, float duration, Turn turn) {
    return Follow<channel>(target, duration, [to, turn](Vec3 from, Progress at) {
        // The shortest way brings each axis's difference into the range from -180 up to, but not
        // including, 180. From 350 to 10 the difference is -340; adding 180 gives -160, which
        // `glm::mod` turns into 200, and taking 180 off leaves 20. The tween then ends at 370, the
        // same angle as 10. An exact half turn goes by -180, whichever sign it was given.
        const Vec3 way = turn == Turn::Full ? to - from : glm::mod(to - from + 180.0f, 360.0f) - 180.0f;
        return from + way * at.Eased();
    });
}

template <const Channel& channel>
Tween Jumping(Transform& target, Vec3 to, float power, int jumps, float duration) {
    return Follow<channel>(target, duration, [=](Vec3 from, Progress at) {
        const float t = at.Eased();
        // How far the present jump has come, from 0 to 1. With two jumps, t = 0.25 gives 0.5, the
        // top of the first.
        const float arc = glm::fract(t * static_cast<float>(jumps));
        // The parabola is 0 at both ends of a jump and `power` at its middle, as 4 * 0.5 * 0.5 is
        // 1. At t = 1 the arc is back to 0, so the last jump lands on `to` itself.
        return Lerp(from, to, t) + worldUp * (4 * power * arc * (1 - arc));
    });
}

// The product is cut down to a whole number: 10 a second for 0.35 seconds makes 3 swings. The
// minimum of 2 leaves the callers at least one offset to swing out to.
int SwingCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

/// Swings from rest through the given offsets, ending with rest itself, each swing slower than the one before.
template <class Offsets>
auto SwingPath(Offsets offsets) {
    return [offsets = std::move(offsets)](Vec3 rest, Progress at) {
        // Swing n lasts n beats.
        const auto count = static_cast<float>(offsets.size());
        // All the swings together last 1 + 2 + ... + count beats. Three swings make 6, so a linear
        // progress of 0.25 is beat 1.5: the first swing takes 1, and the remaining 0.5 is a
        // quarter of the second, which lasts 2. Linear progress is used because the ease is
        // applied within each swing instead.
        float beat = at.linear * count * (count + 1) / 2;
        Vec3 from(0);
        float length = 1;
        for (const Vec3 to : offsets) {
            if (beat < length)
                return rest + Lerp(from, to, Evaluate(at.ease, beat / length));
            beat -= length++;
            from = to;
        }
        // At the end the beats are used up exactly and no swing matches, so the value returns to
        // rest with no rounding error left in it.
        return rest;
    };
}

template <const Channel& channel>
Tween Swinging(Transform& target, std::vector<Vec3> offsets, float duration) {
    // This closing zero is the swing home. The callers leave it out of their lists, which is why
    // they make one offset fewer than there are swings.
    offsets.emplace_back(0);
    // Most punches swing out and back, and those keep their swings in the step, where the update finds them.
    if (offsets.size() == 2)
        return Follow<channel>(target, duration, SwingPath(std::array{offsets[0], offsets[1]}));
    return Follow<channel>(target, duration, SwingPath(std::move(offsets)));
}

template <const Channel& channel>
Tween Punching(Transform& target, Vec3 amount, float duration, Punch punch) {
    const int swings = SwingCount(punch.vibrato, duration);
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        // Each offset is weaker than the last by an equal share. Five swings at full elasticity
        // give 1, -0.8, 0.6 and -0.4 times the amount, then the zero. At elasticity 0 every second
        // offset is rest itself, so the value never passes to the other side.
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(swings);
        offsets.push_back(amount * strength * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
    }
    return Swinging<channel>(target, std::move(offsets), duration);
}

template <const Channel& channel>
Tween Shaking(Transform& target, Vec3 strength, float duration, Shake shake) {
    const int swings = SwingCount(shake.vibrato, duration);
    std::vector<Vec3> offsets;
    // The throws are drawn when the tween is made, so each loop of it repeats the same shake.
    float heading = cosmeticDice.Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        // Half a turn from the last throw, give or take the randomness: at 0 the throws go to and
        // fro along one line.
        heading += 180 + cosmeticDice.Range(-shake.randomness, shake.randomness);
        // The third axis has no heading and simply changes sides. Multiplying by the strength axis
        // by axis keeps an axis of strength 0 still.
        const Vec3 direction(UnitVector(heading), i % 2 == 0 ? 1 : -1);
        offsets.push_back(strength * direction * (1 - static_cast<float>(i) / static_cast<float>(swings)));
    }
    return Swinging<channel>(target, std::move(offsets), duration);
}

} // namespace

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set) {
    // The getter hands back a constant, as there is no stored value to start from.
    return To(
        owner, [from] { return from; }, std::move(set), to, duration);
}

Tween Count(const Object& owner, int from, int to, float duration, std::function<void(int)> set) {
    // The tween itself runs from 0 to 1 and the count is worked out in doubles, since a float
    // cannot hold every whole number above 16777216. From 0 to 10, t = 0.26 gives 2.6 and so 3.
    // Saturating covers an ease that overshoots near the ends of the int range. `set` may get the
    // same number several times running.
    return Value(owner, 0, 1, duration, [from, to, set = std::move(set)](float t) {
        set(SaturateToInt(std::round(Lerp<double>(from, to, t))));
    });
}

Tween Move(Transform& target, Vec3 to, float duration) {
    return Straight<position>(target, to, duration);
}

Tween MoveY(Transform& target, float to, float duration) {
    return AlongAxis<position>(target, yAxis, to, duration);
}

Tween LocalMove(Transform& target, Vec3 to, float duration) {
    return Straight<localPosition>(target, to, duration);
}

Tween LocalMoveX(Transform& target, float to, float duration) {
    return AlongAxis<localPosition>(target, xAxis, to, duration);
}

Tween LocalMoveY(Transform& target, float to, float duration) {
    return AlongAxis<localPosition>(target, yAxis, to, duration);
}

Tween Scale(Transform& target, Vec3 to, float duration) {
    return Straight<scale>(target, to, duration);
}

Tween Scale(Transform& target, float to, float duration) {
    return Scale(target, Vec3(to), duration);
}

Tween ScaleX(Transform& target, float to, float duration) {
    return AlongAxis<scale>(target, xAxis, to, duration);
}

Tween ScaleY(Transform& target, float to, float duration) {
    return AlongAxis<scale>(target, yAxis, to, duration);
}

Tween Rotate(Transform& target, Vec3 degrees, float duration, Turn turn) {
    return Turning<angles>(target, degrees, duration, turn);
}

Tween LocalRotate(Transform& target, Vec3 degrees, float duration, Turn turn) {
    return Turning<localAngles>(target, degrees, duration, turn);
}

Tween Jump(Transform& target, Vec3 to, float power, int jumps, float duration) {
    return Jumping<position>(target, to, power, jumps, duration);
}

Tween LocalJump(Transform& target, Vec3 to, float power, int jumps, float duration) {
    return Jumping<localPosition>(target, to, power, jumps, duration);
}

// The local position is what swings, so a parent that moves meanwhile still carries the target
// along.
Tween PunchPosition(Transform& target, Vec3 amount, float duration, Punch punch) {
    return Punching<localPosition>(target, amount, duration, punch);
}

Tween PunchRotation(Transform& target, Vec3 degrees, float duration, Punch punch) {
    return Punching<localAngles>(target, degrees, duration, punch);
}

Tween PunchScale(Transform& target, Vec3 amount, float duration, Punch punch) {
    return Punching<scale>(target, amount, duration, punch);
}

Tween PunchScale(Transform& target, float amount, float duration, Punch punch) {
    return PunchScale(target, Vec3(amount), duration, punch);
}

Tween ShakePosition(Transform& target, Vec3 strength, float duration, Shake shake) {
    return Shaking<localPosition>(target, strength, duration, shake);
}

Tween ShakeRotation(Transform& target, Vec3 degrees, float duration, Shake shake) {
    return Shaking<localAngles>(target, degrees, duration, shake);
}

Tween Tint(Visual& target, Color to, float duration) {
    // This writes the whole color, alpha included, so a `Fade` running on the same visual writes
    // the same alpha.
    return Field(target, target.color, to, duration);
}

Tween Fade(Visual& target, float alpha, float duration) {
    return Field(target, target.color.a, alpha, duration);
}

} // namespace fk::tween
