// The operations of the definitions that depend on the running game: the save, the selected level or the wave.

#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/R.h"
#include "game/data/EconomyData.h"
#include "game/data/GameSettings.h"
#include "game/progress/SaveManager.h"
#include "game/progress/StatsManager.h"

namespace fk {
namespace {

ProgressionSaveData& Progression() {
    return SaveManager::get->Data().Progression.value();
}

float HealthOfCurrentLevel(const LevelsSettings& settings) {
    constexpr float levelsOnCurve = 100;
    // The divisor is a float, so the fraction survives: level 50 reads the curve at 0.5.
    return settings.curveEnemiesHealthOverMeta.Evaluate(R::get->currentLevel / levelsOnCurve);
}

} // namespace

int ItemData::GetCurrentUpgradeLevel() const {
    return Progression().GetTrackLevel(id);
}

int StatSettings::GetStepsBought() const {
    // The save may hold more steps than the settings sell, so the count stops at the wheel's
    // length.
    return std::min(Progression().MenuSkillUpgradeLevel(), GetTotalMenuUpgrades());
}

int LootsEconomyData::GetEndGameWinAmount() const {
    // Level 1 earns the base alone. The 1.0 makes the sum a double, which is saturated only at the
    // end.
    return SaturateToInt(baseEndGameWinAmount + bonusPerChapter * (R::get->currentLevel - 1.0));
}

int LootsEconomyData::GetEndGameLooseAmount(int lastWaveCompleted, int totalWaves) const {
    const float fullLoss = basePercentOfCurrencyIfLost * GetEndGameWinAmount();
    // The loss pay follows the share of waves completed: with a full loss of 100, 6 waves of 12
    // pay 50. `totalWaves` must not be 0.
    return RoundToInt(static_cast<float>(lastWaveCompleted) / totalWaves * fullLoss);
}

int LevelsSettings::GetWaveReward(int waveIndex) const {
    const float share = waveCompletionBonusCurve.Evaluate(static_cast<float>(waveIndex) / wavesMaxForCurves);
    const int wheelBonus = R::get->statsManager->GetIntMetaBonus(StatType::GoldGained);
    // The wheel's bonus is added after the curve, so it is the same for every wave: 0.4 of 50 plus
    // 3 gives 23.
    return SaturatingAdd(RoundToInt(share * waveCompletionBonus), wheelBonus);
}

float LevelsSettings::GetEnemyHPBonusForCurrentLevel() const {
    // Unlike `GetEnemyHPBonus`, this adds 1 and leaves the wave out, so the two are not
    // interchangeable.
    return 1 + HealthOfCurrentLevel(*this);
}

float LevelsSettings::GetEnemyHPBonus() const {
    const int waveIndex = battle::Field().waveIndex;
    return HealthOfCurrentLevel(*this) *
           curveEnemiesHealthOverLevel.Evaluate(static_cast<float>(waveIndex) / wavesMaxForCurves);
}

float LevelsSettings::GetEnemyDamageBonus() const {
    // This curve takes the level index itself, not a fraction of it; a value of 15 becomes 0.15.
    return curveEnemiesDamageOverMeta.Evaluate(R::get->currentLevel) / 100;
}

} // namespace fk
