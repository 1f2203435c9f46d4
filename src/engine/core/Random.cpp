#include "engine/core/Random.h"

namespace fk {

float Random::Value() {
    constexpr std::uint32_t largest = (1u << 24) - 1;
    return static_cast<float>(Next() & largest) / largest;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

// A counter, scrambled until neighbouring values, and so neighbouring seeds, have nothing in common.
std::uint32_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(bits >> 32);
}

} // namespace fk
