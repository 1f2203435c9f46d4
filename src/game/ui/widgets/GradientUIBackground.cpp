/*
 * Colours a panel from as little as one colour. Each Setup overload fills in what its caller left
 * out and passes it on; the last one stores the result, and ApplyColors writes it to the effects
 * on the same object.
 */
#include "game/ui/widgets/GradientUIBackground.h"

#include "engine/ui/Effects.h"

namespace fk {

void GradientUIBackground::Setup(Color color) {
    // A channel of 0.5 gives a gradient from 0.45 to 0.55, with inner shadows of 0.6 at the top
    // and 0.4 at the bottom.
    Setup(Gradient{.colorKeys = {{color * 0.9f, 0}, {color * 1.1f, 1}}, .alphaKeys = {{1, 1}}}, color);
}

void GradientUIBackground::Setup(const Gradient& gradient, Color color) {
    Setup(gradient, color * 1.2f, color * 0.8f, Color::black.WithAlpha(0.2f));
}

void GradientUIBackground::Setup(const Gradient& gradient, Color topShadowColor, Color bottomShadowColor,
                                 Color outerShadow) {
    baseGradient = gradient;
    topInnerShadowColor = topShadowColor;
    bottomInnerShadowColor = bottomShadowColor;
    outerShadowColor = outerShadow;
    ApplyColors();
}

void GradientUIBackground::ApplyColors() {
    GradientEffect* effect = GetComponent<GradientEffect>();
    // The effect is added on first use and found again by later calls.
    if (!effect)
        effect = &gameObject().AddComponent<GradientEffect>();
    effect->gradient = baseGradient;

    for (const Ref<SoftShadow>& shadow : gameObject().GetComponents<SoftShadow>()) {
        if (!shadow->inset)
            shadow->color = outerShadowColor;
        else
            shadow->color = shadow->offsetAngle < 180 ? topInnerShadowColor : bottomInnerShadowColor;
    }
}

} // namespace fk
