/*
 * Moves a bar along the grid by one step per fixed update and plays or lights what it passes.
 * Position is counted in cells, and the span between the last position and the present one decides
 * which frets play and when the lit cells change. Two lists hold what this loop has already played
 * or lit, and are emptied when the bar wraps. Init sizes the bar, StartPlaying sets it moving, and
 * StopPlayingAndSelfDestruct turns the bricks off and shrinks it away.
 */
#include "game/board/Playhead.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAccess.h"
#include "game/board/Fret.h"
#include "game/board/GridSlot.h"
#include "game/board/SequencerItem.h"
#include "game/core/Lists.h"
#include "game/core/OrvaneLogger.h"
#include "game/data/GameSettings.h"
#include "game/progress/StatsManager.h"

namespace fk {

void Playhead::Init(DirectionType sweep) {
    direction = sweep;
    if (!IsHorizontal())
        spriteRenderer->transform().SetLocalRotation(AboutZ(90));
    UpdateSizeAndPos();
    Appear();
}

// Snaps the bar to its short length, from which Appear stretches it to `baseHeight`. With 4 rows
// of size 1 and a margin of 5, a horizontal sweep gets a `baseHeight` of 9; with 6 columns, its
// line starts at -3.
void Playhead::UpdateSizeAndPos() {
    const SequencerGrid& grid = board::Grid();
    baseHeight = (IsHorizontal() ? grid.horizontalPlayheadSize : grid.verticalPlayheadSize) + spriteSizeMargins.y;
    SetBarLength(spriteSizeMargins.y);
    startPosition = -LineLength() / 2;
    MoveBar();
}

void Playhead::Appear() {
    tween::Value(*this, spriteRenderer->Size().y, baseHeight, board::Sequencer().PlayheadScaleTime,
                 std::bind_front(&Playhead::SetBarLength, this))
        .Eased(Ease::OutCubic);
}

// The flag is set first because IlluminateSlotsAtIndex ignores a stopped bar. Index 0 is lit here,
// since the check in each step reacts only to a change of cell.
void Playhead::StartPlaying() {
    isPlaying = true;
    IlluminateSlotsAtIndex(0);
}

void Playhead::StopPlayingAndSelfDestruct() {
    isPlaying = false;
    TurnOffPlayedItems();
    itemsPlayedThisLine.clear();
    fretsPlayedThisLine.clear();
    DisappearAndDestroy();
}

void Playhead::DisappearAndDestroy() {
    tween::Value(*this, baseHeight, spriteSizeMargins.y / 2, board::Sequencer().PlayheadScaleTime,
                 std::bind_front(&Playhead::SetBarLength, this))
        .Eased(Ease::InCubic)
        .OnComplete([this] { gameObject().Destroy(); });
}

void Playhead::FixedUpdate() {
    if (!isPlaying)
        return;
    lastPositionInSequence = PositionInSequence;
    PositionInSequence += R::get->statsManager->GetValue(R::get->GS->PlayheadDefaultSpeed, StatType::PlayheadSpeed);
    if (PositionInSequence > LineLength()) {
        // The list is emptied before index 0 is lit again, or a brick there would count as already
        // lit and stay dark.
        TurnOffPlayedItems();
        itemsPlayedThisLine.clear();
        GoBackToStartOfLine();
    }
    MoveBar();
    CheckForFretsToPlay();
    CheckForSlotsAndItemsToIlluminate();
}

// Finishes the old line before wrapping. On a line of 6, a step from 5.9 to 6.1 first plays the
// frets up to the end, then the position becomes 0.1 and the last one 0, so that the caller's own
// check covers the start of the new line.
void Playhead::GoBackToStartOfLine() {
    CheckForFretsToPlay();
    IlluminateSlotsAtIndex(0);
    PositionInSequence -= LineLength();
    lastPositionInSequence = 0;
    fretsPlayedThisLine.clear();
}

void Playhead::CheckForFretsToPlay() {
    for (const Ref<SequencerItem>& item : board::Grid().CurrentItems) {
        for (const Ref<Fret>& fret : item->AllFrets) {
            // A curse can lose the level, and stop this playhead, halfway through a step.
            if (!isPlaying)
                return;
            if (!fret) {
                OrvaneLogger::LogError("ghost fret", LogCategory::System, this, /*forceLogInConsole=*/true);
            } else if (HasJustCrossed(*fret) && !Contains(fretsPlayedThisLine, *fret)) {
                fret->OnPlayheadPass();
                fretsPlayedThisLine.push_back(fret);
            }
        }
    }
}

// The span excludes its start and includes its end, so a fret exactly where a step ends plays in
// that step and not in the next.
bool Playhead::HasJustCrossed(const Fret& fret) const {
    const float position = fret.GetLinePosition();
    return fret.Direction == direction && lastPositionInSequence < position && position <= PositionInSequence;
}

void Playhead::CheckForSlotsAndItemsToIlluminate() {
    const int left = FloorToInt(lastPositionInSequence);
    const int entered = FloorToInt(PositionInSequence);
    if (left == entered)
        return;
    CheckForSlotsToTurnOff(left);
    IlluminateSlotsAtIndex(entered);
}

void Playhead::IlluminateSlotsAtIndex(int index) {
    // Nothing would turn a brick off again.
    if (!isPlaying)
        return;
    for (const Ref<GridSlot>& slot : board::Grid().Slots()) {
        if (IndexOf(*slot) != index)
            continue;
        // A vertical sweep lights the slots themselves, even under a brick.
        SequencerItem* item = IsHorizontal() ? slot->Occupant() : nullptr;
        if (!item) {
            slot->OnPlayheadEnter();
        } else if (!Contains(itemsPlayedThisLine, *item)) {
            item->HighlightBordersAndFrets();
            itemsPlayedThisLine.emplace_back(item);
        }
    }
}

// A brick stays lit until the bar has left all its cells: one on columns 2 and 3 is kept when the
// bar goes from 2 to 3, and turned off when it reaches 4.
void Playhead::CheckForSlotsToTurnOff(int index) {
    const auto isUnderBar = [this](const auto& slot) { return IndexOf(*slot) == FloorToInt(PositionInSequence); };
    for (const Ref<GridSlot>& slot : board::Grid().Slots()) {
        SequencerItem* item = IndexOf(*slot) == index ? slot->Occupant() : nullptr;
        if (item && std::ranges::none_of(item->SlotsTaken, isUnderBar))
            item->OnPlayheadExit();
    }
}

void Playhead::TurnOffPlayedItems() {
    for (const Ref<SequencerItem>& item : itemsPlayedThisLine)
        item->OnPlayheadExit();
}

float Playhead::LineLength() const {
    return static_cast<float>(IsHorizontal() ? board::Grid().CurrentWidth : board::Grid().CurrentHeight);
}

int Playhead::IndexOf(const GridSlot& slot) const {
    return IsHorizontal() ? slot.PosX : slot.PosY;
}

void Playhead::MoveBar() {
    if (IsHorizontal())
        transform().SetLocalX(startPosition + PositionInSequence);
    else
        transform().SetLocalY(startPosition + PositionInSequence);
}

void Playhead::SetBarLength(float length) {
    spriteRenderer->SetSize({spriteRenderer->Size().x, length});
}

} // namespace fk
