/*
 * Describes the game's particle effects as layers of settings and builds them as objects. Small
 * recipes such as `Burst`, `Rising` or `Ripple` return plain `ParticleSettings`, others such as
 * `Puffs`, `Aura` and `Jet` adjust the result of a recipe, and `Effect` turns a list of them into
 * one object with a particle system for each layer. Effects that someone holds are exposed as
 * functions and can be played again. Those that the data names by id go through `AddEffects`,
 * which wraps each in `Fleeting` so that it destroys itself.
 */
#include "scenes/combat/Effects.h"

#include "engine/draw/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/combat/FXBillboard.h"
#include "game/data/TemplateCatalog.h"
#include "scenes/theme/Theme.h"

namespace fk {
namespace {

using namespace theme;
using Particles = ParticleSettings;
using Shape = Particles::Shape;
using Space = Particles::Space;

constexpr Color smoke = Color::Hex(0x5a4f6e);
constexpr Color venom = Color::Hex(0x7dea3c);
constexpr Color shade = Color::Hex(0x8a4fe0);

constexpr OverLife<float> shrink{1, 0.75f, 0};
constexpr OverLife<float> pop{0.3f, 1, 0, 0.25f};
// White leaves a bit's colour as it is for its whole life. The recipes that use this end at size 0
// instead, so their bits shrink away and don't fade.
constexpr OverLife<Color> solid{white, white, white};

/// An effect made of these layers, from back to front.
GameObject& Effect(GameObject& parent, std::string name, std::initializer_list<Particles> layers) {
    GameObject& effect = parent.CreateChild(std::move(name));
    // The order rises with the place in the list, so the last layer is drawn in front. The count
    // starts again at 0 for each effect, and a nested one that has to lie on top needs its order
    // set by hand, as the meteor's rock does.
    int order = 0;
    for (const Particles& layer : layers)
        effect.AddComponent<ParticleSystem>(layer, Sorting{SortingLayer::Effects, order++});
    return effect;
}

// Returns the effect it was given, so that it can wrap a call to `Effect`. It sets the height and
// doesn't add to it.
GameObject& Shifted(GameObject& effect, float y) {
    effect.transform().SetLocalY(y);
    return effect;
}

Particles Flash(Color color, float size, float lifetime = 0.18f) {
    return {.sprite = FindSprite("fx/glow"), .burst = 1, .lifetime = lifetime, .size = size, .color = color};
}

// A single ring that opens from a fifth of `size` to the whole of it, so `size` is the width it
// ends with: 4.4 starts at 0.88.
Particles Ripple(Color color, float size, float lifetime = 0.3f) {
    return {.sprite = FindSprite("fx/ring"),
            .burst = 1,
            .lifetime = lifetime,
            .size = size,
            .sizeOverLife = {0.2f, 0.8f, 1, 0.35f},
            .color = color};
}

/// Bits that shoot out all round and slow to a stop about `reach` away.
Particles Burst(std::string_view sprite, Color color, int count, float size, float reach) {
    // With this drag a bit comes to rest after about speed / drag units. Speeds between half of
    // `reach * drag` and the whole thus end between half of `reach` and all of it: a reach of 2
    // gives speeds of 7 to 14 and stops after 1 to 2 units. The drag must stay high for the short
    // lifetimes, or bits would vanish in mid flight.
    constexpr float drag = 7;
    return {.sprite = FindSprite(sprite),
            .burst = count,
            .shape = Shape::Ring,
            .extent = Vec2(reach * 0.15f),
            .lifetime = {0.28f, 0.48f},
            .speed = {reach * drag * 0.5f, reach * drag},
            .drag = drag,
            .size = {size * 0.65f, size},
            .sizeOverLife = shrink,
            .rotation = {0, 360},
            .spin = {-180, 180},
            .color = color,
            .colorOverLife = solid};
}

Particles Puffs(Color color, Color otherColor, int count, float size, float reach) {
    Particles puffs = Burst("fx/puff", color, count, size, reach);
    puffs.otherColor = otherColor;
    // Negative, so the puffs drift upwards like smoke; in `Debris` a positive value pulls down.
    puffs.gravity = -4;
    return puffs;
}

/// Bits that are thrown up and fall back.
Particles Debris(std::string_view sprite, Color color, int count, float size, float speed) {
    // Without drag, a bit thrown straight up climbs speed² / (2 * gravity): at 12 that is 144 / 40
    // = 3.6 units, reached after 0.6 seconds. The lifetimes end soon after such a peak, while
    // slower bits have time to fall.
    return {.sprite = FindSprite(sprite),
            .burst = count,
            .lifetime = {0.4f, 0.65f},
            .speed = {speed * 0.5f, speed},
            .direction = worldUp,
            .scatter = 65,
            .gravity = 20,
            .size = {size * 0.6f, size},
            .sizeOverLife = {1, 1, 0, 0.7f},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .color = color,
            .colorOverLife = solid};
}

/// Signs that float up from all over an area: `count` of them, once.
Particles Rising(std::string_view sprite, Color color, int count, float size, Vec2 extent) {
    return {.sprite = FindSprite(sprite),
            .burst = count,
            .extent = extent,
            .lifetime = {0.45f, 0.75f},
            .speed = {0.8f, 1.8f},
            .direction = worldUp,
            .size = {size * 0.7f, size},
            .sizeOverLife = pop,
            .color = color,
            .colorOverLife = solid};
}

/// The same from a figure's body, for as long as a status lasts.
Particles Aura(std::string_view sprite, Color color, float rate, float size) {
    // A count of 0 leaves out the burst, so the signs come from the rate alone. They live 0.6
    // seconds on average, which at a rate of 10 keeps about six in the air.
    Particles aura = Rising(sprite, color, 0, size, {0.5f, 0.45f});
    aura.rate = rate;
    aura.looping = true;
    return aura;
}

/// Turns a burst into a jet along the effect's up direction.
Particles Jet(Particles particles, float scatter) {
    // Works on its own copy of the settings. Speed, drag and size stay, so a jet reaches as far as
    // the burst it was made from.
    particles.direction = worldUp;
    particles.scatter = scatter;
    return particles;
}

// After the burst of 24 come 14 a second for 2.5 seconds, 35 more, so one call throws about 59
// bits. `unscaled` lets them fly at normal pace while game time is slowed or stopped.
Particles Confetti(Color color, Color otherColor) {
    return {.sprite = FindSprite("fx/confetti"),
            .burst = 24,
            .rate = 14,
            .duration = 2.5f,
            .shape = Shape::Box,
            .extent = {6, 3},
            .lifetime = {1.8f, 2.8f},
            .speed = {8, 26},
            .direction = worldUp,
            .scatter = 35,
            .gravity = 14,
            .drag = 1.8f,
            .size = {0.25f, 0.42f},
            .rotation = {0, 360},
            .spin = {-500, 500},
            .color = color,
            .otherColor = otherColor,
            .colorOverLife = {white, white, white.WithAlpha(0), 0.8f},
            .unscaled = true};
}

/// A child of an attack's effect, `distance` ahead of the attacker.
GameObject& Ahead(GameObject& parent, std::string name, float distance, std::initializer_list<Particles> layers) {
    // Two objects on purpose: the outer one stays at the attacker and can be turned, which swings
    // the shifted inner one round to the side of the attack.
    GameObject& effect = parent.CreateChild(std::move(name));
    Shifted(Effect(effect, "Ahead", layers), distance);
    return effect;
}

GameObject& BuildSlash(GameObject& parent) {
    return Ahead(parent, "Slash", 0.7f, {Jet(Burst("fx/spark", white, 3, 0.5f, 0.8f), 60)});
}

GameObject& BuildMuzzle(GameObject& parent) {
    return Effect(parent, "Muzzle", {Jet(Puffs(white, pale, 4, 0.6f, 0.9f), 30), Flash(lightGold, 1.6f, 0.12f)});
}

GameObject& BuildPound(GameObject& parent) {
    return Effect(parent, "Pound",
                  {Ripple(white, 4.4f), Puffs(dust, white, 9, 0.8f, 2), Burst("fx/shard", smoke, 5, 0.3f, 2.4f)});
}

GameObject& BuildSummon(GameObject& parent) {
    return Effect(parent, "Summon", {Ripple(violet, 2), Puffs(white, violet, 6, 0.7f, 0.8f)});
}

GameObject& BuildClone(GameObject& parent) {
    return Effect(parent, "Clone", {Ripple(violet, 3), Burst("fx/star", white, 8, 0.45f, 1.6f)});
}

GameObject& BuildLightning(GameObject& parent) {
    // From the pivot of the sprite down to the tip of the bolt, which has to hit the effect's
    // origin.
    constexpr float tipBelowPivot = 300 / pixelsPerUnit;
    constexpr float scale = 1.3f;
    GameObject& effect =
        Effect(parent, "Lightning", {Flash(white, 5), Ripple(cyan, 6), Burst("fx/spark", lightGold, 12, 0.7f, 2.8f)});
    const Particles bolt{.sprite = FindSprite("fx/bolt"), .burst = 1, .lifetime = 0.3f};
    // Scaling stretches the way from pivot to tip too, so the bolt is raised by the scaled length:
    // 300 * 1.3 = 390 pixels. Without the factor the tip would end below the target.
    Shifted(Effect(effect, "Bolt", {bolt}), tipBelowPivot * scale).transform().SetLocalScale(scale);
    return effect;
}

// The damage is dealt at once, so the rock is already on the ground when it is first seen.
GameObject& BuildMeteor(GameObject& parent) {
    // Speed over drag gives the way down, 30 / 14, or about 2.1 units. That nearly uses up the 2.2
    // by which the rock is raised below, so it comes to rest close to the effect's origin.
    const Particles rock{.sprite = FindSprite("fx/meteor"),
                         .burst = 1,
                         .lifetime = 0.3f,
                         .speed = 30,
                         .direction = -worldUp,
                         .drag = 14,
                         .size = 2.4f};
    GameObject& effect = parent.CreateChild("Meteor");
    // The blast is made for a radius of one unit, so here it covers three.
    BuildBlastEffect(effect).transform().SetLocalScale(3);
    Effect(effect, "Rubble", {Debris("fx/shard", smoke, 10, 0.55f, 12)});
    // The blast and the rubble use orders 0 to 2, so 10 puts the rock in front of them.
    Shifted(Effect(effect, "Rock", {rock}), 2.2f).GetComponent<ParticleSystem>()->sorting.order = 10;
    return effect;
}

GameObject& BuildReap(GameObject& parent) {
    // Turns by 620 * 0.5 = 310 degrees in its life, most of a full sweep, from -70 to 240. Last in
    // the list below, it passes in front of the skulls.
    const Particles scythe{
        .sprite = FindSprite("fx/scythe"), .burst = 1, .lifetime = 0.5f, .size = 3.2f, .rotation = -70, .spin = 620};
    return Effect(parent, "Reap",
                  {Ripple(shade, 5.5f, 0.45f), Puffs(ink, shade, 10, 1.2f, 2),
                   Rising("fx/skull", white, 4, 0.9f, Vec2(1.4f)), scythe});
}

/// The same effect, which destroys itself once it has played.
Template<GameObject> Fleeting(const Template<GameObject>& build) {
    // `build` is copied in, because the returned function is kept and called long after the
    // argument is gone.
    return [build](GameObject& parent) -> GameObject& {
        // Must cover the longest life among the effects wrapped in `AddEffects`, at present the
        // 0.75 seconds of the skulls in `BuildReap`. Anything longer, or looping, would be cut
        // off.
        constexpr float longestLife = 1;
        GameObject& effect = build(parent);
        tween::DelayedCall(effect, longestLife, [&effect] { effect.Destroy(); });
        return effect;
    };
}

} // namespace

GameObject& BuildPoisonEffect(GameObject& parent) {
    return Effect(parent, "Poison", {Aura("fx/bubble", venom, 10, 0.62f)});
}

GameObject& BuildBurnEffect(GameObject& parent) {
    return Effect(parent, "Burn", {Aura("fx/flame", white, 8, 0.6f)});
}

GameObject& BuildBoostEffect(GameObject& parent) {
    return Effect(parent, "Boost", {Aura("fx/chevron", white, 6, 0.5f)});
}

GameObject& BuildStunEffect(GameObject& parent) {
    // Starts from the aura for its looping rate, then trades the rising for a halo: a flat ring of
    // 1 to 0.6 in proportion, and almost no speed, so that the stars stay and spin.
    Particles stars = Aura("icons/star", white, 7, 0.5f);
    stars.shape = Shape::Ring;
    stars.extent = {0.5f, 0.3f};
    stars.speed = 0.1f;
    stars.spin = 300;
    GameObject& halo = Effect(parent, "Stun", {stars});
    halo.AddComponent<FXBillboard>();
    return halo;
}

GameObject& BuildDeathEffect(GameObject& parent) {
    return Effect(parent, "Death", {Puffs(white, pale, 7, 0.85f, 0.9f), Debris("fx/star", gold, 3, 0.35f, 7)});
}

GameObject& BuildBlastEffect(GameObject& parent) {
    // Dark smoke at the back reaches a little further than the fire before it, so it shows round
    // the edge, and the flash covers both at the start.
    return Effect(parent, "Blast",
                  {Puffs(smoke, grey, 5, 0.7f, 1.1f), Puffs(orange, lightGold, 7, 0.75f, 0.8f), Flash(white, 1.8f)});
}

GameObject& BuildBaseHitEffect(GameObject& parent) {
    // The two layers are jets, so whoever places the effect has to turn it to point the spray.
    return Effect(parent, "BaseHit",
                  {Jet(Puffs(red, white, 7, 0.8f, 2.4f), 40), Jet(Burst("fx/shard", pale, 7, 0.4f, 3.4f), 45)});
}

GameObject& BuildTrailEffect(GameObject& parent, Color color, float width) {
    // A dot for every half width flown, so that neighbours overlap into one band: a width of 0.5
    // gives 4 dots a unit. The width must be above 0. World space leaves the dots where they were
    // dropped; otherwise they would travel along with the projectile.
    return Effect(parent, "Trail",
                  {{.sprite = FindSprite("fx/dot"),
                    .ratePerUnit = 2 / width,
                    .looping = true,
                    .extent = Vec2(width * 0.15f),
                    .space = Space::World,
                    .lifetime = {0.14f, 0.22f},
                    .size = width,
                    .sizeOverLife = {1, 0.6f, 0.1f},
                    .color = color.WithAlpha(0.6f)}});
}

GameObject& BuildSparkEffect(GameObject& parent, Color color) {
    return Effect(parent, "Sparks", {Burst("fx/spark", color, 4, 0.45f, 0.7f)});
}

GameObject& BuildSplashEffect(GameObject& parent, Color color) {
    return Effect(parent, "Splash", {Ripple(color, 2), Burst("fx/dot", color, 10, 0.3f, 1)});
}

GameObject& BuildBlessingEffect(GameObject& parent, Color color) {
    return Effect(parent, "Blessing", {Ripple(color, 2), Rising("fx/plus", color, 6, 0.35f, Vec2(0.7f))});
}

GameObject& BuildMergeEffect(GameObject& parent) {
    return Effect(parent, "Merge", {Flash(white, 3.5f), Ripple(lightGold, 4), Burst("fx/star", gold, 12, 0.55f, 2.2f)});
}

GameObject& BuildCurseEffect(GameObject& parent) {
    // A single skull, and an extent of 0 lets it rise from the very middle instead of somewhere in
    // an area.
    return Effect(parent, "Curse",
                  {Ripple(shade, 2.4f), Puffs(shade, ink, 5, 0.55f, 0.8f), Rising("fx/skull", violet, 1, 1, Vec2(0))});
}

GameObject& BuildWinEffect(GameObject& parent) {
    // The three layers differ in nothing but colour and add up to about 177 bits.
    return Effect(parent, "Win", {Confetti(gold, red), Confetti(cyan, violet), Confetti(lime, white)});
}

void AddEffects(TemplateCatalog& catalog) {
    // The keys are the ids by which the data asks for an effect, so renaming one here means
    // renaming it there. An id that the catalog already has is replaced.
    const std::pair<const char*, Template<GameObject>> effects[] = {
        {"slash", BuildSlash},   {"pound", BuildPound}, {"muzzle", BuildMuzzle},
        {"summon", BuildSummon}, {"clone", BuildClone}, {"lightning", BuildLightning},
        {"meteor", BuildMeteor}, {"reap", BuildReap},   {"blast", BuildBlastEffect},
    };
    for (const auto& [id, build] : effects)
        catalog.effects[id] = Fleeting(build);
}

} // namespace fk
