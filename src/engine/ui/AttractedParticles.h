#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace fk {

struct Sprite;

/// A burst of icons on an overlay that scatter from this object, then fly to an attractor one after another. The
/// object's scale scales the icons and their scatter.
class AttractedParticles final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    /// Where they go; without one they end where they scattered to.
    Ref<Transform> attractor;
    /// While set, the emitter follows it. What is no interface element is followed as the main camera shows it.
    Ref<Transform> constraint;

    float size = 72;
    float scatterRadius = 150;
    float scatterTime = 0.3f;
    float flightTime = 0.5f;
    /// The time from the first icon's departure to the last one's, in a large burst.
    float stagger = 0.4f;
    /// Runs on real time, and so goes on while the game is paused.
    bool unscaled = true;

    Event<> onParticleFinished;
    /// After the last icon's own event, by when it is no longer playing. An empty burst raises it too.
    Event<> onLastParticleFinished;

    /// Replaces the burst under way, if any.
    void Play(int count);
    bool IsPlaying() const { return playing; }

    void Paint(DrawList& list, const Projection& view, Color tint) override;

private:
    struct Particle {
        Vec2 scatter{0};
        float departure = 0;
    };

    void LateUpdate() override;
    void FollowConstraint();

    /// The next to arrive is the last.
    std::vector<Particle> particles;
    float time = 0;
    bool playing = false;
};

} // namespace fk
