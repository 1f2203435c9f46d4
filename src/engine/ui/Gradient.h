#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace fk {

/// A blend of colours from 0 to 1. Colour and opacity have keys of their own, each in rising order; with no keys it is
/// white and opaque, and beyond the outer ones it holds their value.
struct Gradient {
    struct ColorKey {
        /// Its alpha is ignored.
        Color color;
        float time = 0;
    };

    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    /// From one colour to another, alpha included.
    static Gradient Between(Color from, Color to) { return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}}; }

    Color Evaluate(float time) const;
};

} // namespace fk
