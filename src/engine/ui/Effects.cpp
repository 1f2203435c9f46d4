/*
 * Turns a shadow's angle into an offset and advances the shine's sweep.
 */
#include "engine/ui/Effects.h"

#include "engine/core/Time.h"

namespace fk {

Vec2 SoftShadow::Offset() const {
    return UnitVector(-offsetAngle) * offsetDistance;
}

void Shine::Play() {
    playing = true;
    elapsed = 0;
    effectFactor = 0;
}

void Shine::Update() {
    if (!playing)
        return;
    elapsed += Time::RealDelta();
    // With the defaults a cycle lasts 1.6 seconds; from 0.6 on the factor rests at 1.
    if (loop)
        elapsed = std::fmod(elapsed, duration + loopDelay);
    effectFactor = Clamp01(elapsed / duration);
    playing = loop || elapsed < duration;
}

} // namespace fk
