/*
 * Throws a projectile along a tween to a landing point fixed at launch, so nothing is hit on the
 * way. The base Init has to run first, because it sets the speed and the heading that AimAt uses.
 * The move, the swelling picture and the shrinking shadow share one flight time, and the end of
 * the move calls Land, which applies the harm and destroys the bomb.
 */
#include "game/combat/projectiles/BattleProjectileBomb.h"

#include "engine/draw/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/R.h"

namespace fk {
namespace {

constexpr float scaleAtTop = 1.5f;

} // namespace

void BattleProjectileBomb::Init(const Flight& flight, const Harm& payload) {
    BattleProjectileOffensive::Init(flight, payload);
    // Thrown from off the screen.
    if (gameObject().IsDoomed())
        return;

    const Vec3 landing = AimAt(flight.target);
    const float distance = glm::distance(transform().Position(), landing);
    const float flightTime = distance / projectileSpeed;
    maxHeight = std::clamp(distance * 0.5f, 3.0f, 5.0f);
    tween::Move(transform(), landing, flightTime).Eased(Ease::Linear).OnComplete([this] { Land(); });
    // Two loops of half the flight each: in a flight of 2 seconds the picture grows for one and is
    // back to its size on landing.
    tween::Scale(*visualCont, scaleAtTop, flightTime / 2).Eased(Ease::OutSine).Loops(2, LoopType::Yoyo);
    tween::Scale(*shadow, 0.5f, flightTime / 2).Eased(Ease::OutSine).Loops(2, LoopType::Yoyo);
    shadow->gameObject().Detach();
}

void BattleProjectileBomb::LaunchAt(Vec3 targetPosition) {
    transform().SetPosition({Vec2(transform().Position()), 0});
    BattleProjectileOffensive::LaunchAt(targetPosition);
}

Vec3 BattleProjectileBomb::AimAt(Ref<BattleActor> unit) const {
    constexpr float blindThrow = 5;
    const Vec3 from = transform().Position();
    if (!unit)
        return from + transform().Up() * blindThrow;
    const Vec3 position = unit->transform().Position();
    if (!unit->IsWalking())
        return position;
    // Leads a walking unit by the time needed to reach its present place. At 6 units away and
    // speed 4 that is 1.5 seconds, so a unit walking at 2 is aimed at 3 units ahead.
    const float flightTime = glm::distance(position, from) / projectileSpeed;
    return position + unit->transform().Up() * unit->data->movementData.movementSpeed * flightTime;
}

void BattleProjectileBomb::Land() {
    // The tween plays on to the end of the frame in which the field was cleared.
    if (gameObject().IsDoomed())
        return;
    if (isAOE) {
        ShowFX();
        SpreadEffect();
    } else if (target) {
        DoEffectTo(*target, /*fromAOE=*/false);
    }
    DestroyOnFinished();
}

void BattleProjectileBomb::DestroyOnFinished() {
    Destroy();
    done = true;
}

void BattleProjectileBomb::Destroy() {
    // Init detached the shadow, so it would outlive the bomb if it were not destroyed here.
    if (shadow)
        shadow->gameObject().Destroy();
    BattleProjectileOffensive::Destroy();
}

void BattleProjectileBomb::LateUpdate() {
    constexpr float longestDrop = 3;
    FaceCamera();
    const float swell = std::abs(glm::length(visualCont->LocalScale()) / scaleAtTop - 1);
    const Vec3 position = transform().Position();
    shadow->SetUp(R::get->mainCamera->transform().Up());
    // The clamp keeps the shadow within 3 units below the bomb.
    shadow->SetPosition({position.x, position.y - longestDrop * Clamp01(swell), 0});
}

} // namespace fk
