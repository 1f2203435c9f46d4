#pragma once

#include <vector>

namespace fk {

/// An authored function of one variable: straight lines between keys, level beyond the first and the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// In order of time.
    std::vector<Key> keys;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

} // namespace fk
