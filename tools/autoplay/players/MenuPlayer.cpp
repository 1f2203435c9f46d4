/*
 * Spends what the runs have earned and starts the next level, through taps and wheel turns on the
 * menu's own controls. Each action waits until the game's state shows that it took effect: a step
 * counted, a track level gained, a page id changed. `Remember` turns the frets played into a
 * fading fondness for each brick, and `BestTrack` weighs that against price to choose the next
 * track level. Spending loops ask the game again after each purchase what can still be paid for,
 * so they keep no count of gems or energy themselves.
 */
#include "players/MenuPlayer.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/R.h"
#include "game/data/GameSettings.h"
#include "game/data/ItemData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuButtonTab.h"
#include "game/menu/MainMenuHorizontalScroll.h"
#include "game/menu/MainMenuTabBar.h"
#include "game/menu/collection/ItemTracksCard.h"
#include "game/menu/collection/TracksMenu.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/menu/track/ProgressTrackLine.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/menu/track/ProgressTrackRewardScreen.h"
#include "game/menu/wheel/SkillWheelMenu.h"
#include "game/progress/ProgressTrackManager.h"
#include "game/ui/buttons/ButtonPurchase.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/tutorial/TutorialScreen.h"
#include "players/Waiting.h"
#include "support/driver/GameDriver.h"

