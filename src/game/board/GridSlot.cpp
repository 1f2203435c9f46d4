/*
 * Draws one cell and answers questions about it. Being active and being visible are independent:
 * the first chooses which of two backgrounds is on, the second scales their container. The
 * covering brick is not stored but looked up in the grid's list, so there is no copy to keep in
 * step. Highlights and the playhead's flash are temporary tints that go back to the colours saved
 * in Init.
 */
#include "game/board/GridSlot.h"

#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAccess.h"
#include "game/board/SequencerItem.h"
#include "game/core/Lists.h"
#include "game/data/ColorScheme.h"
#include "game/data/GameSettings.h"
#include "game/progress/StatsManager.h"

#include <fmt/core.h>

namespace fk {

void GridSlot::Init(int posX, int posY) {
    SetPos(posX, posY);
    // Must be read before anything tints the cell, because later resets return to these values.
    originalActiveColor = activeBackground->color;
    originalInactiveColor = inactiveBackground->color;
    gameObject().name = fmt::format("Slot {}_{}", posX, posY);
    SetDotted(false);
}

void GridSlot::SetPos(int posX, int posY) {
    PosX = posX;
    PosY = posY;
}

void GridSlot::SetActive(bool value, bool /*instant*/) {
    isActive = value;
    activeBackground->SetObjectActive(value);
    inactiveBackground->SetObjectActive(!value);
}

void GridSlot::SetVisible(bool value, bool instant) {
    isVisible = value;
    // A scale tween left running would go on changing the size after an instant switch, or fight
    // the opposite one.
    tween::Kill(*visibleCont);
    if (instant)
        visibleCont->SetLocalScale(value ? 1.0f : 0.0f);
    else if (value)
        tween::Scale(*visibleCont, 1, 0.2f).Eased(Ease::OutBack);
    else
        tween::Scale(*visibleCont, 0, 0.1f).Eased(Ease::Linear);
}

bool GridSlot::dotted() const {
    return dots->gameObject().IsActiveSelf();
}

void GridSlot::SetDotted(bool value) {
    dots->SetObjectActive(value);
}

SequencerItem* GridSlot::Occupant() const {
    // Searches the placed bricks on each call; the first one found to cover the cell is returned.
    for (const Ref<SequencerItem>& item : board::Grid().CurrentItems)
        if (Contains(item->SlotsTaken, *this))
            return item.Get();
    return nullptr;
}

bool GridSlot::IsOccupied(Ref<SequencerItem>& itemUnder) const {
    itemUnder = Occupant();
    return static_cast<bool>(itemUnder);
}

void GridSlot::Highlight(Color color) {
    // Tints only the background that is on, and keeps its own alpha. An inactive cell goes half
    // way: a channel at 0.2 under a highlight of 1 becomes 0.6.
    if (isActive)
        activeBackground->color = color.WithAlpha(originalActiveColor.a);
    else
        inactiveBackground->color = Lerp(originalInactiveColor, color, 0.5f).WithAlpha(originalInactiveColor.a);
}

void GridSlot::ResetHighlight() {
    activeBackground->color = originalActiveColor;
    inactiveBackground->color = originalInactiveColor;
}

void GridSlot::OnPlayheadEnter() {
    const float speed = R::get->statsManager->GetValue(R::get->GS->PlayheadDefaultSpeed, StatType::PlayheadSpeed);
    const float crossingTime = Time::step / speed;
    // Finishes an earlier fade first, so that it cannot overwrite the new flash.
    tween::Complete(*activeBackground);
    activeBackground->color = R::get->colors->slotOnPlayHeadPass;
    tween::Tint(*activeBackground, originalActiveColor, 0.35f).Eased(Ease::OutCubic).Delay(crossingTime);
}

} // namespace fk
