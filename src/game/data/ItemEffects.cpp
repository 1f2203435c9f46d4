/*
 * Computes what a brick's action yields at a given track level. The getters pass their own base
 * and step to one of three growth rules: a percentage of the base, a flat step, or a count
 * multiplied by level + 1. At level 0 each rule gives the base value.
 */
#include "game/data/ItemEffects.h"

namespace fk {
namespace {

// Growth is linear and does not compound: a base of 5 with 10 percent per level gives 6.5 at level
// 3.
float Grown(float base, float percentPerLevel, int level) {
    return base * (1 + percentPerLevel * level / 100);
}

float Raised(float base, float stepPerLevel, int level) {
    return base + stepPerLevel * level;
}

// The 1.0 moves the product into double, so it cannot overflow an int before it is saturated. A
// count of 2 gives 2 at level 0 and 8 at level 3.
int Kills(int perLevel, int level) {
    return SaturateToInt(perLevel * (level + 1.0));
}

} // namespace

// When the level scales the area instead, the percentage passed is 0 and the base damage comes
// back at every level.
float OffensiveProjectileItemData::GetItemDamageForLevel(int level) const {
    return Grown(baseDamage, scalesWith == OffensiveProjectiveScale::Damage ? extraPercentPerLevel : 0, level);
}

float OffensiveProjectileItemData::GetItemAOESizeForLevel(int level) const {
    return Grown(aoeSize, scalesWith == OffensiveProjectiveScale::AOE ? extraPercentPerLevel : 0, level);
}

float SpawnCurrencyData::GetCurrencyValue(int level) const {
    return Raised(amount, extraAmountPerLevel, level);
}

float HealHPData::GetHealValue(int level) const {
    return Raised(amount, extraHPPerLevel, level);
}

float XPData::GetXPPercent(int level) const {
    return Raised(amountInPercent, extraXPPercentPerLevel, level);
}

float CloningData::GetDividedLife(int level) const {
    return Grown(dividedLife, extraDividedLifePercentPerLevel, level);
}

float StimData::GetDamageBoost(int level) const {
    return Raised(extraDamagePercent, extraDamagePercentPerLevel, level);
}

float BoostData::GetBoostDuration(int level) const {
    return Grown(baseDuration, extraDurationPercentPerLevel, level);
}

float AoEData::GetAOESize(int level) const {
    return Grown(aoeSize, extraAOESizePercentPerLevel, level);
}

// The count does not look at `killPlayer`; that flag is a separate condition.
int KillData::GetKillPlayerAmount(int level) const {
    return Kills(nbKillPlayer, level);
}

int KillData::GetOpponentKillAmount(int level) const {
    return Kills(nbKillOpponent, level);
}

} // namespace fk
