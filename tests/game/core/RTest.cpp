/*
 * Starts the services from a chosen save and checks how level numbers move on a win, on a
 * selection and across a scene change, and how the time scale is set and restored. Launching again
 * within a test rereads what was saved, which separates saved progress from what lived only in the
 * running registry.
 */
#include "engine/core/Time.h"
#include "game/core/ReloadSceneSettings.h"
#include "game/core/SoundManager.h"
#include "support/fixtures/ServicesTest.h"

#include <fmt/core.h>

#include <array>

namespace fk {
namespace {

class RTest : public ServicesTest {
protected:
    /// The index, the global level, the furthest level and the loop.
    using Numbers = std::array<int, 4>;

    void LaunchAt(int global, int furthest) {
        LaunchWithSave(
            fmt::format(R"({{"Progression": {{"currentLevelGlobal": {}, "maxLevelGlobal": {}}}}})", global, furthest));
    }

    static Numbers Current() {
        return {R::get->currentLevel, R::get->currentLevelGlobal, R::get->maxLevelGlobal, R::get->gameLoop};
    }

    const std::vector<LevelData>& levels = data.settings.levelsSettings.levels;
};

TEST_F(RTest, AWinAdvancesAndSavesTheLevelNumbers) {
    // The list holds five levels, and a start takes the index as the global level modulo 5. The
    // last case replays an old level, so the furthest level stays at 6.
    const struct {
        int global, furthest;
        Numbers afterWin;
        int indexAtNextStart;
    } cases[] = {
        {2, 2, {3, 3, 3, 0}, 3},
        {4, 4, {1, 5, 5, 1}, 0},
        {9, 9, {5, 10, 10, 0}, 0},
        {2, 6, {3, 3, 6, 0}, 3},
    };
    for (auto [global, furthest, expected, indexAtNextStart] : cases) {
        LaunchAt(global, furthest);
        R::get->CompleteCurrentLevel();
        EXPECT_EQ(Current(), expected);

        Launch();
        // A win can leave an index that a fresh start would not give: global 10 shows 5 after the
        // win but 10 % 5 = 0 here. The other three numbers must come back unchanged.
        expected[0] = indexAtNextStart;
        EXPECT_EQ(Current(), expected);
    }
}

TEST_F(RTest, TheSelectionWrapsRoundTheListEvenFromOnePastItsEnd) {
    LaunchAt(9, 20);
    // Global 9 is index 4, the last one, so the win leaves the index at 5, just past the list.
    R::get->CompleteCurrentLevel();
    EXPECT_EQ(R::get->GetNextLevelData(), &levels[0]);

    R::get->SetToNextLevel();
    EXPECT_EQ(Current(), (Numbers{1, 11, 20, 0}));
    R::get->SetToPreviousLevel();
    R::get->SetToPreviousLevel();
    EXPECT_EQ(Current(), (Numbers{4, 9, 20, 0}));
    R::get->SetToNextLevel();
    // 99 is beyond the furthest level, so the selection stops at 20, and 20 % 5 = 0.
    R::get->SetCurrentLevelGlobal(99);
    EXPECT_EQ(Current(), (Numbers{0, 20, 20, 0}));

    // The win saved level 10; the selections after it were not saved, so the start returns to 10
    // and not to 20.
    Launch();
    EXPECT_EQ(Current(), (Numbers{0, 10, 20, 0}));
}

TEST_F(RTest, ANewSceneBringsANewRegistryButKeepsTheSaveAndTheSounds) {
    LaunchAt(7, 7);
    const Ref<R> first = R::get;
    const Ref<SaveManager> saves = SaveManager::get;
    const Ref<SoundManager> sounds = SoundManager::get;

    R::get->LoadNextLevel();
    Step(2);

    EXPECT_EQ(World::Current().ActiveSceneName(), "Game");
    // Global level 7 is index 7 % 5 = 2.
    EXPECT_EQ(ReloadSceneSettings::currentLevelData, &levels[2]);
    EXPECT_TRUE(R::get && !first);
    EXPECT_THAT(FindComponents<SaveManager>(), testing::ElementsAre(saves));
    EXPECT_THAT(FindComponents<SoundManager>(), testing::ElementsAre(sounds));
}

TEST_F(RTest, TimeComesBackFromAPauseAtTheScaleAskedFor) {
    Launch();
    R::get->cheatForceTimeScale = 5;
    Time::SetScale(0);

    // The wait has to run in real time, as the scale is 0 meanwhile. It then sets the 2 it was
    // given, not the forced 5.
    R::get->StartRoutine(R::ChangeTimeScale(2, 1));
    RunFor(0.9f);
    EXPECT_EQ(Time::Scale(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Time::Scale(), 2);

    R::get->LoadMainMenu();
    EXPECT_EQ(Time::Scale(), 5);
    Step();
    // The forced scale does not outlast the change of scene, so restoring gives 1.
    R::get->RestoreTimeScale();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace fk
