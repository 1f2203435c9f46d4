/*
 * Turns what a brick does into units, projectiles and blows on the field. A throw picks its
 * target, works out its strength from the brick's level and the stats, and hands both to a
 * projectile. Area strikes and kills work on the units directly instead. Effects that take time
 * run as routines or tweens after the call has returned, so they keep references and copies of
 * their own. Units from a brick join the lists at once but start fighting only when their jump
 * ends.
 */
#include "game/combat/BattleManager.h"

#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAccess.h"
#include "game/board/SequencerItem.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/projectiles/BattleProjectileSupport.h"
#include "game/combat/projectiles/PiercingProjectiles.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/animators/BattleActorAnimator.h"
#include "game/combat/units/movement/BattleActorMovement.h"
#include "game/core/U.h"
#include "game/data/GameSettings.h"
#include "game/progress/StatsManager.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/widgets/FloatingTextManager.h"

namespace fk {
namespace {

void ShowNoTarget(Vec3 position) {
    battle::Hud().floatingTextManager->ShowFloatingText(position, "No target", FloatingTextType::NoTarget,
                                                        /*delay=*/0, /*uiYOffset=*/0, /*totalDuration=*/1);
}

// An effect is optional; an empty template shows nothing.
void ShowEffect(const Template<GameObject>& effect, Vec3 position) {
    if (effect)
        Instantiate(effect, position);
}

int TrackLevelOf(const SequencerItem& brick) {
    return brick.Data()->GetCurrentUpgradeLevel();
}

/// A dead unit can be read until the frame ends, and a cheering one for longer, but neither is in the fight.
bool IsInTheFight(const Ref<BattleActor>& unit) {
    // The reference is tested first, since a destroyed unit cannot be asked.
    return unit && unit->IsFighting();
}

/// The shadow goes ahead to the landing point, and grows there as the unit comes down on it.
void SendShadowAhead(BattleActor& unit, Vec3 landing, float jumpTime) {
    // Must run before the body is scaled to zero: the shadow's world scale is read here, and would
    // be zero as well.
    Transform& shadow = unit.shadow->transform();
    const Vec3 fullScale = shadow.WorldScale();
    shadow.gameObject().Detach();
    shadow.SetPosition(landing);
    shadow.SetLocalScale(0);
    // Waits out three quarters of the jump and grows during the last, so for a jump of 1 second it
    // starts at 0.75 and is full at the landing.
    tween::Scale(shadow, fullScale, 0.25f * jumpTime)
        .Delay(0.75f * jumpTime)
        .OnComplete([&shadow, body = unit.spriteCont] {
            // The shadow was detached, so it does not go down with its unit. If the unit has gone,
            // it has to be destroyed here.
            if (!body) {
                shadow.gameObject().Destroy();
                return;
            }
            // The unit is squashed at this moment, which the shadow must not make up for.
            shadow.gameObject().SetParent(body->gameObject(), /*keepWorld=*/false);
            shadow.SetLocalPosition(Vec3(0));
        });
}

// The jump runs beside the first two stretches, and the squash follows on landing. A landing 8
// units away takes 8 * 0.125 = 1 second, and the unit starts fighting 0.3 seconds later, when
// squash and recovery are over.
void JumpIntoBattle(BattleActor& unit, Vec3 landing) {
    constexpr float secondsPerUnit = 0.125f;
    constexpr float squashTime = 0.1f;
    Transform& body = unit.transform();
    const float jumpTime = glm::distance(body.Position(), landing) * secondsPerUnit;
    const auto stretch = [&body](float height, float duration, Ease ease = Ease::Linear) {
        // The width goes to 1 in every step. As the body starts at scale zero, the first step also
        // makes it grow to full width.
        return tween::Scale(body, {1, height, 1}, duration).Eased(ease);
    };

    SendShadowAhead(unit, landing, jumpTime);
    body.SetLocalScale(0);
    // The unit's own, not its transform's: a knockback kills those, and the unit would never start.
    Sequence(unit)
        .Append(stretch(1.1f, jumpTime / 2))
        .Append(stretch(0.9f, jumpTime / 2))
        .Append(stretch(0.65f, squashTime))
        .Append(stretch(1, 0.2f, Ease::OutBack))
        .Insert(0, tween::Jump(body, landing, /*power=*/1, /*jumps=*/1, jumpTime).Eased(Ease::Linear))
        .OnComplete([&unit] { unit.StartBattle(); });
}

// Applies everything the strike carries to one unit. The stats are asked on behalf of the side
// opposed to the target, which is the one that strikes.
void Strike(BattleActor& unit, const AreaStrike& strike, Vec3 center) {
    const StatsManager& stats = *R::get->statsManager;
    const AlterationsSettings& settings = R::get->GS->alterationsSettings;
    const StatSource source{
        .faction = BattleManager::GetOpponentFaction(strike.targetFaction), .isAOE = true, .item = strike.source};
    const auto damage = static_cast<float>(strike.baseDamage);
    // The meaning of the amount depends on the status: stun and burn are given a duration, poison
    // a damage.
    const auto afflict = [&unit](EnemyStatus status, float amount) {
        unit.AddStatusAlteration(status, amount);
        unit.WhiteFlash();
    };

    if (strike.stun)
        afflict(EnemyStatus::Stun, stats.GetValue(settings.stunBaseDuration, StatType::StunTimeMultiplier, source));
    if (strike.burn)
        afflict(EnemyStatus::Burn, settings.burnBaseDuration);
    // Poison takes the place of the direct hit: a base damage of 10 goes into the poison, and Hit
    // is not called. Without poison, a strike of no damage makes no hit either, but can still
    // stun, burn or push.
    if (strike.poison)
        afflict(EnemyStatus::Poison, stats.GetValue(damage, StatType::PoisonDamageMultiplier, source));
    else if (damage > 0)
        unit.Hit(stats.GetIntValue(damage, StatType::Attack, source), /*fromAOE=*/true, /*crit=*/false);
    // Pushes away from the middle of the circle, not from the brick.
    if (strike.kickback > 0)
        unit.KnockBack(unit.transform().Position() - center, strike.kickback);
}

} // namespace

// The unit is made at the brick and jumps from there. Its landing point is held within the field,
// so a brick below the lower edge sends its unit to land on that edge. It is listed during the
// jump, but unstarted, and so is not yet among the targetable.
Ref<BattleActor> BattleManager::SpawnFromSequencer(const BattleActorData* data, Vec3 worldPosFrom) {
    const Vec3 wanted = data->spawnsAtRandomPosition
                            ? GetRandomPosInBattlefield()
                            : worldPosFrom + Vec3{dice.Range(-1.5f, 1.5f), static_cast<float>(dice.Range(0, 2)), 0};
    const Rect field = FieldRect();
    BattleActor& unit = SpawnNewUnit(data, worldPosFrom, Faction::Player, /*startBattle=*/false);
    JumpIntoBattle(unit, {glm::clamp(Vec2(wanted), field.min, field.max), 0});
    return unit;
}

// Works out the shot once for the whole volley, so a change in stats between two projectiles does
// not alter those still to leave.
bool BattleManager::ThrowProjectile(Vec3 worldPosFrom, Faction targetFaction,
                                    const OffensiveProjectileItemData& projectileData,
                                    const SequencerItem& sourceItem) {
    constexpr float volleyInterval = 0.25f;
    const StatsManager& stats = *R::get->statsManager;
    const int level = TrackLevelOf(sourceItem);
    // An item without an area of its own gets none from its level or the stats. This comes before
    // the damage, whose stats depend on whether the shot has an area.
    const float area =
        projectileData.aoeSize > 0
            ? stats.GetValue(projectileData.GetItemAOESizeForLevel(level), StatType::AOESize,
                             {.faction = GetOpponentFaction(targetFaction), .isAOE = true, .item = &sourceItem})
            : 0;
    const int damage = stats.GetIntValue(projectileData.GetItemDamageForLevel(level), StatType::Attack,
                                         {.isAOE = area > 0, .item = &sourceItem});
    const Shot shot{.projectilePrefab = projectileData.prefab,
                    .targetFaction = targetFaction,
                    .speed = projectileData.speed,
                    .aoeSize = area,
                    .harm = {.damage = damage,
                             .knockback = projectileData.kickback,
                             .isBurn = projectileData.burn,
                             .isPoison = projectileData.poison,
                             .isStun = projectileData.stun}};
    return ThrowOffensiveProjectileAtClosestTarget(worldPosFrom, shot, projectileData.numberOfProjectiles,
                                                   volleyInterval);
}

// The first projectile leaves within the call and the others follow from routines: four at a delay
// of 0.25 leave at 0, 0.25, 0.5 and 0.75 seconds. The result tells that a target was found, even
// if later projectiles are dropped because it has fallen.
bool BattleManager::ThrowOffensiveProjectileAtClosestTarget(Vec3 worldPosFrom, const Shot& shot,
                                                            int numberOfProjectiles, float delay) {
    const Ref<BattleActor> target = GetClosestTargetableActorInFaction(
        worldPosFrom, shot.targetFaction, /*ignoreIfFlying=*/shot.projectilePrefab.onlyDoesAOEDamage);
    if (!target) {
        ShowNoTarget(worldPosFrom);
        return false;
    }
    if (numberOfProjectiles > 0)
        ThrowProjectile(worldPosFrom, shot, *target);
    for (int i = 1; i < numberOfProjectiles; ++i)
        StartRoutine(DelayedThrowingProjectile(worldPosFrom, shot, target, static_cast<float>(i) * delay));
    return true;
}

// Takes its arguments by value, because it runs on after the caller's own have gone. If the target
// is out of the fight by then, the projectile is dropped, not aimed at another unit.
Routine BattleManager::DelayedThrowingProjectile(Vec3 worldPosFrom, Shot shot, Ref<BattleActor> target, float delay) {
    co_await Seconds(delay);
    if (IsInTheFight(target))
        ThrowProjectile(worldPosFrom, shot, *target);
}

void BattleManager::ThrowProjectile(Vec3 worldPosFrom, const Shot& shot, BattleActor& target) {
    const Flight flight{.target = target,
                        .targetFaction = shot.targetFaction,
                        .speed = shot.speed,
                        .isAOE = shot.aoeSize > 0,
                        .AOERange = shot.aoeSize};
    Instantiate(shot.projectilePrefab.build, worldPosFrom).Init(flight, shot.harm);
}

// Picks a random unit of the side, where offensive shots take the closest. When there is none it
// shows the message itself, so the callers need only test the result.
std::optional<Flight> BattleManager::AimSupport(Vec3 worldPosFrom, Faction targetFaction, float speed) const {
    if (const Ref<BattleActor> target = GetRandomTargetableActorInFaction(targetFaction))
        return Flight{.target = target, .targetFaction = Faction::Player, .speed = speed};
    ShowNoTarget(worldPosFrom);
    return std::nullopt;
}

// The brick's level is read at launch and the share of life travels with the projectile, so an
// upgrade during the flight comes too late for it. Boost and stim do likewise.
bool BattleManager::ThrowCloningProjectile(Vec3 worldPosFrom, Faction targetFaction, const CloningData& cloningData,
                                           const SequencerItem& sourceItem) {
    const std::optional<Flight> flight = AimSupport(worldPosFrom, targetFaction, cloningData.speed);
    if (flight)
        Instantiate(cloningData.prefab, worldPosFrom)
            .InitAsCloner(*flight, cloningData.nbClones, cloningData.GetDividedLife(TrackLevelOf(sourceItem)),
                          cloningData.fxPrefab);
    return flight.has_value();
}

bool BattleManager::ThrowBoostProjectile(Vec3 worldPosFrom, Faction targetFaction, const BoostData& boostData,
                                         const SequencerItem& sourceItem) {
    const std::optional<Flight> flight = AimSupport(worldPosFrom, targetFaction, boostData.speed);
    if (flight)
        Instantiate(boostData.prefab, worldPosFrom)
            .InitAsBoost(*flight, boostData.GetBoostDuration(TrackLevelOf(sourceItem)));
    return flight.has_value();
}

bool BattleManager::ThrowStimProjectile(Vec3 worldPosFrom, Faction targetFaction, const StimData& stimData,
                                        const SequencerItem& sourceItem) {
    const std::optional<Flight> flight = AimSupport(worldPosFrom, targetFaction, stimData.speed);
    if (flight)
        Instantiate(stimData.prefab, worldPosFrom)
            .InitAsStim(*flight, stimData.GetDamageBoost(TrackLevelOf(sourceItem)));
    return flight.has_value();
}

// Checks the target again, since it may have fallen after it was chosen. The reference is taken by
// value, so it stays good when the new unit makes the list move its storage.
void BattleManager::CloneUnit(Vec3 worldPosFrom, Ref<BattleActor> targetBattleActor, int /*clonesNumber*/,
                              float dividerHP, const Template<GameObject>& fxPrefab) {
    if (!IsInTheFight(targetBattleActor)) {
        ShowNoTarget(worldPosFrom);
        return;
    }
    BattleActor& model = *targetBattleActor;
    const Vec3 position = model.transform().Position();
    ShowEffect(fxPrefab, position);
    model.WhiteFlash();

    // Both stand on the same spot at first. A clone of an attacking unit is knocked to a random
    // side, even if its kind cannot be knocked back, so that the two do not fight on top of each
    // other.
    BattleActor& clone = SpawnNewUnit(model.data, position, model.faction, /*startBattle=*/true);
    if (model.IsAttacking())
        clone.KnockBack(worldRight * static_cast<float>(U::RandomSign()), 1, /*forceEvenIfNotKnockable=*/true);
    clone.animator->SetState(BattleActorState::Idle);
    // Copied before either life is divided, so both end up equal: at 80 life and a divider of 0.5
    // each keeps 40. Dividing the model first would leave the clone with 20.
    clone.currentHP = model.currentHP;
    model.MultiplyHPFromCloning(dividerHP);
    clone.MultiplyHPFromCloning(dividerHP);
    clone.Unstun();
    clone.WhiteFlash();
}

// A target that has gone is passed over without a message.
void BattleManager::BoostUnitSpeed(Ref<BattleActor> target, Faction /*targetFaction*/, float duration) {
    if (target)
        target->AddOrResetBooster(duration);
}

// Strikes whoever stands in the circle at this moment, and counts as having acted even if that is
// nobody. Without randomTarget, targetBattleActor must be set, as it is read untested.
bool BattleManager::StartAoE(Vec3 /*worldPosFrom*/, const AreaStrike& strike) {
    const Vec3 center =
        strike.randomTarget ? GetRandomPosInBattlefield() : strike.targetBattleActor->transform().Position();
    ShowEffect(strike.fxPrefab, center);
    FlashAOECircle(center, strike.aoeSize, strike.targetFaction, /*duration=*/0.3f);

    // A copy, because a hit can kill, and OnUnitDeath then takes the unit out of the live list.
    const UnitList side = GetAllActorsInFaction(strike.targetFaction);
    // Measured to the unit's collision centre, its width left out: at a size of 2, a centre
    // exactly 2 away is missed.
    for (const Ref<BattleActor>& unit : side)
        if (!unit->dying && glm::distance(unit->collisionCenter->Position(), center) < strike.aoeSize)
            Strike(*unit, strike, center);
    return true;
}

// Draws minions first and enemies second, then trims the minions to the number of enemies. The
// order matters, as the trim cuts from the front of the list. If no enemy was drawn, all minions
// are let off and the brick reports no target.
bool BattleManager::Kill(Vec3 worldPosFrom, const KillData& killData, const ItemData& sourceItem) {
    const int level = sourceItem.GetCurrentUpgradeLevel();
    UnitList victims;
    // Draws are independent, so one unit can come up several times, and each time counts.
    const auto draw = [&](Faction faction, int times) {
        for (int i = 0; i < times; ++i)
            if (const Ref<BattleActor> unit = GetRandomTargetableActorInFaction(faction))
                victims.push_back(unit);
    };

    if (killData.killPlayer)
        draw(Faction::Player, killData.GetKillPlayerAmount(level));
    const int minions = static_cast<int>(victims.size());
    const bool hasMinion = std::ranges::any_of(ListOf(Faction::Player), [this](const Ref<BattleActor>& unit) {
        return CanBeAimedAt(*unit, /*ignoreIfFlying=*/false);
    });
    // Enemies fall only while a minion that can be aimed at is on the field, whether drawn or not,
    // and at most one more than the minions drawn. One minion and an amount of 3 give min(2, 3) =
    // 2 enemies.
    if (killData.killOpponent && hasMinion)
        draw(Faction::Enemy, std::min(minions + 1, killData.GetOpponentKillAmount(level)));

    // It never takes more minions than enemies.
    const int enemies = static_cast<int>(victims.size()) - minions;
    // Three minions against two enemies lose one from the front; one against two loses none.
    victims.erase(victims.begin(), victims.begin() + std::max(minions - enemies, 0));
    if (victims.empty()) {
        ShowNoTarget(worldPosFrom);
        return false;
    }
    StartRoutine(KillAnimation(std::move(victims), killData));
    return true;
}

// A unit may be listed more than once; it still dies only once.
Routine BattleManager::KillAnimation(UnitList unitsToKill, KillData killData) {
    constexpr float gatherTime = 0.35f;
    // DelayedDeath comes before the first wait and has to keep the units in being through both,
    // because the later loops use them untested.
    for (const Ref<BattleActor>& unit : unitsToKill) {
        unit->WhiteFlash();
        unit->DelayedDeath();
        unit->animator->DoLevitate(0.3f);
        // Last, because the end of an attack or of a knockback would hand the unit back to its movement.
        tween::Kill(unit->transform());
        unit->movement->StartOutsourcingMovement();
    }
    co_await Seconds(0.4f);

    // Taken after the lift, from where the units are by then. They gather there for 0.35 seconds,
    // so the deaths come 0.75 seconds after the start.
    const Vec3 center = U::ComputePolygonCentroidXZ(unitsToKill);
    for (const Ref<BattleActor>& unit : unitsToKill)
        tween::Move(unit->transform(), center, gatherTime).Eased(Ease::InBack);
    co_await Seconds(gatherTime);

    ShowEffect(killData.fx, center);
    for (const Ref<BattleActor>& unit : unitsToKill)
        unit->EndDelayedDeath();
}

// Needs no target, so it counts as having acted even on an empty field. The wave starts at the
// middle of the field's width and at the height of the board, and is told which side to hit.
bool BattleManager::ThrowShockvave(Faction faction, const ShockwaveData& shockwaveData,
                                   const SequencerItem& /*sourceItem*/) {
    const Vec3 start{0, board::Grid().transform().Position().y, transform().Position().z};
    Instantiate(shockwaveData.prefab, start).Init(GetOpponentFaction(faction), shockwaveData);
    return true;
}

} // namespace fk
