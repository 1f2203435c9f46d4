#pragma once

#include "engine/scene/Component.h"
#include "game/data/ItemData.h"

#include <vector>

namespace fk {

class Fret;
class GridSlot;
class SequencerItem;
class SpriteRenderer;

/// The bar that sweeps the grid during a wave. It plays each fret once a loop, and lights the column that it is in.
class Playhead : public Component {
public:
    Ref<fk::SpriteRenderer> spriteRenderer;
    /// Only y counts: what the bar's length adds to the grid's size.
    Vec2 spriteSizeMargins{4, 5};

    /// In cells from the start of the line.
    float PositionInSequence = 0;

    fk::SpriteRenderer& SpriteRenderer() const { return *spriteRenderer; }

    void Init(DirectionType sweep);
    void UpdateSizeAndPos();
    void Appear();
    void StartPlaying();
    void PausePlaying() { isPlaying = false; }
    void StopPlayingAndSelfDestruct();

private:
    void FixedUpdate() override;

    void GoBackToStartOfLine();
    void CheckForFretsToPlay();
    void CheckForSlotsAndItemsToIlluminate();
    void CheckForSlotsToTurnOff(int index);
    void IlluminateSlotsAtIndex(int index);
    void TurnOffPlayedItems();
    void DisappearAndDestroy();

    bool IsHorizontal() const { return direction == DirectionType::Horizontal; }
    float LineLength() const;
    /// The cell's column, or its row for a vertical sweep.
    int IndexOf(const GridSlot& slot) const;
    bool HasJustCrossed(const Fret& fret) const;
    void MoveBar();
    void SetBarLength(float length);

    DirectionType direction = DirectionType::Horizontal;
    float lastPositionInSequence = 0;
    float startPosition = 0;
    float baseHeight = 0;
    bool isPlaying = false;
    std::vector<Ref<Fret>> fretsPlayedThisLine;
    std::vector<Ref<SequencerItem>> itemsPlayedThisLine;
};

} // namespace fk
