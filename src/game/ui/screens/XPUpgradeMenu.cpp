/*
 * Runs the level-up menu: Setup deals the upgrades to the cards, Show brings them in and opens the
 * menu for one pick, Hide takes them away. `awaitingPick` is the gate that the cards ask before
 * they accept a click. Show serves both a new level and a reroll, and the tweens run unscaled
 * because time is stopped.
 */
#include "game/ui/screens/XPUpgradeMenu.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/combat/BattleAccess.h"
#include "game/core/R.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/screens/XPUpgradeCartel.h"

namespace fk {
namespace {

constexpr float fadeTime = 0.4f;

float DelayOfCard(std::size_t index) {
    // Staggers the cards: the first starts at once, the second after 0.075 seconds, the third
    // after 0.15.
    return static_cast<float>(index) * 0.075f;
}

} // namespace

void XPUpgradeMenu::Init() {
    Hide(/*instant=*/true);
    for (const Ref<XPUpgradeCartel>& cartel : cartels)
        cartel->Init();
    rerollButton->Init();
}

void XPUpgradeMenu::Setup(const std::vector<XPUpgrade>& upgrades, int newLevel) {
    // Shows the step between two levels: a `newLevel` of 3 reads 3 before and 4 after.
    levelText->text = std::to_string(newLevel + 1);
    previousLevelText->text = std::to_string(newLevel);
    for (std::size_t i = 0; i < cartels.size(); ++i) {
        // Cards without an upgrade are switched off, and upgrades beyond the number of cards are
        // not shown.
        const bool offered = i < upgrades.size();
        cartels[i]->SetObjectActive(offered);
        if (offered)
            cartels[i]->Setup(upgrades[i]);
    }
}

void XPUpgradeMenu::Show(bool reroll) {
    SetObjectActive(true);
    awaitingPick = true;
    // On a reroll the menu is already visible, so only the cards come in again, without the fade
    // and the level banner.
    if (!reroll)
        AnnounceLevel();
    for (std::size_t i = 0; i < cartels.size(); ++i)
        cartels[i]->Show(DelayOfCard(i));
    battle::TopBank().ShowPanel(CurrencyType::Soft);
    OfferReroll();
}

void XPUpgradeMenu::AnnounceLevel() {
    // The last level-up's fade would hide this one, with time stopped.
    tween::Kill(*canvasGroup);
    canvasGroup->alpha = 0;
    tween::Fade(*canvasGroup, 1, fadeTime).Unscaled();

    // Finishes what is left of the last announcement, so that the new tweens start from a settled
    // scale.
    tween::Complete(*levelUpCont);
    tween::Complete(levelText->transform());
    tween::PunchScale(levelText->transform(), 0.25f, 0.15f, tween::outAndBack).Delay(0.3f).Unscaled();
    levelUpCont->SetLocalScale(0);
    tween::Scale(*levelUpCont, 1, 0.3f).Eased(Ease::OutBack).Unscaled();
}

void XPUpgradeMenu::OfferReroll() {
    const auto reroll = [this] { OnReroll(); };
    // The price is fetched on every Show, so a reroll puts the next price on the button.
    rerollButton->SetCurrencyPrice(R::get->xpManager->GetRerollPrice(), CurrencyType::Soft, reroll, /*onNotEnough=*/{},
                                   "Reroll\n", PlacementTransaction::RerollXPUpgrade);
    rerollButton->SetObjectActive(true);
}

void XPUpgradeMenu::Hide(bool instant, float delay) {
    // Closes the gate at once, so a card that is still shrinking cannot be picked.
    awaitingPick = false;
    battle::TopBank().HidePanel(CurrencyType::Soft);
    rerollButton->SetObjectActive(false);
    if (instant) {
        SetObjectActive(false);
        return;
    }

    // The fade starts 0.3 seconds after the first card, so the cards are seen leaving. The object
    // goes inactive only when the fade completes, which with no delay is at 0.7 seconds; a third
    // card is gone by 0.55.
    tween::Fade(*canvasGroup, 0, fadeTime).Delay(delay + 0.3f).Unscaled().OnComplete([this] {
        SetObjectActive(false);
    });
    for (std::size_t i = 0; i < cartels.size(); ++i)
        cartels[i]->Hide(DelayOfCard(i) + delay);
}

void XPUpgradeMenu::OnReroll() {
    R::get->xpManager->OnReroll();
}

void XPUpgradeMenu::HighlightChosen(const XPUpgradeCartel& chosen) {
    awaitingPick = false;
    for (const Ref<XPUpgradeCartel>& cartel : cartels) {
        // Compares addresses, so `chosen` must be one of this menu's own cards; a copy would leave
        // them all dimmed. The menu stays open here, as hiding it is a separate call.
        if (cartel.Get() == &chosen)
            cartel->Highlight();
        else
            cartel->LowLight();
    }
}

} // namespace fk
