#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace fk {

class Label;
class Slider;
struct ProgressTrackReward;

/// One row of the progress track: a level, its connection to the next, and its reward, which pulses while it waits to
/// be collected.
class ProgressTrackLine : public Component {
public:
    enum class RewardState { Locked, Available, Collected };

    Ref<Image> levelTextContainer;
    Ref<Label> levelText;
    const Sprite* backgroundLevelLocked = nullptr;
    const Sprite* backgroundLevelUnlocked = nullptr;
    /// To the next level.
    Ref<Slider> verticalFillBar;
    /// Stands in for the rows that were not built above this one.
    Ref<Slider> verticalFillBarPreviousLevel;
    /// To the reward.
    Ref<Slider> horizontalFillBar;
    Ref<Transform> rewardContainer;
    Ref<Image> rewardIcon;
    Ref<Image> rewardItemIcon;
    Ref<Label> rewardQuantityText;
    Ref<GameObject> rewardAvailableIcon;
    Ref<GameObject> rewardCollectedIcon;
    const Sprite* iconChest = nullptr;

    /// In shares a second.
    float verticalFillSpeed = 0.5f;
    Ease verticalFillEase = Ease::InOutCirc;
    float horizontalFillTime = 0.3f;
    Ease horizontalFillEase = Ease::InOutCirc;
    float levelReachPunchTime = 0.25f;
    float levelReachPunchForce = 1.2f;
    float waitAfterUnlockTime = 0.5f;
    float waitAfterExperienceFly = 2;

    int level = 0;

    void Init(int lineLevel, const ProgressTrackReward* reward, RewardState rewardStatus, bool isConnectedToNextLevel,
              bool showFakePreviousLevelConnection);
    void RefreshVisual(bool isLeveReached, float advancementTowardNextLevel, RewardState rewardStatus);
    void RefreshRewardState(RewardState rewardStatus);

    Routine PlayExperienceProgression(float advancementTowardNextLevel, int xpConsumed);
    Routine PlayLevelUnlock();

    void OnTakeReward();

private:
    TweenId PulseId() const { return TweenId("TweenReward", gameObject().GetInstanceID()); }
    void DrawReward();
    Tween StartPulse();

    const ProgressTrackReward* linkedReward = nullptr;
    float nextLevelAdvancement = 0;
    RewardState rewardState = RewardState::Locked;
};

} // namespace fk
