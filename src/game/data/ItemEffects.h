#pragma once

#include "game/data/CurrencyType.h"
#include "game/data/TemplateCatalog.h"

// The numbers behind each action of a brick. `level` is always the brick's track level, never its merge level.

namespace fk {

struct ProjectileItemDataBase {
    float speed = 10;
    /// The radius of the area hit; 0 for a single target.
    float aoeSize = 0;
};

enum class OffensiveProjectiveScale { Damage, AOE };

struct OffensiveProjectileItemData : ProjectileItemDataBase {
    OffensiveProjectileTemplate prefab;
    int numberOfProjectiles = 1;
    int baseDamage = 5;
    float kickback = 0;
    bool burn = false;
    bool poison = false;
    bool stun = false;
    /// The level raises the damage or the area, never both.
    OffensiveProjectiveScale scalesWith = OffensiveProjectiveScale::Damage;
    float extraPercentPerLevel = 0;

    float GetItemDamageForLevel(int level) const;
    float GetItemAOESizeForLevel(int level) const;
};

struct SpawnCurrencyData {
    CurrencyType currency = CurrencyType::Soft;
    int amount = 0;
    int extraAmountPerLevel = 1;

    float GetCurrencyValue(int level) const;
};

struct HealHPData {
    int amount = 0;
    int extraHPPerLevel = 1;

    float GetHealValue(int level) const;
};

struct XPData {
    float amountInPercent = 0;
    int extraXPPercentPerLevel = 1;

    /// In percent of the experience that the next in-run level needs.
    float GetXPPercent(int level) const;
};

struct CloningData : ProjectileItemDataBase {
    Template<BattleProjectileSupport> prefab;
    /// Shown on a clone.
    Template<GameObject> fxPrefab;
    int nbClones = 1;
    float dividedLife = 0.5f;
    float extraDividedLifePercentPerLevel = 2;

    /// The clone's life as a multiple of the cloned unit's.
    float GetDividedLife(int level) const;
};

struct StimData : ProjectileItemDataBase {
    Template<BattleProjectileSupport> prefab;
    float extraDamagePercent = 5;
    float extraDamagePercentPerLevel = 1;

    /// In percent.
    float GetDamageBoost(int level) const;
};

struct BoostData : ProjectileItemDataBase {
    Template<BattleProjectileSupport> prefab;
    float baseDuration = 3;
    float extraDurationPercentPerLevel = 2;

    float GetBoostDuration(int level) const;
};

struct AoEData {
    Template<GameObject> fx;
    bool instant = true;
    bool randomTarget = true;
    int baseDamage = 0;
    float aoeSize = 0;
    float kickback = 0;
    bool burn = false;
    bool poison = false;
    bool stun = false;
    float extraAOESizePercentPerLevel = 5;

    float GetAOESize(int level) const;
};

struct KillData {
    Template<GameObject> fx;
    bool killPlayer = false;
    int nbKillPlayer = 0;
    bool killOpponent = false;
    int nbKillOpponent = 0;
    /// Without effect: the curse is the brick's own.
    bool cursed = false;

    int GetKillPlayerAmount(int level) const;
    int GetOpponentKillAmount(int level) const;
};

struct ShockwaveData {
    float speed = 10;
    int baseDamage = 10;
    int knockback = 3;
    Template<Shockwave> prefab;

    /// A shockwave does not grow.
    float GetDamageBoost(int /*level*/) const { return 0; }
};

} // namespace fk
