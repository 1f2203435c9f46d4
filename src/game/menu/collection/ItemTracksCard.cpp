/*
 * Shows a brick's card, locked or open, and sells its level-ups. Init finds the level that unlocks
 * the brick, picks the state and hooks the card's badge under that of the page's tab. A purchase
 * runs from the priced button to LevelUpTrack, which raises the saved level, credits experience,
 * plays the effects and refreshes the card with the next price. The Locked flag governs clicks and
 * the badge alike, while level and price are worked out afresh from the brick's data.
 */
#include "game/menu/collection/ItemTracksCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiTweens.h"
#include "game/core/R.h"
#include "game/data/BattleActorData.h"
#include "game/data/EnumNames.h"
#include "game/data/GameSettings.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuButtonTab.h"
#include "game/menu/collection/TracksMenu.h"
#include "game/progress/SaveManager.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/popups/TrackDetailsPopup.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/widgets/Notification.h"

#include <fmt/core.h>

#include <limits>

namespace fk {
namespace {

constexpr int energyPerLevel = 10;
constexpr int experiencePerLevelUp = 5;

/// The first level of the progress track that hands the brick out; 0 when none does.
int UnlockLevelOf(const ItemData* brick) {
    const auto& rewards = R::get->GS->progressTrackData.levelUnlocks;
    const auto reward = std::ranges::find(rewards, brick, &ProgressTrackReward::item);
    // Rewards are indexed from 0 and levels from 1, so the reward at index 4 unlocks at level 5.
    // If a brick is listed twice, the earlier one counts.
    return reward == rewards.end() ? 0 : static_cast<int>(reward - rewards.begin()) + 1;
}

} // namespace

void ItemTracksCard::Init(const ItemData* item) {
    data = item;
    unlockLevel = UnlockLevelOf(data);
    // Locked or not, since the badge refreshes its button, which needs a price for that.
    PriceUpgradeButton();
    // A brick that no reward hands out has level 0 here, so it starts open for any progress level
    // from 0 up.
    if (SaveManager::get->GetProgresstrackLevel() < unlockLevel)
        Lock();
    else
        Unlock();

    Notification& badge = *upgradeButton->notif;
    badge.Init();
    // The check runs against the balance, lock and price of that moment, so the badge follows each
    // currency change without being set up again.
    badge.Setup([this] { return NeedsNotif(); }, ActionType::onCurrencyValueChanged);
    // Lets the tab's badge reflect this card's, which requires the tab bar to be initialised
    // already.
    R::get->mainMenu->trackMenu->GetButtonTab().SetNotificationChild(badge);
}

void ItemTracksCard::OnEnable() {
    // The card's button has just enabled itself, as it does whenever the page comes back.
    buttonCoolComponent->button->interactable = !Locked;
}

void ItemTracksCard::Unlock() {
    ShowLock(false);
    bg->color = data->GradientTop;
    bgThickness->color = data->GradientBot;
    // Virtual, so that a summon card puts in its unit's name and picture while sharing the rest.
    AssignVisuals();
    UpdateValues();
}

void ItemTracksCard::Lock() {
    ShowLock(true);
    bg->color = backgroundLockedColor;
    bgThickness->color = backgroundThicknessLockedColor;
    unlockedAtLevelText->text = fmt::format("Unlocked at level {}", unlockLevel);
}

// Sets the flag together with everything that shows it, so the two can't drift apart. OnEnable
// reads the flag again to restore the button.
void ItemTracksCard::ShowLock(bool locked) {
    Locked = locked;
    lockedCont->SetActive(locked);
    unlockedCont->SetActive(!locked);
    visual->SetObjectActive(!locked);
    buttonCoolComponent->button->interactable = !locked;
}

void ItemTracksCard::AssignVisuals() {
    visual->sprite = data->Icon;
    titleText->text = data->Name;
}

// Requires a brick that summons a unit, as UnitToSummon is followed unchecked.
void UnitsTracksCard::AssignVisuals() {
    visual->sprite = data->UnitToSummon->prefab.sprite;
    titleText->text = data->UnitToSummon->fullName;
}

void ItemTracksCard::UpdateValues() {
    levelText->text = fmt::format("level {}", itemLevel());
    rarityText->text = ToString(data->Rarity);
    PriceUpgradeButton();
    // On the first pass, Init unlocks the card before it sets the badge up, so there may be
    // nothing to refresh yet.
    if (upgradeButton->notif->IsSetUp())
        upgradeButton->notif->Refresh();
}

// The button is handed a plain number, so it must be priced again after every level-up, or it
// would go on charging the old price.
void ItemTracksCard::PriceUpgradeButton() {
    upgradeButton->SetCurrencyPrice(
        price(), CurrencyType::Energy, [this] { LevelUpTrack(); }, [this] { OnClickWithNotEnoughCurrency(); }, "",
        PlacementTransaction::UpgradesTracks);
}

void ItemTracksCard::LevelUpTrack() {
    // The stored level counts from 0 and the shown one from 1. Buying at shown level 3 costs 30
    // and stores 3, which then shows as level 4 at a price of 40. This must precede the credit
    // below, which does the saving.
    SaveManager::get->Data().Progression->SetTrackLevel(data->id, SaturatingAdd(data->GetCurrentUpgradeLevel(), 1));
    // Crediting the experience is what writes the new level to the save.
    R::get->mainMenu->menuTop->bank->ShowCurrencyFX(
        CurrencyType::ProgressTrackXP, upgradeButton->transform().Position(), experiencePerLevelUp,
        {.fromUI = true, .placement = PlacementTransaction::UpgradesTracks, .doNotShowBankPanel = true});

    // A second purchase may come while the card is still bouncing; without the reset, the new
    // punch would start from a swollen scale.
    tween::Kill(*rTransform);
    rTransform->SetLocalScale(1);
    tween::PunchScale(*rTransform, 0.25f, 0.2f);
    FlashWhite();
    levelupFX->GetComponent<UiParticles>()->Play();
    // Comes after the new level is stored, since the label, price and badge are all derived from
    // it.
    UpdateValues();
}

void ItemTracksCard::FlashWhite() {
    constexpr float hold = 0.05f;
    constexpr float fadeTime = 0.15f;
    // Puts the start colour on at once, holds it for 0.05 seconds, then fades for 0.15. The white
    // overlay keeps the same timing, so everything settles together after 0.2 seconds.
    const auto flash = [](Visual& part, Color from, Color to) {
        part.color = from;
        tween::Tint(part, to, fadeTime).Delay(hold);
    };
    flash(*bg, Color::white, data->GradientTop);
    flash(*bgThickness, Color::white, data->ItemThicknessColor);
    whiteFlash->alpha = 1;
    tween::Fade(*whiteFlash, 0, fadeTime).Delay(hold);
    // Text starts out transparent and fades in to white, as the flash around it dies down.
    for (const Ref<Label>& text : {titleText, levelText, unlockedAtLevelText})
        flash(*text, Color::clear, Color::white);
}

void ItemTracksCard::ClickOnTrack() {
    if (!Locked)
        R::get->mainMenu->popupTrack->Show(data);
}

int ItemTracksCard::itemLevel() const {
    return SaturatingAdd(data->GetCurrentUpgradeLevel(), 1);
}

// Ten energy for each level shown. The level is capped before the multiplication, at 214748364 for
// a 32-bit int, so the price stops at 2147483640.
int ItemTracksCard::price() const {
    // A price that overflowed would pay the player.
    return std::min(itemLevel(), std::numeric_limits<int>::max() / energyPerLevel) * energyPerLevel;
}

// A balance that exactly equals the price is enough.
bool ItemTracksCard::NeedsNotif() const {
    return !Locked && R::get->economyManager->GetValue(CurrencyType::Energy) >= price();
}

} // namespace fk
