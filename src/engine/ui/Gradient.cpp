/*
 * Evaluates colour and opacity separately, then joins them into one colour.
 */
#include "engine/ui/Gradient.h"

#include "engine/core/Math.h"

namespace fk {
namespace {

template <class Key, class T>
T Blend(const std::vector<Key>& keys, T Key::*value, float time, T withoutKeys) {
    if (keys.empty())
        return withoutKeys;
    // Finds the first key later than the time, so the divisor below is above zero even where keys
    // share a time; the last of those then counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().*value;
    if (next == keys.end())
        return keys.back().*value;
    const Key& last = *(next - 1);
    return Lerp(last.*value, (*next).*value, (time - last.time) / (next->time - last.time));
}

} // namespace

Color Gradient::Evaluate(float time) const {
    return Blend(colorKeys, &ColorKey::color, time, Color::white)
        .WithAlpha(Blend(alphaKeys, &AlphaKey::alpha, time, 1.0f));
}

} // namespace fk
