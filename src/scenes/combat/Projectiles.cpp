/*
 * Fills the template catalog with the projectiles, each described by a `Look` and a class that
 * decides how it flies. `AddProjectiles` lists the looks, and `AddOffensive` and `AddSupport`
 * store a function for each under its name. When the game later calls such a function,
 * `BuildProjectile` creates the object with its component, sorting group and picture, and where
 * the look asks for them a hit effect and a trail. The functions carry copies of the look, since
 * the original is a temporary in the list.
 */
#include "scenes/combat/Projectiles.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/combat/projectiles/BattleProjectileBomb.h"
#include "game/combat/projectiles/BattleProjectileSupport.h"
#include "game/combat/projectiles/PiercingProjectiles.h"
#include "game/core/FX.h"
#include "game/data/TemplateCatalog.h"
#include "game/ui/widgets/SpriteLookForwardUtil.h"
#include "scenes/combat/Effects.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/WorldPieces.h"

#include <functional>

namespace fk {
namespace {

/// How a projectile looks.
struct Look {
    // Serves three ends: the key in the catalog, the name of the object and the name of the sprite
    // under `projectiles/`.
    std::string name;
    /// Of its trail and its hit.
    Color color = theme::white;
    /// In units; 0 for no trail.
    float trailWidth = 0;
    // Null for a projectile without a hit effect.
    GameObject& (*hit)(GameObject&, Color) = BuildSparkEffect;
    float scale = 1;
    /// Turns a second.
    float spin = 0;
    /// An emblem stays the right way up, wherever it flies.
    bool upright = false;
    /// What sets out from a brick has to fly over the board.
    Sorting sorting{SortingLayer::Effects};
};

// The blast has colours of its own. The unused parameter is there to match the type of
// `Look::hit`.
GameObject& BuildFieryHit(GameObject& parent, Color /*color*/) {
    return BuildBlastEffect(parent);
}

// Takes copies of the two fields it needs, so the result doesn't depend on the look living on.
// `look.hit` must not be null, which `BuildProjectile` checks first.
Template<GameObject> HitOf(const Look& look) {
    return [build = look.hit, color = look.color](GameObject& parent) -> GameObject& { return build(parent, color); };
}

Template<GameObject> TrailOf(const Look& look) {
    return [color = look.color, width = look.trailWidth](GameObject& parent) -> GameObject& {
        return BuildTrailEffect(parent, color, width);
    };
}

// Two nested objects keep two kinds of motion apart: the outer one is returned for the projectile
// to steer, while scale, spin and upright stance act on the inner one.
Transform& BuildPicture(GameObject& projectile, const Look& look) {
    // In front of the trail, whose single layer has order 0.
    constexpr Sorting overTrail{SortingLayer::Effects, 1};
    GameObject& visual = projectile.CreateChild("Visual");
    GameObject& picture = visual.CreateChild("Picture");
    picture.AddComponent<SpriteRenderer>(FindSprite("projectiles/" + look.name), overTrail);
    picture.transform().SetLocalScale(look.scale);
    if (look.upright)
        picture.AddComponent<SpriteLookForwardUtil>();
    // One turn takes 1 / spin seconds, so 2 gives half a second. The check also keeps 0 out of the
    // division. `Turn::Full` is needed because 360 degrees is the same orientation as 0, and
    // linear easing keeps the endless loop from jerking at each start.
    if (look.spin > 0)
        tween::LocalRotate(picture.transform(), {0, 0, 360}, 1 / look.spin, tween::Turn::Full)
            .Eased(Ease::Linear)
            .Loops(Tween::forever);
    return visual.transform();
}

// Hangs from the bomb itself and not from its visual, so it doesn't follow when the picture is
// moved.
Transform& BuildShadow(GameObject& bomb) {
    return bomb.CreateChild("Shadow").AddComponent<SpriteRenderer>(FindSprite("fx/shadow")).transform();
}

template <class Kind>
Kind& BuildProjectile(GameObject& parent, const Look& look) {
    GameObject& root = parent.CreateChild(look.name);
    auto& projectile = root.AddComponent<Kind>();
    // Sorts the projectile as a whole, so the orders of trail and picture count just among
    // themselves.
    root.AddComponent<SortingGroup>(look.sorting);
    projectile.visualCont = BuildPicture(root, look);
    if (look.hit)
        projectile.hitFX = HoldEffect(Spot(root, "Hit"), HitOf(look));
    if (look.trailWidth > 0)
        projectile.trail = HoldEffect(Spot(root, "Trail"), TrailOf(look));
    // Tests for exactly this class; one derived from it would get no shadow. The field `shadow` is
    // touched inside the condition alone, so the other kinds needn't have it.
    if constexpr (std::same_as<Kind, BattleProjectileBomb>)
        projectile.shadow = BuildShadow(root);
    return projectile;
}

template <class Kind>
Template<Kind> TemplateOf(const Look& look) {
    return [look](GameObject& parent) -> Kind& { return BuildProjectile<Kind>(parent, look); };
}

template <class Kind = BattleProjectileOffensive>
void AddOffensive(TemplateCatalog& catalog, const Look& look) {
    // A throwaway projectile answers whether its kind deals area damage alone, so the catalog
    // knows before any is built. A `Kind` must therefore be constructible without a game object,
    // and its answer can't depend on the look.
    catalog.offensiveProjectiles[look.name] = {.build = TemplateOf<Kind>(look),
                                               .onlyDoesAOEDamage = Kind().onlyDoesAOEDamage()};
}

// The supports differ in name and colour, and share the blessing as their hit and the upright
// emblem.
void AddSupport(TemplateCatalog& catalog, const std::string& name, Color color) {
    catalog.supportProjectiles[name] = TemplateOf<BattleProjectileSupport>(
        {.name = name, .color = color, .trailWidth = 0.5f, .hit = BuildBlessingEffect, .upright = true});
}

} // namespace

void AddProjectiles(TemplateCatalog& catalog) {
    using namespace theme;
    constexpr Color hexPurple = Color::Hex(0xb455f0);
    // Over the units, but an enemy's stray shot ends at the wall.
    constexpr Sorting behindTheWall{SortingLayer::Battle, 1500};

    AddOffensive(catalog, {.name = "arrow"});
    AddOffensive(catalog, {.name = "dark_arrow", .color = red, .sorting = behindTheWall});
    AddOffensive(catalog, {.name = "spark", .color = cyan});
    AddOffensive(catalog, {.name = "hex", .color = hexPurple, .sorting = behindTheWall});
    AddOffensive(catalog, {.name = "dagger", .trailWidth = 0.2f});
    AddOffensive(catalog, {.name = "orb", .color = blue, .trailWidth = 0.45f, .hit = BuildSplashEffect});
    AddOffensive(catalog, {.name = "fireball", .color = orange, .trailWidth = 0.55f, .hit = BuildFieryHit});
    AddOffensive(catalog,
                 {.name = "mend", .color = green, .trailWidth = 0.5f, .hit = BuildBlessingEffect, .upright = true});
    // Unlike most of the list, this one names its class, because a bomb flies differently and gets
    // a shadow. Anything without a class becomes a `BattleProjectileOffensive`.
    AddOffensive<BattleProjectileBomb>(catalog, {.name = "flask", .color = lime, .hit = BuildSplashEffect, .spin = 2});
    AddOffensive<BattleProjectileBomb>(catalog, {.name = "bomb", .hit = BuildFieryHit, .spin = 1});
    AddOffensive<BattleProjectileCanonball>(catalog, {.name = "cannonball", .trailWidth = 0.45f, .scale = 1.15f});
    // At 1.5 turns a second the boulder needs two thirds of a second for one.
    AddOffensive<ForwardProjectile>(catalog,
                                    {.name = "boulder", .color = dust, .trailWidth = 1, .scale = 1.2f, .spin = 1.5f});

    AddSupport(catalog, "clone", violet);
    AddSupport(catalog, "boost", gold);
    AddSupport(catalog, "stim", red);
    // A hit would show at the middle of the band, wherever the unit stands.
    catalog.shockwaves["shockwave"] = TemplateOf<Shockwave>({.name = "shockwave", .hit = nullptr});
}

} // namespace fk
