/*
 * Works out stats by adding up bonuses from up to three sources and applying the sum to a base
 * value. `GetValue` asks `GetTotalBonus`, which calls one method per source; two switch tables
 * translate a stat into the upgrade that raises it in the wheel or in the run. Critical hits use
 * the same sum as their chance. The menu figures take a shorter path that counts the track level
 * alone. Nothing is cached, so each call reads the current state of the managers reached through
 * `R::get` and `SaveManager::get`, which must exist by then.
 */
#include "game/progress/StatsManager.h"

#include "engine/core/Random.h"
#include "game/board/SequencerItem.h"
#include "game/combat/ExperienceManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/R.h"
#include "game/data/BattleActorData.h"
#include "game/data/GameSettings.h"
#include "game/progress/SaveManager.h"

namespace fk {
namespace {

bool IsAdditive(StatType stat) {
    using enum StatType;
    return stat == PlayerHPHeal || stat == GoldGained || stat == MaxSequencerWidth || stat == MaxSequencerHeight ||
           stat == PlayerHP;
}

// A stat without a case here silently gets nothing from the wheel, as `Attack` does, so a new
// wheel upgrade needs its own line.
UpgradeType WheelUpgradeFor(StatType stat) {
    switch (stat) {
    case StatType::PlayheadSpeed: return UpgradeType::PlayheadSpeed_meta;
    case StatType::CritChance: return UpgradeType::CritChance_meta;
    case StatType::GoldGained: return UpgradeType::ExtraGoldAtWaveEnd;
    case StatType::CritValueMultiplier: return UpgradeType::CritValue;
    case StatType::AOEDamageMultiplier: return UpgradeType::ExtraAOEDamage_meta;
    case StatType::MaxSequencerWidth: return UpgradeType::MaxSequencerLenght;
    case StatType::MaxSequencerHeight: return UpgradeType::MaxSequencerHeight;
    case StatType::PlayerHP: return UpgradeType::ExtraPlayerHP;
    default: return UpgradeType::None;
    }
}

UpgradeType RunUpgradeFor(StatType stat, const StatSource& source) {
    switch (stat) {
    // This pick strengthens units only; an attack asked for without a unit gets nothing from it.
    case StatType::Attack: return source.unit ? UpgradeType::PlayerMinionAttack : UpgradeType::None;
    case StatType::XPGained: return UpgradeType::ExtraXP;
    case StatType::PlayheadSpeed: return UpgradeType::PlayheadSpeed_shop;
    case StatType::AOESize: return UpgradeType::AOESize;
    case StatType::CritChance: return UpgradeType::CritChance_shop;
    case StatType::AOEDamageMultiplier: return UpgradeType::ExtraAOEDamage_shop;
    default: return UpgradeType::None;
    }
}

/// A unit without actions shows zeros.
float OfFirstAction(const BattleActorData& unit, float BattleActionData::*figure) {
    // The emptiness test must come first, since `front()` on an empty vector is undefined. The
    // member pointer lets one helper serve every figure of an action.
    return unit.actionDatas.empty() ? 0 : unit.actionDatas.front().*figure;
}

} // namespace

float StatsManager::GetValue(float baseValue, StatType stat, const StatSource& source) const {
    // Area attacks swap the stat before any bonus is looked up. They therefore miss the unit
    // attack pick and the track level, which answer to `Attack`, and use the area upgrades
    // instead.
    if (stat == StatType::Attack && source.isAOE)
        stat = StatType::AOEDamageMultiplier;
    const float bonus = GetTotalBonus(stat, source);
    // Shares are summed before they are applied: 0.1 from the wheel, 0.2 from the run and 0.3 from
    // the track turn 100 into 160, not 171.6. An additive stat with base 3 and bonus 2 gives 5.
    return IsAdditive(stat) ? baseValue + bonus : baseValue * (1 + bonus);
}

int StatsManager::GetIntValue(float baseValue, StatType stat, const StatSource& source) const {
    return RoundToInt(GetValue(baseValue, stat, source));
}

float StatsManager::GetTotalBonus(StatType stat, const StatSource& source) const {
    float bonus = GetMetaBonus(stat);
    // Outside a game the run's bonuses are skipped, so `xpManager` is not touched from the menu.
    if (R::get->mode == Mode::Game)
        bonus += GetGameplayBonus(stat, source);
    if (source.faction == Faction::Player && source.unit)
        bonus += GetTrackLevellUpBonus(stat, R::get->GS->GetTrackIDFromSummon(source.unit->data));
    return bonus;
}

float StatsManager::GetMetaBonus(StatType stat) const {
    const UpgradeType upgrade = WheelUpgradeFor(stat);
    return upgrade == UpgradeType::None ? 0 : R::get->GS->statSettings.GetMenuUpgradeBonusValue(upgrade);
}

int StatsManager::GetIntMetaBonus(StatType stat) const {
    return RoundToInt(GetMetaBonus(stat));
}

float StatsManager::GetGameplayBonus(StatType stat, const StatSource& source) const {
    if (source.faction != Faction::Player)
        return 0;
    ExperienceManager& run = *R::get->xpManager;
    // The item's own effect is added whatever the stat, so callers should pass an item only where
    // that effect is meant to count.
    float bonus = source.item ? run.GetBonus(UpgradeType::SpecificItemEffect, source.item->Data()) : 0;
    if (const UpgradeType upgrade = RunUpgradeFor(stat, source); upgrade != UpgradeType::None)
        bonus += run.GetBonus(upgrade);
    return bonus;
}

float StatsManager::GetTrackLevellUpBonus(StatType stat, std::optional<std::string_view> trackId) const {
    // An absent, empty or blank id is logged and gives no bonus. This test precedes the stat
    // filter, so a missing id is reported for any stat.
    if (!trackId || trackId->find_first_not_of(" \t\r\n") == trackId->npos) {
        OrvaneLogger::LogError("missing id!", LogCategory::System);
        return 0;
    }
    if (stat != StatType::Attack && stat != StatType::MinionHP)
        return 0;
    const int level = SaveManager::get->Data().Progression->GetTrackLevel(*trackId);
    // Growth is linear: with a multiplier of 0.05, level 4 gives 0.2, which is 20% more, and level
    // 0 gives nothing.
    return R::get->GS->statSettings.perLevelStatsMultiplier * static_cast<float>(level);
}

CritRoll StatsManager::IsCrit(Faction faction, bool isAOE) const {
    // There is no base chance; the summed bonus is the whole chance. At 0.25, a roll of 0.2 is
    // critical and one of exactly 0.25 is not.
    const float chance = GetTotalBonus(StatType::CritChance, {.faction = faction, .isAOE = isAOE});
    if (chance <= dice.Value())
        return {};
    const GameSettings& settings = *R::get->GS;
    const float multiplier = isAOE ? settings.critDamageMultiplierAOEs : settings.critDamageMultiplier;
    // The multiplier itself grows by the crit value bonus: 2 with a bonus of 0.5 becomes 3. A hit
    // that is not critical keeps the default of 1.
    return {.isCrit = true,
            .damageMultiplier = GetValue(multiplier, StatType::CritValueMultiplier, {.faction = faction})};
}

float StatsManager::GetMinionStatFromMenu(MinionStat stat, const BattleActorData& unit) const {
    const auto withTrack = [&](float value, StatType grown) {
        return value * (1 + GetTrackLevellUpBonus(grown, R::get->GS->GetTrackIDFromSummon(&unit)));
    };
    switch (stat) {
    case MinionStat::MinionHP: return withTrack(static_cast<float>(unit.maxHPBase), StatType::MinionHP);
    case MinionStat::MinionSpeed: return unit.movementData.movementSpeed;
    // The figure is the cooldown, so a lower number means a faster unit.
    case MinionStat::Firerate: return OfFirstAction(unit, &BattleActionData::cooldown);
    case MinionStat::Range:
    case MinionStat::MinionAoeRange: return OfFirstAction(unit, &BattleActionData::actionRange);
    case MinionStat::MinionDamage:
        return withTrack(OfFirstAction(unit, &BattleActionData::damageBase), StatType::Attack);
    case MinionStat::Kickback: return OfFirstAction(unit, &BattleActionData::knockback);
    }
    // Reached only by a value outside the enum, since each named figure returns above.
    return -1;
}

int StatsManager::GetIntMinionStatFromMenu(MinionStat stat, const BattleActorData& unit) const {
    return RoundToInt(GetMinionStatFromMenu(stat, unit));
}

} // namespace fk
