#pragma once

#include "engine/draw/DrawList.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace fk {

class SpriteRenderer;

/// The particles of one effect, for a component to step and paint: in the world or on a canvas alike.
class ParticleEmitter {
public:
    /// Fixed, since the particles out take their colours from it on each frame.
    const ParticleSettings settings;
    /// While it lives, particles start on this sprite in place of the settings' shape.
    Ref<SpriteRenderer> shapeSprite;

    explicit ParticleEmitter(const ParticleSettings& settings = {}) : settings(settings) {}

    /// Starts emitting from the beginning. Particles already out live on.
    void Play();
    /// Emits no more.
    void Stop() { emitting = false; }
    /// Stops, and removes the particles.
    void Clear();
    /// Whether it is emitting or has particles left.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::size_t Count() const { return particles.size(); }
    /// A trail that stands still with nothing left to show: until it moves, stepping it changes nothing.
    bool IsWaitingToMove() const {
        return emitting && particles.empty() && lastOrigin && settings.looping && settings.burst == 0 &&
               settings.rate == 0;
    }

    /// Advances by this frame's time.
    void Step(const Transform& transform);
    /// `view` takes the space that the transform is in to the screen.
    void Paint(DrawList& list, const Projection& view, const Transform& transform, Color tint) const;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        /// The fraction of its life that has passed, and how fast that grows.
        float life = 0;
        float ageing = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        /// The emitter's scale at birth, for a particle that has left its space.
        float scale = 1;
        /// How far its colour lies from the settings' colour towards the other: a quarter of the colour's size, and the
        /// walks over every particle on every frame read that much less.
        float colorShare = 0;
    };

    Color ColorOf(const Particle& particle) const;

    void Move(float seconds);
    int TakeDue(float seconds, float travelled);
    void Emit(const Transform& transform, Vec2 origin);

    std::vector<Particle> particles;
    std::optional<Vec2> lastOrigin;
    float time = 0;
    float owed = 0;
    bool burstDue = false;
    bool emitting = false;
};

} // namespace fk
