/*
 * Drives a level as a loop. StartLootPhase makes an offer, StartNextWave clears it and begins the
 * battle once the camera has moved, and OnWaveComplete either wins the level or pays out and goes
 * back to the loot phase. The timed parts are routines, and those that lead on to a next step look
 * at isOn or phase again after waiting, because the level can end or move on in the meantime.
 */
#include "game/board/GameManager.h"

#include "engine/draw/Camera.h"
#include "engine/platform/Analytics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/board/BoardAccess.h"
#include "game/board/Controller.h"
#include "game/board/LootManager.h"
#include "game/combat/BackgroundManager.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/ReloadSceneSettings.h"
#include "game/data/GameSettings.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/popups/PopupWinLose.h"
#include "game/ui/screens/EndOfWavePanel.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/MenuStart.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/WaveProgressPanel.h"

#include <fmt/core.h>

namespace fk {

namespace {

int EnergyForWave(int waveIndex) {
    // Grows evenly from the first wave, whose index is 0. A gain of 5 with an increase of 2 gives
    // 9 for index 2.
    return R::get->GS->energyGainPerWave + R::get->GS->energyIncreasePerWave * waveIndex;
}

int CoinsForWave(int waveIndex) {
    const LevelsSettings& levels = R::get->GS->levelsSettings;
    const float rate = static_cast<float>(levels.interestPercentageBonus) / 100;
    // Interest is paid on the coins held at this moment and rounded down: at 10 percent, 57 coins
    // add 5 to the wave's reward. The saturating sum keeps a huge balance from wrapping round.
    return SaturatingAdd(levels.GetWaveReward(waveIndex), FloorToInt(rate * static_cast<float>(board::Coins())));
}

} // namespace

Vec3 GameManager::battleCameraPos() const {
    return originalCameraPos + worldUp * R::get->GS->cameraMovementOnBattle;
}

int GameManager::wavesToWin() const {
    return static_cast<int>(currentLevelData->waves.size());
}

void GameManager::Init() {
    originalCameraPos = R::get->mainCamera->transform().Position();
    phase = Phase::Loot;
    if (ReloadSceneSettings::currentLevelData)
        currentLevelData = ReloadSceneSettings::currentLevelData;
    // Reached with null only when neither the reload settings nor the scene named a level; the
    // first level then stands in. wavesToWin reads through this pointer without a check, so it has
    // to be set before the managers start.
    if (!currentLevelData)
        currentLevelData = &R::get->GS->levelsSettings.levels.at(0);

    battleManager = gameObject().GetComponentInChildren<BattleManager>();
    sequencerManager = gameObject().GetComponentInChildren<SequencerManager>();
    lootManager = gameObject().GetComponentInChildren<LootManager>();
    controls->Init();
    battleManager->Init();
    sequencerManager->Init();
    // LootManager::Init already works out rarity odds from the wave count, so the level must have
    // been chosen by now.
    lootManager->Init();
    R::get->ui->menuTop->wavePanel->SetWave(0, wavesToWin());
}

void GameManager::StartGame() {
    analytics::LevelStarted(R::get->currentLevel);
    R::get->ui->menuStart->Hide();
    battle::Hud().Show();
    StartLootPhase();
    isOn = true;
}

void GameManager::StartLootPhase() {
    phase = Phase::Loot;
    // The odds depend on how far the level has come, so they are rebuilt before the new offer is
    // drawn from them.
    lootManager->RecalculateSpawnRarities();
    lootManager->Reroll(/*isReroll=*/false);
    battle::Hud().UpdateRerollPrice();
    StartRoutine(BringInLoot());
}

Routine GameManager::BringInLoot() {
    // The first loot phase follows no wave, so the background does not scroll and the loot is not
    // brought back in.
    const bool afterWave = battleManager->waveIndex > 0;
    if (afterWave) {
        battleManager->backgroundManager->StartMove();
        battleManager->CheckForBossSpawn();
    }
    co_await NextFrame();
    co_await While([this] { return battleManager->backgroundManager->isMoving(); });

    // Bricks can be moved during the scroll. Dropping one brings the loot back, and with it the continue button.
    if (phase != Phase::Loot)
        co_return;
    if (afterWave && !lootManager->SellingZoneShown) {
        lootManager->ShowLoot();
        battle::Hud().ShowLootUI();
    }
    MoveCameraForCurrentPhase();
}

float GameManager::MoveCameraForCurrentPhase() {
    constexpr float duration = 1;
    Transform& camera = R::get->mainCamera->transform();
    // Drops a move that is still running, so that two tweens never pull the camera at once. The
    // new move starts from wherever the camera is.
    tween::Kill(camera);
    tween::Move(camera, phase == Phase::Battle ? battleCameraPos() : originalCameraPos, duration);
    return duration;
}

void GameManager::StartNextWave() {
    if (!isOn || phase == Phase::Battle)
        return;
    // Set before the loot is cleared. If the selling zone is hidden from here on, HideSellingZone
    // sees the battle phase and leaves the loot row down.
    phase = Phase::Battle;
    battle::Hud().HideLootUI();
    lootManager->ThrowAwayCurrentLoot();
    lootManager->HideLoot();
    StartRoutine(StartWaveAfter(MoveCameraForCurrentPhase()));
}

Routine GameManager::StartWaveAfter(float delay) {
    co_await Seconds(delay);
    // The level may have ended while the camera moved, and then no wave may start.
    if (!isOn)
        co_return;
    battleManager->StartNewWave();
    sequencerManager->StartPlaying();
}

void GameManager::OnWaveComplete(int waveIndex) {
    // Wave indices start at 0, so in a level of 5 waves index 4 is the last. Win stops the
    // sequencer itself through StopPlay.
    if (waveIndex >= wavesToWin() - 1) {
        Win();
        return;
    }
    sequencerManager->StopPlaying();
    StartRoutine(WaitForWinAnimationToComplete(waveIndex, [this] { StartLootPhase(); }));
}

Routine GameManager::WaitForWinAnimationToComplete(int waveIndex, std::function<void()> continuation) {
    // Both amounts are worked out once, so that the panel and the flying currency agree.
    const int energy = EnergyForWave(waveIndex);
    const int coins = CoinsForWave(waveIndex);
    StartRoutine(AnimShowEndOfWave(energy, coins, /*initialDelay=*/0));

    co_await Seconds(0.5f);
    Bank& bank = battle::TopBank();
    const EndOfWavePanel& panel = *battle::Hud().endOfWavePanel;
    bank.ShowCurrencyFX(CurrencyType::Energy, panel.energyText->transform().Position(), energy, {.fromUI = true});
    bank.ShowCurrencyFX(CurrencyType::Ingame, panel.ingameText->transform().Position(), coins, {.fromUI = true});

    // The continuation runs 1.7 s after the panel begins to open, while its closing animation is
    // still playing. The next loot phase therefore overlaps the end of the message.
    co_await Seconds(1.2f);
    if (isOn)
        continuation();
}

Routine GameManager::AnimShowEndOfWave(int energyCount, int coinCount, float initialDelay) {
    co_await Seconds(initialDelay);
    EndOfWavePanel& panel = *battle::Hud().endOfWavePanel;
    panel.Show();
    panel.energyText->text = fmt::format("{}<sprite name=Energy>", energyCount);
    panel.ingameText->text = fmt::format("{}<sprite name=Ingame>", coinCount);
    Sequence(panel)
        .Append(tween::Scale(panel.transform(), 1, 0.5f).Eased(Ease::OutBack))
        .AppendInterval(0.8f)
        .Append(tween::Scale(panel.transform(), 0, 0.5f).Eased(Ease::InBack))
        .Id(TweenId("WaveClearedXPMessage"));

    // The sequence lasts 0.5 + 0.8 + 0.5 = 1.8 s, so the panel is hidden only after it has shrunk
    // to nothing. A longer sequence needs a longer wait here.
    co_await Seconds(2.1f);
    panel.Hide();
}

void GameManager::Win() {
    if (!controls->IsOn())
        return;
    R::get->CompleteCurrentLevel();
    winFX->SetActive(true);
    controls->OnWin();
    StopPlay();
    const int reward = R::get->economyManager->LootsEconomy().GetEndGameWinAmount();
    R::get->ui->menuWin->ShowWithRewards(reward, /*instantBackground=*/false, /*globalDelay=*/1);
}

void GameManager::Lose() {
    if (!controls->IsOn())
        return;
    controls->OnLose();
    controls->Stop();
    StopPlay();
    // The consolation depends on the wave reached out of the total, so waveIndex must still hold
    // the wave that was lost.
    const int reward =
        R::get->economyManager->LootsEconomy().GetEndGameLooseAmount(battleManager->waveIndex, wavesToWin());
    R::get->ui->menuLose->ShowWithRewards(reward, /*instantBackground=*/false, /*globalDelay=*/0.5f);
}

void GameManager::StopPlay() {
    // Besides blocking StartNextWave, this stops the waiting routines from starting a wave or a
    // loot phase after the end.
    isOn = false;
    sequencerManager->StopPlaying();
    battle::Hud().Hide();
}

} // namespace fk
