/*
 * Handles what the pieces a pointer can carry have in common: showing that they are held, locating
 * their cells in the world and sliding them back when a drop is refused. The geometry rests on
 * SlotsTakenPositions, so an override of it moves the centre and the cell positions together.
 */
#include "game/board/Draggable.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAccess.h"
#include "game/board/LootManager.h"

namespace fk {

void Draggable::SetIsDragged(bool value) {
    // A quarter of a cell: the edge of a twin right under it shows, and so do the cells it would cover.
    constexpr Vec3 lift{0, 0.25f, 0};
    isDragged = value;
    sorting->sorting.layer = value ? SortingLayer::HeldItems : SortingLayer::Sequencer;
    if (look)
        look->SetLocalPosition(value ? lift : Vec3(0));
}

Vec2 Draggable::GetItemCenterOffset() const {
    return CenterOf(SlotsTakenPositions());
}

Vec3 Draggable::WorldPositionOf(Vec2i cell) const {
    // The object stands at the mean of its cells, so that mean is taken off again. For cells (0,0)
    // and (1,0) the mean is (0.5, 0), which puts cell (1,0) half a unit right of the object.
    return transform().Position() + Vec3(Vec2(cell) - GetItemCenterOffset(), 0);
}

void Draggable::ResetPositionInLoot() {
    KillTweens();
    gameObject().SetParent(board::Loot().LootParent());
    // Comes after the change of parent, because the target is a local position.
    TweenToLastStableLocalPosition();
}

void Draggable::TweenToLastStableLocalPosition() {
    returnMove = tween::LocalMove(transform(), lastStableLocalPosition, 0.08f).Eased(Ease::InOutSine);
}

void Draggable::KillTweens() {
    tween::Complete(transform());
    transform().SetLocalScale(1);
}

void Draggable::OnStartDrag() {
    for (const Ref<BoxCollider>& collider : colliders)
        collider->SetEnabled(false);
}

void Draggable::OnEndDrag() {
    for (const Ref<BoxCollider>& collider : colliders)
        collider->SetEnabled(true);
}

void Draggable::SetOnBlockState() {
    backgroundSprite->color = Color::red;
}

void Draggable::ResetColorFeedbackState() {
    backgroundSprite->color = Color::white;
}

void Draggable::ShakeRed() {
    KillTweens();
    tween::PunchRotation(transform(), {0, 0, 2}, 0.4f, {.vibrato = 10, .elasticity = 1}).Eased(Ease::InOutSine);
}

} // namespace fk
