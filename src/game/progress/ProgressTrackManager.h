#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fk {

class ProgressTrackLine;
struct ItemData;
struct ProgressTrackData;

/// The rules of the progress track: it pays track experience into levels, hands out the levels' rewards and knows
/// which bricks they have unlocked.
class ProgressTrackManager : public Component {
public:
    /// What one payment toward the next level did.
    struct Payment {
        bool reachedNextLevel = false;
        int experienceConsumed = 0;
    };

    /// Raised when the track's figures have changed. It outlives scenes.
    static inline Event<> onApplyExperience;

    // A save from a longer track may put either level above `levelMaximum()`.
    int playerLevel = 0;
    int levelLastRewardCollected = 0;
    /// Already paid into the next level.
    int validatedExperience = 0;
    int lastCompletedChapter = 0;
    bool IsInit = false;

    void Init();

    const ProgressTrackData& data() const;
    /// The experience not yet paid into a level.
    int availableExperience() const;
    void SetAvailableExperience(int value);
    bool isEnabled() const;
    int levelMaximum() const;

    /// Leaves out a level that would take the very last of the experience.
    int GetReachableLevel() const;
    // From 0 to 1; the total counts the unspent experience as well.
    float GetValidatedAdvancementTowardNextLevel() const;
    float GetTotalAdvancementTowardNextLevel() const;

    /// Pays as much as the next level needs, or all there is. Callers stop asking at the last level.
    Payment ConsumeExperienceToNextLevel();
    /// Collects every reward up to `level`. A lone currency reward flies from `line`; anything else opens the popup.
    void TakeReward(int level, const ProgressTrackLine& line);

    /// The bricks that a run may offer.
    std::vector<const ItemData*> GetUnlockedItemDatas() const;

private:
    int NextLevelCost() const;
    float ShareOfNextLevel(int experience) const;
    void Save() const;
};

} // namespace fk
