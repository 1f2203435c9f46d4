#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace fk {

class BattleManager;
class Controller;
class LootManager;
class SequencerManager;
struct LevelData;

enum class Phase { Loot, Battle };

/// Runs one level. Loot phases, in which the player shops and arranges bricks, alternate with waves until the last wave
/// is cleared or the base falls.
class GameManager : public Component {
public:
    Ref<Controller> controls;
    Ref<GameObject> winFX;

    // Found among its children.
    Ref<BattleManager> battleManager;
    Ref<SequencerManager> sequencerManager;
    Ref<LootManager> lootManager;

    /// The scene may preset it, for when the menu has handed no level over.
    const LevelData* currentLevelData = nullptr;
    /// True from the start of the level until it is won or lost.
    bool isOn = false;
    Phase phase = Phase::Loot;
    /// Where the camera stands in a loot phase.
    Vec3 originalCameraPos{0};

    Vec3 battleCameraPos() const;
    int wavesToWin() const;

    void Init();
    void StartGame();
    void StartLootPhase();
    /// Only a loot phase leads to a wave, so asking twice starts one.
    void StartNextWave();
    void OnWaveComplete(int waveIndex);
    // Whichever comes first ends the level; the other then does nothing.
    void Win();
    void Lose();

    /// Returns how long the move takes.
    float MoveCameraForCurrentPhase();
    float MoveField() { return 0; }

private:
    Routine BringInLoot();
    Routine StartWaveAfter(float delay);
    Routine WaitForWinAnimationToComplete(int waveIndex, std::function<void()> continuation);
    Routine AnimShowEndOfWave(int energyCount, int coinCount, float initialDelay);
    void StopPlay();
};

} // namespace fk
