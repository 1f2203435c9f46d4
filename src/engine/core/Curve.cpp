/*
 * Walks the keys in order until one lies beyond the time, then interpolates between it and the key
 * before.
 */
#include "engine/core/Curve.h"

namespace fk {

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const Key* before = nullptr;
    for (const Key& key : keys) {
        if (time < key.time) {
            if (!before)
                return key.value;
            // Here before->time <= time < key.time, so the divisor is above zero even when keys
            // share a time. Keys (0, 0) and (2, 10) give 2.5 at 0.5.
            return before->value + (key.value - before->value) * (time - before->time) / (key.time - before->time);
        }
        before = &key;
    }
    return keys.back().value;
}

} // namespace fk
