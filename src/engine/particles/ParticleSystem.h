#pragma once

#include "engine/draw/Drawable.h"
#include "engine/particles/ParticleEmitter.h"

#include <vector>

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
    /// A trail left standing with nothing to show, which costs nothing until it moves.
    bool IsResting() const { return playing && playingList[playingIndex].resting; }
    std::size_t Count() const { return emitter.Count(); }

    void Paint(DrawList& list, const Projection& view) override;

private:
    void OnEnable() override;
    void OnDisable() override { Finish(); }
    void OnPlaceChanged() override;

    void Finish();
    /// Skipped, and off the draw list, until it moves.
    void Rest();
    void JoinPlaying();
    void LeavePlaying();

    /// The systems that play, in the order in which they are stepped. One at rest keeps its place, so that the order,
    /// and with it what the cosmetic dice give each, stays as if it were stepped; the walk skips it by this list alone.
    struct Playing {
        ParticleSystem* system = nullptr;
        bool resting = false;
    };
    static inline std::vector<Playing> playingList;

    ParticleEmitter emitter;
    std::size_t playingIndex = 0;
    bool playing = false;
};

} // namespace fk
