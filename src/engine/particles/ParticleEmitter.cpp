/*
 * Steps and paints the particles of one effect. Step moves those already out, then has TakeDue
 * turn time and distance into a whole number of births, which Emit places. A local particle stays
 * in the emitter's units until it is painted, while a world one takes on the emitter's place and
 * scale at birth and keeps them.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"

namespace fk {
namespace {

using Shape = ParticleSettings::Shape;
using Space = ParticleSettings::Space;

/// Keeps an emitter that jumps across the world from flooding it.
constexpr float mostPerFrame = 64;

float Draw(Spread spread) {
    return spread.min == spread.max ? spread.min : cosmeticDice.Range(spread.min, spread.max);
}

/// A point of the shape at half-sizes 1.
Vec2 DrawPoint(Shape shape) {
    if (shape == Shape::Box)
        return Vec2{Draw({-1, 1}), Draw({-1, 1})};
    const Vec2 outward = UnitVector(Draw({0, 360}));
    // The square root spreads points evenly over the disc: a quarter of them fall within half the
    // radius, which holds a quarter of the area. Without it they would crowd the middle.
    return shape == Shape::Ring ? outward : outward * std::sqrt(cosmeticDice.Value());
}

/// The ellipse inside a sprite's bounds stands in for its silhouette.
Vec2 DrawPoint(const SpriteRenderer& sprite) {
    const Rect bounds = sprite.Bounds();
    return bounds.Center() + DrawPoint(Shape::Disc) * bounds.Size() / 2.0f;
}

float ScaleOf(const Transform& transform) {
    const Vec3 scale = glm::abs(transform.WorldScale());
    // An uneven scale is averaged, so (1, 3) counts as 2, and a mirrored emitter counts as
    // positive.
    return (scale.x + scale.y) / 2;
}

} // namespace

void ParticleEmitter::Play() {
    emitting = true;
    burstDue = true;
    time = 0;
    owed = 0;
    // Otherwise the first step would lay a trail from wherever the emitter last stepped.
    lastOrigin.reset();
}

void ParticleEmitter::Clear() {
    Stop();
    particles.clear();
}

void ParticleEmitter::Step(const Transform& transform) {
    const float seconds = settings.unscaled ? Time::RealDelta() : Time::Delta();
    // Comes before emitting, so that newborn particles are painted once where they start.
    Move(seconds);
    if (!emitting)
        return;

    // What is born in one frame is spread along the way that the emitter came, so that a trail has no clumps.
    const Vec2 origin = transform.Position();
    const Vec2 from = lastOrigin.value_or(origin);
    lastOrigin = origin;
    const int due = TakeDue(seconds, glm::distance(from, origin));
    for (int i = 1; i <= due; ++i)
        Emit(transform, Lerp(from, origin, static_cast<float>(i) / static_cast<float>(due)));
}

void ParticleEmitter::Move(float seconds) {
    if (particles.empty())
        return;
    // An exponential makes the decay over two half steps equal that of one whole step, whatever
    // the frame rate.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.life += particle.ageing * seconds;
        // For a local particle the scale is 1, as painting scales its whole path; a world one
        // carries its birth scale.
        particle.velocity.y -= settings.gravity * particle.scale * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.life >= 1; });
}

int ParticleEmitter::TakeDue(float seconds, float travelled) {
    time += seconds;
    // The fraction is carried over: a rate of 10 over 0.25 seconds owes 2.5, so two go out and 0.5
    // waits. What exceeds the cap is dropped. Bursts are not capped.
    owed = std::min(owed + settings.rate * seconds + settings.ratePerUnit * travelled, mostPerFrame);
    const int streamed = static_cast<int>(owed);
    owed -= static_cast<float>(streamed);
    const int burst = burstDue ? settings.burst : 0;

    // The next cycle's burst goes out on the following step, and just once however many cycles a
    // long frame spans. A duration of 0 ends a cycle on each step, and must not reach fmod, which
    // would give NaN.
    const bool cycleOver = time >= settings.duration;
    if (cycleOver)
        time = settings.duration > 0 ? std::fmod(time, settings.duration) : 0;
    burstDue = cycleOver;
    // Without looping, a pure burst stops after its first step, while a stream lasts until its
    // cycle is over.
    emitting = settings.looping || (!cycleOver && settings.rate + settings.ratePerUnit > 0);
    return streamed + burst;
}

void ParticleEmitter::Emit(const Transform& transform, Vec2 origin) {
    const float scale = ScaleOf(transform);
    // A zero scale would be divided by below. Births skipped here are lost, not owed.
    if (scale <= 0 || !settings.sprite)
        return;

    // Both are in the emitter's units, but along the screen's axes.
    const Vec2 point = DrawPoint(settings.shape);
    // A point on the sprite is in world units, so it is brought back to the emitter's.
    const Vec2 offset = shapeSprite ? (DrawPoint(*shapeSprite) - Vec2(transform.Position())) / scale
                                    : Vec2(transform.Rotation() * Vec3(point * settings.extent, 0));
    const Vec3 direction = settings.direction == Vec3(0) ? Vec3(point, 0) : settings.direction;
    const Vec2 heading =
        Turned(transform.Rotation() * Normalized(direction), UnitVector(Draw({-settings.scatter, settings.scatter})));

    const float size = Draw(settings.size);
    // A lifetime of 0.5 ages by 2 a second. The floor keeps a zero lifetime from dividing by zero.
    Particle particle{.position = offset,
                      .velocity = heading * Draw(settings.speed),
                      .ageing = 1 / std::max(Draw(settings.lifetime), 1e-3f),
                      .size = size > 0 ? size : settings.sprite->size.x / pixelsPerUnit,
                      .rotation = Draw(settings.rotation),
                      .spin = Draw(settings.spin),
                      .colorShare = settings.otherColor ? cosmeticDice.Value() : 0};
    // Only here does `origin` count; local particles are not spread along the way.
    if (settings.space == Space::World) {
        particle.position = origin + offset * scale;
        particle.velocity *= scale;
        particle.scale = scale;
    }
    particles.push_back(particle);
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    return settings.otherColor ? Lerp(settings.color, *settings.otherColor, particle.colorShare) : settings.color;
}

void ParticleEmitter::Paint(DrawList& list, const Projection& view, const Transform& transform, Color tint) const {
    if (particles.empty() || !settings.sprite)
        return;
    const float scale = ScaleOf(transform);
    // Local particles follow the emitter's place and scale, but not later turns, since Emit has
    // already applied the rotation.
    const Projection space = settings.space == Space::World
                                 ? view
                                 : Projection{view.x * scale, view.y * scale, view.Point(transform.Position())};
    const Sprite& sprite = *settings.sprite;
    const DrawList::Stamp stamp = DrawList::MakeStamp(sprite, sprite.LocalRect());

    for (const Particle& particle : particles) {
        Vec2 right = particle.rotation != 0 ? UnitVector(particle.rotation) : Vec2(1, 0);
        // The stamp is in pixels, so dividing by the sprite's width makes the particle `size`
        // wide: 2 units over 174 pixels is 1/87 a pixel.
        right *= particle.size * particle.scale * settings.sizeOverLife.At(particle.life) / sprite.size.x;
        // The second axis is the first turned by a quarter, which keeps the sprite's proportions.
        list.AddStamp(stamp, {space.Vector(right), space.Vector({-right.y, right.x}), space.Point(particle.position)},
                      tint * ColorOf(particle) * settings.colorOverLife.At(particle.life));
    }
}

} // namespace fk