namespace fk {
namespace {

constexpr float pageTurnTime = 0.6f;

MainMenu& Menu() {
    return *R::get->mainMenu;
}

ProgressTrackManager& Track() {
    return *R::get->progressTrackManager;
}

int StepsBought() {
    return R::get->GS->statSettings.GetStepsBought();
}

std::vector<Ref<ItemTracksCard>> AffordableCards() {
    // Inactive cards are included, since the question is also asked while another page is open.
    // Cards without data are dropped before `NeedsNotif` is asked.
    auto cards = Menu().trackMenu->gameObject().GetComponentsInChildren<ItemTracksCard>(Search::IncludeInactive);
    std::erase_if(cards, [](const auto& card) { return !card->data || !card->NeedsNotif(); });
    return cards;
}

bool HasExperienceToPlay() {
    // Experience left over at the highest level does not count. If it did, the wait in
    // `CollectProgressTrack` would have nothing to end it.
    return Track().availableExperience() > 0 && Track().playerLevel < Track().levelMaximum();
}

bool HasRewardWaiting() {
    return Track().levelLastRewardCollected < Track().playerLevel;
}

} // namespace

void MenuPlayer::Arrive() {
    constexpr float coverTime = 1.5f;
    WaitFor(game, IsInMenu, "the menu");
    game.RunFor(coverTime);
    const TutorialScreen& tutorial = *Menu().menuTutorial;
    const auto isOver = [&] { return !tutorial.gameObject().IsActiveInHierarchy(); };
    TapUntil(game, tutorial.buttonContinue->gameObject(), isOver, "the tutorial to end");
}

void MenuPlayer::Remember(const std::map<std::string, int>& fretsPlayed) {
    constexpr float memory = 0.8f;
    // Fading comes before adding, so the latest run counts in full. 10 frets are worth 8 after one
    // more run and 6.4 after two.
    for (auto& [id, amount] : fondness)
        amount *= memory;
    for (const auto& [id, frets] : fretsPlayed)
        fondness[id] += frets;
}

bool MenuPlayer::CanBuySomething() const {
    return Menu().skillWheel->CanUpgrade() || !AffordableCards().empty();
}

void MenuPlayer::Spend() {
    LevelUpTracks();
    if (taste.IsOrdinary()) {
        CollectProgressTrack();
        // The rewards may have been energy.
        LevelUpTracks();
    }
    SpinWheel();
}

void MenuPlayer::StartLevel() {
    OpenPage(MainMenuTabType::Main);
    TapTextWhenShown(game, "Play");
    WaitFor(game, std::not_fn(IsInMenu), "the level to load");
}

void MenuPlayer::OpenPage(MainMenuTabType page) {
    const MainMenuButtonTab& button = Menu().tabBar->Tab(page);
    // The page id serves twice: it spares a tap when the page is already open, and tells when a
    // tap has worked.
    const auto isOpen = [&] { return Menu().horizontalScroll->currentID == button.ID; };
    if (isOpen())
        return;
    TapUntil(game, button.buttonCool->gameObject(), isOpen, "a page to open");
    // Gives the page time to finish turning before anything on it is tapped.
    game.RunFor(pageTurnTime);
}

void MenuPlayer::SpinWheel() {
    while (Menu().skillWheel->CanUpgrade()) {
        OpenPage(MainMenuTabType::SkillWheel);
        // The count before the tap is what shows that this step was bought, and the loop then asks
        // whether another can be.
        const int before = StepsBought();
        TapUntil(
            game, Menu().skillWheel->upgradeButton->gameObject(), [&] { return StepsBought() > before; },
            "the wheel to spin");
    }
}

void MenuPlayer::LevelUpTracks() {
    // The choice is made anew after each level, because the purchase changes what can be afforded.
    while (const Ref<ItemTracksCard> card = BestTrack()) {
        OpenPage(MainMenuTabType::Tracks);
        ScrollTo(card->upgradeButton->gameObject());
        const int before = card->itemLevel();
        TapUntil(
            game, card->upgradeButton->gameObject(), [&] { return card->itemLevel() > before; }, "a track to level up");
    }
}

Ref<ItemTracksCard> MenuPlayer::BestTrack() const {
    // Enough to give a brick that was never played its first level or two.
    constexpr float curiosity = 5;
    Ref<ItemTracksCard> best;
    float bestAppeal = 0;
    for (const Ref<ItemTracksCard>& card : AffordableCards()) {
        const auto played = fondness.find(card->data->id);
        // With 20 frets remembered and a price of 50, the appeal is 25 / 50 = 0.5. A brick never
        // played, at a price of 8, gets 5 / 8 = 0.625 and goes first.
        const float appeal = (curiosity + (played == fondness.end() ? 0 : played->second)) / card->price();
        if (taste.Allows(*card->data) && appeal > bestAppeal) {
            best = card;
            bestAppeal = appeal;
        }
    }
    return best;
}

void MenuPlayer::ScrollTo(const GameObject& target) {
    const ScreenPoint middle(*target.GetComponentInParent<ScrollView>());
    const auto scrollAndLook = [&] {
        constexpr int notchesAtATime = 4;
        // Reach is checked before each notch, so the list stops as soon as the target can be
        // tapped. After 4 notches the loop yields, and the next look carries on from there.
        for (int notch = 0; notch < notchesAtATime && !IsWithinReach(target); ++notch)
            game.TurnWheel(middle, ScreenPoint(target).y > middle.y ? 1 : -1);
        return IsWithinReach(target);
    };
    WaitFor(game, scrollAndLook, "a list to scroll");
}

void MenuPlayer::CollectProgressTrack() {
    if (!Track().isEnabled() || !(HasExperienceToPlay() || HasRewardWaiting()))
        return;
    const ProgressTrackMenu& screen = *Menu().progressTrackMenu;
    TapUntil(
        game, Menu().menuTop->experienceCartel->gameObject(), [&] { return screen.visible(); }, "the progress track");
    // Rewards are looked for only when the experience has been counted and the click blocker is
    // gone, since the player's level can still rise until then.
    const auto isAtRest = [&] { return !HasExperienceToPlay() && !screen.clickBlocker->IsActiveSelf(); };
    WaitFor(game, isAtRest, "the experience to be counted");

    for (const auto& line : screen.gameObject().GetComponentsInChildren<ProgressTrackLine>()) {
        // The line of the player's present level is the one to tap. `HasRewardWaiting` is asked
        // again for each line, so nothing more is tapped once the last collected level has caught
        // up.
        if (line->level == Track().playerLevel && HasRewardWaiting()) {
            ScrollTo(line->rewardContainer->gameObject());
            TapUntil(game, line->rewardContainer->gameObject(), std::not_fn(HasRewardWaiting), "a reward to be taken");
            CloseRewardPopups();
        }
    }
    TapUntil(
        game, *screen.backButton, [&] { return !screen.visible(); }, "the progress track to close");
}

void MenuPlayer::CloseRewardPopups() {
    // Each look taps one button at most, the continue button before the gift, and reports false so
    // that the popup is looked up again. The wait ends when no popup is found.
    const auto tapAndLook = [this] {
        const auto* popup = FindComponent<ProgressTrackRewardScreen>();
        if (!popup)
            return true;
        for (const GameObject* button : {&popup->buttonContinue->gameObject(), &popup->giftButton->gameObject()}) {
            if (IsWithinReach(*button)) {
                game.Tap(*button);
                break;
            }
        }
        return false;
    };
    WaitFor(game, tapAndLook, "the rewards to be shown");
}

} // namespace fk
