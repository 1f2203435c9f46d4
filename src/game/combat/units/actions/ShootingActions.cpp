/*
 * Fires projectiles from the unit's canons when a cast ends. The shared base starts the recoil,
 * aims each canon and calls `Fire`, which the two attacks implement with one `Launch` or five.
 * `Launch` creates the projectile and copies speed, area, damage and knockback from the action's
 * record.
 */
#include "game/combat/units/actions/ShootingActions.h"

#include "game/combat/BattleManager.h"
#include "game/combat/projectiles/BattleProjectileOffensive.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/animators/BattleActorAnimator.h"
#include "game/combat/units/movement/BattleActorMovement.h"

namespace fk {

void BattleActionShooting::OnInit(BattleActor& owner, const BattleActionData& record) {
    BattleActionAttack::OnInit(owner, record);
    for (const Ref<BattleActorRef>& anchor : owner.GetRefs(BattleActorRefType::ProjectileCanon))
        canons.emplace_back(anchor->transform());
    // With no canon anchors the sprite container becomes the one canon, so the loop in
    // `ApplyAttack` has something to fire from.
    if (canons.empty())
        canons.push_back(owner.spriteCont);
}

void BattleActionShooting::OnCastOver() {
    actor->animator->DoShootAnim(data->actionAnimDuration);
    ApplyAttack();
    ResetTimer();
}

void BattleActionShooting::ApplyAttack() {
    if (transform().Up() != worldUp)
        actor->movement->OrientateRight();
    for (const Ref<Transform>& canon : canons) {
        // Without a target the canon keeps its present direction and fires along it.
        if (target)
            canon->SetUp(target->transform().Position() - canon->Position());
        ShowAttackFX(*canon);
        Fire(*canon);
    }
}

void BattleActionShooting::Launch(Vec3 from, Vec3 direction, Ref<BattleActor> homingOn) const {
    const float area = AreaSize();
    BattleProjectileOffensive& projectile = Instantiate(data->projectile.build, from);
    projectile.transform().SetUp(direction);
    projectile.Init({.thrower = actor,
                     .target = homingOn,
                     .targetFaction = BattleManager::GetOpponentFaction(actor->faction),
                     .speed = data->projectileSpeed,
                     .isAOE = data->AOERange > 0,
                     .AOERange = area,
                     .defaultUp = direction},
                    {.damage = GetDamage(data->damageBase, /*forAOE=*/area > 0), .knockback = data->knockback});
}

void BattleActionShootProjectile::Fire(const Transform& canon) {
    Launch(canon.Position(), canon.Up(), target);
}

void BattleActionSpreadProjectiles::Fire(const Transform& canon) {
    // The z part is dropped because a turn about z leaves it unchanged, which would narrow the
    // fan.
    const Vec3 aim = target ? Vec3(Vec2(target->transform().Position() - canon.Position()), 0) : canon.Up();
    // With the aim straight up, the middle shot flies straight up and the outer two lean 16
    // degrees to either side.
    for (const float degrees : {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f})
        Launch(canon.Position(), Normalized(AboutZ(degrees) * aim), /*homingOn=*/nullptr);
}

} // namespace fk
