/*
 * Turns tables of figures into unit templates for the catalog. AddCast pairs each figure with its
 * ranks, looks up the picture and stores a build function that carries a Role. Calling that
 * function later runs BuildUnit, which hangs two parts from one root: a body that can be mirrored,
 * and an upright part for effects, overhead display and summons. The heights in the upright part
 * are worked out from the picture, so bars and effects follow the art without entries in the
 * tables.
 */
#include "scenes/combat/Units.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/DiegeticUI.h"
#include "game/core/FX.h"
#include "game/data/TemplateCatalog.h"
#include "game/ui/widgets/BetterFillBar.h"
#include "scenes/combat/Effects.h"
#include "scenes/theme/Gauges.h"
#include "scenes/theme/WorldPieces.h"

#include <functional>
#include <span>

namespace fk {
namespace {

/// What a template needs to know beyond its picture. Lengths are in pixels from the figure's feet, as it faces left.
struct Figure {
    const char* name = "";
    float shadowWidth = 100;
    // Lifts the picture and the canons, while the shadow stays at the feet.
    float hover = 0;
    // Counted from the perch, so hover comes on top: the fairy's canon at 82 with a hover of 45
    // ends up 127 pixels above its feet. Left empty, no canon anchor is built.
    std::vector<Vec2> canons{};
    // Counted from the root, without hover. Left empty, the unit gets no summon anchor.
    std::optional<Vec2> summonSpot{};
    /// What it summons sets out for the base.
    bool launchesDownward = false;
    bool explodes = false;
};

// Each name doubles as the catalog key and, behind "units/", as the picture to look up, so
// renaming an entry means renaming its picture too.
const Figure minions[] = {
    {.name = "knight"},
    {.name = "archer", .canons = {{-70, 55}}},
    {.name = "mage", .canons = {{-56, 114}}},
    {.name = "guardian", .shadowWidth = 120},
    {.name = "frog", .shadowWidth = 120},
    {.name = "golem", .shadowWidth = 200},
    {.name = "fairy", .shadowWidth = 70, .hover = 45, .canons = {{-58, 82}}},
    {.name = "cannon", .shadowWidth = 140, .canons = {{-64, 93}}},
    {.name = "keg", .explodes = true},
    {.name = "beekeeper", .summonSpot = Vec2(0, 40)},
    {.name = "bee", .shadowWidth = 50, .hover = 50, .canons = {{0, 25}}},
    {.name = "turret", .shadowWidth = 130, .canons = {{-60, 126}}},
    {.name = "mine", .shadowWidth = 130, .explodes = true},
};

const Figure enemies[] = {
    {.name = "slime", .shadowWidth = 125},
    {.name = "imp"},
    {.name = "goblin", .canons = {{-76, 42}}},
    {.name = "brute", .shadowWidth = 200},
    {.name = "bat", .shadowWidth = 80, .hover = 50, .canons = {{0, 28}}, .explodes = true},
    {.name = "firebug", .shadowWidth = 120, .explodes = true},
    {.name = "spider", .shadowWidth = 170},
    {.name = "shieldbearer", .shadowWidth = 130},
    {.name = "shaman", .canons = {{-58, 125}}, .summonSpot = Vec2(0, -70)},
    {.name = "skeleton", .shadowWidth = 85},
    {.name = "catapult", .shadowWidth = 175, .canons = {{54, 130}}},
    {.name = "urchin", .shadowWidth = 115},
    {.name = "warlock", .canons = {{-62, 74}}},
    {.name = "rocket", .shadowWidth = 55, .hover = 95, .explodes = true},
};

const Figure bosses[] = {
    {.name = "slime_king", .shadowWidth = 340, .canons = {{-14, 60}}, .summonSpot = Vec2(0, -70)},
    {.name = "ogre_chief", .shadowWidth = 270, .summonSpot = Vec2(0, -70)},
    {.name = "war_machine",
     .shadowWidth = 350,
     .canons = {{-140, 272}, {137, 276}},
     .summonSpot = Vec2(0, -20),
     .launchesDownward = true,
     .explodes = true},
    // Were it to hover, it would reach off the screen at the top of the field, where nothing could then hit it.
    {.name = "dragon", .shadowWidth = 240, .canons = {{-105, 186}}, .summonSpot = Vec2(0, -70)},
};

/// One template: a figure in one of its ranks.
struct Role {
    // The build functions keep copies of the role long after AddCast has returned. This reference
    // stays valid in them because the figures live in tables of static lifetime; a figure made on
    // the stack would leave it dangling.
    const Figure& figure;
    std::string name;
    // Top, Middle and Bulk read through this pointer, so it has to be set before a unit is built.
    const Sprite* picture;
    Color barColor;

