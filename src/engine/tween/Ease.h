#pragma once

#include <cstdint>

namespace fk {

/// One byte, as a playing tween keeps it among what its update reads.
enum class Ease : std::uint8_t {
    Linear,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutExpo,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

/// Exactly 0 at 0 and 1 at 1; the back eases leave that range in between.
float Evaluate(Ease ease, float t);

} // namespace fk
