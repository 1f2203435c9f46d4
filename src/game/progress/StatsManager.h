#pragma once

#include "engine/scene/Component.h"
#include "game/data/Faction.h"

#include <optional>
#include <string_view>

namespace fk {

class BattleActor;
class SequencerItem;
struct BattleActorData;

enum class StatType {
    Attack,
    MinionHP,
    PlayheadSpeed,
    AOESize,
    CritChance,
    PlayerHPHeal,
    GoldGained,
    XPGained,
    BurnDamageMultiplier,
    StunTimeMultiplier,
    CritValueMultiplier,
    AOEDamageMultiplier,
    MaxSequencerWidth,
    MaxSequencerHeight,
    PlayerHP,
    BoosterTimeMultiplier,
    PoisonDamageMultiplier,
};

/// The figures of a unit's sheet.
enum class MinionStat { MinionHP, MinionSpeed, Firerate, Range, MinionDamage, MinionAoeRange, Kickback };

/// Whom a stat is asked for.
struct StatSource {
    Faction faction = Faction::Player;
    bool isAOE = false;
    const BattleActor* unit = nullptr;
    const SequencerItem* item = nullptr;
};

/// Whether one hit is critical, and what its damage is multiplied by.
struct CritRoll {
    bool isCrit = false;
    float damageMultiplier = 1;

    explicit operator bool() const { return isCrit; }
};

/// Turns a base value into the one in force, from the skill wheel, the level-up picks of this run and the track level
/// of a unit's brick: `GetValue(damage, StatType::Attack, {.faction = faction, .unit = this})`. It keeps no state.
class StatsManager : public Component {
public:
    void Init() {}

    /// Heals, gold, base life and the grid's size add their bonus; every other stat grows by that share.
    float GetValue(float baseValue, StatType stat, const StatSource& source = {}) const;
    int GetIntValue(float baseValue, StatType stat, const StatSource& source = {}) const;

    float GetTotalBonus(StatType stat, const StatSource& source = {}) const;
    /// From the skill wheel; it counts for both sides.
    float GetMetaBonus(StatType stat) const;
    int GetIntMetaBonus(StatType stat) const;
    /// From this run's level-ups; only the player's side has any.
    float GetGameplayBonus(StatType stat, const StatSource& source = {}) const;
    /// From a track's level; only attack and life have any.
    float GetTrackLevellUpBonus(StatType stat, std::optional<std::string_view> trackId) const;

    /// Rolls the dice for one hit.
    CritRoll IsCrit(Faction faction, bool isAOE = false) const;

    /// Includes the unit's track level, and no other bonus.
    float GetMinionStatFromMenu(MinionStat stat, const BattleActorData& unit) const;
    int GetIntMinionStatFromMenu(MinionStat stat, const BattleActorData& unit) const;
};

} // namespace fk
