#pragma once

#include "engine/ui/Gradient.h"
#include "engine/ui/Layout.h"

namespace fk {

/// Multiplies the image on its object by a gradient, which runs from the bottom up or from left to right.
class GradientEffect final : public Component {
public:
    GradientEffect() { canvasRole = CanvasRole::effect; }

    Gradient gradient;
    Axis direction = Axis::Vertical;
};

/// A soft shadow of the image or label on its object, inline sprites included; there may be several. An inset one lies
/// inside an image, along the edge that its offset points away from.
class SoftShadow final : public Component {
public:
    SoftShadow() { canvasRole = CanvasRole::effect; }

    Color color = Color::black.WithAlpha(0.3f);
    bool inset = false;
    /// Where the shadow falls, clockwise from the right: 90 is down, so that an inset shadow then lines the top edge.
    float offsetAngle = 90;
    float offsetDistance = 8;
    /// The width of an image's soft edge.
    float blur = 12;

    Vec2 Offset() const;
};

/// A slanted band of light that sweeps over the image on its object, on real time.
class Shine final : public Component {
public:
    Shine() { canvasRole = CanvasRole::effect; }

    /// How far the band has come, from 0 (not yet in) to 1 (out again).
    float effectFactor = 0;
    bool loop = false;
    float duration = 0.6f;
    /// The rest between two sweeps of a loop.
    float loopDelay = 1;
    /// How far the light stays inside the image's edge, to spare an outline.
    float inset = 0;

    /// Sweeps from the start. It moves and shows only while it is enabled.
    void Play();

private:
    void Update() override;

    bool playing = false;
    float elapsed = 0;
};

/// Calls `use` with each enabled effect of one kind on the graphic's object.
template <class Effect, class Use>
void ForEachEffect(const Component& graphic, Use use) {
    for (const auto& component : graphic.gameObject().Components())
        if (component->GetCanvasRole() == Component::CanvasRole::effect && component->IsEnabled())
            if (const auto* effect = dynamic_cast<const Effect*>(component.get()))
                use(*effect);
}

} // namespace fk
