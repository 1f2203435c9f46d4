/*
 * Sells the wheel's upgrades one step at a time and keeps the button, its badge and the completion
 * panel in line with the number of steps bought. Init pairs cards with upgrades in allItems, which
 * the roulette and the card lookup read later, so it has to run first. A paid click fixes the next
 * upgrade, saves the raised step count, plays a roulette of blinks, then scrolls to the real card
 * and reveals it. The flag allUpgradesDone caches completion and gates the click handlers and the
 * badge.
 */
#include "game/menu/wheel/SkillWheelMenu.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "game/core/R.h"
#include "game/data/GameSettings.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuButtonTab.h"
#include "game/menu/wheel/MainMenuUpgradesItem.h"
#include "game/progress/SaveManager.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/widgets/Notification.h"

#include <fmt/core.h>

namespace fk {
namespace {

const StatSettings& Wheel() {
    return R::get->GS->statSettings;
}

// Tests for at least the total, because a save may hold more steps than the wheel offers: 12
// bought out of 10 still counts as complete.
bool IsWheelComplete() {
    return Wheel().GetStepsBought() >= Wheel().GetTotalMenuUpgrades();
}

} // namespace

void SkillWheelMenu::Init() {
    // Without this, a repeated Init would list the cards twice and the roulette would draw from
    // the duplicates.
    allItems.clear();
    const auto deal = [this](const auto& cards, const auto& upgrades) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Cards and upgrades are matched by position. More cards than upgrades makes at()
            // throw, while surplus upgrades get no card.
            cards[i]->Init(upgrades.at(i));
            allItems.emplace_back(cards[i]->Type(), cards[i]);
        }
    };
    deal(metaUpgradeCards, Wheel().AvailableMenuUpgrades);
    deal(shopUpgradeCards, Wheel().xpUpgradeDatas);
    // The button gets its price before SetupNotifs hooks up the badge. On a first Init the update
    // finds the badge not set up and skips its refresh.
    UpdateUpgradeButtonAndMaxPanelStatus();
    SetupNotifs();
}

void SkillWheelMenu::SetupNotifs() {
    upgradeButton->notif->Setup([this] { return CanUpgrade(); }, ActionType::onCurrencyValueChanged);
    GetButtonTab().SetNotificationChild(upgradeButton->notif);
}

bool SkillWheelMenu::CanUpgrade() const {
    // The flag is tested first, so a complete wheel answers no without looking up a price.
    return !allUpgradesDone &&
           R::get->economyManager->GetValue(CurrencyType::Soft) >= Wheel().GetCurrentMenuUpgratePrice();
}

void SkillWheelMenu::UpdateUpgradeButtonAndMaxPanelStatus() {
    allUpgradesDone = IsWheelComplete();
    reachMaxPanel->SetActive(allUpgradesDone);
    // Even when it stays hidden, since the badge refreshes its button, which needs a price for that.
    upgradeButton->SetCurrencyPrice(
        Wheel().GetCurrentMenuUpgratePrice(), CurrencyType::Soft, [this] { OnUpgradeButtonClicked(); },
        [this] { OnUpgradeButtonClickedNotEnoughCurrency(); }, "Upgrade", PlacementTransaction::UpgradesShop);
    upgradeButton->SetObjectActive(!allUpgradesDone);
    if (upgradeButton->notif->IsSetUp())
        upgradeButton->notif->Refresh();
}

void SkillWheelMenu::ShowUnlockButton() {
    // The update that follows has the last word: on a complete wheel it hides the button again and
    // shows the panel.
    upgradeButton->SetObjectActive(true);
    UpdateUpgradeButtonAndMaxPanelStatus();
}

void SkillWheelMenu::OnUpgradeButtonClicked() {
    if (!allUpgradesDone)
        DoUpgradeAnimation();
}

void SkillWheelMenu::OnUpgradeButtonClickedNotEnoughCurrency() {
    if (!allUpgradesDone)
        console::Log("not enough currency");
}

