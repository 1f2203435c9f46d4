/*
 * Keeps the cells of the board, decides what dropping the held piece would do, and carries the
 * drop out. Each frame with a piece in hand, Update tests the cells under it and colours the
 * piece, the slots and any brick below from the resulting Placement. PlaceDraggable then takes
 * payment and either settles a brick on its slots or turns an extra slot's cells into usable ones.
 * The current size bounds the usable cells, while UpdateGridSize can show a larger preview without
 * changing it. Init must run first, since every lookup relies on the slots that it creates.
 */
#include "game/board/SequencerGrid.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAccess.h"
#include "game/board/Controller.h"
#include "game/board/ExtraSlot.h"
#include "game/board/GridSlot.h"
#include "game/board/LootManager.h"
#include "game/board/SequencerItem.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/U.h"
#include "game/progress/StatsManager.h"

namespace fk {

namespace {

// Shared by the deck and the slots, so that both finish a resize together.
constexpr float resizeTime = 0.2f;

/// Whether a piece may cover a cell that no brick is on.
bool Suits(const GridSlot& slot, bool forBrick) {
    // A brick needs a usable cell. An extra slot needs the opposite: a cell that is shown but not
    // active yet, and that UpdateGridSize has dotted as a possible place.
    return forBrick ? slot.IsUsable() : slot.visible() && !slot.active() && slot.dotted();
}

/// Where to look for the slot under one of a piece's cells. It keeps a little off the lines between slots, where
/// rounding could send two cells of one piece to the same slot.
Vec3 ProbeOf(const Draggable& piece, Vec2i cell) {
    // The origin moves to the middle of its 1/64 step: 2.0 becomes 2.0078125, and 1.9999 becomes
    // 1.9921875. Whole cells are added only afterwards, so all the probes of a piece share one
    // offset and stay exactly one unit apart.
    constexpr float grain = 1.0f / 64;
    const Vec3 origin = piece.WorldPositionOf({0, 0});
    return Vec3((glm::floor(Vec2(origin) / grain) + 0.5f) * grain + Vec2(cell), origin.z);
}

} // namespace

// The current size and the maximum must both be set before GenerateGrid, which creates slots up to
// the maximum and enables those within the current size.
void SequencerGrid::Init() {
    const StatsManager& stats = *R::get->statsManager;
    CurrentWidth = StartWidth;
    CurrentHeight = StartHeight;
    MaxWidth = stats.GetIntValue(static_cast<float>(OgMaxWidth), StatType::MaxSequencerWidth);
    MaxHeight = stats.GetIntValue(static_cast<float>(OgMaxHeight), StatType::MaxSequencerHeight);
    GenerateGrid();
    UpdateGridSize(CurrentWidth, CurrentHeight, /*instant=*/true);
}

// Creates the hidden cells too, so growing the grid only has to enable slots. The row by row order
// is what SlotAt computes its index from. A playhead's bar lies across its sweep, which is why the
// vertical one is sized by the width.
void SequencerGrid::GenerateGrid() {
    U::ClearStuffInAList(slots, *slotsParent);
    verticalPlayheadSize = static_cast<float>(CurrentWidth) * defaultCellSize;
    horizontalPlayheadSize = static_cast<float>(CurrentHeight) * defaultCellSize;
    for (int y = 0; y < MaxHeight; ++y) {
        for (int x = 0; x < MaxWidth; ++x) {
            GridSlot& slot = Instantiate(slotPrefab, *slotsParent);
            slot.Init(x, y);
            slots.emplace_back(slot);
            const bool usable = x < CurrentWidth && y < CurrentHeight;
            slot.SetVisible(usable, /*instant=*/true);
            slot.SetActive(usable, /*instant=*/true);
        }
    }
}

// Each axis is checked by itself, because an x past the end of a row would otherwise land in the
// next one. With a `MaxWidth` of 8, cell (2, 1) is at index 10.
GridSlot* SequencerGrid::SlotAt(Vec2i cell) const {
    const bool inside = cell.x >= 0 && cell.x < MaxWidth && cell.y >= 0 && cell.y < MaxHeight;
    return inside ? slots[cell.y * MaxWidth + cell.x].Get() : nullptr;
}

// Casts a ray from the camera through the point, so the point's own depth does not matter. Only
// the grid's layer is tested, which keeps pieces on other layers from blocking it. Null when no
// slot is hit.
GridSlot* SequencerGrid::GetSlotFromPosition(Vec3 worldPoint) const {
    const Camera& camera = *R::get->mainCamera;
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(worldPoint));
    const auto hit = physics::Raycast(ray, LayerMask::Only(PhysicsLayer::Grid));
    return hit ? hit->collider->gameObject().GetComponentInParent<GridSlot>() : nullptr;
}

