#include "game/progress/ProgressTrackManager.h"

#include "game/menu/track/ProgressTrackLine.h"
#include "support/fixtures/ServicesTest.h"

#include <fmt/core.h>

namespace fk {
namespace {

using RewardType = ProgressTrackReward::RewardType;
using testing::ElementsAre;
using testing::FieldsAre;

class ProgressTrackManagerTest : public ServicesTest {
protected:
    struct Saved {
        int level = 1;
        int validated = 0;
        int unspent = 0;
        int collected = 0;
    };

    ProgressTrackManagerTest() { rewards.assign(12, {.rewardType = RewardType::None}); }

    ProgressTrackManager& LaunchAt(Saved saved) {
        LaunchWithSave(fmt::format(R"({{"Currencies": {{"values": {{"stars": {}}}}}, "ProgressTrack":
            {{"playerLevel": {}, "validatedExperience": {}, "levelLastRewardCollected": {}}}}})",
                                   saved.unspent, saved.level, saved.validated, saved.collected));
        return *R::get->progressTrackManager;
    }

    std::vector<ProgressTrackReward>& rewards = data.settings.progressTrackData.levelUnlocks;
};

TEST_F(ProgressTrackManagerTest, ExperienceIsPaidInOneLevelAtATime) {
    ProgressTrackManager& track = LaunchAt({.unspent = 120});
    int raised = 0;
    ProgressTrackManager::onApplyExperience.Add(track, [&] { ++raised; });
    EXPECT_EQ(track.GetReachableLevel(), 3);
    EXPECT_EQ(track.GetValidatedAdvancementTowardNextLevel(), 0);
    EXPECT_EQ(track.GetTotalAdvancementTowardNextLevel(), 1);

    EXPECT_THAT(track.ConsumeExperienceToNextLevel(), FieldsAre(true, 50));
    EXPECT_THAT(track.ConsumeExperienceToNextLevel(), FieldsAre(true, 50));
    EXPECT_THAT(track.ConsumeExperienceToNextLevel(), FieldsAre(false, 20));
    EXPECT_THAT(track.ConsumeExperienceToNextLevel(), FieldsAre(false, 0));
    EXPECT_EQ(raised, 3);

    Launch();
    EXPECT_EQ(R::get->progressTrackManager->playerLevel, 3);
    EXPECT_EQ(R::get->progressTrackManager->availableExperience(), 0);
    EXPECT_FLOAT_EQ(R::get->progressTrackManager->GetValidatedAdvancementTowardNextLevel(), 0.4f);
}

TEST_F(ProgressTrackManagerTest, AnExactCostIsNotReachableYetCanBePaid) {
    ProgressTrackManager& track = LaunchAt({.level = 9, .validated = 100, .unspent = 50});

    EXPECT_EQ(track.GetReachableLevel(), 9);
    EXPECT_THAT(track.ConsumeExperienceToNextLevel(), FieldsAre(true, 50));
    EXPECT_EQ(track.validatedExperience, 0);
}

TEST_F(ProgressTrackManagerTest, SavedNumbersOutOfRangeAreBroughtBack) {
    const ProgressTrackManager& low = LaunchAt({.level = -2, .validated = -1, .unspent = -9, .collected = -4});
    EXPECT_THAT(
        std::tuple(low.playerLevel, low.validatedExperience, low.availableExperience(), low.levelLastRewardCollected),
        FieldsAre(1, 0, 0, 0));

    EXPECT_EQ(LaunchAt({.level = 3, .collected = 5}).levelLastRewardCollected, 3);
    EXPECT_EQ(LaunchAt({.validated = 2'000'000'000, .unspent = 2'000'000'000}).GetReachableLevel(), 12);
}

TEST_F(ProgressTrackManagerTest, TheLootPoolIsTheOpenStartBricksAndTheRewardsCollected) {
    ItemData& open = data.AddItem("open");
    open.unlockedAtStart = true;
    const ItemData& early = data.AddItem("early");
    const ItemData& late = data.AddItem("late");
    data.settings.bricksSettings.availableItemsAtStart = {&late, &open};
    rewards[1] = {.item = &early};
    rewards[2] = {.item = &late};

    EXPECT_THAT(LaunchAt({.level = 5, .collected = 2}).GetUnlockedItemDatas(), ElementsAre(&open, &early));
    EXPECT_THAT(LaunchAt({.level = 99, .collected = 99}).GetUnlockedItemDatas(), ElementsAre(&open, &early, &late));
}

TEST_F(ProgressTrackManagerTest, CollectingStopsAtTheEndOfTheListAndNeverGoesBack) {
    for (const auto& [collected, expected] : {std::pair{0, 12}, {40, 40}}) {
        ProgressTrackManager& track = LaunchAt({.level = 50, .collected = collected});

        track.TakeReward(50, R::get->mainMenu->gameObject().AddComponent<ProgressTrackLine>());

        EXPECT_THAT(SaveBytes(), testing::HasSubstr(fmt::format(R"("levelLastRewardCollected": {},)", expected)));
    }
}

} // namespace
} // namespace fk
