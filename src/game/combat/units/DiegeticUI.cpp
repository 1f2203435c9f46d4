/*
 * Keeps the display over a unit in step with its life and statuses. Init has to run first, because
 * it binds the unit that the bar is measured from and fills the icon map that the later calls look
 * up by type. The whole display starts hidden, and a life update brings it up.
 */
#include "game/combat/units/DiegeticUI.h"

#include "engine/ui/RectTransform.h"
#include "game/combat/units/BattleActor.h"
#include "game/ui/widgets/BetterFillBar.h"
#include "game/ui/widgets/EffectIcon.h"

namespace fk {

void DiegeticUI::Init(BattleActor& parent) {
    parentActor = parent;
    Hide();
    for (const Ref<EffectIcon>& icon : gameObject().GetComponentsInChildren<EffectIcon>(Search::IncludeInactive)) {
        effectIconsDico[icon->type] = icon;
        icon->Init(*this);
        icon->Hide();
    }
}

// The camera never turns, so this is all it takes to face it.
void DiegeticUI::Update() {
    transform().SetRotation(noRotation);
}

float DiegeticUI::refRatio() const {
    return parentActor->faction == Faction::Enemy ? 1.5f : 7;
}

// An enemy with 60 base life and a multiplier of 1 gets 1.5 * 60 = 90, inside the limits of 50 and
// 100. At a multiplier of 0.5 the limits shrink to 25 and 50, so the same life gives 50.
void DiegeticUI::SetupLifebarSize(float lifeForWidth) {
    const float share = parentActor->maxLifeMultiplier;
    lifeBarCont->SetWidth(std::clamp(refRatio() * lifeForWidth, 50 * share, 100 * share));
    // The fills have widths of their own, which would no longer match.
    lifeBar->SetBarFill(parentActor->GetLifePercent());
}

void DiegeticUI::UpdateLifebar(float ratio, bool instant, bool /*forceTweenRed*/) {
    if (!parentActor->dying)
        Show();
    if (instant) {
        lifeBar->SetBarFill(ratio);
        lifeBar->SetWhiteBarFill(ratio);
    }
    lifeBar->TweenBarToFill(ratio, 0.15f, /*withWhiteDifferential=*/true);
}

void DiegeticUI::SetValue(UIEffectType type, int value) {
    // A type without an icon under this object makes `at` throw.
    effectIconsDico.at(type)->Refresh(value);
}

void DiegeticUI::AnimOnValueChange(UIEffectType type) {
    effectIconsDico.at(type)->OnIncrease();
}

void DiegeticUI::AnimOnApplyEffect(UIEffectType type) {
    effectIconsDico.at(type)->OnEffectApplied();
}

} // namespace fk
