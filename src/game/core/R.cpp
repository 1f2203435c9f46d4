#include "game/core/R.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/scene/World.h"
#include "game/board/GameManager.h"
#include "game/combat/ExperienceManager.h"
#include "game/core/EventManager.h"
#include "game/core/HapticManager.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/ReloadSceneSettings.h"
#include "game/core/SoundManager.h"
#include "game/data/GameSettings.h"
#include "game/menu/MainMenu.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/ProgressTrackManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/StatsManager.h"
#include "game/ui/screens/UIManager.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr int frameRate = 60;

Routine LoadInBackground(std::string sceneName) {
    const SceneLoad load = World::Current().LoadSceneAsync(sceneName);
    while (!load.IsDone())
        co_await NextFrame();
}

} // namespace

void R::Awake() {
    if (!get)
        get = this;
    OrvaneLogger::OnSceneChangeInPlay();
    Time::SetTargetFrameRate(frameRate);

    LoadLevelNumbers();
    hasMusic = SaveManager::get->CheckIfHasMusic();
    hasSFX = SaveManager::get->CheckIfHasSFX();
    mainCamera = Ref<GameObject>(gameObject().FindChild("Main Camera"))->GetComponent<Camera>();
    InitServices();

    if (mode == Mode::Menu)
        StartMenu();
    else if (mode == Mode::Game)
        StartBattle();
    ReloadSceneSettings::clickedHomeAfterPlayingLevel = false;
}

void R::LoadLevelNumbers() {
    const LevelNumbers saved = SaveManager::get->LoadLevelInfoSafely();
    currentLevel = saved.currentLevel;
    currentLevelGlobal = saved.currentLevelGlobal;
    gameLoop = saved.gameLoop;
    maxLevelGlobal = saved.maxLevelGlobal;
}

void R::InitServices() {
    economyManager = GetComponent<EconomyManager>();
    economyManager->Init();
    haptics = GetComponent<HapticManager>();
    haptics->Init();
    eventManager = GetComponent<EventManager>();
    statsManager = gameObject().AddComponent<StatsManager>();
    statsManager->Init();
    progressTrackManager = gameObject().AddComponent<ProgressTrackManager>();
    progressTrackManager->Init();
    const Ref<SoundManager> sounds = gameObject().GetComponentInChildren<SoundManager>();
    sounds->Init();
}

void R::StartMenu() {
    mainMenu = Ref<GameObject>(FindObject("MainMenu"))->GetComponent<MainMenu>();
    mainMenu->Init();
}

void R::StartBattle() {
    game = GetComponent<GameManager>();
    ui = FindComponent<UIManager>(Search::IncludeInactive);
    xpManager = gameObject().AddComponent<ExperienceManager>();
    economyManager->ResetCurrency(CurrencyType::Ingame, 0);

    xpManager->Init();
    game->Init();
    ui->Init();
    game->StartGame();
}

void R::CompleteCurrentLevel() {
    ++currentLevel;
    currentLevelGlobal = SaturatingAdd(currentLevelGlobal, 1);
    // The index only passes the furthest level on the first time through the list.
    if (currentLevel > maxLevelGlobal) {
        maxLevelGlobal = currentLevel;
        if (currentLevel >= LevelCount()) {
            currentLevel = 1;
            gameLoop = SaturatingAdd(gameLoop, 1);
        }
    }
    maxLevelGlobal = std::max(maxLevelGlobal, currentLevelGlobal);
    SaveLevelNumbers();
}

void R::SetToNextLevel() {
    currentLevelGlobal = SaturatingAdd(currentLevelGlobal, 1);
    currentLevel = (currentLevel + 1) % LevelCount();
    SaveLevelNumbers();
}

void R::SetToPreviousLevel() {
    --currentLevelGlobal;
    currentLevel = (currentLevel + LevelCount() - 1) % LevelCount();
    SaveLevelNumbers();
}

void R::SetCurrentLevelGlobal(int value) {
    currentLevelGlobal = std::clamp(value, 0, maxLevelGlobal);
    currentLevel = currentLevelGlobal % LevelCount();
}

void R::SetCurrentLevelToMaxLevel() {
    SetCurrentLevelGlobal(maxLevelGlobal);
    SaveLevelNumbers();
}

const LevelData* R::GetNextLevelData() const {
    return &GS->levelsSettings.levels.at(currentLevel % LevelCount());
}

int R::LevelCount() const {
    return GS->levelsSettings.GetLevelsCount();
}

void R::SaveLevelNumbers() const {
    SaveManager::get->SetLevelValues(
        {.currentLevelGlobal = currentLevelGlobal, .gameLoop = gameLoop, .maxLevelGlobal = maxLevelGlobal});
}

void R::LoadNextLevel() {
    ReloadSceneSettings::currentLevelData = GetNextLevelData();
    LoadLevelScene("Game");
}

void R::LoadLevelScene(std::string sceneName, bool /*newRoom*/) {
    StartRoutine(LoadInBackground(std::move(sceneName)));
}

void R::LoadMainMenu() {
    RestoreTimeScale();
    World::Current().LoadScene("MainMenu");
}

void R::RestoreTimeScale() {
    Time::SetScale(cheatForceTimeScale == noForcedTimeScale ? 1 : static_cast<float>(cheatForceTimeScale));
    console::Log(fmt::format("Setting timescale to:{}", Time::Scale()));
}

Routine R::ChangeTimeScale(float scale, float delay) {
    co_await RealSeconds(delay);
    Time::SetScale(scale);
}

} // namespace fk
