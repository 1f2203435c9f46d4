/*
 * Builds a window of level rows around the player's place on the track, then plays unspent
 * experience into them. GenerateContent creates the rows and hands them to the container, which
 * finds them by level for scrolling, reward states and animation. Show starts a routine that
 * repeats one step while there is experience to play: the manager is paid first and the row then
 * animates the payment, so the manager's data runs ahead of the picture. Init comes before Show,
 * since the rows are built there.
 */
#include "game/menu/track/ProgressTrackMenu.h"

#include "engine/core/Console.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "game/core/R.h"
#include "game/data/ProgressTrackData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/menu/track/ProgressTrackLine.h"
#include "game/menu/track/ProgressTrackRewardScreen.h"
#include "game/progress/ProgressTrackManager.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/screens/MenuTop.h"

#include <fmt/core.h>

namespace fk {
namespace {

using RewardState = ProgressTrackLine::RewardState;
using Rows = ProgressTrackMenu::ProgressTrackLineContainer;

ProgressTrackManager& Track() {
    return *R::get->progressTrackManager;
}

Bank& MenuBank() {
    return *R::get->mainMenu->menuTop->bank;
}

// With the last collected reward at 3 and the player at level 5, levels up to 3 are Collected, 4
// and 5 are Available, and 6 is Locked.
RewardState StateOf(int level) {
    if (level <= Track().levelLastRewardCollected)
        return RewardState::Collected;
    return level <= Track().playerLevel ? RewardState::Available : RewardState::Locked;
}

/// How much of the way from that level to the next is paid.
float SharePaidFrom(int level) {
    // Only the player's own level can be partly paid. At level 5, level 4 gives 1, level 5 gives
    // the manager's fraction and level 6 gives 0.
    if (level == Track().playerLevel)
        return Track().GetValidatedAdvancementTowardNextLevel();
    return level < Track().playerLevel ? 1 : 0;
}

// Experience left over at the maximum level does not count, which is what ends the loop in
// PlayExperienceGain there.
bool HasExperienceToPlay() {
    return Track().availableExperience() > 0 && Track().playerLevel < Track().levelMaximum();
}

std::string WithThousandsSeparators(int count) {
    std::string digits = std::to_string(count);
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // gets one at 4, then at 1, and reads 1,234,567. The size is signed because two digits start
    // at -1, which has to end the loop at once.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(at, 1, ',');
    return digits;
}

} // namespace

Rows::ProgressTrackLineContainer(ProgressTrackMenu& menu, std::vector<Ref<ProgressTrackLine>> lines)
    : menu(menu), levelLines(std::move(lines)) {
    for (const Ref<ProgressTrackLine>& line : levelLines)
        line->RefreshVisual(Track().playerLevel >= line->level, SharePaidFrom(line->level), StateOf(line->level));
}

ProgressTrackLine* Rows::GetLineForLevel(int level) const {
    // The first row need not be level 1, so a row is sought by its level and not by its index.
    const auto found = std::ranges::find(levelLines, level, [](const auto& line) { return line->level; });
    return found == levelLines.end() ? nullptr : found->Get();
}

void Rows::ScrollTo(int level, bool instant) const {
    if (const ProgressTrackLine* line = GetLineForLevel(level))
        menu->ScrollTo(*line, instant);
}

// A row's state hangs on the last collected level, so one collection can change several rows. That
// is why they are all refreshed.
void Rows::UpdateRewardStatus() const {
    for (const Ref<ProgressTrackLine>& line : levelLines)
        line->RefreshRewardState(StateOf(line->level));
}

Routine Rows::PlayExperienceProgression(int level, float advancementTowardNextLevel, int xpConsumed) const {
    if (ProgressTrackLine* line = GetLineForLevel(level)) {
        // The scroll is not awaited: the list moves toward the next row while this one fills. The
        // last row has none after it, and the list stays put.
        ScrollTo(level + 1, /*instant=*/false);
        co_await line->PlayExperienceProgression(advancementTowardNextLevel, xpConsumed);
    }
}

Routine Rows::PlayLevelUnlock(int level) const {
    if (ProgressTrackLine* line = GetLineForLevel(level))
        co_await line->PlayLevelUnlock();
}

Ref<ProgressTrackCartel> ProgressTrackMenu::cartel() const {
    return R::get->mainMenu->menuTop->experienceCartel;
}

void ProgressTrackMenu::Init() {
    // The counter and the rows below read the manager, so it has to be ready first.
    if (!Track().IsInit)
        Track().Init();
    firstOpening = true;
    Hide();
    currentAvailableXpText->text = std::to_string(Track().availableExperience());
    GenerateContent();
    // Removed before it is added, so that a repeated Init leaves one subscription and not two.
    MenuBank().OnAnyParticleEvent.Remove(*this);
    MenuBank().OnAnyParticleEvent.Add(*this, &ProgressTrackMenu::UpdateProgressTrack);
}

void ProgressTrackMenu::GenerateContent() {
    GameObject& content = contentRectTransform->gameObject();
    // Detaching is what shortens the list of children, and so what lets this loop end.
    while (!content.Children().empty()) {
        GameObject& child = *content.Children().back();
        child.Detach();
        child.Destroy();
    }
    // Drops the references to the rows just destroyed. After the early return below, the container
    // stays empty and its lookups find nothing.
    _progressTrackLineContainer = {};

    const ProgressTrackManager& track = Track();
    currentLevelText->text = fmt::format("{} {}", "Level ", track.playerLevel);
    if (track.levelMaximum() == 0) {
        console::Error("No Reward found for the Progress Track");
        return;
    }

    const int rowsAround = track.data().showPreviousLevelCount;
    // The addition saturates so that a very large reachable level cannot wrap to a negative number
    // before the minimum is taken.
    maxLevel = std::min(track.levelMaximum(), SaturatingAdd(track.GetReachableLevel(), rowsAround));
    // Starts from the lower of the two levels, so that rewards still waiting have rows. With the
    // player at 12, the last collected at 7 and 3 rows around, the first row is 4. Near the start
    // of the track it is held at 1.
    const int firstLevel = std::max(1, std::min(track.playerLevel, track.levelLastRewardCollected) - rowsAround);
    std::vector<Ref<ProgressTrackLine>> lines;
    for (int level = firstLevel; level <= maxLevel; ++level) {
        ProgressTrackLine& line = Instantiate(level % 2 == 1 ? levelLinePrefabLeft : levelLinePrefabRight, content);
        const bool hasNextLevel = level < track.levelMaximum();
        // True for the first row alone, and only if lower levels exist that were given no row.
        const bool followsUnbuiltRows = level > 1 && level == firstLevel;
        // Levels count from 1 and the unlocks from 0, hence the shift by one.
        line.Init(level, &track.data().levelUnlocks[level - 1], StateOf(level), hasNextLevel, followsUnbuiltRows);
        lines.emplace_back(line);
    }
    if (track.playerLevel >= track.levelMaximum() && reachedMaxPrefab)
        Instantiate(reachedMaxPrefab, content);
    // Constructing the container also draws the rows, so it has to follow their Init.
    _progressTrackLineContainer = {*this, std::move(lines)};
}

void ProgressTrackMenu::Show() {
    SetObjectActive(true);
    // The cartel's badge depends on whether this screen shows.
    UpdateProgressTrack();
    // Reads and clears the flag in one go: only the first Show after an Init jumps to the player's
    // level.
    if (std::exchange(firstOpening, false))
        _progressTrackLineContainer.ScrollTo(Track().playerLevel, /*instant=*/true);
    StartRoutine(PlayExperienceGain());
}

void ProgressTrackMenu::Hide() {
    if (isAnimatingExperience)
        return;
    SetObjectActive(false);
    UpdateProgressTrack();
}

Routine ProgressTrackMenu::PlayExperienceGain() {
    // With nothing to play there is no wait and no block, and the lines after the loop merely
    // restate the idle state.
    if (HasExperienceToPlay()) {
        BlockClicks(true);
        isAnimatingExperience = true;
        co_await Seconds(waitTimeBeforeLevelAnimation);
    }
    while (HasExperienceToPlay()) {
        co_await PlayStep();
        if (Track().playerLevel == maxLevel)
            BlockClicks(false);
    }
    BlockClicks(false);
    isAnimatingExperience = false;
}

Routine ProgressTrackMenu::PlayStep() {
    // Both are read before the payment, which changes them.
    const int levelBefore = Track().playerLevel;
    const int experienceBefore = Track().availableExperience();
    const ProgressTrackManager::Payment payment = Track().ConsumeExperienceToNextLevel();
    // Not awaited, so the counter runs down alongside the row's animation.
    CountExperience(experienceBefore, Track().availableExperience());

    const Rows& rows = _progressTrackLineContainer;
    // The share is worked out after the payment. If that took the player from level 4 to 5, level
    // 4 now lies below the player's, its share is 1 and the row fills to the end. Otherwise it is
    // the manager's new fraction.
    co_await rows.PlayExperienceProgression(levelBefore, SharePaidFrom(levelBefore), payment.experienceConsumed);
    if (payment.reachedNextLevel)
        co_await rows.PlayLevelUnlock(levelBefore + 1);
}

void ProgressTrackMenu::CountExperience(int from, int to) {
    const auto showCount = [this](int count) { currentAvailableXpText->text = WithThousandsSeparators(count); };
    // The level is read when the count ends, not when it starts, so the label changes together
    // with the final number.
    const auto showLevel = [this] { currentLevelText->text = fmt::format("{} {}", "Level", Track().playerLevel); };
    // The previous step's count may still be running, and both would write to the same label.
    availableXPCounterTween.Kill();
    availableXPCounterTween =
        tween::Count(*this, from, to, availableXpAnimationTime, showCount).Eased(Ease::OutCirc).OnComplete(showLevel);
}

void ProgressTrackMenu::BlockClicks(bool blocked) {
    backButton->SetActive(!blocked);
    clickBlocker->SetActive(blocked);
}

void ProgressTrackMenu::ScrollTo(const ProgressTrackLine& line, bool instant) {
    // Rows may have been created just before this, and their positions mean nothing until the
    // layout has run.
    ui::UpdateLayout();
    const auto heightOf = [this](const Transform& part) {
        return scrollRect->transform().InverseTransformPoint(part.Position()).y;
    };
    // Both heights are taken in the scroll view's space. With the content at 100 and the row at
    // -400 the target is 500, however far the list is scrolled, because the two move together.
    const float target = heightOf(*contentRectTransform) - heightOf(line.transform());
    if (instant) {
        contentRectTransform->SetAnchoredY(target);
        return;
    }
    // Finishes an earlier scroll, so that two tweens do not pull at the same value. The target
    // remains right after that jump, being a difference.
    scrollViewTween.Complete();
    scrollViewTween = tween::AnchoredMoveY(*contentRectTransform, target, 1);
}

void ProgressTrackMenu::TakeReward(int level, const ProgressTrackLine& line) {
    // Collected first, because the refresh below reads its states from the manager.
    Track().TakeReward(level, line);
    _progressTrackLineContainer.UpdateRewardStatus();
}

void ProgressTrackMenu::UpdateProgressTrack() {
    ProgressTrackManager::onApplyExperience.Invoke();
}

void ProgressTrackMenu::FlyCurrency(const ProgressTrackReward& reward, const Transform& from) {
    if (reward.rewardType == ProgressTrackReward::RewardType::Currency)
        MenuBank().ShowCurrencyFX(reward.currency, from.Position(), reward.currencyQuantity, {.fromUI = true});
}

void ProgressTrackMenu::FlyExperience(int experienceCount, const Transform& /*target*/) {
    const Vec3 counter = currentAvailableXpText->transform().Position();
    MenuBank().ShowCurrencyFX(CurrencyType::ProgressTrackXP, counter, experienceCount, {.fromUI = true});
}

void ProgressTrackMenu::ShowRewardPopup(std::vector<const ItemData*> items,
                                        std::vector<CurrencyWithAmount> currencyCount) {
    // The lists are moved into the routine, which keeps its own copies: it outlives this call
    // while the popups wait.
    StartRoutine(ShowRewards(std::move(items), std::move(currencyCount)));
}

// The type of the reward picks the popup's Show overload, an item or a list of currencies. The
// routine then looks once a frame whether the popup has been closed, and destroys it.
template <class Reward>
Routine ProgressTrackMenu::Present(Reward reward) {
    const Ref<ProgressTrackRewardScreen> popup = Instantiate(rewardPopupPrefab);
    // Init hides the popup and so clears isShowing. Called after Show, it would end the wait below
    // at once.
    popup->Init();
    popup->Show(std::move(reward));
    while (popup->isShowing)
        co_await NextFrame();
    popup->gameObject().Destroy();
}

Routine ProgressTrackMenu::ShowRewards(std::vector<const ItemData*> items, std::vector<CurrencyWithAmount> currencies) {
    // Each popup is awaited, so the next one opens only after the last was closed.
    for (const ItemData* item : items)
        co_await Present(item);
    if (!currencies.empty())
        co_await Present(currencies);
}

} // namespace fk