    // Hover is added because the picture's own rectangle knows nothing of the perch that it hangs
    // from.
    float Top() const { return figure.hover + picture->LocalRect().max.y; }
    float Middle() const { return figure.hover + picture->LocalRect().Center().y; }
    /// Against an ordinary figure, for which the effects are made.
    float Bulk() const { return picture->size.y / 150; }
};

// The type is what tells anchors apart, since every canon of a unit goes by the same name.
BattleActorRef& Anchor(GameObject& parent, std::string name, Vec2 pixels, BattleActorRefType type) {
    auto& anchor = Spot(parent, std::move(name), pixels).AddComponent<BattleActorRef>();
    anchor.type = type;
    return anchor;
}

/// The part that is mirrored to face the way the unit goes.
void BuildBody(BattleActor& unit, const Role& role) {
    // Fills the unit's handles for body, shadow and picture as it goes, so the BattleActor must
    // exist before this runs.
    const Figure& figure = role.figure;
    GameObject& body = unit.gameObject().CreateChild("Body");
    body.AddComponent<SortingGroup>();
    unit.spriteCont = body.transform();

    // Looked up once, at the first unit built, and shared by all later ones.
    static const Sprite* const blot = FindSprite("fx/shadow");
    // Order -1 puts the shadow behind the picture, which is given no order of its own.
    unit.shadow = body.CreateChild("Shadow").AddComponent<SpriteRenderer>(blot, Sorting{.order = -1});
    // Scales the blot to the wanted width and keeps its proportions. A blot of 200 by 50 with a
    // shadowWidth of 100 would come to 100 by 25 pixels, which is then turned into world units.
    unit.shadow->SetSize(blot->size * (figure.shadowWidth / blot->size.x) / pixelsPerUnit);

    // The animator rests the picture on its parent, so a flier needs a perch.
    GameObject& perch = figure.hover > 0 ? Spot(body, "Hover", {0, figure.hover}) : body;
    unit.sprite = perch.CreateChild("Picture").AddComponent<SpriteRenderer>(role.picture);
    // The canons hang from the perch inside the body, so they rise with a flier and are mirrored
    // along with its picture.
    for (const Vec2 muzzle : figure.canons)
        Anchor(perch, "Canon", muzzle, BattleActorRefType::ProjectileCanon);
}

void BuildEffects(BattleActor& unit, const Role& role, GameObject& upright) {
    const auto sizedSpot = [&](std::string name, float y) -> GameObject& {
        GameObject& spot = Spot(upright, std::move(name), {0, y});
        // Effects grow with the figure: a picture 300 pixels high gives a scale of 2, one of 75
        // gives 0.5.
        spot.transform().SetLocalScale(role.Bulk());
        return spot;
    };
    // Poison, burn and boost share this one spot at the middle of the picture, so moving or
    // scaling it changes all three.
    GameObject& chest = sizedSpot("Statuses", role.Middle());
    unit.poisonFX = HoldEffect(chest, BuildPoisonEffect);
    unit.burnFX = HoldEffect(chest, BuildBurnEffect);
    unit.boostFX = HoldEffect(chest, BuildBoostEffect);
    unit.stunFX = HoldEffect(sizedSpot("Stun", role.Top()), BuildStunEffect);
    // These two outlive the unit, each on an object of its own.
    unit.deathFX =
        HoldEffect(sizedSpot("Death", role.Middle()), role.figure.explodes ? BuildBlastEffect : BuildDeathEffect);
    unit.attackPlayerFX = HoldEffect(sizedSpot("Exit", role.Middle()), BuildBaseHitEffect);
}

DiegeticUI& BuildOverhead(const Role& role, GameObject& upright) {
    constexpr float iconSize = 36;
    constexpr Sorting overEveryUnit{SortingLayer::Battle, 2000};
    GameObject& canvas = CreateWorldCanvas(upright, "Overhead", overEveryUnit).gameObject();
    // Starts 20 pixels above the picture. With a hover of 45 and a picture reaching 150, the
    // display sits at 215 pixels, divided here because the transform works in world units.
    canvas.transform().SetLocalY((role.Top() + 20) / pixelsPerUnit);

    auto& display = canvas.AddComponent<DiegeticUI>();
    display.lifeBar = BuildFillBar(canvas, Sized(100, 22), role.barColor);
    display.lifeBarCont = RectOf(*display.lifeBar);

    using enum UIEffectType;
    // Centres five icons in a row above the life bar: with a size of 36 they land at -72, -36, 0,
    // 36 and 72. Adding or removing a type calls for another starting point.
    float x = -2 * iconSize;
    for (const UIEffectType type : {Shield, Slow, Poison, Freeze, Barrier}) {
        RectOf(BuildEffectIcon(canvas, type, iconSize)).SetAnchoredPosition({x, iconSize});
        x += iconSize;
    }
    return display;
}

BattleActor& BuildUnit(GameObject& parent, const Role& role) {
    GameObject& root = parent.CreateChild(role.name);
    // The component comes first because the builders below write their parts into it.
    auto& unit = root.AddComponent<BattleActor>();
    // The root turns to where the unit walks, and would swing anything off its centre round with it.
    unit.collisionCenter = root.transform();
    BuildBody(unit, role);

    // Kept apart from the body so that mirroring the body does not flip the effects and the
    // display.
    GameObject& upright = root.CreateChild("Upright");
    unit.fxsParent = upright.transform();
    BuildEffects(unit, role, upright);
    unit.ui = BuildOverhead(role, upright);
    if (const Figure& figure = role.figure; figure.summonSpot) {
        BattleActorRef& spot = Anchor(upright, "Summon", *figure.summonSpot, BattleActorRefType::SummonSpawn);
        // The anchor's up carries the launch direction: downward for the war machine, upward for
        // the other summoners.
        spot.transform().SetUp(figure.launchesDownward ? -worldUp : worldUp);
    }
    return unit;
}

void AddCast(TemplateCatalog& catalog, std::span<const Figure> cast, std::initializer_list<const char*> ranks,
             Color barColor) {
    for (const Figure& figure : cast) {
        for (const char* rank : ranks) {
            // "imp" with "_elite" gives "imp_elite", which is looked up as "units/imp_elite". An
            // empty rank leaves the plain name.
            const std::string name = std::string(figure.name) + rank;
            const Role role{figure, name, FindSprite("units/" + name), barColor};
            // The role is captured by value, since the local one ends with this turn of the loop
            // while the catalog keeps the function.
            const auto build = [role](GameObject& parent) -> BattleActor& { return BuildUnit(parent, role); };
            // Entries are written by name, so a name that occurs in two tables would leave just
            // the later template.
            catalog.units[name] = {.build = build, .sprite = role.picture};
        }
    }
}

} // namespace

void AddUnits(TemplateCatalog& catalog) {
    AddCast(catalog, minions, {""}, theme::green);
    // Every rank listed here needs a picture for every figure in the table: "slime" takes "slime",
    // "slime_elite" and "slime_champion".
    AddCast(catalog, enemies, {"", "_elite", "_champion"}, theme::red);
    AddCast(catalog, bosses, {"", "_elite"}, theme::red);
}

} // namespace fk
