/*
 * Runs the HUD of a level: the first tutorial, the reroll button of the loot phase and the boss
 * panel. Init sets up the widgets and hides what must not show yet. The reroll price follows from
 * the loot manager's counter, so it is set again whenever the loot buttons show and after each
 * reroll.
 */
#include "game/ui/screens/MenuIngame.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/board/GameManager.h"
#include "game/board/LootManager.h"
#include "game/core/R.h"
#include "game/data/BattleActorData.h"
#include "game/progress/SaveManager.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/screens/EndOfWavePanel.h"
#include "game/ui/screens/XPUpgradeMenu.h"
#include "game/ui/tutorial/TutorialScreen.h"
#include "game/ui/widgets/BetterFillBar.h"
#include "game/ui/widgets/FloatingTextManager.h"

namespace fk {
namespace {

constexpr float bossPanelScaleTime = 0.3f;

} // namespace

void MenuIngame::Init() {
    canvasScaler = GetComponent<CanvasScaler>();
    ShowTutorialOnce();
    floatingTextManager->Init();
    rerollButton->Init();
    // The button shows before the first loot phase prices it, and would warn of having no price.
    UpdateRerollPrice();
    xpUpgradeMenu->Init();
    endOfWavePanel->Hide();
    bossCont->SetActive(false);
}

void MenuIngame::ShowTutorialOnce() {
    // The tutorial is marked as seen before it shows, so leaving halfway does not bring it back.
    if (SaveManager::get->GetTutoSeen(TutorialScreen::FirstGameplayTutoName)) {
        firstGameTuto->Hide();
        return;
    }
    SaveManager::get->SetTutoSeen(TutorialScreen::FirstGameplayTutoName);
    firstGameTuto->Show();
}

void MenuIngame::ShowLootUI() {
    lootUI->SetActive(true);
    UpdateRerollPrice();
}

void MenuIngame::HideLootUI() {
    lootUI->SetActive(false);
}

int MenuIngame::GetRerollPrice() const {
    // The price grows by the start cost with each reroll: at a start cost of 10, it is 10 with a
    // count of 0 and 30 with a count of 2.
    return R::get->economyManager->CostsEconomy().rerollStartCost * (R::get->game->lootManager->rerollCount + 1);
}

void MenuIngame::UpdateRerollPrice() {
    const auto reroll = [this] { OnClickRerollButton(); };
    rerollButton->SetCurrencyPrice(GetRerollPrice(), CurrencyType::Ingame, reroll, /*onNotEnough=*/{}, "Reroll");
}

void MenuIngame::OnClickRerollButton() {
    R::get->game->lootManager->Reroll(/*isReroll=*/true);
    // Comes after Reroll, as the price depends on the count kept there.
    UpdateRerollPrice();
}

void MenuIngame::OnClickContinueButton() {
    R::get->game->StartNextWave();
}

void MenuIngame::ShowBossCont(const BattleActorData* data) {
    Transform& panel = bossCont->transform();
    bossCont->SetActive(true);
    panel.SetLocalScale(0);
    // A hide that is still shrinking the panel would pull against the growth started below.
    tween::Kill(panel);
    tween::Scale(panel, 1, bossPanelScaleTime).Eased(Ease::OutBack);
    // Fills the bar for the new boss, which could otherwise start with what the last one left.
    bossLifeBar->SetMax();
    bossName->text = data->fullName;
}

void MenuIngame::HideBossCont() {
    Transform& panel = bossCont->transform();
    bossCont->SetActive(true);
    // Stops a show still in progress, so that only one tween drives the scale.
    tween::Kill(panel);
    tween::Scale(panel, 0, bossPanelScaleTime).Eased(Ease::InBack);
}

void MenuIngame::UpdateBossLifebar(float value) {
    bossLifeBar->SetBarFill(value, /*withWhite=*/true);
}

} // namespace fk
