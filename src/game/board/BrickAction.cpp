/*
 * Carries out one brick's action. FireBrickAction chooses by the action type in the brick's data.
 * Amounts of currency, healing and experience and the size of an area strike are read at the
 * current upgrade level and passed through StatsManager; the other kinds hand their data to the
 * battlefield as it is. The result tells whether the action counts, which for some kinds the
 * battlefield decides.
 */
#include "game/board/BrickAction.h"

#include "game/board/SequencerItem.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/ExperienceManager.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/R.h"
#include "game/progress/StatsManager.h"
#include "game/ui/currency/Bank.h"

#include <fmt/core.h>

namespace fk {

namespace {

const StatsManager& Stats() {
    return *R::get->statsManager;
}

int TrackLevel(const SequencerItem& brick) {
    // Read at each firing, so an upgrade takes effect from the next one on.
    return brick.Data()->GetCurrentUpgradeLevel();
}

// The count is used only in the ShowCurrencyFX call, so removing that as decoration would leave
// this without effect.
void GainCurrency(const SequencerItem& brick) {
    const SpawnCurrencyData& gain = brick.Data()->CurrencyData;
    const float amount = gain.GetCurrencyValue(TrackLevel(brick));
    const int count = Stats().GetIntValue(amount, StatType::GoldGained, {.item = &brick});
    battle::TopBank().ShowCurrencyFX(gain.currency, brick.transform().Position(), count);
}

bool HealBase(const SequencerItem& brick) {
    const float amount = brick.Data()->HealData.GetHealValue(TrackLevel(brick));
    return battle::Field().PlayerHeal(Stats().GetIntValue(amount, StatType::PlayerHPHeal, {.item = &brick}));
}

void GainExperience(const SequencerItem& brick) {
    ExperienceManager& experience = *R::get->xpManager;
    // The data holds a percentage: 20 becomes 0.2, and with 50 to the next level and no change by
    // the stats the gain is 10.
    const float share = brick.Data()->XPData.GetXPPercent(TrackLevel(brick)) / 100;
    const float amount = experience.xpToNextLevel * Stats().GetValue(share, StatType::XPGained, {.item = &brick});
    experience.GainXP(amount);
    OrvaneLogger::Log(fmt::format("XP AJOUTEE : {}", amount), LogCategory::Sequencer);
}

bool StrikeArea(const SequencerItem& brick) {
    const AoEData& strike = brick.Data()->AoEData;
    // Only the size is adjusted by the stats here; the base damage goes on unchanged, with the
    // brick as source.
    const float size =
        Stats().GetValue(strike.GetAOESize(TrackLevel(brick)), StatType::AOESize, {.isAOE = true, .item = &brick});
    const AreaStrike area{.source = &brick,
                          .fxPrefab = strike.fx,
                          .baseDamage = strike.baseDamage,
                          .aoeSize = size,
                          .kickback = strike.kickback,
                          .burn = strike.burn,
                          .poison = strike.poison,
                          .stun = strike.stun};
    return battle::Field().StartAoE(brick.transform().Position(), area);
}

} // namespace

bool FireBrickAction(const SequencerItem& brick) {
    const ItemData& data = *brick.Data();
    const Vec3 from = brick.transform().Position();
    switch (data.actionType) {
    case ItemActionType::Summon:
    // A null result counts as not having acted.
    case ItemActionType::SummonObject: return battle::Field().SpawnFromSequencer(data.UnitToSummon, from) != nullptr;
    case ItemActionType::Projectile:
        return battle::Field().ThrowProjectile(from, data.projectileTargetFaction, data.ProjectileData, brick);
    // Currency and experience count as having acted whatever the amount, even zero.
    case ItemActionType::Currency: GainCurrency(brick); return true;
    case ItemActionType::Heal: return HealBase(brick);
    case ItemActionType::XP: GainExperience(brick); return true;
    case ItemActionType::Cloning:
        return battle::Field().ThrowCloningProjectile(from, Faction::Player, data.CloningData, brick);
    case ItemActionType::AoE: return StrikeArea(brick);
    case ItemActionType::BoostUnitSpeed:
        return battle::Field().ThrowBoostProjectile(from, Faction::Player, data.BoostData, brick);
    case ItemActionType::Kill: return battle::Field().Kill(from, data.KillData, data);
    case ItemActionType::Stim: return battle::Field().ThrowStimProjectile(from, Faction::Player, data.StimData, brick);
    case ItemActionType::Shockwave:
        // The shockwave is thrown, yet false is returned, so it does not count as having acted.
        battle::Field().ThrowShockvave(Faction::Player, data.ShockwaveData, brick);
        return false;
    // With no default label, compilers can warn of an unhandled action type.
    case ItemActionType::Undefined: break;
    }
    return false;
}

} // namespace fk
