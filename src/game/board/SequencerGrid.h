#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace fk {

class Draggable;
class ExtraSlot;
class GridSlot;
class SequencerItem;
class SpriteRenderer;

using SlotList = std::vector<Ref<GridSlot>>;

/// What dropping the held piece where it is would do.
struct Placement {
    bool canPlace = false;
    /// The free cells under the piece.
    SlotList slotsBeneath;
    bool forMerge = false;
    /// The brick to merge with, or else one that is in the way.
    Ref<SequencerItem> itemUnder;

    explicit operator bool() const { return canPlace; }
};

/// The cells that bricks are placed on. It holds every cell of the largest grid that the level allows, of which a
/// growing part is usable. The deck hangs from its object, centred; a cell is one world unit.
class SequencerGrid : public Component {
public:
    int StartWidth = 6;
    int StartHeight = 4;
    // The largest size before upgrades.
    int OgMaxWidth = 5;
    int OgMaxHeight = 3;
    Template<GridSlot> slotPrefab;
    Ref<GameObject> slotsParent;
    float defaultCellSize = 1;
    Vec2 deckSpriteMargins{1, 1.4f};
    float topExtraOffset = 0.2f;
    Ref<SpriteRenderer> deckBackground;
    Ref<SpriteRenderer> deckBackgroundShadow;

    // The box around the usable cells.
    int CurrentWidth = 4;
    int CurrentHeight = 6;
    int MaxWidth = 0;
    int MaxHeight = 0;
    /// The placed bricks, in the order they were placed.
    std::vector<Ref<SequencerItem>> CurrentItems;
    float verticalPlayheadSize = 0;
    float horizontalPlayheadSize = 0;

    /// Row by row.
    const SlotList& Slots() const { return slots; }
    /// Null outside the largest grid.
    GridSlot* SlotAt(Vec2i cell) const;
    GridSlot* GetSlotFromPosition(Vec3 worldPoint) const;
    Vec2 GetWorldPosition(const GridSlot& slot) const;
    bool HasSpaceForExtraSlot() const;
    /// Whether the shape can lie somewhere on cells that are not usable yet, which is where an extra slot goes.
    bool FitsOnUnusableCells(const std::vector<Vec2i>& shape) const;

    void Init();
    void GenerateGrid();
    /// Lays the cells out for a shown size: the current one, or a larger preview.
    void UpdateGridSize(int width, int height, bool instant);
    void ShowPossibleExtraSlotEmplacements(int extraWidth, int extraHeight);
    void HidePossibleExtraSlotEmplacements();
    void ResetAllHighlights();

    Placement CheckCurrentDraggableOnMousePosCanBePlaced() const;
    /// Charges for a piece that is not bought yet.
    void PlaceDraggable(Draggable& piece, const SlotList& slotsUnder);
    void PlaceItem(SequencerItem& item, const SlotList& slotsUnder);
    void PlaceSlot(ExtraSlot& extraSlot, const SlotList& slotsUnder);
    bool TryMergeItem(SequencerItem& itemOver, SequencerItem* itemUnder);
    /// Undoes a pick-up.
    void ResetItemPosition(SequencerItem& item, const SlotList& previousSlots);
    void RemoveItem(SequencerItem& item);

private:
    void Update() override;

    void ShowFeedback(Draggable& held);
    void SetItemUnder(Ref<SequencerItem> item);
    void ResizeDeck(Vec2 size, Ease ease, bool instant);
    void MoveSlot(GridSlot& slot, int shownWidth, Ease ease, bool instant) const;
    bool IsEmplacement(const GridSlot& slot, const ExtraSlot& extraSlot) const;
    bool TouchesUsableSlot(Vec2i cell) const;
    Placement TestCells(const Draggable& piece) const;
    void AddItem(SequencerItem& item);

    SlotList slots;
    Ref<SequencerItem> previouslyUnderItem;
};

} // namespace fk
