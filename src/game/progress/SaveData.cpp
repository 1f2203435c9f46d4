/*
 * Gives the save's records their access rules: lists are created on first use, unknown names start
 * at 0, and some values are corrected as they are read. Because of this, even getters may add to
 * the data that is written next.
 */
#include "game/progress/SaveData.h"

#include "game/progress/SaveManager.h"

#include <algorithm>

namespace fk {
namespace {

// Creates an empty value in place, so a member that was null is no longer written as null once it
// has been touched.
template <class T>
T& Created(std::optional<T>& member) {
    if (!member)
        member.emplace();
    return *member;
}

// The reference lasts only until another name is added, since growing the list may move its
// entries.
int& Entry(std::optional<SavedCounts>& member, std::string_view key) {
    SavedCounts& counts = Created(member);
    const auto found = std::ranges::find(counts, key, &SavedCounts::value_type::first);
    return found != counts.end() ? found->second : counts.emplace_back(key, 0).second;
}

} // namespace

int ProgressionSaveData::GetLevelAttempts(int levelIndex) {
    const std::vector<int>& attempts = Created(levelAttempts);
    return levelIndex < std::ssize(attempts) ? attempts.at(levelIndex) : 0;
}

void ProgressionSaveData::SetLevelAttempts(int levelIndex, int attemptsCount) {
    std::vector<int>& attempts = Created(levelAttempts);
    if (levelIndex < std::ssize(attempts))
        attempts.at(levelIndex) = attemptsCount;
    else
        attempts.push_back(attemptsCount);
}

bool ProgressionSaveData::GetTutorialSeen(std::string_view tutoName) {
    return std::ranges::count(Created(tutorialsSeen), tutoName) > 0;
}

void ProgressionSaveData::SetTutorialSeen(std::string_view tutoName) {
    // The check also creates the list, which is what allows the direct access below.
    if (!GetTutorialSeen(tutoName))
        tutorialsSeen->emplace_back(tutoName);
}

int ProgressionSaveData::GetTrackLevel(std::string_view trackId) {
    // Corrects the returned value only; a negative level stays in the record as it is.
    return std::max(Entry(tracksLevels, trackId), 0);
}

void ProgressionSaveData::SetTrackLevel(std::string_view trackId, int level) {
    Entry(tracksLevels, trackId) = level;
}

int ProgressionSaveData::MenuSkillUpgradeLevel() const {
    return std::max(menuSkillUpgradeLevel, 0);
}

void ProgressionSaveData::SetMenuSkillUpgradeLevel(int steps) {
    menuSkillUpgradeLevel = steps;
    SaveManager::get->OnSavingData();
}

int CurrenciesSaveData::GetCurrencyValue(std::string_view playerPref) {
    return Entry(values, playerPref);
}

void CurrenciesSaveData::SetCurrencyValue(std::string_view playerPref, int value) {
    Entry(values, playerPref) = value;
}

// Records that already exist keep their contents, so this can run after loading as well as on a
// new save.
void SerializableSaveData::Init() {
    Created(Progression);
    Created(Currencies);
    Created(Shop);
    Created(Version);
    Created(ProgressTrack);
}

} // namespace fk
