#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/data/ItemData.h"

#include <vector>

namespace fk {

class BoxCollider;
class SortingGroup;
class SpriteRenderer;

/// A piece that the pointer can pick up: a brick or an extra slot. Its object stands at the centre of its shape.
class Draggable : public Component {
public:
    Ref<SortingGroup> sorting;
    Ref<SpriteRenderer> backgroundSprite;
    /// What the piece looks like, raised while it is held so that it shows above a twin it lies exactly over.
    Ref<Transform> look;

    /// A bought piece is never charged again.
    bool HasBeenBought = false;
    /// Where it returns to when a drop is refused.
    Vec3 lastStableLocalPosition{0};

    bool IsDragged() const { return isDragged; }
    /// A dragged piece draws over everything else, and is lifted off the board.
    void SetIsDragged(bool value);

    virtual int ResellPrice() const { return 0; }
    virtual bool IsPlaced() const { return false; }
    /// Its cells, from its origin cell, y pointing up.
    virtual const std::vector<Vec2i>& SlotsTakenPositions() const { return slotsTaken; }
    virtual int Price() const { return 0; }
    virtual BrickRarity Rarity() const { return BrickRarity::Common; }
    /// The mean of its cells.
    virtual Vec2 GetItemCenterOffset() const;
    virtual void ResetPositionInLoot();
    virtual void KillTweens();
    /// Lets rays see through it.
    virtual void OnStartDrag();
    virtual void SetOnBlockState();
    virtual void ResetColorFeedbackState();

    /// Where one of its cells is in the world.
    Vec3 WorldPositionOf(Vec2i cell) const;
    void TweenToLastStableLocalPosition();
    void OnEndDrag();
    /// Says no.
    void ShakeRed();

protected:
    bool IsReturning() const { return returnMove.IsActive(); }

    std::vector<Vec2i> slotsTaken{Vec2i(0)};
    std::vector<Ref<BoxCollider>> colliders;

private:
    bool isDragged = false;
    Tween returnMove;
};

} // namespace fk
