#pragma once

#include "engine/scene/Template.h"
#include "game/board/Draggable.h"

#include <string>

namespace fk {

class Fret;
class FX;
class GridSlot;
class WorldText;

/// A brick. It draws itself from its definition and fires that definition's action whenever one of its frets is played.
/// Merging two equal bricks adds a fret; the strength of the action comes from the brick's track alone.
class SequencerItem final : public Draggable {
public:
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> backgroundSide;
    Ref<SpriteRenderer> flashedBackground;
    Ref<SpriteRenderer> gloss;
    Ref<SpriteRenderer> borders;
    Ref<SpriteRenderer> itemIcon;
    Ref<GameObject> fretVisualsParent;
    Ref<WorldText> levelText;
    Ref<Transform> levelTextCartel;
    Template<Fret> fretPrefab;
    Ref<FX> mergeFX;

    /// The cells it covers while it is placed.
    std::vector<Ref<GridSlot>> SlotsTaken;
    /// The cell under its origin cell.
    Ref<GridSlot> refSlot;
    std::vector<Ref<Fret>> AllFrets;
    /// The merges behind it.
    int level = 0;

    void Init(const ItemData* definition, Vec2 localPosition);
    const ItemData* Data() const { return data; }

    int ResellPrice() const override;
    bool IsPlaced() const override;
    const std::vector<Vec2i>& SlotsTakenPositions() const override { return data->SlotsTakenPositions; }
    int Price() const override { return data->Price; }
    BrickRarity Rarity() const override { return data->Rarity; }
    void ResetPositionInLoot() override;
    void KillTweens() override;

    // Both are asked of the brick that lies under the held one.
    bool CanMergeWith(const SequencerItem& held) const;
    /// Charges for whichever of the two is not bought yet. False, with nothing changed, when the coins fall short.
    bool TryMergeWith(SequencerItem& held);
    /// What `TryMergeWith` would charge: the held brick's price, twice over when neither is bought, or nothing.
    int MergePrice(const SequencerItem& held) const;
    std::string levelTextStr() const;

    void SetOnMergeState();
    void SetOnBlockState() override;
    void ResetColorFeedbackState() override;

    void HighlightBordersAndFrets();
    void OnPlayheadEnter() { HighlightBordersAndFrets(); }
    void OnPlayheadExit();
    void OnPlayedChildFret();

    void SetToBoughtFromCheats() { HasBeenBought = true; }
    void SetSlotsTaken(std::vector<Ref<GridSlot>> slots, Ref<GridSlot> originSlot);

    int GetFretsCount() const { return level + 1; }
    int GetItemWidth() const { return data->GetItemWidth(); }
    int GetItemHeight() const { return data->GetItemHeight(); }
    int GetItemWidthAtPosition(float fretPosition, std::vector<Vec2i>& slotsCrossedByFret) const;
    int GetItemHeightAtPosition(float fretPosition, std::vector<Vec2i>& slotsCrossedByFret) const;

    void SetOnShake();
    void StopShake();

private:
    void Update() override;

    Vec2 ShapeSize() const;
    void BuildVisual();
    void ShowIcon();
    void PlaceLabel();
    void SetUpFrets();
    Fret& AddFret();
    void PlaceFret(Fret& fret) const;
    void LevelUp();
    void TintLines(Color color);
    void AnimatePress();
    void Dip(Transform& part) const;

    const ItemData* data = nullptr;
    bool onShake = false;
    /// Where the parts that a press pushes down rest.
    float baseYForRaisedTransforms = 0;
    int guid = 0;
    int goID = 0;
};

} // namespace fk
