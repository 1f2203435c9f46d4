/*
 * Plays the level page of the main menu through taps and checks what the player sees: chapter,
 * reward, enemy preview, badge and the way into the game. SetUp opens a game with three small
 * levels, saves the player on the last one and opens the menu again. Tests that change the save
 * themselves have to reopen it too. The last test calls the function that places the enemies
 * directly, with levels of its own.
 */
#include "game/menu/level/MainMenuMap.h"

#include "engine/core/Time.h"
#include "game/menu/level/MapEnemiesPreviewReference.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/tutorial/LoadingScreen.h"
#include "scenes/menu/IslandLineup.h"
#include "support/fixtures/MenuTest.h"

namespace fk {
namespace {

using testing::UnorderedElementsAre;

/// Three levels, of which the player has reached the last.
class MainMenuMapTest : public MenuTest {
protected:
    void SetUp() override {
        // The boss wave holds a dragon that is in none of the enemy tiers, and the plain wave of
        // Moor a slime that is missing from its tiers too. This shows which of the two sources the
        // preview uses.
        Open([](GameData& data) {
            const auto* imp = data.FindUnit("imp");
            const auto* slime = data.FindUnit("slime");
            const WaveData bossWave{.spawns = {{.enemies = {imp, data.FindUnit("dragon")}}}};
            const WaveData plainWave{.spawns = {{.enemies = {slime}}}};
            data.settings.levelsSettings.levels = {
                {.levelName = "Ford", .waves = {plainWave}, .enemiesTier1 = {{slime, 1}}},
                {.levelName = "Moor",
                 .waves = {plainWave, bossWave},
                 .enemiesTier1 = {{imp, 1}},
                 .enemiesTier2 = {{imp, 1}},
                 .enemiesTier3 = {{data.FindUnit("bat"), 1}}},
                {.levelName = "Peak", .waves = {plainWave}, .enemiesTier2 = {{slime, 1}, {imp, 1}}}};
            data.economy.LootsEconomyDatas.at(0).baseEndGameWinAmount = 30;
            data.economy.LootsEconomyDatas.at(0).bonusPerChapter = 7;
            data.settings.progressTrackData.unlockAtLevel = 1;
        });
        // Levels count from zero here, so 2 is the third one, shown as Chapter 3. The menu is
        // opened again so that it starts from these values.
        SaveManager::get->SetLevelValues({.currentLevelGlobal = 2, .maxLevelGlobal = 2});
        Reopen();
    }

    static MainMenuMap& Page() { return *Menu().map; }

    static std::vector<std::string> ShownEnemies() {
        std::vector<std::string> ids;
        // The preview has a picture for more enemies than the level uses and switches them on and
        // off, so a picture counts when it and its parents are active.
        for (const auto& [enemy, picture] : Page().enemiesPreview->refs)
            if (picture->gameObject().IsActiveInHierarchy())
                ids.push_back(enemy->id);
        return ids;
    }
};

TEST_F(MainMenuMapTest, ArrowsStepThroughTheLevelsReachedAndTheChoiceIsKept) {
    EXPECT_TRUE(IsTextShown("Chapter 3") && IsTextShown("Peak") && IsTextShown("37 <sprite name=Soft>"));
    EXPECT_THAT(ShownEnemies(), UnorderedElementsAre("slime", "imp"));
    // The last level reached has no right arrow, just as the first level has no left one.
    EXPECT_FALSE(IsActive(*Page().rightArrowButton));

    game.Tap(*Page().leftArrowButton);
    game.RunFor(0.2f);
    game.Tap(*Page().leftArrowButton);
    EXPECT_TRUE(IsTextShown("Chapter 1") && IsTextShown("Ford"));
    EXPECT_THAT(ShownEnemies(), UnorderedElementsAre("slime"));
    EXPECT_FALSE(IsActive(*Page().leftArrowButton));

    game.Tap(*Page().rightArrowButton);
    game.RunFor(1);
    // Changing the level animates the panel, which must be back at its normal size after a second.
    EXPECT_FLOAT_EQ(Page().panel->LocalScale().x, 1);
    Reopen();
    EXPECT_TRUE(IsTextShown("Chapter 2") && IsTextShown("Moor") && IsTextShown("30 <sprite name=Soft>"));
    // The imp is in two tiers but is listed once. The dragon comes from the boss wave, while the
    // slime of the plain wave is left out.
    EXPECT_THAT(ShownEnemies(), UnorderedElementsAre("imp", "bat", "dragon"));
}

TEST_F(MainMenuMapTest, PlayCoversTheMenuAndLeavesItAfterAMomentOfRealTime) {
    // At ten times the speed, a wait in game time would be over well before the first check. The
    // menu must still be there after 0.25 seconds and gone 0.3 seconds later.
    Time::SetScale(10);
    game.TapText("Play");
    game.RunFor(0.25f);
    // A fatal check, because the next line needs the menu scene.
    ASSERT_EQ(game.SceneName(), "MainMenu");
    EXPECT_TRUE(IsActive(*Menu().loadingScreen));
    EXPECT_TRUE(game.RunUntil([this] { return game.SceneName() == "Game"; }, 0.3f));
}

TEST_F(MainMenuMapTest, TheProgressTracksBadgeRollsUpToTheTabAndItsButtonOpensIt) {
    EXPECT_FALSE(HasBadge(MainMenuTabType::Main));
    SaveManager::get->SaveProgressTrackData({.playerLevel = 2});
    Reopen();
    // Init runs on a page that is already open; the badge and the button must still work
    // afterwards.
    Page().Init();
    EXPECT_TRUE(IsActive(*Page().listSubScreensButtons[0]->notif));
    EXPECT_TRUE(HasBadge(MainMenuTabType::Main));

    game.Tap(*Page().listSubScreensButtons[0]);
    EXPECT_TRUE(IsActive(*Menu().progressTrackMenu));
}

TEST_F(MainMenuMapTest, EnemiesThatShareALevelStandApartWithTheBossBehind) {
    LevelsSettings levels;
    // The nine entries name six different enemies. Those shared between levels get one stand,
    // which has to keep its distance from the neighbours in all of their levels.
    for (const auto& ids : {std::array{"imp", "slime", "goblin"}, std::array{"brute", "slime", "spider"},
                            std::array{"brute", "imp", "ogre_chief"}}) {
        LevelData& level = levels.levels.emplace_back();
        for (const char* id : ids)
            level.enemiesTier1.push_back({game.Data().FindUnit(id), 1});
    }

    const std::vector<Stand> stands = LineUpEnemies(levels);
    const auto place = [&](const EnemyWaveInfo& entry) {
        return std::ranges::find(stands, entry.enemyData, &Stand::enemy)->position;
    };
    ASSERT_EQ(stands.size(), 6);
    // The boss comes first in the list, which puts it behind the others.
    EXPECT_EQ(stands.front().enemy->id, "ogre_chief");
    for (const LevelData& level : levels.levels)
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(glm::distance(place(level.enemiesTier1[i]), place(level.enemiesTier1[(i + 1) % 3])), 130);
}

} // namespace
} // namespace fk
