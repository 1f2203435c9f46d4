/*
 * Plays a burst of icons whose places follow from one clock. `Play` fixes each icon's scatter and
 * departure, `LateUpdate` advances the clock and drops those that have arrived, raising the
 * events, and `Paint` works out every place and size afresh from the time.
 */
#include "engine/ui/AttractedParticles.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/tween/Ease.h"

namespace fk {

void AttractedParticles::Play(int count) {
    constexpr float longestGap = 0.06f;
    // Small bursts are held to the longest gap: with a stagger of 0.4, 5 icons would get 0.08 and
    // are cut to 0.06, while 20 get 0.02.
    const float gap = std::min(longestGap, stagger / static_cast<float>(std::max(count, 1)));
    particles.clear();
    // Filled from the last to depart to the first, so that arrivals can be popped off the back.
    for (int i = count - 1; i >= 0; --i) {
        const Vec2 direction = UnitVector(cosmeticDice.Range(0.0f, 360.0f));
        // The square root spreads the icons evenly over the disc instead of crowding its middle.
        // The lower bound of 0.1 keeps them at least 0.32 of the radius out.
        const float distance = scatterRadius * std::sqrt(cosmeticDice.Range(0.1f, 1.0f));
        particles.push_back({direction * distance, scatterTime + gap * static_cast<float>(i)});
    }
    time = 0;
    playing = true;
    FollowConstraint();
}

void AttractedParticles::LateUpdate() {
    if (!playing)
        return;
    FollowConstraint();
    time += unscaled ? Time::RealDelta() : Time::Delta();
    // A long frame can bring in several. The icon is removed before its event and the list is read
    // anew on each turn, so a listener may call `Play`.
    while (!particles.empty() && time >= particles.back().departure + flightTime) {
        particles.pop_back();
        Guarded([this] { onParticleFinished.Invoke(); });
    }
    if (particles.empty()) {
        // Cleared before the event, so that a burst started by a listener stays playing.
        playing = false;
        onLastParticleFinished.Invoke();
    }
}

void AttractedParticles::FollowConstraint() {
    if (!constraint)
        return;
    const Camera* camera = constraint.As<RectTransform>() ? nullptr : Camera::Main();
    const Vec3 position = constraint->Position();
    transform().SetPosition(camera ? Vec3(camera->WorldToScreenPoint(position), 0) : position);
}

void AttractedParticles::Paint(DrawList& list, const Projection& view, Color tint) {
    if (!sprite || particles.empty())
        return;
    constexpr float sizeOnArrival = 0.75f;
    const Projection projection = Project(view, transform());
    // Scales the sprite so that its longer side is `size`: at 72, one twice as wide as high gets
    // halves of 36 and 18.
    const Vec2 fullHalf = sprite->size * (size / 2 / std::max(sprite->size.x, sprite->size.y));
    // Taken into this object's own space, where the scatter is, and on each paint, so that a
    // moving attractor is still met.
    const Vec2 goal = attractor ? transform().InverseTransformPoint(attractor->Position()) : Vec3(0);
    const float scattered = Clamp01(time / scatterTime);
    for (const Particle& particle : particles) {
        // Before its departure an icon's share is negative and clamps to 0, which keeps it at its
        // scattered place.
        const float flown = Evaluate(Ease::InCubic, Clamp01((time - particle.departure) / flightTime));
        const Vec2 rest = particle.scatter * Evaluate(Ease::OutCubic, scattered);
        const Vec2 center = attractor ? Lerp(rest, goal, flown) : rest;
        const Vec2 half = fullHalf * Evaluate(Ease::OutBack, scattered) * Lerp(1.0f, sizeOnArrival, flown);
        list.AddSprite(*sprite, projection, {center - half, center + half}, {.color = tint});
    }
}

} // namespace fk
