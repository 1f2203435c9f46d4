#include "engine/storage/Preferences.h"
#include "game/progress/SaveJSON.h"
#include "support/fixtures/ServicesTest.h"

#include <sys/stat.h>

#include <filesystem>

namespace fk {
namespace {

using testing::HasSubstr;
using testing::Not;

class SaveManagerTest : public ServicesTest {
protected:
    /// With no registry, whose start-up would write the file again.
    void Boot() {
        Restart({{"Boot", [this](GameObject& root) { BuildSaveManager(root, data); }}});
    }
};

TEST_F(SaveManagerTest, AFirstRunWritesTheseVeryBytes) {
    Boot();

    EXPECT_EQ(SaveBytes(), "\xEF\xBB\xBF"
                           R"({
  "Progression": {
    "currentLevelGlobal": 0,
    "gameLoop": 0,
    "maxLevelGlobal": 0,
    "levelAttempts": null,
    "tutorialsSeen": null,
    "tracksLevels": null,
    "MenuSkillUpgradeLevel": 0
  },
  "Currencies": {
    "values": null
  },
  "Shop": {
    "dailyOfferAddIndex": 0
  },
  "Version": {
    "transitionToSaveNotDone": false,
    "hasInit": false,
    "versionID": null
  },
  "ProgressTrack": {
    "playerLevel": 0,
    "validatedExperience": 0,
    "lastCompletedChapter": 0,
    "levelLastRewardCollected": 0,
    "tutoShown": false
  },
  "hasInit": true,
  "versionID": null
})");
}

TEST_F(SaveManagerTest, ASecondRunReadsBackEverythingInOrderAndWritesNothing) {
    Boot();
    EXPECT_TRUE(Saves().CheckIfHasMusic() && Saves().CheckIfHasSFX());
    EXPECT_FALSE(Saves().CheckIfHasHaptics());
    Saves().SetMusic(false);
    Saves().SetLevelValues({.currentLevelGlobal = 23, .gameLoop = 2, .maxLevelGlobal = 24});
    Saves().SaveProgressTrackData(
        {.playerLevel = 4, .validatedExperience = 30, .lastCompletedChapter = 1, .levelLastRewardCollected = 3});
    Saves().SetTutoSeen("MainMenuTuto");
    Saves().SetTutoSeen("MainMenuTuto");
    Saves().GetLevelAttempt(0);
    Saves().Data().Progression->SetTrackLevel("mage", 2);
    Saves().Data().Progression->GetTrackLevel("archer");
    Saves().Data().Progression->SetMenuSkillUpgradeLevel(7);
    const std::string written = SaveBytes();
    EXPECT_THAT(written, HasSubstr(R"(
    "levelAttempts": [],
    "tutorialsSeen": [
      "MainMenuTuto"
    ],
    "tracksLevels": {
      "mage": 2,
      "archer": 0
    },
    "MenuSkillUpgradeLevel": 7
)"));
    EXPECT_THAT(written, HasSubstr(R"("versionID": "1.6.0")"));

    WriteSave(written + "\n");
    Boot();

    EXPECT_EQ(SaveBytes(), written + "\n");
    EXPECT_FALSE(Saves().CheckIfHasMusic());
    EXPECT_THAT(Saves().LoadLevelInfoSafely(), testing::FieldsAre(3, 23, 2, 24));
    EXPECT_THAT(Saves().LoadProgressTrackData(), testing::FieldsAre(4, 30, 1, 3));
    Saves().SaveAll();
    EXPECT_EQ(SaveBytes(), written);
}

TEST_F(SaveManagerTest, MissingAndUnknownMembersAreNoError) {
    for (const char* text : {"", "\xEF\xBB\xBF", "null", R"({"hasInit": true, "Shop": null, "stray": [{"a": 1}]})"}) {
        SCOPED_TRACE(text);
        WriteSave(text);
        Boot();
        Saves().SetDailyOfferAddIndex(1);

        EXPECT_THAT(SaveBytes(), HasSubstr(R"("dailyOfferAddIndex": 1)"));
        EXPECT_THAT(SaveBytes(), Not(HasSubstr("stray")));
        EXPECT_FALSE(files::Exists(SavePath() + ".bad"));
    }
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideAndTheGameStartsFresh) {
    const std::string hostile[] = {
        R"({"Progression": {"maxLevelGlobal": 9, )",
        R"({"Progression": {"maxLevelGlobal": 9, "gameLoop": "two"}})",
        R"({"Progression": {"maxLevelGlobal": 2147483648}})",
        R"({"Progression": {"maxLevelGlobal": 18446744073709551615}})",
        R"({"Progression": {"maxLevelGlobal": 1.5}})",
        R"({"Progression": {"tutorialsSeen": "all"}})",
        R"({"Currencies": {"values": [1]}})",
        R"({"hasInit": 1})",
        "[]",
        "{\"versionID\": \"\xFF\xFE\"}",
        R"({"a": )" + std::string(60'000, '[') + std::string(60'000, ']') + R"(, "b": 0, "c": 0})",
        std::string(4'000'000, ' ') + "{}",
    };
    for (const std::string& bytes : hostile) {
        SCOPED_TRACE(bytes.substr(0, 70));
        WriteSave(bytes);
        Boot();

        EXPECT_EQ(errors.Take("Failed to load save json : "), 1);
        EXPECT_TRUE(files::Read(SavePath() + ".bad") == bytes);
        EXPECT_THAT(SaveBytes(), HasSubstr(R"("maxLevelGlobal": 0)"));
    }
}

TEST_F(SaveManagerTest, OnlyARegularFileIsReadAsTheSaveAndALinkStaysALink) {
    WriteSave("");
    std::filesystem::remove(SavePath());
    mkfifo(SavePath().c_str(), 0600);
    Boot();
    EXPECT_EQ(errors.Take("Failed to load save json : "), 1);
    EXPECT_TRUE(std::filesystem::is_fifo(SavePath() + ".bad"));
    EXPECT_THAT(SaveBytes(), HasSubstr(R"("hasInit": true)"));

    const std::string target = dataFolder.Path() + "/kept.savefile";
    files::Rename(SavePath(), target);
    std::filesystem::create_symlink(target, SavePath());
    Boot();
    Saves().SetTutoSeen("MainMenuTuto");
    EXPECT_TRUE(std::filesystem::is_symlink(SavePath()));
    EXPECT_THAT(files::Read(target), HasSubstr("MainMenuTuto"));
}

TEST_F(SaveManagerTest, AFailedWriteLeavesTheOldFileAndPlayGoesOn) {
    // As after clearing the save and playing on: there is progress, yet the first-run set-up is due.
    const std::string old = R"({"Progression": {"currentLevelGlobal": 2, "maxLevelGlobal": 2}})";
    WriteSave(old);
    BlockWrites();

    Launch();
    R::get->CompleteCurrentLevel();

    EXPECT_EQ(SaveBytes(), old);
    EXPECT_TRUE(R::get->hasSFX);
    EXPECT_EQ(Saves().LoadLevelInfoSafely().maxLevelGlobal, 3);
    EXPECT_EQ(errors.Take("Failed to write the save"), 3);
    EXPECT_EQ(errors.Take("Error caught when resetting currency"), 1);
}

TEST_F(SaveManagerTest, NegativeNumbersReadAsZero) {
    LaunchWithSave(R"({"Progression": {"currentLevelGlobal": -7, "gameLoop": -1, "maxLevelGlobal": -2,
                                       "tracksLevels": {"mage": -3}, "MenuSkillUpgradeLevel": -4},
                       "Currencies": {"values": {"gems": -5, "stars": -2147483648}}})");

    EXPECT_THAT(Saves().LoadLevelInfoSafely(), testing::FieldsAre(0, 0, 0, 0));
    EXPECT_EQ(Saves().Data().Progression->GetTrackLevel("mage"), 0);
    EXPECT_EQ(Saves().Data().Progression->MenuSkillUpgradeLevel(), 0);
    EXPECT_EQ(Economy().GetValue(CurrencyType::Soft), 0);
    EXPECT_EQ(Economy().GetValue(CurrencyType::ProgressTrackXP), 0);
    EXPECT_THAT(SaveBytes(), HasSubstr(R"("gems": 0,)"));
    EXPECT_THAT(SaveBytes(), HasSubstr(R"("stars": 0)"));
}

TEST_F(SaveManagerTest, ADeletedSaveMakesTheNextStartAFirstRun) {
    Boot();
    Saves().SetTutoSeen("MainMenuTuto");
    preferences::DeleteAll();
    Saves().DeleteSave();
    EXPECT_EQ(Saves().saveJSON->GetFullJsonString(), "");
    EXPECT_FALSE(Saves().GetTutoSeen("MainMenuTuto"));
    EXPECT_FALSE(Saves().CheckIfHasSFX());
    Saves().SetCurrencyValue("gems", 8);

    Boot();

    EXPECT_TRUE(Saves().CheckIfHasSFX());
    EXPECT_EQ(Saves().GetCurrencyValue("gems"), 8);
}

} // namespace
} // namespace fk
