#pragma once

#include "game/data/TemplateCatalog.h"

#include <string>
#include <vector>

namespace fk {

struct BattleActorData;

enum class BattleActionType {
    MeleeAttack,
    ProjectileAttack,
    SpreadProjectilesAttack,
    Summon,
    HitOnTouch,
    StopAllProjectiles,
    JumpOnTarget,
    MeleeAOE,
};

enum class BattleActorMovementType { NoMovement, PathfindingWithRVO, Missile, FlyLeftAndRight };

/// Which animator a unit gets.
enum class BattleActorType { Human, Slime, Machine };

enum class BattleActorAttackMovement { Default, GroundPound };

/// One thing a unit does in a fight. The `Has...` properties tell which fields matter for its type.
struct BattleActionData {
    BattleActionType type = BattleActionType::MeleeAttack;
    bool canBeInterrupted = true;
    float cooldown = 5;
    float castTime = 1;
    float actionAnimDuration = 1;
    /// The attack starts when the gap to the target, edge to edge, is below it.
    float actionRange = 1;
    float damageBase = 1;
    float knockback = 0;
    int attacksBeforeCooldown = 1;
    OffensiveProjectileTemplate projectile;
    float projectileSpeed = 0;
    /// The radius of the area hit; 0 for a single target.
    float AOERange = 0;
    const BattleActorData* summon = nullptr;
    /// The summoned unit takes the up direction of the summoning point.
    bool orientateSummon = true;
    Template<GameObject> attackFX;
    /// The index of another action of the unit, whose cooldown this one waits out; -1 for none.
    int cantUseWhenActionInCooldown = -1;
    bool poisons = false;
    bool burns = false;
    bool stuns = false;
    /// A unit that hits on touch explodes when it is damaged.
    bool autoDestroys = false;
    BattleActorAttackMovement specialMovement = BattleActorAttackMovement::Default;
    std::vector<BattleActionType> hasDamageTypes{
        BattleActionType::MeleeAttack,  BattleActionType::ProjectileAttack, BattleActionType::HitOnTouch,
        BattleActionType::JumpOnTarget, BattleActionType::MeleeAOE,         BattleActionType::SpreadProjectilesAttack};

    bool HasDamage() const;
    bool HasTimer() const;
    bool IsSummon() const;
    bool HasRange() const;
    bool HasOffensiveProjectile() const;
    bool HasAOE() const;
    bool HasFX() const;
    float GetPower() const;
};

/// How a unit moves.
struct BattleMovementData {
    BattleActorMovementType type = BattleActorMovementType::NoMovement;
    float movementSpeed = 0;
    /// The movement stops when the unit dies.
    bool canBeInterrupted = false;
    /// The unit is content while the gap to its target lies in [min, max).
    float minTargetDistance = 0;
    float maxTargetDistance = 0;
    /// The gap that a walking unit aims for.
    float preferredTargetDistance = 0;
    /// A flier avoids only other fliers, and area hits miss it.
    bool fly = false;
};

/// The definition of a unit: a minion, an enemy, a boss, or something that one of them summons.
struct BattleActorData {
    std::string fullName;
    /// What the data calls it. Its upgrade track goes by the id of the brick that summons it.
    std::string id;
    std::string description = "Unit description";
    bool isBoss = false;
    bool showAboveBattle = false;
    int maxHPBase = 0;
    BattleMovementData movementData;
    std::vector<BattleActionData> actionDatas;
    UnitTemplate prefab;
    bool canBeKnockback = false;
    float radius = 0;
    BattleActorType animationType = BattleActorType::Human;
    /// The level generator sends it in groups that arrive all at once.
    bool blobber = false;
    /// Nothing targets it or walks round it.
    bool onFloor = false;
    /// Summoned by a brick, it lands anywhere on the field.
    bool spawnsAtRandomPosition = false;

    float GetActionsPower() const;
    /// Its weight in a generated wave, and the experience its death gives.
    float GetPower() const;
    float GetBaseAOERange() const;
    float GetBaseKickback() const;
    bool HasPoison() const;
    bool HasBurn() const;
    bool HasStun() const;
};

} // namespace fk
