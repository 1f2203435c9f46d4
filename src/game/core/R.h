#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace fk {

class Camera;
class EconomyManager;
class EventManager;
class ExperienceManager;
class GameManager;
class HapticManager;
class MainMenu;
class ProgressTrackManager;
class StatsManager;
class UIManager;
struct ColorScheme;
struct GameSettings;
struct LevelData;

enum class Mode { Game, Menu };

/// The registry of a scene, reached as `R::get`. When it wakes it gathers the scene's managers, initialises them in a
/// fixed order and, in the battle scene, starts the level. It also keeps the level numbers and changes scenes.
class R : public Component {
public:
    static constexpr int noForcedTimeScale = -1;

    static inline Ref<R> get;

    Mode mode = Mode::Game;
    const GameSettings* GS = nullptr;
    const ColorScheme* colors = nullptr;

    Ref<Camera> mainCamera;
    Ref<EconomyManager> economyManager;
    Ref<EventManager> eventManager;
    Ref<HapticManager> haptics;
    Ref<StatsManager> statsManager;
    Ref<ProgressTrackManager> progressTrackManager;

    // In the battle scene only.
    Ref<GameManager> game;
    Ref<ExperienceManager> xpManager;
    Ref<UIManager> ui;

    // In the menu scene only.
    Ref<MainMenu> mainMenu;

    /// The selected level's index in the level list. A win can leave it one past the end, so take the level itself
    /// from `GetNextLevelData`.
    int currentLevel = 0;
    /// The selected level in play order, from 0. It keeps counting when the list starts over.
    int currentLevelGlobal = 0;
    int maxLevelGlobal = 0;
    int gameLoop = 0;

    bool hasMusic = false;
    bool hasSFX = false;
    int cheatForceTimeScale = noForcedTimeScale;

    void CompleteCurrentLevel();
    void SetToNextLevel();
    void SetToPreviousLevel();
    /// Stops at the furthest level reached, and saves nothing.
    void SetCurrentLevelGlobal(int value);
    void SetCurrentLevelToMaxLevel();
    /// The selected level.
    const LevelData* GetNextLevelData() const;

    /// Hands the selected level over to the battle scene and loads it.
    void LoadNextLevel();
    void LoadLevelScene(std::string sceneName, bool newRoom = false);
    void LoadMainMenu();

    /// Back to 1, or to the scale that the cheats menu forces.
    void RestoreTimeScale();
    /// Sets the time scale after `delay` seconds of real time. The caller runs it on a component of its own.
    static Routine ChangeTimeScale(float scale, float delay);

    void Clean() {}

private:
    void Awake() override;

    void LoadLevelNumbers();
    void InitServices();
    void StartMenu();
    void StartBattle();

    int LevelCount() const;
    void SaveLevelNumbers() const;
};

} // namespace fk
