/*
 * Sorts bricks in two ways: a `Taste` wraps a test that says which bricks a player will take, and
 * `RoleOf` reduces a brick's action type to the role that the shopper reasons with. Both read
 * nothing but the brick's data, so the answers do not depend on the state of a battle.
 */
#include "players/Taste.h"

#include "game/data/BattleActorData.h"
#include "game/data/ItemData.h"

#include <algorithm>

namespace fk {

Taste Taste::Nothing() {
    return {[](const ItemData&) { return false; }};
}

Taste Taste::Melee() {
    return {[](const ItemData& brick) {
        // One action that shoots or summons is enough to rule the whole unit out.
        const auto reachesFar = [](const BattleActionData& action) {
            return action.HasOffensiveProjectile() || action.IsSummon();
        };
        return brick.actionType == ItemActionType::Summon &&
               std::ranges::none_of(brick.UnitToSummon->actionDatas, reachesFar);
    }};
}

Taste Taste::Healing() {
    return {[](const ItemData& brick) { return RoleOf(brick) == Role::Healing; }};
}

Taste Taste::Only(std::string brickId) {
    // The id is captured by value, since the test outlives this call.
    return {[brickId](const ItemData& brick) { return brick.id == brickId; }};
}

Role RoleOf(const ItemData& brick) {
    using enum ItemActionType;
    switch (brick.actionType) {
    case Summon: return Role::Troop;
    // The same action type serves both sides, so the target decides.
    case Projectile: return brick.projectileTargetFaction == Faction::Enemy ? Role::Weapon : Role::Support;
    case SummonObject:
    case AoE:
    case Shockwave: return Role::Weapon;
    case Heal: return Role::Healing;
    case Currency:
    case XP: return Role::Income;
    default: return Role::Support;
    }
}

bool HitsAnArea(const ItemData& brick) {
    // For a summoner the unit's own range decides, and the brick's action is not looked at.
    if (brick.SummonsUnit())
        return brick.UnitToSummon->GetBaseAOERange() > 0;
    return brick.actionType == ItemActionType::AoE ||
           (brick.actionType == ItemActionType::Projectile && brick.ProjectileData.aoeSize > 0);
}

} // namespace fk
