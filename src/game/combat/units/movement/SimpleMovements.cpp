#include "game/combat/units/movement/SimpleMovements.h"

#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/steering/Steering.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/animators/BattleActorAnimator.h"
#include "game/core/HapticManager.h"
#include "game/core/R.h"
#include "game/core/U.h"

namespace fk {

void NoMovement::OnInit(BattleActor& owner, const BattleMovementData& record) {
    BattleActorMovement::OnInit(owner, record);
    auto& body = gameObject().AddComponent<AvoidanceBody>();
    body.radius = radius();
    body.SetEnabled(!owner.data->onFloor);
}

void MissileMovement::OnInit(BattleActor& owner, const BattleMovementData& record) {
    BattleActorMovement::OnInit(owner, record);
    R::get->haptics->Haptic(HapticForce::Medium);
}

void MissileMovement::MovementUpdate() {
    actor->animator->SetState(BattleActorState::Walking);
    const Vec3 heading = transform().Up();
    actor->spriteCont->SetUp(-heading);
    actor->sprite->transform().SetUp(heading);
    if (!actor->dying) {
        transform().Translate(heading * Time::Delta() * data->movementSpeed);
        battle::Field().NoteMoved(*actor);
    }
}

void FlyLeftRightMovement::OnInit(BattleActor& owner, const BattleMovementData& record) {
    BattleActorMovement::OnInit(owner, record);
    R::get->haptics->Haptic(HapticForce::Medium);
    currentDir = static_cast<float>(U::RandomSign());
}

void FlyLeftRightMovement::MovementUpdate() {
    actor->animator->SetState(BattleActorState::Walking);
    const float x = transform().Position().x;
    const Vec3 right = transform().Right();
    if (std::abs(x) >= BattleManager::fieldWidth / 2 - radius() && x * right.x * currentDir > 0)
        currentDir = -currentDir;
    if (!actor->dying) {
        transform().Translate(right * Time::Delta() * data->movementSpeed * currentDir);
        battle::Field().NoteMoved(*actor);
    }
}

} // namespace fk
