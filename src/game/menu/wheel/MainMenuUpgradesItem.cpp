/*
 * Draws a wheel card from its upgrade's data and the steps bought, which are read anew from the
 * settings at each refresh, and plays its highlight and punches. Both public Init overloads end in
 * the one here, where a non-null in-run pointer brings in the rules for upgrades unlocked at the
 * start. Init has to come first, because Refresh relies on the upgrade and the base colour it
 * stores.
 */
#include "game/menu/wheel/MainMenuUpgradesItem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/HapticManager.h"
#include "game/core/R.h"
#include "game/core/SoundManager.h"
#include "game/data/GameSettings.h"

#include <fmt/core.h>

namespace fk {

void MainMenuUpgradesItem::Init(const UpgradeData& upgrade, const XPUpgradeData* asInRun) {
    upgradeData = &upgrade;
    inRunData = asInRun;
    rectTransform = RectOf(*this);
    // Taken from the background only once. By a later Init, Refresh may have painted it in the
    // maxed colour, which would then pass for the base.
    baseColor = baseColor.value_or(bg->color);
    titleText->text = upgrade.Name;
    typeIcon->sprite = upgrade.Icon;
    levelupFX->SetActive(false);
    UnHighlight();
    Refresh();
}

void MainMenuUpgradesItem::Refresh() {
    // An upgrade unlocked at the start counts as level 1, whatever was bought.
    const int level = IsUnlockedAtStart() ? 1 : StepsBought();
    state = level > 0 ? CharacterUpgradeItemState::Unlocked : CharacterUpgradeItemState::Locked;
    lockedCont->SetActive(state == CharacterUpgradeItemState::Locked);
    unlockedCont->SetActive(state == CharacterUpgradeItemState::Unlocked);

    // A shop upgrade is complete with its first step, any other only at levelMax.
    const bool maxed = upgradeData->Target == UpgradeTarget::Shop ? level > 0 : level == upgradeData->levelMax;
    bg->color = maxed ? maxLevelPastilleColor : baseColor.value();
    maxLevelCheck->SetObjectActive(maxed);
    levelText->SetObjectActive(!maxed);
    levelText->text = fmt::format("{}", level);

    // At 2.5 per level, level 3 reads +7.5. The g format drops trailing zeros, so 10.0 reads +10.
    const float bonus = upgradeData->valuePerLevel * static_cast<float>(level);
    valueText->text = fmt::format("+{:g}{}", bonus, upgradeData->IsPercent ? "%" : "");
}

int MainMenuUpgradesItem::StepsBought() const {
    return R::get->GS->statSettings.GetMenuUpgradesInstancesCount(Type());
}

bool MainMenuUpgradesItem::HasStepsLeft() const {
    const int bought = StepsBought();
    // For an in-run upgrade one step is enough, and being unlocked at the start counts as that
    // step.
    if (inRunData && (IsUnlockedAtStart() || bought > 0))
        return false;
    return bought != upgradeData->levelMax;
}

void MainMenuUpgradesItem::OnUpgrade() {
    // Ends a punch still running, so that the new one starts from the icon's resting scale.
    tween::CompleteSilently(typeIcon->transform());
    tween::PunchScale(typeIcon->transform(), 0.3f, 0.3f, {.vibrato = 1});
    Refresh();
}

void MainMenuUpgradesItem::PlayFX() {
    // It is still active if an earlier step landed here.
    levelupFX->SetActive(false);
    levelupFX->SetActive(true);
}

void MainMenuUpgradesItem::Blink(float duration) {
    SoundManager::get->Play("talent_draw");
    R::get->haptics->Haptic(HapticForce::Light);
    LightUp();
    highlight->transform().SetLocalScale(1);
    // The fade begins when the swell ends, so the whole blink lasts the given duration plus 0.2
    // seconds.
    Swell(0.2f, duration).OnComplete([this] { FadeOutHighlight(0.2f); });
}

void MainMenuUpgradesItem::FadeOutHighlight(float duration) {
    tween::Fade(*highlight, 0, duration).OnComplete([this] { highlight->SetObjectActive(false); });
}

void MainMenuUpgradesItem::Highlight(bool instant) {
    LightUp();
    R::get->haptics->Haptic(HapticForce::Medium);
    highlight->transform().SetLocalScale(instant ? 1 : 0);
    if (!instant)
        Swell(0.35f, 0.55f);
}

void MainMenuUpgradesItem::UnHighlight() {
    tween::CompleteSilently(highlight->transform());
    highlight->SetObjectActive(false);
}

void MainMenuUpgradesItem::LightUp() {
    tween::CompleteSilently(highlight->transform());
    // The last blink's fade would put this one out.
    tween::Kill(*highlight);
    highlight->color.a = 1;
    highlight->SetObjectActive(true);
}

Tween MainMenuUpgradesItem::Swell(float amount, float duration) {
    // A punch that began within another would leave the card swollen.
    tween::CompleteSilently(transform());
    return tween::PunchScale(transform(), amount, duration, tween::outAndBack).Eased(Ease::Linear);
}

} // namespace fk
