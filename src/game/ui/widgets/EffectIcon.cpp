/*
 * Keeps a status icon in step with its count: Refresh writes the number and shows or hides the
 * icon, while the two bumps only draw attention to it. Init must come first, since Show reads the
 * display it stores.
 */
#include "game/ui/widgets/EffectIcon.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/DiegeticUI.h"

namespace fk {
namespace {

void Bump(Transform& target, float amount) {
    // Finishing the earlier punch restores the resting scale; otherwise quick repeats would build
    // on a swollen one.
    tween::Complete(target);
    tween::PunchScale(target, amount, 0.3f, tween::outAndBack);
}

} // namespace

void EffectIcon::Init(DiegeticUI& display) {
    parentUI = display;
    valueText->text = '0';
    Hide();
}

void EffectIcon::Show() {
    if (!gameObject().IsActiveInHierarchy() && !parentUI->parentActor->dying)
        parentUI->Show();
    SetObjectActive(true);
}

void EffectIcon::Refresh(int value) {
    currentValue = value;
    valueText->text = std::to_string(value);
    if (value <= 0)
        Hide();
    else
        Show();
}

void EffectIcon::OnIncrease() {
    Bump(valueText->transform(), 0.5f);
}

void EffectIcon::OnEffectApplied() {
    Bump(icon->transform(), 0.3f);
}

} // namespace fk
