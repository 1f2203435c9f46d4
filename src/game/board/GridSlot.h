#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace fk {

class SequencerItem;
class SpriteRenderer;

/// One cell of the grid.
class GridSlot : public Component {
public:
    Ref<Transform> visibleCont;
    Ref<SpriteRenderer> activeBackground;
    Ref<SpriteRenderer> inactiveBackground;
    /// Marks a place where the held extra slot may go.
    Ref<SpriteRenderer> dots;

    /// From the left.
    int PosX = 0;
    /// From the top.
    int PosY = 0;

    void Init(int posX, int posY);
    void SetPos(int posX, int posY);

    /// Part of the area that the player owns.
    bool active() const { return isActive; }
    bool visible() const { return isVisible; }
    bool dotted() const;
    bool IsUsable() const { return isActive && isVisible; }

    void SetActive(bool value, bool instant);
    void SetVisible(bool value, bool instant);
    void SetDotted(bool value);

    /// The placed brick that covers it, or null.
    SequencerItem* Occupant() const;
    bool IsOccupied(Ref<SequencerItem>& itemUnder) const;
    bool GetSlotTaken() const { return Occupant() != nullptr; }
    void GetNeighbourgh(Vec2i /*direction*/) const {}

    void HighlightGreen() { Highlight(Color::green); }
    void HighlightRed() { Highlight(Color::red); }
    void ResetHighlight();
    void OnPlayheadEnter();

private:
    void Highlight(Color color);

    Color originalActiveColor;
    Color originalInactiveColor;
    bool isActive = false;
    bool isVisible = false;
};

} // namespace fk
