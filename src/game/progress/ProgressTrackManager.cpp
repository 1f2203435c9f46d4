/*
 * Turns track experience into levels and levels into rewards. Unspent experience lives in the
 * economy as a currency, while the level, the part already paid and the last reward collected are
 * kept here and saved as one record. Init needs the save and the economy to be ready, and it
 * forces loaded figures into range before other methods rely on them. ConsumeExperienceToNextLevel
 * moves experience from the currency into the level, and TakeReward later walks the levels not yet
 * collected.
 */
#include "game/progress/ProgressTrackManager.h"

#include "game/core/R.h"
#include "game/data/GameSettings.h"
#include "game/menu/MainMenu.h"
#include "game/menu/track/ProgressTrackLine.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/progress/CurrencyWithAmount.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/SaveManager.h"

namespace fk {
namespace {

using RewardType = ProgressTrackReward::RewardType;

// Merges rewards of the same currency, so 20 and 30 of one type are paid as a single 50 and shown
// as one entry.
void AddToSums(std::vector<CurrencyWithAmount>& sums, const ProgressTrackReward& reward) {
    const auto sum = std::ranges::find(sums, reward.currency, &CurrencyWithAmount::type);
    if (sum == sums.end())
        sums.push_back({reward.currency, reward.currencyQuantity});
    else
        sum->amount = SaturatingAdd(sum->amount, reward.currencyQuantity);
}

// Whatever is not an item is taken for currency, so the caller has to drop empty rewards first, as
// TakeReward does. The currency is paid before the popup opens, so the payment does not wait for
// the popup.
void PayThroughPopup(const std::vector<ProgressTrackReward>& rewards) {
    std::vector<const ItemData*> items;
    std::vector<CurrencyWithAmount> sums;
    for (const ProgressTrackReward& reward : rewards) {
        if (reward.rewardType == RewardType::Item)
            items.push_back(reward.item);
        else
            AddToSums(sums, reward);
    }
    for (const auto& [type, amount] : sums)
        R::get->economyManager->AddCurrency(type, amount, PlacementTransaction::ProgressTrack);
    R::get->mainMenu->progressTrackMenu->ShowRewardPopup(items, sums);
}

} // namespace

void ProgressTrackManager::Init() {
    const ProgressTrackState saved = SaveManager::get->LoadProgressTrackData();
    playerLevel = std::max(saved.playerLevel, 1);
    validatedExperience = std::max(saved.validatedExperience, 0);
    // Writes the balance back even when it is unchanged; a negative one becomes 0.
    SetAvailableExperience(std::max(availableExperience(), 0));
    lastCompletedChapter = std::max(saved.lastCompletedChapter, 0);
    // Needs the corrected playerLevel as its upper bound. That is at least 1 by now, so the range
    // is valid, and no reward counts as collected above the player's level.
    levelLastRewardCollected = std::clamp(saved.levelLastRewardCollected, 0, playerLevel);
    IsInit = true;
}

const ProgressTrackData& ProgressTrackManager::data() const {
    return R::get->GS->progressTrackData;
}

int ProgressTrackManager::availableExperience() const {
    return R::get->economyManager->GetValue(CurrencyType::ProgressTrackXP);
}

// Goes through a reset, which plays no sound and raises no currency event. After a payment,
// listeners are told through onApplyExperience instead.
void ProgressTrackManager::SetAvailableExperience(int value) {
    R::get->economyManager->ResetCurrency(CurrencyType::ProgressTrackXP, value);
}

bool ProgressTrackManager::isEnabled() const {
    // The setting counts from 1 and the level index from 0: an unlock at level 5 takes effect at
    // index 4.
    return R::get->currentLevelGlobal >= data().unlockAtLevel - 1;
}

int ProgressTrackManager::levelMaximum() const {
    return static_cast<int>(data().levelUnlocks.size());
}

// Simulates payments without making them. At level 2 with 100 experience in all, and costs of 40
// and then 60, level 3 leaves 60 and counts, but level 4 leaves exactly 0 and does not, so the
// result is 3. A player already at or above the maximum gets the current level back.
int ProgressTrackManager::GetReachableLevel() const {
    int level = playerLevel;
    int experience = SaturatingAdd(validatedExperience, availableExperience());
    while (experience > 0 && level < levelMaximum()) {
        experience -= data().GetExperienceForLevel(level + 1);
        if (experience > 0)
            ++level;
    }
    return level;
}

float ProgressTrackManager::GetValidatedAdvancementTowardNextLevel() const {
    return ShareOfNextLevel(validatedExperience);
}

float ProgressTrackManager::GetTotalAdvancementTowardNextLevel() const {
    return ShareOfNextLevel(SaturatingAdd(validatedExperience, availableExperience()));
}

ProgressTrackManager::Payment ProgressTrackManager::ConsumeExperienceToNextLevel() {
    const int available = availableExperience();
    // With nothing to pay there is no save and no event.
    if (available == 0)
        return {};

    // With a cost of 100 and 30 already paid, 70 are needed. Having 50 spends them all and raises
    // the paid part to 80; having 90 reaches the level and leaves 20 unspent. If the paid part
    // already covers the cost, needed is 0 and the level is reached for free.
    const int needed = std::max(NextLevelCost() - validatedExperience, 0);
    const Payment payment{.reachedNextLevel = available >= needed, .experienceConsumed = std::min(available, needed)};
    SetAvailableExperience(available - payment.experienceConsumed);
    if (payment.reachedNextLevel) {
        playerLevel = SaturatingAdd(playerLevel, 1);
        // The paid part belongs to one level only, so the next one starts from nothing.
        validatedExperience = 0;
    } else {
        validatedExperience += payment.experienceConsumed;
    }
    Save();
    // Comes after the save, so listeners find both the fields and the stored record up to date.
    onApplyExperience.Invoke();
    return payment;
}

void ProgressTrackManager::TakeReward(int level, const ProgressTrackLine& line) {
    std::vector<ProgressTrackReward> rewards;
    // Level n has its reward at index n - 1, so the count of collected levels is also the index of
    // the next reward. With 2 collected and a level of 4, indexes 2 and 3 are taken. The cap keeps
    // the index inside the list, and levels without a reward are still marked as collected.
    while (levelLastRewardCollected < std::min(level, levelMaximum())) {
        const ProgressTrackReward& reward = data().levelUnlocks[levelLastRewardCollected++];
        if (reward.rewardType != RewardType::None)
            rewards.push_back(reward);
    }

    // On this route no currency is added here; the reward is handed to the menu together with its
    // starting point.
    if (rewards.size() == 1 && rewards.front().rewardType == RewardType::Currency)
        R::get->mainMenu->progressTrackMenu->FlyCurrency(rewards.front(), line.rewardItemIcon->transform());
    else if (!rewards.empty())
        PayThroughPopup(rewards);
    Save();
}

std::vector<const ItemData*> ProgressTrackManager::GetUnlockedItemDatas() const {
    std::vector<const ItemData*> unlocked;
    // Being in this list is not enough: the item's own flag decides.
    for (const ItemData* item : R::get->GS->bricksSettings.availableItemsAtStart)
        if (item->unlockedAtStart)
            unlocked.push_back(item);
    // Goes by rewards collected, not by the level reached, so a brick whose reward is still
    // waiting is left out.
    for (int i = 0; i < std::min(levelLastRewardCollected, levelMaximum()); ++i)
        if (const ProgressTrackReward& reward = data().levelUnlocks[i]; reward.rewardType == RewardType::Item)
            unlocked.push_back(reward.item);
    return unlocked;
}

int ProgressTrackManager::NextLevelCost() const {
    return data().GetExperienceForLevel(SaturatingAdd(playerLevel, 1));
}

float ProgressTrackManager::ShareOfNextLevel(int experience) const {
    const int cost = NextLevelCost();
    // A cost of 0 or less counts as fully paid, which also avoids dividing by zero. Otherwise 30
    // of 120 gives 0.25, and 150 of 120 is cut to 1.
    return cost <= 0 ? 1 : Clamp01(static_cast<float>(experience) / static_cast<float>(cost));
}

void ProgressTrackManager::Save() const {
    SaveManager::get->SaveProgressTrackData({.playerLevel = playerLevel,
                                             .validatedExperience = validatedExperience,
                                             .lastCompletedChapter = lastCompletedChapter,
                                             .levelLastRewardCollected = levelLastRewardCollected});
}

} // namespace fk
