/*
 * Answers what an action or a unit can do, by the action's type and flags, and rates its strength.
 * The action tests build on one another, so a new type in one of them can change several answers.
 * The unit's figures sum its actions, take the largest value or look for one action with the flag.
 */
#include "game/data/BattleActorData.h"

#include <algorithm>

namespace fk {
namespace {

float Largest(const std::vector<BattleActionData>& actions, float BattleActionData::*field) {
    // Starting from 0 makes a unit without actions answer 0.
    float largest = 0;
    for (const BattleActionData& action : actions)
        largest = std::max(largest, action.*field);
    return largest;
}

} // namespace

bool BattleActionData::HasDamage() const {
    return std::ranges::count(hasDamageTypes, type) > 0;
}

bool BattleActionData::HasTimer() const {
    return HasRange() || IsSummon();
}

bool BattleActionData::IsSummon() const {
    return type == BattleActionType::Summon;
}

bool BattleActionData::HasRange() const {
    using enum BattleActionType;
    return type == MeleeAttack || type == JumpOnTarget || type == MeleeAOE || HasOffensiveProjectile();
}

bool BattleActionData::HasOffensiveProjectile() const {
    using enum BattleActionType;
    return type == ProjectileAttack || type == SpreadProjectilesAttack;
}

bool BattleActionData::HasAOE() const {
    using enum BattleActionType;
    // A HitOnTouch action hits an area only when it also explodes.
    return type == ProjectileAttack || type == MeleeAOE || (type == HitOnTouch && autoDestroys);
}

bool BattleActionData::HasFX() const {
    return HasDamage() || IsSummon();
}

float BattleActionData::GetPower() const {
    // Damage 10 with a cooldown of 5 counts 2, and an action without damage a flat 1. The cooldown
    // must be above 0, which CheckAction demands of damaging actions.
    return HasDamage() ? damageBase / cooldown : 1;
}

float BattleActorData::GetActionsPower() const {
    float power = 0;
    for (const BattleActionData& action : actionDatas)
        power += action.GetPower();
    return power;
}

float BattleActorData::GetPower() const {
    constexpr float pointsPerPower = 5;
    // Actions worth 3 and 22 health give (3 + 22) / 5 = 5.
    return (GetActionsPower() + maxHPBase) / pointsPerPower;
}

float BattleActorData::GetBaseAOERange() const {
    return Largest(actionDatas, &BattleActionData::AOERange);
}

float BattleActorData::GetBaseKickback() const {
    return Largest(actionDatas, &BattleActionData::knockback);
}

bool BattleActorData::HasPoison() const {
    return std::ranges::any_of(actionDatas, &BattleActionData::poisons);
}

bool BattleActorData::HasBurn() const {
    return std::ranges::any_of(actionDatas, &BattleActionData::burns);
}

bool BattleActorData::HasStun() const {
    return std::ranges::any_of(actionDatas, &BattleActionData::stuns);
}

} // namespace fk
