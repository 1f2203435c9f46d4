/*
 * Turns the number of upgrades still missing into a count, a bar width and one of two looks, with
 * or without the prize. SetValue drives the rest, and currentGoal has to be set before it is
 * called.
 */
#include "game/menu/wheel/MainMenuUpgradesItemUnlockBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/buttons/ButtonCool.h"

#include <fmt/core.h>

namespace fk {

bool MainMenuUpgradesItemUnlockBar::SetValue(int upgradesLeft, bool /*instant*/) {
    // The caller passes what is left and the bar shows what is done: a goal of 10 with 3 left
    // reads 7/10.
    currentValue = currentGoal - upgradesLeft;
    fillText->text = fmt::format("{}/{}", currentValue, currentGoal);
    // A goal of 0 gives a full bar instead of a division by zero.
    SetBarFill(currentGoal == 0 ? 1 : static_cast<float>(currentValue) / static_cast<float>(currentGoal));

    const bool reached = currentValue >= currentGoal;
    if (reached)
        SetCollectable();
    else
        SetUncollectable();
    return reached;
}

void MainMenuUpgradesItemUnlockBar::SetBarFill(float fillAmount) {
    RectTransform& bar = fill->rectTransform();
    // The fill is a share of the parent's width, so 0.7 of a 200 wide parent is 140.
    bar.SetWidth(bar.ParentRect()->Size().x * fillAmount);
}

void MainMenuUpgradesItemUnlockBar::SetCollectable() {
    collectRewardButton->Enable();
    ShowPrize(true);
    fillText->color = completedTextColor;
    explanationText->text = "Collect your prize!";
}

void MainMenuUpgradesItemUnlockBar::SetUncollectable() {
    collectRewardButton->Disable();
    ShowPrize(false);
    fillText->color = notCompletedTextColor;
    explanationText->text = explanationTextString;
}

void MainMenuUpgradesItemUnlockBar::ShowPrize(bool shown) {
    collectRewardButton->SetObjectActive(shown);
    glow->SetActive(shown);
    finishedCont->SetActive(shown);
}

Transform& MainMenuUpgradesItemUnlockBar::GetSkillsFXDestinationAnchor() const {
    return fillText->transform();
}

} // namespace fk
