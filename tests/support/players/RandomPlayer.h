#pragma once

#include "engine/core/Random.h"
#include "support/players/BoardPlayer.h"

#include <cstdint>

namespace fk {

/// Taps, drags, swipes and types at any moment, mostly on things that answer, and the same way for the same seed. It
/// checks nothing itself: `afterFrame` runs after each of its frames, for whoever watches.
class RandomPlayer {
public:
    struct Options {
        std::uint64_t seed = 1;
        bool cheats = true;
        std::function<void()> afterFrame;
    };

    RandomPlayer(GameDriver& game, Options options);

    /// Restarts the game somewhere deep in the campaign, which chance alone would hardly reach.
    void SkipAhead();
    /// Goes on to the end of the gesture in which the frames run out.
    void Play(std::int64_t frames);
    std::int64_t FramesPlayed() const { return framesPlayed; }

private:
    /// Holds for a stretch of play. Without some patience, no level would ever come to its end.
    struct Mood {
        /// The chance of not passing over a button that breaks off the play.
        float restlessness = 0;
        bool shops = true;
        std::int64_t until = 0;
    };

    void ChangeMood();
    void Act();
    void Shop();
    void TapControl();
    void DragPiece();
    void DragAnywhere();
    void UseKeysOrWheel();
    void TapCorners();
    void TypeSomething();

    Ref<Component> ChooseControl();
    float Appeal(const Component& control) const;
    std::optional<Vec2> GoodDropFor(const Draggable& piece) const;
    Vec2 AnyPoint();
    bool Chance(float share) { return random.Value() < share; }

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int restFrames);
    void Wait(int frames);

    GameDriver& game;
    BoardPlayer boardPlayer{game};
    Options options;
    Random random;
    Mood mood;
    std::int64_t framesPlayed = 0;
};

} // namespace fk
