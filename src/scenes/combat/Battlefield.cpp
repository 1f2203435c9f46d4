/*
 * Builds the scenery of a battle and wires it to its `BattleManager`: the scrolling road, the
 * finish line and the keep with the player's hearts and experience. `BuildBattlefield` creates the
 * manager first, since the keep is placed by a height read from it and the builders leave their
 * texts and transforms in its fields. The road pieces and the area circle go in as functions, so
 * that the game can make more of them later. `BuildRoadMap` uses the same road piece on its own.
 */
#include "scenes/combat/Battlefield.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/combat/BackgroundManager.h"
#include "game/combat/BattleManager.h"
#include "game/core/FX.h"
#include "game/core/Map.h"
#include "scenes/combat/Effects.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/WorldPieces.h"

namespace fk {
namespace {

// The keep hides the enemies that walk into it, so it is drawn over the battle.
constexpr Sorting floorPlace{SortingLayer::Sequencer, keepOrder - 4};
constexpr Sorting wallPlace{SortingLayer::Sequencer, keepOrder - 3};
constexpr Sorting troughPlace{SortingLayer::Sequencer, keepOrder - 2};
constexpr Sorting contentPlace{SortingLayer::Sequencer, keepOrder - 1};
// The topmost of the keep's five orders, which run from -104 to -100 and so stay below the board,
// whose orders on this layer begin at 0.
constexpr Sorting labelPlace{SortingLayer::Sequencer, keepOrder};

/// Pixels from the top of the ledge to its middle.
constexpr float ledgeLine = -46;

SpriteRenderer& Paint(GameObject& object, std::string_view sprite, Sorting place) {
    return object.AddComponent<SpriteRenderer>(FindSprite(sprite), place);
}

// A pill of any size, given in pixels and turned into world units. `Paint` comes first, because
// the border scale is worked out from the sprite it sets.
SpriteRenderer& Capsule(GameObject& object, Vec2 pixels, Color color, Sorting place) {
    SpriteRenderer& capsule = Paint(object, "ui/pill", place);
    capsule.SetSize(pixels / pixelsPerUnit);
    // Scales the round ends with the height, so they stay half circles instead of being squashed.
    // If the sprite were 132 high, a capsule of 66 would get 0.5.
    capsule.borderScale = pixels.y / capsule.sprite->size.y;
    capsule.color = color;
    return capsule;
}

SpriteRenderer& BuildRoadPiece(GameObject& parent) {
    return Paint(parent.CreateChild("Road"), "world/road", {SortingLayer::Background});
}

SpriteRenderer& BuildAreaCircle(GameObject& parent) {
    SpriteRenderer& circle = Paint(parent.CreateChild("AreaCircle"), "fx/area", {SortingLayer::Default, 1});
    // One unit across, so that the scale given to a circle is at once its diameter in units.
    circle.SetSize(Vec2(1));
    return circle;
}

BackgroundManager& BuildBackground(GameObject& field) {
    GameObject& object = field.CreateChild("Background");
    auto& background = object.AddComponent<BackgroundManager>();
    // Bottom and middle are built by the same function, which makes a new piece under the given
    // parent at each call.
    background.bottomPrefab = BuildRoadPiece;
    background.middlePrefab = BuildRoadPiece;
    background.bgPartsParent = object.CreateChild("Parts");
    background.bossRef = object.CreateChild("BossAnchor").transform();
    // Twelve units a scroll, so that a boss sets out from beyond the top of the screen.
    background.ScrollingSpeed = 6;
    // Speed times duration is the length of a scroll, 6 * 2 = 12, so changing just one of them
    // also moves the place a boss sets out from.
    background.MoveDuration = 2;
    background.startYOffset = -4;
    // As early as it can be: with more, the piece that goes in exchange would still show above the wall.
    background.marginBeforeInit = 600;
    return background;
}

Transform& BuildFinishLine(GameObject& field) {
    Transform& line = Paint(field.CreateChild("FinishLine"), "world/finish_line", {}).transform();
    // With a width of 0 the line is there but can't be seen until its x scale is raised.
    line.SetLocalScale({0, 1, 1});
    return line;
}

/// Reaches from behind the ledge to below the lowest view of the camera.
void BuildFloor(GameObject& keep) {
    SpriteRenderer& floor = Paint(Spot(keep, "Floor", {0, ledgeLine}), "ui/pixel", floorPlace);
    // Hung by the middle of its top edge, so the 16 units of height all reach down from the ledge.
    floor.pivot = Vec2(0.5f, 1);
    floor.SetSize({screenSize.x / pixelsPerUnit, 16});
    floor.material.colorTop = theme::nightTop;
    floor.material.colorBot = theme::nightBottom;
}

void BuildHearts(BattleManager& battle, GameObject& keep) {
    GameObject& hearts = Spot(keep, "Hearts", {-140, ledgeLine});
    Capsule(hearts, {200, 66}, theme::ink.WithAlpha(0.75f), troughPlace);
    GameObject& heart = Spot(hearts, "Heart", {-92, 0});
    Paint(heart, "icons/heart", contentPlace).transform().SetLocalScale(1.3f);
    battle.playerHeartsText =
        Spot(hearts, "Life", {20, 0}).AddComponent<WorldText>("", TextStyle{.size = 50}, labelPlace);
    // At the same offset as the heart, so the curse plays right over it.
    battle.playerHeartCurseFX = HoldEffect(Spot(hearts, "Curse", {-92, 0}), BuildCurseEffect);
}

void BuildExperienceBar(BattleManager& battle, GameObject& keep) {
    constexpr Vec2 fillSize{236, 30};
    GameObject& bar = Spot(keep, "Experience", {176, ledgeLine});
    // Seven pixels of rim on each side: 236 by 30 becomes 250 by 44.
    Capsule(bar, fillSize + 14.0f, theme::ink, troughPlace);
    SpriteRenderer& fill = Capsule(Spot(bar, "Fill", {-fillSize.x / 2, 0}), fillSize, theme::cyan, contentPlace);
    // The pivot at the left end goes with the position half a width, 118 pixels, to the left.
    // Scaling the fill in x then empties it from the right while its left end stays in place.
    fill.pivot = Vec2(0, 0.5f);
    battle.playerXPFillTransform = fill.transform();
    GameObject& label = Spot(bar, "Label", {-fillSize.x / 2 - 36, 0});
    battle.playerXPLabel = label.AddComponent<WorldText>("XP", TextStyle{.size = 42}, labelPlace).transform();
}

void BuildKeep(BattleManager& battle) {
    GameObject& keep = battle.gameObject().CreateChild("Keep");
    // The parts of the keep are placed relative to this height, so the manager has to know it
    // before the keep is built.
    keep.transform().SetPosition({0, battle.playerHeartY(), 0});
    BuildFloor(keep);
    Paint(keep.CreateChild("Wall"), "world/wall", wallPlace);
    BuildHearts(battle, keep);
    BuildExperienceBar(battle, keep);
}

} // namespace

BattleManager& BuildBattlefield(GameObject& parent) {
    GameObject& field = parent.CreateChild("Battlefield");
    // Must come before the builders below, which write into it, and before `BuildKeep`, which also
    // reads from it.
    auto& battle = field.AddComponent<BattleManager>();
    battle.backgroundManager = BuildBackground(field);
    battle.finishLine = BuildFinishLine(field);
    battle.aoeCirclePrefab = BuildAreaCircle;
    BuildKeep(battle);
    return battle;
}

Map& BuildRoadMap(GameObject& parent) {
    return BuildRoadPiece(parent).gameObject().AddComponent<Map>();
}

} // namespace fk
