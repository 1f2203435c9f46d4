#pragma once

#include "game/board/Draggable.h"

namespace fk {

/// The loot piece that makes one or two more cells of the grid usable.
class ExtraSlot final : public Draggable {
public:
    /// The first cell, copied for each further one. It shares a parent with the background, below this object.
    Ref<SpriteRenderer> slotSprite;
    Vec2 backgroundMargin{0};
    // Its extent in cells.
    int width = 1;
    int height = 1;

    void Init(std::vector<Vec2i> cells);

    int Price() const override;
    BrickRarity Rarity() const override { return BrickRarity::Uncommon; }

private:
    void CloneSlotSprite(Vec2i cell);
};

} // namespace fk
