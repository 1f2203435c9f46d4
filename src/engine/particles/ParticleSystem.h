#pragma once

#include "engine/draw/Drawable.h"
#include "engine/particles/ParticleEmitter.h"

namespace fk {

/// A particle effect in the world. It plays each time it is activated, loses its particles when deactivated, and costs
/// nothing once it has played out, nor while it has nothing to show and waits to move, as a trail left behind does.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(const ParticleSettings& settings, Sorting place = {SortingLayer::Effects});

    /// Steps every system that is playing.
    static void StepAll();

    /// Particles start on that sprite, wherever it goes.
    void SetShape(Ref<SpriteRenderer> sprite) { emitter.shapeSprite = sprite; }
    bool IsPlaying() const { return playing; }
    std::size_t Count() const { return emitter.Count(); }

    void Paint(DrawList& list, const Projection& view) override;

private:
    void OnEnable() override;
    void OnDisable() override { Finish(); }
    void OnPlaceChanged() override;

    void Finish();
    /// Off the lists until it moves.
    void Rest();

    ParticleEmitter emitter;
    ActiveSet<ParticleSystem> membership;
    bool playing = false;
    bool resting = false;
};

} // namespace fk
