/*
 * Compares points by distance instead of exact equality, and prints both when they differ.
 */
#pragma once

#include "engine/core/Math.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace fk {

MATCHER_P2(IsWithin, tolerance, point, fmt::format("is near ({}, {}, {})", point.x, point.y, point.z)) {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, point) <= tolerance;
}

// Taking a Vec3 lets callers write a braced point, which the matcher's own template could not
// deduce.
inline auto IsNear(Vec3 point, float tolerance = 1e-3f) {
    return IsWithin(tolerance, point);
}

} // namespace fk
