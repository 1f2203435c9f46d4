/*
 * Implements ray and plane intersection, conversions to int that cannot overflow, and rotations as
 * quaternions. Products of quaternions apply the rightmost turn first.
 */
#include "engine/core/Math.h"

#include <limits>

namespace fk {

std::optional<Vec3> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    // A ray that starts on the plane has distance 0 and counts as a miss.
    return distance > 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range value to int is undefined, so both are dealt with first. The
    // clamp is done in double, which holds both limits exactly; a float cannot hold the upper one.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return SaturateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}

Quat FromEuler(Vec3 degrees) {
    if (degrees.x == 0 && degrees.y == 0)
        return AboutZ(degrees.z);
    return glm::angleAxis(glm::radians(degrees.y), worldUp) * glm::angleAxis(glm::radians(degrees.x), worldRight) *
           AboutZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where forward ends up, and its y is minus the sine of the x angle.
    // Rounding can push it just past 1, where asin would give NaN.
    const float sinX = std::clamp(-axes[2].y, -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same line: y takes it all.
    const bool vertical = std::abs(sinX) > 0.99999f;
    const float y = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float z = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    const Vec3 radians(std::asin(sinX), y, z);
    // The angles come out between -180 and 180, so adding one full turn is enough: -90 becomes
    // 270.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), worldForward);
}

Quat FromToRotation(Vec3 from, Vec3 to, Vec3 halfTurnAxis) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // Opposite directions have a cross product of about zero, which names no axis. A quaternion
    // with w = 0 is a half turn about its vector part, so the given axis must have unit length.
    if (cosine < -0.999999f)
        return {0, halfTurnAxis};
    // Normalizing this sum halves the angle, as a quaternion needs. From right to up it is (1, 0,
    // 0, 1) before normalizing, a quarter turn about z.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Either forward has no length or it runs along up, so no sideways axis can be found.
    if (right == Vec3(0))
        return FromToRotation(worldForward, forward, worldUp);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace fk