// The next upgrade is read as an argument, before the routine saves the raised count. Read any
// later, it would name the step after the one just bought.
void SkillWheelMenu::DoUpgradeAnimation() {
    // The menu runs it: paging away deactivates this page, which would end it with the button still hidden.
    R::get->mainMenu->StartRoutine(FakeRandomUpgradeCoroutine(Wheel().GetNextMenuUpgradeType()));
}

Routine SkillWheelMenu::FakeRandomUpgradeCoroutine(UpgradeType realUpgrade) {
    // Saved first, so that the purchase holds if the show is cut short.
    SaveManager::get->Data().Progression->SetMenuSkillUpgradeLevel(Wheel().GetStepsBought() + 1);
    // Stays hidden during the show, so that no second purchase starts from it meanwhile.
    // ShowUnlockButton brings it back.
    upgradeButton->SetObjectActive(false);
    co_await HighlightRandomUpgradesCoroutine();

    // Asked after the save, so that the step just bought counts and the last one brings up the
    // panel.
    if (IsWheelComplete()) {
        allUpgradesDone = true;
        reachMaxPanel->SetActive(true);
    }
    const Ref<MainMenuUpgradesItem> card = CardOf(realUpgrade);
    card->Blink(0.2f);
    ScrollTo(*card->rectTransform, /*instant=*/false);
    // Outlasts both the 0.2-second blink and the 0.5-second scroll, so the card is in place before
    // it changes.
    co_await Seconds(0.55f);

    card->OnUpgrade();
    R::get->haptics->Haptic(HapticForce::Medium);
    ShowUnlockButton();
    card->PlayFX();
}

Routine SkillWheelMenu::HighlightRandomUpgradesCoroutine() {
    constexpr int blinks = 8;
    const std::vector<Ref<MainMenuUpgradesItem>> candidates = RouletteCandidates();
    // With a single candidate there is no other card to jump to, and the draw below would have a
    // range of zero.
    if (candidates.size() < 2)
        co_return;

    // Counts as the card lit last, so the first blink does not land on the first candidate.
    std::size_t lit = 0;
    // With 5 candidates and index 3 lit, the step is 1 to 4, which leads to 4, 0, 1 or 2 but not
    // back to 3.
    for (int i = 0; i < blinks; ++i) {
        // Any but the one lit last.
        lit = (lit + 1 + cosmeticDice.Index(candidates.size() - 1)) % candidates.size();
        // The curve is read at 0, 0.125 and so on up to 0.875; it is not read at 1.
        const float duration = randomSpeedCurve.Evaluate(static_cast<float>(i) / blinks);
        candidates[lit]->Blink(duration);
        R::get->haptics->Haptic(HapticForce::Light);
        co_await Seconds(duration);
        candidates[lit]->UnHighlight();
    }
}

std::vector<Ref<MainMenuUpgradesItem>> SkillWheelMenu::RouletteCandidates() const {
    std::vector<Ref<MainMenuUpgradesItem>> candidates;
    for (const auto& [upgrade, card] : allItems)
        if (card->HasStepsLeft())
            candidates.push_back(card);
    return candidates;
}

Ref<MainMenuUpgradesItem> SkillWheelMenu::CardOf(UpgradeType upgrade) const {
    for (const auto& [cardType, card] : allItems)
        if (cardType == upgrade)
            return card;
    return nullptr;
}

void SkillWheelMenu::ScrollTo(const RectTransform& itemRectTransform, bool instant) {
    // Positions are read right below, so pending layout changes have to be applied first.
    ui::UpdateLayout();
    const RectTransform& view = RectOf(*scrollRect);
    const float contentY = view.InverseTransformPoint(cont->Position()).y;
    const float cardY = view.InverseTransformPoint(itemRectTransform.Position()).y;
    // Both heights are in the view's space, so the current scroll position cancels out. In a view
    // 600 high, with the content's origin at 700 and the card at 100, y is 900: the card hangs 600
    // below the origin and so ends 300 above the bottom, in the middle.
    const float y = contentY - cardY + view.Size().y / 2;
    console::Log(fmt::format("<color=blue> y is {}</color>", y));
    if (instant)
        cont->SetAnchoredY(y);
    else
        tween::AnchoredMoveY(*cont, y, 0.5f);
}

} // namespace fk
