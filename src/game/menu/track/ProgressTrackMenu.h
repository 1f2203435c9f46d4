#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/progress/CurrencyWithAmount.h"

#include <vector>

namespace fk {

class Label;
class ProgressTrackCartel;
class ProgressTrackLine;
class ProgressTrackRewardScreen;
class RectTransform;
class ScrollView;
struct ItemData;
struct ProgressTrackReward;

/// The progress-track screen: a list of the levels around the player's. Opening it plays the unspent experience into
/// levels, one at a time, and a tap on a waiting reward collects it along with every earlier one.
class ProgressTrackMenu : public Component {
public:
    /// The rows, in level order. Whatever is asked of a level without a row does nothing.
    class ProgressTrackLineContainer {
    public:
        ProgressTrackLineContainer() = default;
        /// Draws every row as the track stands.
        ProgressTrackLineContainer(ProgressTrackMenu& menu, std::vector<Ref<ProgressTrackLine>> lines);

        ProgressTrackLine* GetLineForLevel(int level) const;
        void ScrollTo(int level, bool instant) const;
        void UpdateRewardStatus() const;
        Routine PlayExperienceProgression(int level, float advancementTowardNextLevel, int xpConsumed) const;
        Routine PlayLevelUnlock(int level) const;

    private:
        Ref<ProgressTrackMenu> menu;
        std::vector<Ref<ProgressTrackLine>> levelLines;
    };

    Ref<Label> currentAvailableXpText;
    Ref<Label> currentLevelText;
    Ref<RectTransform> contentRectTransform;
    Ref<ScrollView> scrollRect;
    // For the odd and for the even levels.
    Template<ProgressTrackLine> levelLinePrefabLeft;
    Template<ProgressTrackLine> levelLinePrefabRight;
    Ref<GameObject> backButton;
    Template<ProgressTrackRewardScreen> rewardPopupPrefab;
    Ref<GameObject> clickBlocker;
    /// Optional; follows the rows once the last level is reached.
    Template<GameObject> reachedMaxPrefab;

    float waitTimeBeforeLevelAnimation = 0.5f;
    float availableXpAnimationTime = 0.5f;

    Ref<ProgressTrackCartel> cartel() const;
    bool visible() const { return gameObject().IsActiveInHierarchy(); }

    /// Builds the rows, and leaves the screen hidden.
    void Init();
    void Show();
    /// Does nothing while experience is being played.
    void Hide();

    void TakeReward(int level, const ProgressTrackLine& line);
    /// Has the cartel redrawn.
    void UpdateProgressTrack();
    /// The flight credits the reward.
    void FlyCurrency(const ProgressTrackReward& reward, const Transform& from);
    void FlyExperience(int experienceCount, const Transform& target);
    /// One popup for each brick, then one for all the currencies. It only presents: they are credited already.
    void ShowRewardPopup(std::vector<const ItemData*> items, std::vector<CurrencyWithAmount> currencyCount);
    /// Brings the row to where the content is anchored.
    void ScrollTo(const ProgressTrackLine& line, bool instant);

private:
    void GenerateContent();
    Routine PlayExperienceGain();
    Routine PlayStep();
    void CountExperience(int from, int to);
    void BlockClicks(bool blocked);
    Routine ShowRewards(std::vector<const ItemData*> items, std::vector<CurrencyWithAmount> currencies);
    template <class Reward>
    Routine Present(Reward reward);

    ProgressTrackLineContainer _progressTrackLineContainer;
    bool firstOpening = true;
    bool isAnimatingExperience = false;
    Tween availableXPCounterTween;
    Tween scrollViewTween;
    /// The level of the last row.
    int maxLevel = 0;
};

} // namespace fk
