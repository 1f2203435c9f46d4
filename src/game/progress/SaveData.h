#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The records of the save file, member for member. What was never created is written as null, hence the optionals.

namespace fk {

/// Numbers by name, in the order the names first came up, which is the order of the file.
using SavedCounts = std::vector<std::pair<std::string, int>>;

/// How far the player has come. Its accessors change memory only, except `SetMenuSkillUpgradeLevel`.
class ProgressionSaveData {
public:
    explicit ProgressionSaveData(int menuSkillUpgradeLevel = 0) : menuSkillUpgradeLevel(menuSkillUpgradeLevel) {}

    int currentLevelGlobal = 0;
    int gameLoop = 0;
    int maxLevelGlobal = 0;
    std::optional<std::vector<int>> levelAttempts;
    std::optional<std::vector<std::string>> tutorialsSeen;
    std::optional<SavedCounts> tracksLevels;

    int GetLevelAttempts(int levelIndex);
    /// Any index past the end appends one entry.
    void SetLevelAttempts(int levelIndex, int attemptsCount);

    bool GetTutorialSeen(std::string_view tutoName);
    void SetTutorialSeen(std::string_view tutoName);

    /// Never negative. An unknown track is added at level 0.
    int GetTrackLevel(std::string_view trackId);
    void SetTrackLevel(std::string_view trackId, int level);

    /// The skill-wheel steps bought. Never negative, but it may be more than the wheel has today.
    int MenuSkillUpgradeLevel() const;
    /// Writes the save.
    void SetMenuSkillUpgradeLevel(int steps);

private:
    int menuSkillUpgradeLevel;
};

/// The amount of each currency, by its save key.
struct CurrenciesSaveData {
    std::optional<SavedCounts> values;

    /// An unknown key is added with 0.
    int GetCurrencyValue(std::string_view playerPref);
    void SetCurrencyValue(std::string_view playerPref, int value);
};

/// Kept in the file; the game has no shop that reads it.
struct ShopSaveData {
    int dailyOfferAddIndex = 0;
};

/// Kept in the file as it is found. The version that the game stamps is the root's.
struct VersionSaveData {
    bool transitionToSaveNotDone = false;
    bool hasInit = false;
    std::optional<std::string> versionID;
};

/// The unspent experience is not here: it is a currency.
struct ProgressTrackSaveData {
    int playerLevel = 0;
    int validatedExperience = 0;
    int lastCompletedChapter = 0;
    int levelLastRewardCollected = 0;
    bool tutoShown = false;
};

/// The root of the save. In the one that `SaveManager` holds, all five records exist.
struct SerializableSaveData {
    std::optional<ProgressionSaveData> Progression;
    std::optional<CurrenciesSaveData> Currencies;
    std::optional<ShopSaveData> Shop;
    std::optional<VersionSaveData> Version;
    std::optional<ProgressTrackSaveData> ProgressTrack;
    bool hasInit = false;
    std::optional<std::string> versionID;

    /// Creates the records that are missing.
    void Init();
};

} // namespace fk
