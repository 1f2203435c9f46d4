#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace fk {

/// A particle effect on a canvas, with its lengths in pixels. It loses its particles when deactivated.
class UiParticles final : public Graphic {
public:
    bool playOnEnable = true;

    explicit UiParticles(const ParticleSettings& settings) : emitter(settings) {}

    void Play() { emitter.Play(); }
    bool IsPlaying() const { return emitter.IsPlaying(); }

    void Paint(DrawList& list, const Projection& view, Color tint) override;

private:
    void OnEnable() override;
    void OnDisable() override { emitter.Clear(); }
    void LateUpdate() override { emitter.Step(transform()); }

    ParticleEmitter emitter;
};

} // namespace fk
