/*
 * Gives two projectiles that pass through units their own launch and search. One is moved to the
 * middle line and pointed up the field; the other skips the common Init and runs its own physics
 * step, so isFlying plays no part in its movement.
 */
#include "game/combat/projectiles/PiercingProjectiles.h"

#include "engine/tween/Tweens.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"

namespace fk {

void ForwardProjectile::LaunchAt(Vec3 /*targetPosition*/) {
    const Vec3 position = transform().Position();
    transform().SetUp(worldUp);
    transform().SetPosition({0, position.y, position.z});
    isFlying = true;
}

void Shockwave::Init(Faction side, const ShockwaveData& record) {
    data = &record;
    targetFaction = side;
    projectileSpeed = record.speed;
    harm = {.damage = record.baseDamage, .knockback = static_cast<float>(record.knockback)};
    // Only the picture unfolds from flat; the band can strike from its first step.
    visualCont->SetLocalScale({1, 0, 1});
    tween::ScaleY(*visualCont, 1, 0.15f);
    StartRoutine(CheckOffScreen());
}

void Shockwave::FixedUpdate() {
    MoveForward();
    const float y = transform().Position().y;
    const BattleManager::UnitList& side = battle::Field().GetAllActorsInFaction(targetFaction);
    // Only the height is compared, so the sideways place does not matter. A unit of radius 0.5 is
    // struck within 0.8 above or below the band.
    const auto victim = std::ranges::find_if(side, [y](const Ref<BattleActor>& unit) {
        return unit->battleStarted && unit->hitByAOE() &&
               std::abs(unit->transform().Position().y - y) <= unit->GetRadius() + radius;
    });
    if (victim != side.end())
        HitSomething(**victim);
}

} // namespace fk