Vec2 SequencerGrid::GetWorldPosition(const GridSlot& slot) const {
    return slot.transform().Position();
}

bool SequencerGrid::HasSpaceForExtraSlot() const {
    return !std::ranges::all_of(slots, [](const auto& slot) { return slot->IsUsable(); });
}

// Tries every slot as the shape's origin, in the one orientation given. A cell that falls outside
// the largest grid rules that origin out. Contact with the usable cells is not required here.
bool SequencerGrid::FitsOnUnusableCells(const std::vector<Vec2i>& shape) const {
    const auto fitsAt = [&](Vec2i origin) {
        return std::ranges::all_of(shape, [&](Vec2i cell) {
            // A shape's y points up, and rows count down.
            const GridSlot* slot = SlotAt(origin + Vec2i(cell.x, -cell.y));
            return slot && !slot->IsUsable();
        });
    };
    return std::ranges::any_of(slots, [&](const auto& slot) { return fitsAt({slot->PosX, slot->PosY}); });
}

void SequencerGrid::UpdateGridSize(int width, int height, bool instant) {
    // Compared with the current size, not with the size on show, so going back from a preview
    // counts as shrinking.
    const Ease ease = width > CurrentWidth || height > CurrentHeight ? Ease::OutBack : Ease::InBack;
    ResizeDeck(deckSpriteMargins + Vec2(width, height), ease, instant);

    // Both sizes follow the shown size, and are written before the playheads are updated because
    // Playhead::UpdateSizeAndPos reads them.
    verticalPlayheadSize = defaultCellSize * static_cast<float>(width);
    horizontalPlayheadSize = defaultCellSize * static_cast<float>(height);
    const float deckHeight = defaultCellSize * static_cast<float>(CurrentHeight) + deckSpriteMargins.y;
    board::Sequencer().playheadsParent->transform().SetLocalPosition({0, -deckHeight / 2, 0});
    board::Sequencer().UpdatePlayheadSizeAndPositions();

    // Stays null for a brick or an empty hand, and then no cell is dotted.
    const auto* heldExtraSlot = dynamic_cast<const ExtraSlot*>(board::Controls().DraggedItem());
    for (const Ref<GridSlot>& slot : slots) {
        if (slot->PosX < width && slot->PosY < height) {
            slot->SetVisible(true, instant);
            slot->SetDotted(heldExtraSlot && IsEmplacement(*slot, *heldExtraSlot));
        } else {
            slot->SetVisible(false, /*instant=*/true);
            slot->SetActive(false, /*instant=*/true);
        }
        MoveSlot(*slot, width, ease, instant);
    }
}

void SequencerGrid::ResizeDeck(Vec2 size, Ease ease, bool instant) {
    const auto apply = [this](Vec2 value) {
        deckBackground->SetSize(value);
        deckBackgroundShadow->SetSize(value);
    };
    if (instant) {
        apply(size);
        return;
    }
    const auto present = [this] { return deckBackground->Size(); };
    // A resize still under way would go on writing its own sizes against the new one.
    tween::Kill(*deckBackground);
    tween::To(*deckBackground, present, apply, size, resizeTime).Eased(ease);
}

// Columns are centred on the deck: with 4 shown, they lie at -1.5, -0.5, 0.5 and 1.5 for cells of
// size 1. Rows hang from the top edge, so with a margin of 1.4 and an offset of 0.2 the first is
// at -1.2 and the third at -3.2.
void SequencerGrid::MoveSlot(GridSlot& slot, int shownWidth, Ease ease, bool instant) const {
    const float column = static_cast<float>(slot.PosX) - static_cast<float>(shownWidth - 1) / 2;
    const float firstRowY = topExtraOffset - deckSpriteMargins.y;
    const Vec3 place(defaultCellSize * column, firstRowY - defaultCellSize * static_cast<float>(slot.PosY), 0);
    if (instant) {
        slot.transform().SetLocalPosition(place);
        return;
    }
    tween::Kill(slot.transform());
    tween::LocalMove(slot.transform(), place, resizeTime).Eased(ease);
}

// Tells whether a cell could take part of the extra slot, which the dots show; the drop itself is
// judged by TestCells. Cells of the starting area always qualify unless active. Elsewhere some
// cell of the piece has to touch a usable one: for a piece two cells wide, slot (7, 2) qualifies
// if (5, 2) is usable, because the other half can lie on (6, 2).
bool SequencerGrid::IsEmplacement(const GridSlot& slot, const ExtraSlot& extraSlot) const {
    if (slot.active())
        return false;
    if (slot.PosX < StartWidth && slot.PosY < StartHeight)
        return true;
    // Any of the piece's cells may be the one on this slot, so its shape is tried every way round.
    for (const Vec2i offset : extraSlot.SlotsTakenPositions())
        for (const Vec2i mirror : {Vec2i(1, 1), Vec2i(-1, 1), Vec2i(1, -1), Vec2i(-1, -1)})
            if (TouchesUsableSlot(Vec2i(slot.PosX, slot.PosY) + offset * mirror))
                return true;
    return false;
}

