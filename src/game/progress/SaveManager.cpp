/*
 * Keeps the player's progress in memory and mirrors it to disk, next to a set of small preferences
 * held in a separate store. Waking loads the save through `saveJSON`, so that reference must be
 * set beforehand and the rest relies on the loaded `data`. Getters read memory only. Setters of
 * progress change memory first and then pass through `OnSavingData`, which writes the whole save
 * and turns an exception into a logged, returned reason. Sound, haptics, language and name bypass
 * the save file and go straight to the preferences.
 */
#include "game/progress/SaveManager.h"

#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/data/GameSettings.h"
#include "game/progress/SaveJSON.h"

#include <fmt/core.h>

#include <limits>

namespace fk {
namespace {

// Only a stored 1 counts as on; every other number reads as off.
bool IsSwitchedOn(const std::string& key) {
    return preferences::GetInt(key) == 1;
}

void StoreSwitch(const std::string& key, bool on) {
    preferences::SetInt(key, on ? 1 : 0);
    preferences::Flush();
}

void StoreText(const std::string& key, std::string_view text) {
    preferences::SetString(key, std::string(text));
    preferences::Flush();
}

/// Leaves room for the chapter shown, which is one more.
int ValidLevelNumber(int saved) {
    // With a 32-bit int, a saved -5 becomes 0 and 2147483647 becomes 2147483646, so adding one
    // cannot overflow.
    return std::clamp(saved, 0, std::numeric_limits<int>::max() - 1);
}

} // namespace

void SaveManager::Awake() {
    if (get) {
        gameObject().Destroy();
        // Returning here keeps the duplicate from loading the save a second time or taking over
        // `get`.
        return;
    }
    gameObject().KeepAcrossScenes();
    get = this;
    Init();
}

void SaveManager::Init() {
    data = saveJSON->LoadSave();
    if (!data.hasInit)
        SetUpFirstRun();
    // This changes memory only; the new version reaches the file with the next write.
    data.versionID = currentVersionID;
}

void SaveManager::SetUpFirstRun() {
    // Comes first because it creates the folder that the write at the end of this method needs.
    Guarded([this] { saveJSON->CreateInitialSave(); });
    // Must be set before the save is written. Otherwise the file would lack the flag, and the next
    // start would run this setup again and reset the player's preferences.
    data.hasInit = true;
    SetHaptics(false);
    preferences::SetInt(preferenceKeys::hasMusic, 1);
    preferences::SetInt(preferenceKeys::hasSFX, 1);
    preferences::SetInt(preferenceKeys::score, 0);
    OnSavingData();
}

// Memory is not rolled back on failure, so callers may ignore the result and the next successful
// write still carries the change.
SaveFailure SaveManager::OnSavingData() {
    try {
        saveJSON->Save(data);
        return std::nullopt;
    } catch (const std::exception& failure) {
        console::Error(fmt::format("Failed to write the save : {}", failure.what()));
        return failure.what();
    }
}

void SaveManager::DeleteSave() {
    // The file goes first: if deleting throws, the data in memory is still untouched. Nothing is
    // written afterwards, so there is no file until the next save.
    saveJSON->DeleteSave();
    data = {};
    data.Init();
}

LevelNumbers SaveManager::LoadLevelInfoSafely() const {
    const ProgressionSaveData& saved = *data.Progression;
    const int selected = ValidLevelNumber(saved.currentLevelGlobal);
    // The global number keeps growing while the level wraps round: with 10 levels, 23 gives level
    // 3. It is clamped beforehand because `%` keeps the sign of a negative number, and the level
    // count must not be zero.
    return {.currentLevel = selected % GS->levelsSettings.GetLevelsCount(),
            .currentLevelGlobal = selected,
            .gameLoop = ValidLevelNumber(saved.gameLoop),
            .maxLevelGlobal = ValidLevelNumber(saved.maxLevelGlobal)};
}

// `currentLevel` is left out because loading derives it from the global number. The values are
// stored as given; the clamping happens on loading.
void SaveManager::SetLevelValues(const LevelNumbers& numbers) {
    data.Progression->currentLevelGlobal = numbers.currentLevelGlobal;
    data.Progression->gameLoop = numbers.gameLoop;
    data.Progression->maxLevelGlobal = numbers.maxLevelGlobal;
    OnSavingData();
}

int SaveManager::GetLevelAttempt(int level) {
    return data.Progression->GetLevelAttempts(level);
}

void SaveManager::AddLevelAttempt(int level, bool /*anomalyMode*/) {
    // Both modes add to the same count, since the flag is ignored.
    data.Progression->SetLevelAttempts(level, SaturatingAdd(GetLevelAttempt(level), 1));
    OnSavingData();
}

bool SaveManager::GetTutoSeen(std::string_view name) {
    return data.Progression->GetTutorialSeen(name);
}

void SaveManager::SetTutoSeen(std::string_view name) {
    data.Progression->SetTutorialSeen(name);
    OnSavingData();
}

int SaveManager::GetCurrencyValue(std::string_view currencyPlayerPref) {
    return data.Currencies->GetCurrencyValue(currencyPlayerPref);
}

// When a failure is returned, memory already holds the new value, so a caller that wants to refuse
// the change must set the old one again.
SaveFailure SaveManager::SetCurrencyValue(std::string_view currencyPlayerPref, int value) {
    data.Currencies->SetCurrencyValue(currencyPlayerPref, value);
    return OnSavingData();
}

int SaveManager::GetDailyOfferAddIndex() const {
    return data.Shop->dailyOfferAddIndex;
}

void SaveManager::SetDailyOfferAddIndex(int value) {
    data.Shop->dailyOfferAddIndex = value;
    OnSavingData();
}

ProgressTrackState SaveManager::LoadProgressTrackData() const {
    const ProgressTrackSaveData& saved = *data.ProgressTrack;
    return {.playerLevel = saved.playerLevel,
            .validatedExperience = saved.validatedExperience,
            .lastCompletedChapter = saved.lastCompletedChapter,
            .levelLastRewardCollected = saved.levelLastRewardCollected};
}

// All four figures go out in one write. `tutoShown` is not part of the state and keeps its value.
void SaveManager::SaveProgressTrackData(const ProgressTrackState& state) {
    ProgressTrackSaveData& saved = *data.ProgressTrack;
    saved.playerLevel = state.playerLevel;
    saved.validatedExperience = state.validatedExperience;
    saved.lastCompletedChapter = state.lastCompletedChapter;
    saved.levelLastRewardCollected = state.levelLastRewardCollected;
    OnSavingData();
}

int SaveManager::GetProgresstrackLevel() const {
    return std::max(data.ProgressTrack->playerLevel, 0);
}

bool SaveManager::IsPopupProgressTrackTutoSeen() const {
    return data.ProgressTrack->tutoShown;
}

void SaveManager::SetPopupProgressTrackTutoSeen(bool value) {
    data.ProgressTrack->tutoShown = value;
    OnSavingData();
}

// These switches live outside the save file, so `DeleteSave` leaves them as they are.
bool SaveManager::CheckIfHasMusic() const {
    return IsSwitchedOn(preferenceKeys::hasMusic);
}

bool SaveManager::CheckIfHasSFX() const {
    return IsSwitchedOn(preferenceKeys::hasSFX);
}

bool SaveManager::CheckIfHasHaptics() const {
    return IsSwitchedOn(preferenceKeys::hasHaptic);
}

void SaveManager::SetMusic(bool value) {
    StoreSwitch(preferenceKeys::hasMusic, value);
}

void SaveManager::SetSFX(bool value) {
    StoreSwitch(preferenceKeys::hasSFX, value);
}

void SaveManager::SetHaptics(bool value) {
    StoreSwitch(preferenceKeys::hasHaptic, value);
}

std::string SaveManager::GetLanguage() const {
    return preferences::GetString(preferenceKeys::playerLanguage);
}

void SaveManager::SetLanguage(std::string_view value) {
    StoreText(preferenceKeys::playerLanguage, value);
}

std::string SaveManager::GetPlayerName() const {
    return preferences::GetString(preferenceKeys::playerName, "Player");
}

void SaveManager::SetPlayerName(std::string_view value) {
    StoreText(preferenceKeys::playerName, value);
}

} // namespace fk
