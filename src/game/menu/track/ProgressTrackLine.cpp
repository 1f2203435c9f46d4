/*
 * Draws one row of the progress track and animates its changes. Init binds the row to a level and
 * reward, RefreshVisual jumps to a given progress, and the two Play routines reach theirs over
 * time. All of them leave the reward's look to RefreshRewardState, which also starts and stops the
 * pulse. The advancement last shown is remembered, as the next fill's duration is worked out from
 * it.
 */
#include "game/menu/track/ProgressTrackLine.h"

#include "engine/core/Console.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/core/R.h"
#include "game/data/ItemData.h"
#include "game/data/ProgressTrackData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/progress/EconomyManager.h"

#include <fmt/core.h>

namespace fk {
namespace {

using RewardType = ProgressTrackReward::RewardType;

// Both the length of one pulse and the period that PlayLevelUnlock uses to time its second pulse.
constexpr float pulseTime = 0.9f;

} // namespace

void ProgressTrackLine::Init(int lineLevel, const ProgressTrackReward* reward, RewardState rewardStatus,
                             bool isConnectedToNextLevel, bool showFakePreviousLevelConnection) {
    linkedReward = reward;
    level = lineLevel;
    // Without a reward the row is logged and left undrawn. linkedReward is then null, which
    // DrawReward can't take but RefreshRewardState treats as no reward.
    if (!reward) {
        console::Error(fmt::format("Cannot have null rewards for level {}", level));
        return;
    }

    nextLevelAdvancement = 0;
    levelText->text = std::to_string(level);
    // The bars start empty; RefreshVisual or the Play routines give them their progress.
    verticalFillBar->SetValue(0);
    verticalFillBar->SetObjectActive(isConnectedToNextLevel);
    verticalFillBarPreviousLevel->SetObjectActive(showFakePreviousLevelConnection);
    horizontalFillBar->SetValue(0);
    DrawReward();
    RefreshRewardState(rewardStatus);
}

void ProgressTrackLine::DrawReward() {
    const RewardType type = linkedReward->rewardType;
    rewardContainer->gameObject().SetActive(type != RewardType::None);
    horizontalFillBar->SetObjectActive(type != RewardType::None);
    if (type == RewardType::Currency) {
        rewardIcon->sprite = R::get->economyManager->GetCurrency(linkedReward->currency).icon;
        rewardQuantityText->text = std::to_string(linkedReward->currencyQuantity);
    } else if (type == RewardType::Item) {
        rewardIcon->sprite = iconChest;
        // Set in advance: RefreshRewardState shows this icon only once the reward is collected,
        // and until then the chest hides which item it is.
        rewardItemIcon->sprite = linkedReward->item->Icon;
        rewardQuantityText->text = '?';
    }
}

void ProgressTrackLine::RefreshVisual(bool isLeveReached, float advancementTowardNextLevel, RewardState rewardStatus) {
    nextLevelAdvancement = advancementTowardNextLevel;
    levelTextContainer->sprite = isLeveReached ? backgroundLevelUnlocked : backgroundLevelLocked;
    verticalFillBar->SetValue(advancementTowardNextLevel);
    horizontalFillBar->SetValue(isLeveReached ? 1 : 0);
    RefreshRewardState(rewardStatus);
}

void ProgressTrackLine::RefreshRewardState(RewardState rewardStatus) {
    rewardState = rewardStatus;
    const RewardType type = linkedReward ? linkedReward->rewardType : RewardType::None;
    const bool collected = rewardState == RewardState::Collected;
    rewardAvailableIcon->SetActive(rewardState == RewardState::Available);
    rewardCollectedIcon->SetActive(collected);
    rewardItemIcon->SetObjectActive(type == RewardType::Item && collected);
    // A collected reward stays in the row, dimmed to 0.3.
    rewardIcon->color = Color::white.WithAlpha(collected ? 0.3f : 1);
    rewardQuantityText->SetObjectActive(type == RewardType::Currency && !collected);

    // Killing a pulse leaves the container at whatever scale it had reached, so the scale is put
    // back to 1 before a new pulse takes it as its resting size.
    tween::Kill(PulseId());
    rewardContainer->SetLocalScale(1);
    if (rewardState == RewardState::Available)
        StartPulse();
}

Tween ProgressTrackLine::StartPulse() {
    // Loops until killed. The id includes the object's instance, so stopping this row's pulse
    // leaves those of other rows running.
    return tween::PunchScale(*rewardContainer, 0.125f, pulseTime, {.vibrato = 1}).Loops(Tween::forever).Id(PulseId());
}

Routine ProgressTrackLine::PlayExperienceProgression(float advancementTowardNextLevel, int /*xpConsumed*/) {
    // Zero empties the bar at once, with no wait and no tween.
    if (advancementTowardNextLevel == 0) {
        verticalFillBar->SetValue(0);
        nextLevelAdvancement = 0;
        co_return;
    }

    if (waitAfterExperienceFly > 0)
        co_await Seconds(waitAfterExperienceFly);
    // Keeps the speed constant whatever the distance: from 0.2 to 0.7 at 0.5 a second takes 1
    // second. The absolute value keeps the duration positive when the bar shrinks.
    const float duration = std::abs(nextLevelAdvancement - advancementTowardNextLevel) / verticalFillSpeed;
    co_await tween::SliderValue(*verticalFillBar, advancementTowardNextLevel, duration).Eased(verticalFillEase);
    nextLevelAdvancement = advancementTowardNextLevel;
}

Routine ProgressTrackLine::PlayLevelUnlock() {
    nextLevelAdvancement = 0;
    rewardState = RewardState::Available;
    levelTextContainer->sprite = backgroundLevelUnlocked;
    // Not awaited, so the level's punch and the fill toward the reward run together.
    tween::PunchScale(levelTextContainer->transform(), levelReachPunchForce, levelReachPunchTime);
    co_await tween::SliderValue(*horizontalFillBar, 1, horizontalFillTime).Eased(horizontalFillEase);

    RefreshRewardState(RewardState::Available);
    // The refresh above has already started a pulse. With a wait of 0.5 and a pulse of 0.9, the
    // delay below is 0.9 - 0.5 = 0.4, so the second pulse begins 0.9 seconds after the first, one
    // whole period later. Both carry the id that RefreshRewardState kills.
    if (waitAfterUnlockTime > 0)
        co_await Seconds(waitAfterUnlockTime);
    // A pulse swings around the scale it finds, so this one sets in when the running one is at rest.
    StartPulse().Delay(pulseTime - std::fmod(waitAfterUnlockTime, pulseTime));
}

void ProgressTrackLine::OnTakeReward() {
    // Taps on a locked or collected reward do nothing. The menu gets the row along with the level,
    // so it knows which one to update.
    if (rewardState == RewardState::Available)
        R::get->mainMenu->progressTrackMenu->TakeReward(level, *this);
}

} // namespace fk
