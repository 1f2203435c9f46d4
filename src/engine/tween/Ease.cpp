/*
 * Turns linear progress into eased progress: Evaluate answers the ends itself, then returns t
 * unchanged or runs an ease-in curve, directly or through Out or InOut.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace fk {
namespace {

// Each family is given by its ease-in; the other two forms are that curve mirrored.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    // Below t = 0.63 the bracket is negative, so the curve first dips under 0.
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

float InOut(Shape in, float t) {
    // Each half is the curve at half size: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Expo is about 0.001 at 0, so the curves alone would miss the exact ends.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear: break;
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}

} // namespace fk