// Only the four sides count, not the diagonals. The cell itself is not checked and may lie outside
// the grid.
bool SequencerGrid::TouchesUsableSlot(Vec2i cell) const {
    for (const Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)})
        if (const GridSlot* neighbour = SlotAt(cell + step); neighbour && neighbour->IsUsable())
            return true;
    return false;
}

// Caps the preview at the largest grid. `CurrentWidth` and `CurrentHeight` stay as they are, which
// is what lets HidePossibleExtraSlotEmplacements return to them.
void SequencerGrid::ShowPossibleExtraSlotEmplacements(int extraWidth, int extraHeight) {
    UpdateGridSize(std::min(CurrentWidth + extraWidth, MaxWidth), std::min(CurrentHeight + extraHeight, MaxHeight),
                   /*instant=*/false);
}

void SequencerGrid::HidePossibleExtraSlotEmplacements() {
    UpdateGridSize(CurrentWidth, CurrentHeight, /*instant=*/false);
    // Comes after the resize, which dots cells again if an extra slot is still held.
    for (const Ref<GridSlot>& slot : slots)
        slot->SetDotted(false);
}

Placement SequencerGrid::CheckCurrentDraggableOnMousePosCanBePlaced() const {
    const Draggable* piece = board::Controls().DraggedItem();
    if (!piece)
        return {};
    Placement placement = TestCells(*piece);
    if (placement)
        return placement;

    // Pointing at a twin is enough for a merge, which is how two bricks of the loot row meet.
    const auto* brick = dynamic_cast<const SequencerItem*>(piece);
    auto* pointed = dynamic_cast<SequencerItem*>(board::Loot().GetClickedItem());
    if (brick && pointed && pointed->CanMergeWith(*brick)) {
        placement.canPlace = true;
        placement.forMerge = true;
        placement.itemUnder = pointed;
    }
    return placement;
}

// Goes through the piece's cells in order. Free cells are collected even when they do not suit the
// piece, so that ShowFeedback can mark them red. A cell with no slot below it, or with a brick
// that cannot merge, refuses the drop.
Placement SequencerGrid::TestCells(const Draggable& piece) const {
    const auto* brick = dynamic_cast<const SequencerItem*>(&piece);
    Placement placement{.canPlace = true};
    Ref<SequencerItem> twin;
    for (const Vec2i cell : piece.SlotsTakenPositions()) {
        GridSlot* slot = GetSlotFromPosition(ProbeOf(piece, cell));
        if (slot && !slot->IsOccupied(placement.itemUnder)) {
            placement.canPlace = placement.canPlace && Suits(*slot, /*forBrick=*/brick != nullptr);
            placement.slotsBeneath.emplace_back(slot);
        } else if (slot && brick && placement.itemUnder->CanMergeWith(*brick)) {
            // A twin forgives the cells before it, but not those after.
            twin = placement.itemUnder;
            placement.forMerge = true;
            placement.canPlace = true;
        } else {
            placement.canPlace = false;
        }
    }
    // `itemUnder` is handed to IsOccupied for every cell, so the twin is kept apart and put back
    // at the end.
    if (placement.canPlace && placement.forMerge)
        placement.itemUnder = twin;
    return placement;
}

void SequencerGrid::Update() {
    if (!board::Controls().IsOn())
        return;
    if (Draggable* held = board::Controls().DraggedItem())
        ShowFeedback(*held);
    else
        SetItemUnder(nullptr);
}

void SequencerGrid::ShowFeedback(Draggable& held) {
    Placement placement = CheckCurrentDraggableOnMousePosCanBePlaced();
    // The drop would refuse a merge that the coins cannot pay for, so it is shown as refused, not promised. Only a
    // merge that the test passes has its twin in `itemUnder`.
    if (placement && placement.forMerge &&
        board::Coins() < placement.itemUnder->MergePrice(static_cast<const SequencerItem&>(held))) {
        // With both flags cleared, the slots turn red and the twin is shown as blocking.
        placement.canPlace = false;
        placement.forMerge = false;
    }
    if (placement.forMerge)
        static_cast<SequencerItem&>(held).SetOnMergeState();
    else
        held.ResetColorFeedbackState();

    if (placement.itemUnder && placement.forMerge)
        placement.itemUnder->SetOnMergeState();
    else if (placement.itemUnder)
        placement.itemUnder->SetOnBlockState();
    SetItemUnder(placement.itemUnder);

    // Slots marked in the previous frame would otherwise keep their colour after the piece has
    // moved on.
    ResetAllHighlights();
    for (const Ref<GridSlot>& slot : placement.slotsBeneath) {
        if (placement)
            slot->HighlightGreen();
        else
            slot->HighlightRed();
    }
}

