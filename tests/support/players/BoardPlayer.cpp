/*
 * Carries out moves on the board as pointer gestures and reads from the game's state whether they
 * worked. Place, Merge and Sell share one path: PickUp presses on the piece's origin and checks
 * that the game holds it, HoldOver moves the pointer, and Drop lets go and waits; then the state
 * is compared. The finders only read the grid, so they can be asked at any time in a level without
 * a frame passing.
 */
#include "support/players/BoardPlayer.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Pointer.h"
#include "game/board/BoardAccess.h"
#include "game/board/Controller.h"
#include "game/board/ExtraSlot.h"
#include "game/board/GridSlot.h"
#include "game/board/LootManager.h"
#include "game/combat/BattleAccess.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/tutorial/TutorialScreen.h"

namespace fk {

namespace {

/// A shape's y points up, and rows count down.
Vec2i CellUnder(Vec2i origin, Vec2i offset) {
    // From the origin (2, 3), the offset (0, 1) gives the cell (2, 2), one row up.
    return {origin.x + offset.x, origin.y - offset.y};
}

bool TouchesUsableCell(Vec2i cell) {
    return std::ranges::any_of(board::Grid().Slots(), [cell](const auto& slot) {
        // A distance of 1 means a shared side: (3, 3) touches (2, 3), while the diagonal (3, 4) is
        // at 2.
        return slot->IsUsable() && std::abs(slot->PosX - cell.x) + std::abs(slot->PosY - cell.y) == 1;
    });
}

bool Fits(const Draggable& piece, Vec2i origin) {
    const bool isExtraSlot = dynamic_cast<const ExtraSlot*>(&piece);
    // Bricks need no neighbour, so they start as joined. An extra slot must touch the usable grid
    // with at least one of its cells.
    bool joinsGrid = !isExtraSlot;
    for (const Vec2i offset : piece.SlotsTakenPositions()) {
        const Vec2i cell = CellUnder(origin, offset);
        const GridSlot* slot = board::Grid().SlotAt(cell);
        // One comparison serves both kinds: a brick needs usable cells, an extra slot unusable
        // ones. Any occupant blocks, the piece itself included.
        if (!slot || slot->Occupant() || slot->IsUsable() == isExtraSlot)
            return false;
        joinsGrid = joinsGrid || TouchesUsableCell(cell);
    }
    return joinsGrid;
}

ScreenPoint OriginOf(const Draggable& piece) {
    return ScreenPoint::OfWorld(piece.WorldPositionOf({0, 0}));
}

} // namespace

std::vector<Ref<Draggable>> BoardPlayer::Offer() const {
    return board::Loot().availableItems;
}

std::vector<Ref<SequencerItem>> BoardPlayer::Bricks() const {
    return board::Grid().CurrentItems;
}

int BoardPlayer::Coins() const {
    return board::Coins();
}

std::vector<Vec2i> BoardPlayer::FindPlaces(const Draggable& piece) const {
    std::vector<Vec2i> places;
    for (const Ref<GridSlot>& slot : board::Grid().Slots())
        if (const Vec2i cell(slot->PosX, slot->PosY); Fits(piece, cell))
            places.push_back(cell);
    return places;
}

std::optional<Vec2i> BoardPlayer::FindPlace(const Draggable& piece) const {
    const std::vector<Vec2i> places = FindPlaces(piece);
    return places.empty() ? std::nullopt : std::optional(places.front());
}

Ref<SequencerItem> BoardPlayer::FindTwin(const SequencerItem& brick) const {
    // Compared by address, so that a brick is not found as its own twin.
    for (const Ref<SequencerItem>& placed : Bricks())
        if (placed.Get() != &brick && placed->CanMergeWith(brick))
            return placed;
    return nullptr;
}

bool BoardPlayer::CanShop() const {
    if (!R::get || !R::get->game)
        return false;
    const GameManager& level = *R::get->game;
    // A time scale of 0 rules out a paused game. The camera must be exactly at its starting
    // position, so the slightest shake counts as moving. Any graphic hit at the middle of the loot
    // means that something covers it.
    return level.isOn && level.phase == Phase::Loot && Time::Scale() > 0 &&
           R::get->mainCamera->transform().Position() == level.originalCameraPos &&
           battle::Hud().lootUI->IsActiveInHierarchy() && !ui::HitTest(ScreenPoint(*board::Loot().lootParent));
}

bool BoardPlayer::WaitForShop(float limitSeconds) {
    return game.RunUntil(
        [this] {
            // This runs as part of the condition, between steps. The tap steps two frames of its
            // own, which the limit does not count.
            if (R::get && R::get->ui && battle::Hud().firstGameTuto->gameObject().IsActiveInHierarchy())
                game.Tap(*battle::Hud().firstGameTuto->buttonContinue);
            return CanShop();
        },
        limitSeconds);
}

bool BoardPlayer::Place(Draggable& piece, Vec2i cell) {
    // Turns null when the game destroys the piece, which the plain reference could not show after
    // the drop.
    const Ref<Draggable> held = piece;
    if (!PickUp(piece))
        return false;
    HoldOver(cell);
    Drop();
    // An extra slot is used up.
    return !held || board::Grid().SlotAt(cell)->Occupant() == held.Get();
}

bool BoardPlayer::Merge(SequencerItem& brick, SequencerItem& onto) {
    // Success is read from the target's level, so the target must be the brick that remains.
    const int levelBefore = onto.level;
    if (!PickUp(brick))
        return false;
    HoldOver(OriginOf(onto));
    Drop();
    return onto.level > levelBefore;
}

bool BoardPlayer::Sell(SequencerItem& brick) {
    const Ref<SequencerItem> held = brick;
    if (!PickUp(brick))
        return false;
    // Looked up after the pick-up, because the zone has moved by then.
    HoldOver(*board::Loot().sellingZone);
    Drop();
    // A sold brick is destroyed, so a reference that still holds means that the sale was refused.
    return !held;
}

bool BoardPlayer::Reroll() {
    // A refused tap leaves the count as it was.
    const int countBefore = board::Loot().rerollCount;
    game.Tap(*battle::Hud().rerollButton);
    Settle();
    return board::Loot().rerollCount > countBefore;
}

bool BoardPlayer::Fight() {
    game.TapText("Fight!");
    // Gives the phase up to 30 frames to change.
    return game.RunUntil([] { return R::get->game->phase == Phase::Battle; }, 0.5f);
}

bool BoardPlayer::PickUp(Draggable& piece) {
    game.Press(OriginOf(piece));
    // The press has already stepped a frame, so the game has decided by now what it drags, if
    // anything.
    if (board::Controls().DraggedItem() != &piece) {
        game.Release();
        return false;
    }
    // The selling zone rises, or the grid makes room.
    Settle();
    return true;
}

void BoardPlayer::HoldOver(Vec2i cell) {
    const GridSlot* slot = board::Grid().SlotAt(cell);
    if (!slot)
        throw std::runtime_error("The grid has no such cell");
    HoldOver(ScreenPoint::OfWorld(slot->transform().Position()));
}

void BoardPlayer::HoldOver(ScreenPoint point) {
    game.MoveTo(point, 0.1f);
}

void BoardPlayer::Drop() {
    game.Release();
    Settle();
}

void BoardPlayer::Settle() {
    // A fixed 15 frames, not a check that everything has stopped.
    game.RunFor(0.25f);
}

} // namespace fk
