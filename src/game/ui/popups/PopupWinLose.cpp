/*
 * Ends a level: it counts the reward up, pays it and goes back to the menu. ShowWithRewards stores
 * the amounts before it opens the popup, since AnimShowContent counts towards them. Both reward
 * buttons lead into one coroutine, which lets only the first call through, pays, brings up the
 * loading cover and then loads the menu.
 */
#include "game/ui/popups/PopupWinLose.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/combat/BattleAccess.h"
#include "game/core/R.h"
#include "game/core/ReloadSceneSettings.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/popups/PopupPause.h"
#include "game/ui/popups/PopupRefHolder.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/tutorial/LoadingScreen.h"

#include <fmt/core.h>

#include <utility>

namespace fk {
namespace {

std::string WithSoftIcon(int amount) {
    const Currency soft = R::get->economyManager->GetCurrency(CurrencyType::Soft);
    return fmt::format("{}<sprite name={}>", amount, soft.currencySpriteAtlasSpriteName);
}

} // namespace

void PopupWinLose::ShowWithRewards(int reward, bool instantBackground, float globalDelay) {
    // A level can end in the very frame in which it was paused.
    if (R::get->ui->IsPaused())
        R::get->ui->menuPause->Hide(/*instant=*/true);
    // The count-up tween is not marked Unscaled, so it would stand still at time scale 0. Closing
    // the pause popup may leave time held by a level-up, hence the explicit reset.
    Time::SetScale(1);

    baseReward = reward;
    computedReward = reward;
    refHolder->slidingButtonClose->SetText("No thanks, get " + WithSoftIcon(reward));
    currentRewardValue = 0;
    // Writes the zero at once, so that no older figure stands in the label during the delays
    // before the count.
    OnRewardUpdate();
    ShowWithScale({.forceInstantBackground = instantBackground, .delay = 0.35f, .globalDelay = globalDelay});
}

Routine PopupWinLose::AnimShowContent() {
    constexpr float countTime = 1.25f;
    const auto show = [this](int value) {
        currentRewardValue = value;
        OnRewardUpdate();
    };
    tween::Count(*this, currentRewardValue, computedReward, countTime, show).Eased(Ease::OutCirc);
    // Waits as long as the count runs, so that the punch lands on the final figure.
    co_await Seconds(countTime);
    PunchReward(0.2f, 0.5f);
}

void PopupWinLose::OnRewardUpdate() {
    textReward->text = WithSoftIcon(currentRewardValue);
}

void PopupWinLose::PunchReward(float amount, float duration) {
    // Ends a punch that is still running, so that the new one does not start from a half-punched
    // scale.
    tween::Complete(textReward->transform());
    tween::PunchScale(textReward->transform(), amount, duration, {.vibrato = 1});
}

void PopupWinLose::GetSmallReward() {
    const Ref<RectTransform> button = RectOf(*refHolder->slidingButtonClose);
    StartRoutine(PlayCurrencyAnimAndGoBackToMenu(baseReward, button, /*smallReward=*/true));
}

void PopupWinLose::GetMultipliedReward() {
    const int multiplier = R::get->economyManager->LootsEconomy().endGameRewardsRVMultiplier;
    // The product is taken in double and then brought into int range: 50 times 3 gives 150, while
    // 2,000,000,000 times 3 would overflow an int.
    const int reward = SaturateToInt(static_cast<double>(baseReward) * multiplier);
    StartRoutine(PlayCurrencyAnimAndGoBackToMenu(reward, textReward->rectTransform(), /*smallReward=*/false));
}

Routine PopupWinLose::PlayCurrencyAnimAndGoBackToMenu(int reward, Ref<RectTransform> from, bool smallReward) {
    constexpr float coverDelay = 1;
    constexpr float longestStay = 2;
    // The first call swaps false for true and goes on. A later tap on either button reads true and
    // leaves before anything is paid. The flag stays true for the life of this object.
    if (std::exchange(rewardTaken, true))
        co_return;

    if (reward > 0) {
        battle::TopBank().ShowCurrencyFX(CurrencyType::Soft, from->Position(), reward,
                                         {.fromUI = true, .shouldAnalytics = true});
        if (!smallReward)
            PunchReward(0.35f, 0.45f);
    }
    // The cover is scheduled, not awaited: it comes after 1 second while the loop below already
    // runs. The loop lasts about 2 seconds at most, and a press ends it sooner.
    tween::DelayedCall(*this, coverDelay, [] { R::get->ui->loadingScreen->Show(/*instant=*/false); }).Unscaled();

    float timer = 0;
    bool pressed = false;
    while (timer <= longestStay && !pressed) {
        timer += Time::Delta();
        pressed = input::PointerPressed();
        co_await NextFrame();
    }
    ClickButtonContinue();
}

void PopupWinLose::ClickButtonContinue() {
    // Saving and setting the flag both come before the load. The flag is static, so it outlives
    // this popup.
    R::get->economyManager->SaveAllCurrencyValues();
    ReloadSceneSettings::clickedHomeAfterPlayingLevel = true;
    R::get->LoadMainMenu();
}

} // namespace fk
