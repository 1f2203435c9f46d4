#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace fk {

struct Sprite;

/// A value that each particle draws for itself: `{1, 2}`, or just `1`.
struct Spread {
    float min = 0;
    float max = 0;

    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}
};

/// A value over a particle's life, in two straight runs.
template <class T>
struct OverLife {
    T start;
    T middle;
    T end;
    /// The fraction of the life at which `middle` is reached.
    float middleAt = 0.5f;

    T At(float life) const {
        return life < middleAt ? Lerp(start, middle, life / middleAt)
                               : Lerp(middle, end, (life - middleAt) / (1 - middleAt));
    }
};

/// Describes an effect. Lengths are in the emitter's own units, so its scale scales the whole effect. Particles move in
/// the plane of the screen and face the viewer; the emitter's rotation only turns where they start and head.
struct ParticleSettings {
    /// An ellipse or a box with the half-sizes `extent`. A ring is the ellipse's rim.
    enum class Shape { Disc, Ring, Box };
    /// Whether particles go along with the emitter or stay behind.
    enum class Space { Local, World };

    const Sprite* sprite = nullptr;

    /// Particles at the start of each cycle.
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    /// Particles for each unit that the emitter travels: a trail, which ends by itself when the emitter stops.
    float ratePerUnit = 0;
    /// The length of a cycle in seconds.
    float duration = 1;
    bool looping = false;

    Shape shape = Shape::Disc;
    Vec2 extent{0};
    Space space = Space::Local;

    Spread lifetime = 0.5f;
    Spread speed = 0;
    /// Zero sends particles outward from the middle.
    Vec3 direction{0};
    /// Degrees to either side of the direction.
    float scatter = 0;
    /// Pulls down the screen; a negative one lifts.
    float gravity = 0;
    /// The rate at which speed decays, per second.
    float drag = 0;

    /// The width; the height follows from the sprite. 0 stands for the sprite's natural size in the world.
    Spread size = 0;
    OverLife<float> sizeOverLife{1, 1, 1};
    /// Degrees, and degrees a second.
    Spread rotation = 0;
    Spread spin = 0;

    Color color = Color::white;
    /// When set, each particle takes a colour between the two.
    std::optional<Color> otherColor;
    OverLife<Color> colorOverLife{Color::white, Color::white, Color::white.WithAlpha(0)};

    /// Runs on real time, and so goes on while the game is paused.
    bool unscaled = false;
};

} // namespace fk
