/*
 * Builds the battle's board below the registry's object: the sequencer with its grid, the loot
 * shop with its selling zone, and the controller and GameManager that run them. The fixed pieces
 * are made here once. Cells, playheads, bricks, extra slots and price tags are handed over as
 * builder functions instead, so that the managers can make them as needed. The layout runs
 * downwards from the deck, and the camera is set to the height of the loot phase.
 */
#include "scenes/board/Board.h"

#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "game/board/Controller.h"
#include "game/board/GameManager.h"
#include "game/board/GridSlot.h"
#include "game/board/ItemPriceTag.h"
#include "game/board/LootManager.h"
#include "game/board/Playhead.h"
#include "game/board/SequencerManager.h"
#include "scenes/board/Draggables.h"
#include "scenes/board/DrawingOrder.h"
#include "scenes/combat/Effects.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/WorldPieces.h"

namespace fk {

using namespace board;

namespace {

// Heights in the world, from the wall down.
constexpr float deckTop = -11;
constexpr float lootCameraY = -11.5f;
constexpr float lootRowY = -18.9f;
// The places are 4.2 high, so around this centre they run from -17.65 to -21.85. That takes in
// both the row of bricks at -18.9 and the price tags at -21.1, so the three heights should move
// together.
constexpr float lootPlacesY = -19.75f;
constexpr float priceTagsY = -21.1f;
// The zone's outline is 4.8 high, which puts its top edge at -25.6, or 14.1 below the loot
// camera's centre.
constexpr float sellingZoneY = -28;

// Hung by this point, the deck and its shadow keep their top line and grow downwards when their
// height changes.
constexpr Vec2 topEdge{0.5f, 1};
/// Opaque, because a highlight keeps the alpha.
constexpr Color unownedCell = Color::Hex(0x352d5d);

// The collider sits on the outer object and the art on the "Look" child, so moving or scaling the
// look leaves the area that can be hit as it was.
GridSlot& BuildCell(GameObject& parent) {
    GameObject& object = Node(parent, "Slot");
    auto& slot = object.AddComponent<GridSlot>();
    object.AddComponent<BoxCollider>().layer = PhysicsLayer::Grid;

    GameObject& look = Node(object, "Look");
    slot.visibleCont = look.transform();
    slot.activeBackground = Art(look, "board/cell", {.color = theme::well, .sorting = cellOrder});
    slot.inactiveBackground = Art(look, "board/cell", {.color = unownedCell, .sorting = cellOrder});
    slot.dots = Art(look, "board/dots", {.color = theme::lime, .sorting = cellMarkOrder});
    return slot;
}

SequencerGrid& BuildGrid(GameObject& parent) {
    GameObject& object = Node(parent, "Grid");
    auto& grid = object.AddComponent<SequencerGrid>();
    grid.StartWidth = 5;
    grid.StartHeight = 3;
    grid.OgMaxWidth = 7;
    grid.OgMaxHeight = 4;

    grid.deckBackgroundShadow = Art(
        object, "ui/round", {.at = {0, -0.14f}, .color = theme::dimmer.WithAlpha(0.45f), .sorting = deckShadowOrder});
    grid.deckBackgroundShadow->pivot = topEdge;
    grid.deckBackgroundShadow->borderScale = 1.4f;
    grid.deckBackground = Art(object, "board/deck", {.sorting = deckOrder});
    grid.deckBackground->pivot = topEdge;
    grid.slotsParent = Node(object, "Slots");
    // This is the function itself, not a finished cell: each call makes a new one below the parent
    // it is given.
    grid.slotPrefab = BuildCell;
    return grid;
}

Playhead& BuildPlayhead(GameObject& parent) {
    GameObject& object = Node(parent, "Playhead");
    auto& playhead = object.AddComponent<Playhead>();
    playhead.spriteRenderer = Art(object, "board/playhead", {.sorting = playheadOrder});
    playhead.spriteSizeMargins = {0, 0.8f};
    return playhead;
}

void BuildSequencer(GameObject& parent) {
    // The deck's top is this object's origin, so the grid's parts are placed relative to 0 and not
    // to the world's heights.
    GameObject& object = Node(parent, "Sequencer", {0, deckTop});
    auto& sequencer = object.AddComponent<SequencerManager>();
    sequencer.grid = BuildGrid(object);
    sequencer.itemsParent = Node(object, "Bricks");
    sequencer.playheadsParent = Node(object, "Playheads");
    sequencer.playheadPrefab = BuildPlayhead;
}

ItemPriceTag& BuildPriceTag(GameObject& parent) {
    GameObject& object = Node(parent, "Price tag");
    auto& tag = object.AddComponent<ItemPriceTag>();
    tag.rarityText = Caption(object, "", {0, 0.75f}, {.size = theme::smallText}, cellMarkOrder);
    tag.priceText = Caption(object, "", {0, 0}, {.size = 56}, cellMarkOrder);
    tag.rarityColors = {{BrickRarity::Common, theme::pale},
                        {BrickRarity::Uncommon, theme::lime},
                        {BrickRarity::Rare, theme::blue},
                        {BrickRarity::Legendary, theme::gold}};
    return tag;
}

void BuildSellingZone(LootManager& loot) {
    GameObject& zone = Node(loot.gameObject(), "Selling zone", {0, sellingZoneY});
    // The group gives the whole zone one place in the drawing order, so the parts below name no
    // sorting of their own.
    zone.AddComponent<SortingGroup>(sellingZoneOrder);
    loot.sellingZone = zone;

    // Any higher and it would show at rest.
    constexpr Vec2 size{11.7f, 4.8f};
    Art(zone, "ui/round", {.size = size, .color = theme::red.WithAlpha(0.22f)});
    Art(zone, "ui/outline", {.size = size, .color = theme::red});
    // The price is on top, where neither the brick nor the hand that drags it down comes to rest.
    loot.sellForXTxt = Caption(zone, "", {0, 1.35f}, {.size = 72});
    Art(zone, "icons/trash", {.at = {0, -0.65f}, .size = Vec2(2)});
    // Reaches past the bottom of the screen, where a quick drag ends.
    Node(zone, "Drop area", {0, -1.5f}).AddComponent<BoxCollider>().size = {13, 9, 1};
}

LootManager& BuildLootShop(GameObject& parent) {
    GameObject& object = Node(parent, "Loot");
    auto& loot = object.AddComponent<LootManager>();
    loot.lootPlaces = Node(object, "Places", {0, lootPlacesY});
    // Count and positions both come from the LootManager, so the backgrounds follow if either
    // changes there.
    for (int place = 0; place < loot.lootCount; ++place)
        Art(*loot.lootPlaces, "board/loot_place",
            {.at = {loot.PlaceX(place), 0}, .size = {3.72f, 4.2f}, .sorting = deckOrder});
    loot.lootParent = Node(object, "Offer", {0, lootRowY});
    loot.priceTagsParent = Node(object, "Price tags", {0, priceTagsY});
    loot.itemPrefab = BuildBrick;
    loot.extraSlotPrefab = BuildExtraSlot;
    loot.priceTagPrefab = BuildPriceTag;
    BuildSellingZone(loot);
    return loot;
}

} // namespace

// The registry must already have a camera below it, as BuildRegistry leaves it. The call returns
// the GameManager so that the scene can still set the level to play.
GameManager& BuildBoard(GameObject& registry) {
    Camera& camera = *registry.GetComponentInChildren<Camera>();
    camera.transform().SetLocalY(lootCameraY);

    GameObject& object = Node(registry, "Board");
    auto& controls = object.AddComponent<Controller>();
    // An ordinary mouse click takes longer than a finger's tap.
    controls.maxClickTime = 0.18f;
    BuildSequencer(object);
    controls.Loot = BuildLootShop(object);

    // Goes on the registry's own object, not on "Board", and is added once the controller and the
    // shop are there to refer to.
    auto& game = registry.AddComponent<GameManager>();
    game.controls = controls;
    // A child of the camera, so the effect stays in view wherever the camera moves. It is switched
    // off at once, so that it does not show from the start.
    game.winFX = BuildWinEffect(camera.gameObject());
    game.winFX->SetActive(false);
    return game;
}

} // namespace fk
