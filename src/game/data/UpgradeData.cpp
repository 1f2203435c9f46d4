/*
 * Derives upgrade figures from the value per level.
 */
#include "game/data/UpgradeData.h"

namespace fk {

void MenuUpgradeData::OnValidate() {
    MaxValue = valuePerLevel * levelMax;
    if (Target == UpgradeTarget::Shop)
        levelMax = 1;
}

float XPUpgradeData::GetBonus(int level) const {
    // Percent values become fractions: 20 per level at level 3 gives 0.6.
    return valuePerLevel / (IsPercent ? 100 : 1) * level;
}

} // namespace fk