// Resets the former brick only when another one, or none, takes its place. ShowFeedback has
// already coloured the new one by then, and that colour must survive.
void SequencerGrid::SetItemUnder(Ref<SequencerItem> item) {
    if (previouslyUnderItem && previouslyUnderItem != item)
        previouslyUnderItem->ResetColorFeedbackState();
    previouslyUnderItem = item;
}

void SequencerGrid::ResetAllHighlights() {
    for (const Ref<GridSlot>& slot : slots)
        slot->ResetHighlight();
}

// Payment is taken once, as `HasBeenBought` stays set when the piece is moved later. An extra slot
// is destroyed by its placement, so a caller must not use the piece afterwards.
void SequencerGrid::PlaceDraggable(Draggable& piece, const SlotList& slotsUnder) {
    if (!piece.HasBeenBought) {
        board::SpendCoins(piece.Price());
        piece.HasBeenBought = true;
    }
    if (!piece.IsPlaced())
        board::Loot().RemoveItemFromLoot(piece);

    if (auto* brick = dynamic_cast<SequencerItem*>(&piece))
        PlaceItem(*brick, slotsUnder);
    else if (auto* extraSlot = dynamic_cast<ExtraSlot*>(&piece))
        PlaceSlot(*extraSlot, slotsUnder);
}

// Snaps the brick to the slot under its cell (0, 0), which must exist. That slot is looked up
// before the brick moves, while its position still tells where it was dropped. The stable position
// is local, so it is stored only after the change of parent and the move.
void SequencerGrid::PlaceItem(SequencerItem& item, const SlotList& slotsUnder) {
    item.gameObject().SetParent(board::Sequencer().ItemsParent());
    const Ref<GridSlot> origin = GetSlotFromPosition(ProbeOf(item, {0, 0}));
    item.transform().SetPosition(origin->transform().Position() + Vec3(item.GetItemCenterOffset(), 0));
    item.lastStableLocalPosition = item.transform().LocalPosition();
    item.SetSlotsTaken(slotsUnder, origin);
    AddItem(item);
}

// Enables the cells and stretches the current size to include them: a cell in column 6 makes the
// width at least 7. The deck is not laid out again here; UpdateGridSize does that.
void SequencerGrid::PlaceSlot(ExtraSlot& extraSlot, const SlotList& slotsUnder) {
    for (const Ref<GridSlot>& slot : slotsUnder) {
        slot->SetVisible(true, /*instant=*/true);
        slot->SetActive(true, /*instant=*/true);
        CurrentWidth = std::max(CurrentWidth, slot->PosX + 1);
        CurrentHeight = std::max(CurrentHeight, slot->PosY + 1);
    }
    extraSlot.gameObject().Destroy();
}

// `itemUnder` may be null, which counts as a failed merge. On failure the held brick goes back to
// the loot row or to the slots it was picked up from.
bool SequencerGrid::TryMergeItem(SequencerItem& itemOver, SequencerItem* itemUnder) {
    if (itemUnder && itemUnder->TryMergeWith(itemOver))
        return true;
    ResetItemPosition(itemOver, board::Controls().GetCurrentPreviousSlots());
    return false;
}

// An unbought brick belongs to the loot row. A bought one takes back its former slots and is
// listed again, and without any former slots it is left alone.
void SequencerGrid::ResetItemPosition(SequencerItem& item, const SlotList& previousSlots) {
    if (!item.HasBeenBought) {
        item.ResetPositionInLoot();
    } else if (!previousSlots.empty()) {
        item.SlotsTaken = previousSlots;
        AddItem(item);
    }
}

// Keeps a brick from being listed twice, as the playhead goes through this list to find the frets
// to play.
void SequencerGrid::AddItem(SequencerItem& item) {
    if (!item.IsPlaced())
        CurrentItems.emplace_back(item);
}

void SequencerGrid::RemoveItem(SequencerItem& item) {
    OrvaneLogger::Log("removing " + item.Data()->id + " from grid", LogCategory::System);
    std::erase(CurrentItems, Ref<SequencerItem>(item));
    item.SlotsTaken.clear();
}

} // namespace fk
