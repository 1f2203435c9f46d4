#pragma once

#include "engine/scene/Component.h"
#include "game/progress/SaveData.h"

#include <optional>
#include <string>
#include <string_view>

namespace fk {

class SaveJSON;
struct GameSettings;

/// Where the player stands in the levels; see the fields of the same names in `R`.
struct LevelNumbers {
    /// Worked out on loading, never saved.
    int currentLevel = 0;
    int currentLevelGlobal = 0;
    int gameLoop = 0;
    int maxLevelGlobal = 0;
};

/// Where the player stands on the progress track; see the fields of the same names in `ProgressTrackManager`.
struct ProgressTrackState {
    int playerLevel = 0;
    int validatedExperience = 0;
    int lastCompletedChapter = 0;
    int levelLastRewardCollected = 0;
};

/// Why a write failed; nothing when it went well.
using SaveFailure = std::optional<std::string>;

/// Holds the player's save for as long as the game runs, and wraps the player's preferences. Every setter of saved
/// data rewrites the whole file before it returns. A write that fails is logged, and play goes on from memory.
class SaveManager : public Component {
public:
    static constexpr char currentVersionID[] = "1.6.0";

    /// The first one created; it survives scene changes, and later ones destroy themselves.
    static inline Ref<SaveManager> get;

    const GameSettings* GS = nullptr;
    Ref<SaveJSON> saveJSON;

    /// What is changed through this reaches the file with the next write.
    SerializableSaveData& Data() { return data; }

    SaveFailure OnSavingData();
    void SaveAll() { OnSavingData(); }
    void SaveProgression() { OnSavingData(); }
    void SaveCurrencies() { OnSavingData(); }
    void SaveAirplane() { OnSavingData(); }
    void SaveShop() { OnSavingData(); }
    void SaveVersion() { OnSavingData(); }
    void SaveProgressTrack() { OnSavingData(); }
    /// Deletes the file and starts from fresh data. Throws when the file cannot be deleted.
    void DeleteSave();

    /// None of the numbers is negative.
    LevelNumbers LoadLevelInfoSafely() const;
    void SetLevelValues(const LevelNumbers& numbers);
    int GetLevelAttempt(int level);
    void AddLevelAttempt(int level, bool anomalyMode = false);

    bool GetTutoSeen(std::string_view name);
    void SetTutoSeen(std::string_view name);

    int GetCurrencyValue(std::string_view currencyPlayerPref);
    SaveFailure SetCurrencyValue(std::string_view currencyPlayerPref, int value);

    int GetDailyOfferAddIndex() const;
    void SetDailyOfferAddIndex(int value);

    ProgressTrackState LoadProgressTrackData() const;
    void SaveProgressTrackData(const ProgressTrackState& state);
    int GetProgresstrackLevel() const;
    bool IsPopupProgressTrackTutoSeen() const;
    void SetPopupProgressTrackTutoSeen(bool value);

    bool CheckIfHasMusic() const;
    bool CheckIfHasSFX() const;
    bool CheckIfHasHaptics() const;
    void SetMusic(bool value);
    void SetSFX(bool value);
    void SetHaptics(bool value);
    std::string GetLanguage() const;
    void SetLanguage(std::string_view value);
    std::string GetPlayerName() const;
    void SetPlayerName(std::string_view value);

private:
    void Awake() override;

    void Init();
    void SetUpFirstRun();

    SerializableSaveData data;
};

} // namespace fk
