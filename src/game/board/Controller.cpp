/*
 * Turns the pointer into pressing, dragging and dropping pieces of the board. A press outside
 * battle goes through Press to BeginDrag, which sets clicked; while that is set, Update calls Hold
 * as long as the pointer is down and Release once it is up. EndDrag or CancelDrag then settles
 * where the piece goes, and both finish with LetGo, which clears the state for the next press. In
 * battle a press only shows a brick's details.
 */
#include "game/board/Controller.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Pointer.h"
#include "game/board/BoardAccess.h"
#include "game/board/ExtraSlot.h"
#include "game/board/LootManager.h"
#include "game/board/SequencerItem.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/OrvaneLogger.h"
#include "game/ui/popups/TrackDetailsPopup.h"
#include "game/ui/screens/UIManager.h"

namespace fk {

namespace {

/// Only bricks have any.
void ShowDetails(const Draggable* piece) {
    // In battle Update passes null on frames without a press; the cast then yields null too.
    if (const auto* brick = dynamic_cast<const SequencerItem*>(piece))
        R::get->ui->trackDetailPopup->Show(brick->Data());
}

} // namespace

void Controller::Init() {
    isOn = true;
    onStart = true;
    // Taken once, so the sequencer must exist by now, and its later moves do not reach the plane.
    floorPlane = {worldForward, board::Sequencer().transform().Position()};
}

void Controller::Stop() {
    CancelDrag();
    isOn = false;
    R::get->ui->trackDetailPopup->Hide(/*instant=*/false);
}

void Controller::OnWin() {
    analytics::LevelEnded(/*success=*/true, /*score=*/0, R::get->currentLevel);
    Stop();
}

void Controller::OnLose() {
    analytics::LevelEnded(/*success=*/false, battle::Field().waveIndex, R::get->currentLevel);
}

void Controller::Update() {
    // Runs before the isOn test, so debug keys also work while the controller is off.
    ReadDebugKeys();
    if (!isOn)
        return;

    Draggable* pressed = PressedPiece();
    if (R::get->game->phase == Phase::Battle)
        ShowDetails(pressed);
    else if (pressed)
        Press(*pressed);
    else if (clicked && input::PointerHeld())
        Hold();
    else if (clicked)
        Release();
}

void Controller::ReadDebugKeys() {
#ifdef FRETKEEP_DEBUG_KEYS
    if (input::KeyPressed('r'))
        Loot->Reroll(/*isReroll=*/false);
    if (input::KeyPressed('g'))
        R::get->economyManager->AddCurrency(CurrencyType::Ingame, 100, PlacementTransaction::Cheat,
                                            /*shouldAnalytics=*/false);
    if (input::KeyPressed('n') && R::get->game->phase == Phase::Battle)
        battle::Field().DebugInterruptAndFinishWave();
#endif
}

Draggable* Controller::PressedPiece() const {
    return input::PointerPressed() && !ui::IsPointerOverInterface() ? Loot->GetClickedItem() : nullptr;
}

std::optional<Vec3> Controller::PointerOnFloor() const {
    return floorPlane.Intersect(R::get->mainCamera->ScreenPointToRay(input::PointerPosition()));
}

void Controller::Press(Draggable& piece) {
    mousePosOnClick = input::PointerPosition();
    // Release may come before any Hold, and would then judge by the values of the last drag.
    dragDistancePixels = 0;
    dragTime = 0;
    OrvaneLogger::Log("clicked on " + piece.name(), LogCategory::Testing);
    if (piece.HasBeenBought || Loot->CheckCanBeBought(piece))
        BeginDrag(piece);
    else
        piece.ShakeRed();
}

void Controller::Hold() {
    dragDistancePixels = glm::distance(mousePosOnClick, input::PointerPosition());
    const std::optional<Vec3> point = PointerOnFloor();
    if (!point)
        return;
    // Until either limit is passed the piece stays put, so a slightly shaky click does not move
    // it.
    if (dragDistancePixels > maxDragDistancePixels || dragTime > maxClickTime)
        clicked->transform().SetPosition(*point - Vec3(fingerOffsetFromDrag, 0));
    dragTime += Time::Delta();
}

void Controller::Release() {
    if (dragDistancePixels < maxDragDistancePixels && dragTime < maxClickTime)
        ShowDetails(clicked.Get());
    // A click ends like a drag, because BeginDrag has already taken a placed brick off the grid.
    EndDrag();
}

void Controller::BeginDrag(Draggable& piece) {
    clicked = piece;
    piece.OnStartDrag();

    auto* brick = dynamic_cast<SequencerItem*>(&piece);
    const bool fromGrid = brick && brick->IsPlaced();
    if (fromGrid) {
        // Copied before RemoveItem; SendBack needs them to restore the brick.
        draggedItemPreviousSlots = brick->SlotsTaken;
        Loot->ShowSellingZone();
    } else if (const auto* extraSlot = dynamic_cast<const ExtraSlot*>(&piece)) {
        board::Grid().ShowPossibleExtraSlotEmplacements(extraSlot->width, extraSlot->height);
    }

    piece.SetIsDragged(true);
    // With the floor hit at x 3 and the piece at 2.5, the offset is 0.5; a pointer at 5 later puts
    // the piece at 4.5, without a jump to the finger.
    if (const std::optional<Vec3> point = PointerOnFloor())
        fingerOffsetFromDrag = *point - piece.transform().Position();
    // First, or a piece caught on its way home would take that spot for its home.
    piece.KillTweens();
    piece.lastStableLocalPosition = piece.transform().LocalPosition();

    if (fromGrid)
        board::Grid().RemoveItem(*brick);
}

// Needs clicked to be set. A fitting place wins over the selling zone, and a piece not yet bought
// is not sold there but goes back to the loot.
void Controller::EndDrag() {
    Draggable& piece = *clicked;
    SequencerGrid& grid = board::Grid();
    const Placement placement = grid.CheckCurrentDraggableOnMousePosCanBePlaced();
    if (placement && placement.forMerge) {
        grid.TryMergeItem(static_cast<SequencerItem&>(piece), placement.itemUnder.Get());
    } else if (placement) {
        grid.PlaceDraggable(piece, placement.slotsBeneath);
    } else {
        if (piece.HasBeenBought && Loot->CheckIfCursorOnSellingZone())
            Loot->SellItem(piece);
        else
            SendBack(piece);
        if (placement.itemUnder)
            placement.itemUnder->ShakeRed();
    }
    LetGo(piece);
}

// Skips placing and selling, and does nothing when no piece is held.
void Controller::CancelDrag() {
    if (Draggable* piece = clicked.Get()) {
        SendBack(*piece);
        LetGo(*piece);
    }
}

// Must run before LetGo, which clears the slots that a brick goes back to.
void Controller::SendBack(Draggable& piece) {
    if (!piece.HasBeenBought) {
        piece.ResetPositionInLoot();
        return;
    }
    piece.TweenToLastStableLocalPosition();
    if (auto* brick = dynamic_cast<SequencerItem*>(&piece))
        board::Grid().ResetItemPosition(*brick, draggedItemPreviousSlots);
}

void Controller::LetGo(Draggable& piece) {
    fingerOffsetFromDrag = Vec2(0);
    board::Grid().HidePossibleExtraSlotEmplacements();
    piece.ResetColorFeedbackState();
    piece.SetIsDragged(false);
    piece.OnEndDrag();
    clicked = nullptr;
    draggedItemPreviousSlots.clear();
    board::Grid().ResetAllHighlights();
    Loot->HideSellingZone();
}

} // namespace fk
