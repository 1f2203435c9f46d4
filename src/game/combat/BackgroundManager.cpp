/*
 * Scrolls a background made of stacked parts by moving its own transform down, and adds parts on
 * top as the stack's upper edge nears the screen. `Init` has to come first, because each new part
 * is placed against the last one in `bgParts`.
 */
#include "game/combat/BackgroundManager.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/R.h"
#include "game/core/U.h"

namespace fk {

void BackgroundManager::Init() {
    U::ClearStuffInAList(bgParts, *bgPartsParent);
    bgParts.emplace_back(Instantiate(bottomPrefab, {0, startYOffset, 0}, *bgPartsParent));
    AddAMiddlePart();
}

void BackgroundManager::AddAMiddlePart() {
    SpriteRenderer& part = Instantiate(middlePrefab, *bgPartsParent);
    // Half the part's height lifts its centre so that the edges meet: above a top at 10, a part 8
    // high is centred at 14.
    part.transform().SetPosition({0, bgParts.back()->Bounds().max.y + part.Bounds().Size().y / 2, 0});
    bgParts.emplace_back(part);
}

void BackgroundManager::StartMove() {
    constexpr float bossBelowFieldTop = 5;
    const float distance = ScrollingSpeed * MoveDuration;
    currentSpeed = ScrollingSpeed;
    tween::MoveY(transform(), transform().Position().y - distance, MoveDuration)
        .Eased(Ease::InOutQuad)
        .OnComplete([this] { EndStop(); });
    bossRef->SetPosition({0, distance + battle::Field().maxYPos - bossBelowFieldTop, 0});
}

void BackgroundManager::Update() {
    constexpr std::size_t mostParts = 3;
    if (!isMoving())
        return;
    const Vec3 top(bgParts.back()->Bounds().max, 0);
    // Nothing is added while the top edge is at least the margin above the screen.
    if (R::get->mainCamera->WorldToScreenPoint(top).y - marginBeforeInit >= screenSize.y)
        return;
    AddAMiddlePart();
    // The new part is already in, so removing the oldest leaves three and never empties the list.
    if (bgParts.size() > mostParts) {
        bgParts.front()->gameObject().Destroy();
        bgParts.erase(bgParts.begin());
    }
}

} // namespace fk
