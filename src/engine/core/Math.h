#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fk {

// x points right, y up the screen and z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;

inline constexpr float pi = 3.14159265f;
inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// The game is laid out for this many logical pixels, counted from the lower left corner, whatever the window's size.
inline constexpr Vec2 screenSize{1125, 2436};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The lower and left edges are inside, the upper and right ones are not.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = worldForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = worldForward;
    Vec3 point{0};

    /// Where the ray meets the plane; nothing when it runs parallel or points away.
    std::optional<Vec3> Intersect(const Ray& ray) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Does not clamp `t`, so that an ease can overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

/// The direction of a vector, or zero for one too short to have any.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// The direction that many degrees counter-clockwise from the right.
inline Vec2 UnitVector(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// A vector turned as far as `heading`, a unit vector, is turned from the right.
inline Vec2 Turned(Vec2 vector, Vec2 heading) {
    return {vector.x * heading.x - vector.y * heading.y, vector.x * heading.y + vector.y * heading.x};
}

// Conversions to int stop at its limits, and take what is not a number for 0.
int SaturateToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// A sum that stops at the limits of int.
inline int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<double>(a) + b);
}

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
/// A counter-clockwise turn in the plane of the screen.
Quat AboutZ(float degrees);
/// The shortest turn that takes one direction to another; opposite ones turn about `halfTurnAxis`.
Quat FromToRotation(Vec3 from, Vec3 to, Vec3 halfTurnAxis = worldForward);
Quat LookRotation(Vec3 forward, Vec3 up = worldUp);

} // namespace fk
