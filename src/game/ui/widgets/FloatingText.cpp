/*
 * Takes a pooled text through one use: Show places it, picks the label and starts the motion, and
 * a delayed call hands it back to the manager, which hides it. The motion and the delayed call
 * share one id, so a single kill in Show or Hide stops them all.
 */
#include "game/ui/widgets/FloatingText.h"

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/widgets/FloatingTextManager.h"

namespace fk {

void FloatingText::Init(FloatingTextManager& pool) {
    manager = pool;
    ID = gameObject().GetInstanceID();
    rectTransform = RectOf(*this);
    // Inactive labels are included so that Hide also covers the styles that are switched off at
    // this point.
    allTexts = gameObject().GetComponentsInChildren<Label>(Search::IncludeInactive);
    Hide();
}

void FloatingText::Hide() {
    for (const Ref<Label>& label : allTexts)
        label->SetObjectActive(false);
    // This also drops a pending return, so a text that was already handed back isn't queued twice.
    tween::Kill(FloatId());
    SetObjectActive(false);
}

void FloatingText::Show(Vec2 uiWorldPos, std::string value, FloatingTextType type, float delay, float totalDuration) {
    tween::Kill(FloatId());
    SetObjectActive(true);
    rectTransform->SetAnchoredPosition(uiWorldPos);
    // The last use may have been cut off in the middle of a rotation punch.
    transform().SetLocalRotation(noRotation);

    currentText = LabelOf(type);
    currentText->SetObjectActive(true);
    currentText->text = std::move(value);

    Vec2 target = uiWorldPos;
    if (type == FloatingTextType::BadLuck) {
        PopInPlace(totalDuration);
    } else {
        transform().SetLocalScale(1);
        // From (100, 200) the text ends between 95 and 105 across and between 240 and 290 up. The
        // spread keeps texts from the same point apart.
        target += Vec2{cosmeticDice.Range(-5.0f, 5.0f), 40 + cosmeticDice.Range(0.0f, 50.0f)};
    }
    // The motion shares the id, or one held up by a pause would go on moving the text in its next use.
    tween::AnchoredMove(*rectTransform, target, totalDuration).Eased(Ease::OutCubic).Delay(delay).Id(FloatId());
    // Unscaled, so the text returns on time even while a pause holds up its motion.
    tween::DelayedCall(*this, delay + totalDuration, [this] { ReturnToPool(); }).Unscaled().Id(FloatId());
}

void FloatingText::PopInPlace(float duration) {
    // The punch comes back to this scale of 0, so the text swells and then shrinks away without a
    // fade.
    transform().SetLocalScale(0);
    tween::PunchScale(transform(), 1.5f, duration, tween::outAndBack).Eased(Ease::InOutExpo).Id(FloatId());
    tween::PunchRotation(transform(), {0, 0, 45}, duration, tween::outAndBack).Eased(Ease::InOutExpo).Id(FloatId());
}

void FloatingText::ReturnToPool() {
    if (gameObject().IsActiveInHierarchy())
        manager->AddFloatingTextBackToPool(*this);
}

Ref<Label> FloatingText::LabelOf(FloatingTextType type) const {
    switch (type) {
    case FloatingTextType::Bad: return textBad;
    case FloatingTextType::Coin: return textCoin;
    case FloatingTextType::Heal: return textHeal;
    case FloatingTextType::BadLuck: return textBadLuck;
    case FloatingTextType::NoTarget: return textNotarget;
    case FloatingTextType::Crit: return textCrit;
    case FloatingTextType::Burn: return textBurn;
    case FloatingTextType::Poison: return textPoison;
    case FloatingTextType::XP: return textXP;
    // A style without a case of its own appears as a normal text.
    default: return textNormal;
    }
}

} // namespace fk
