/*
 * Runs one unit from its creation to its removal. Init builds the animator, actions, statuses and
 * movement and connects them; after StartBattle, Update drives the movement while a routine keeps
 * choosing a target. Damage goes through TakeDamage, which lowers the life and calls Die when none
 * is left. Death has two halves: DelayedDeath tells the field and sets dying, and EndDelayedDeath
 * leaves an effect behind and destroys the object. The dying flag turns away later damage and a
 * second death, and also stops the targeting routine.
 */
#include "game/combat/units/BattleActor.h"

#include "engine/core/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameManager.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/DiegeticUI.h"
#include "game/combat/units/StatusManager.h"
#include "game/combat/units/actions/BattleAction.h"
#include "game/combat/units/actions/BattleActorActionManager.h"
#include "game/combat/units/animators/BattleActorAnimator.h"
#include "game/combat/units/movement/BasicEnemyMovement.h"
#include "game/combat/units/movement/SimpleMovements.h"
#include "game/core/FX.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/R.h"
#include "game/data/EnumNames.h"
#include "game/data/GameSettings.h"
#include "game/progress/StatsManager.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/widgets/FloatingTextManager.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr float retargetPeriod = 0.5f;
constexpr int damageToBase = 10;
constexpr int orderAboveBattle = 1000;
constexpr Color stunnedTint{0.75f, 0.75f, 0.75f, 1};

BattleActorAnimator& AddAnimator(GameObject& unit, BattleActorType type) {
    switch (type) {
    case BattleActorType::Slime: return unit.AddComponent<BattleActorSlimeAnimator>();
    case BattleActorType::Machine: return unit.AddComponent<BattleActorMachineAnimator>();
    default: return unit.AddComponent<BattleActorAnimator>();
    }
}

BattleActorMovement& AddMovement(GameObject& unit, BattleActorMovementType type) {
    switch (type) {
    case BattleActorMovementType::PathfindingWithRVO: return unit.AddComponent<BasicEnemyMovement>();
    case BattleActorMovementType::Missile: return unit.AddComponent<MissileMovement>();
    case BattleActorMovementType::FlyLeftAndRight: return unit.AddComponent<FlyLeftRightMovement>();
    default: return unit.AddComponent<NoMovement>();
    }
}

// The order of the tests sets the priority: a critical hit that also poisons is shown as critical.
// The victim's side matters only for plain damage.
FloatingTextType StyleOf(DamageKind kind, Faction victim) {
    if (kind.crit)
        return FloatingTextType::Crit;
    if (kind.poison)
        return FloatingTextType::Poison;
    if (kind.burn)
        return FloatingTextType::Burn;
    return victim == Faction::Player ? FloatingTextType::Bad : FloatingTextType::Normal;
}

} // namespace

void BattleActor::Init(Faction side, const BattleActorData* definition) {
    faction = side;
    data = definition;
    // It also tags the flinch and flash tweens, so that completing one of them does not touch
    // another unit's.
    ID = GetInstanceID();
    gameObject().name += fmt::format("{}{}", ToString(faction), ID);
    allRefs = gameObject().GetComponentsInChildren<BattleActorRef>(Search::IncludeInactive);
    // The query is given this unit, so its side and its data have to be set before it.
    currentHP = maxHP = R::get->statsManager->GetIntValue(static_cast<float>(data->maxHPBase), StatType::MinionHP,
                                                          {.faction = faction, .unit = this});

    animator = AddAnimator(gameObject(), data->animationType);
    actionManager = gameObject().AddComponent<BattleActorActionManager>();
    alterationManager = gameObject().AddComponent<StatusManager>();
    sortingGroup = spriteCont->gameObject().GetComponent<SortingGroup>();
    // The unit is drawn with the held items until StartBattle moves it to the battle layer.
    sortingGroup->sorting.layer = SortingLayer::HeldItems;
    movement = AddMovement(gameObject(), data->movementData.type);
    movement->OnInit(*this, data->movementData);

    ui->Init(*this);
    SetupLifebarSize();
    alterationManager->Init(*this);
    animator->Init(*this);
    actionManager->parent = this;
    actionManager->CreateActions();
    // The routine calls the action manager when it looks for a target, so it starts after the
    // actions have been created.
    StartRoutine(RefreshTarget());
    maxLifeMultiplier = 1;
    OrvaneLogger::Log(name() + " init", LogCategory::Minion, this);
}

void BattleActor::StartBattle() {
    battleStarted = true;
    OrvaneLogger::Log(name() + " starts game", LogCategory::Minion, this);
    sortingGroup->sorting.layer = SortingLayer::Battle;
    if (data->isBoss)
        battle::Hud().ShowBossCont(data);
    if (data->showAboveBattle)
        sortingGroup->sorting.order = orderAboveBattle;
}

void BattleActor::Update() {
    // Before it moves: a change of state lays the picture along the unit's heading until the late frame rights it.
    UpdateScreenStatus();
    if (battleStarted && !celebrating) {
        movement->MovementUpdate();
        // Tested after the move, so a unit that has just stepped off the field leaves in the same
        // frame. Enemies are not removed this way.
        if (faction == Faction::Player && !battle::Field().CheckIfPosIsOnField(transform().Position()))
            OnGetOutOfField();
    }
}

void BattleActor::LateUpdate() {
    // Undoes the turn that the effects take from the unit, after the frame's movement is done.
    fxsParent->SetRotation(noRotation);
}

void BattleActor::UpdateScreenStatus() {
    constexpr Rect screen{Vec2(0), screenSize};
    // Worked out once for both ends.
    const Projection view = R::get->mainCamera->View();
    const Rect bounds = sprite->Bounds();
    const float x = bounds.Center().x;
    // Tests the top and bottom of the picture on its middle line, so a unit whose left or right
    // side is cut off can still count as fully visible.
    isFullyOnScreen = screen.Contains(view.Point({x, bounds.min.y})) && screen.Contains(view.Point({x, bounds.max.y}));
}

Routine BattleActor::RefreshTarget() {
    // It starts wherever the unit starts fighting, and after a wait it resumes within the field's sweep.
    for (bool inSweep = false; !dying; inSweep = true) {
        // A unit keeps a target that is on the field and at the right distance, even when another
        // enemy comes closer. Otherwise it takes the closest again, which lets it switch while it
        // is still approaching.
        const bool engaged = target && battle::Field().CheckIfPosIsOnField(target->transform().Position()) &&
                             movement->AtCorrectDistanceFromTarget(target);
        const Ref<BattleActor> chosen = engaged ? target : GetClosestEnemy(inSweep);
        // The manager is told before the field changes, so during the call the unit still holds
        // its old target.
        if (chosen != target)
            actionManager->OnTargetChange(chosen);
        target = chosen;
        co_await Seconds(retargetPeriod);
    }
}

bool BattleActor::Hit(int damage, bool fromAOE, bool crit) {
    // The result tells the caller whether the hit landed. A hit of 0 damage still lands and makes
    // the unit flinch.
    if (!Targetable() || (fromAOE && !hitByAOE()))
        return false;
    TakeDamage(damage, {.crit = crit});

    const TweenId flinch("HitAnim", ID);
    // Finishes a flinch that is still running, so that quick hits start from the normal scale and
    // do not add up.
    tween::Complete(flinch);
    OrvaneLogger::Log(fmt::format("Hit for {}", damage), LogCategory::Minion, this);
    tween::PunchScale(*spriteCont, 0.1f, 0.3f, {.vibrato = 0, .elasticity = 0.2f}).Id(flinch);
    actionManager->OnTakeDamage();
    return true;
}

void BattleActor::TakeDamage(int amount, DamageKind kind) {
    if (dying)
        return;
    // A zero amount shows no number and no flash, but the life is still checked below.
    if (amount != 0) {
        battle::Hud().floatingTextManager->ShowFloatingText(ui->lifeBarCont->Position(), amount,
                                                            StyleOf(kind, faction));
        WhiteFlash();
        currentHP -= amount;
        RedrawLife();
    }
    if (currentHP <= 0)
        Die();
}

void BattleActor::Heal(int amount) {
    // Life stops at the maximum: 90 of 100 healed by 25 gives 100. The bar is redrawn only if the
    // value has changed.
    const int before = std::exchange(currentHP, std::min(currentHP + amount, maxHP));
    if (currentHP != before)
        RedrawLife();
}

void BattleActor::MultiplyHPFromCloning(float multiplier) {
    maxLifeMultiplier *= multiplier;
    // Rounding up keeps a living unit alive: 1 life halved stays 1. With 7 of 15 and a multiplier
    // of 0.5 it becomes 4 of 8.
    maxHP = CeilToInt(static_cast<float>(maxHP) * multiplier);
    currentHP = CeilToInt(static_cast<float>(currentHP) * multiplier);
    SetupLifebarSize();
    RedrawLife();
}

// Bars compare the toughness of kinds, so the bonuses that this unit happens to have are taken out.
void BattleActor::SetupLifebarSize() {
    // For the player's side, asking for the value of 1 gives the bonus as a factor. An enemy with
    // 150 life under a bonus of 1.5 gets the bar of one with 100.
    const float bonus = faction == Faction::Enemy
                            ? R::get->GS->levelsSettings.GetEnemyHPBonusForCurrentLevel()
                            : R::get->statsManager->GetValue(1, StatType::MinionHP, {.unit = this});
    ui->SetupLifebarSize(static_cast<float>(maxHP) / bonus);
}

void BattleActor::RedrawLife() {
    // A boss shows its life in the battle display instead of on its own bar.
    if (data->isBoss)
        battle::Hud().UpdateBossLifebar(GetLifePercent());
    else
        ui->UpdateLifebar(GetLifePercent());
}

bool BattleActor::KnockBack(Vec3 direction, float force, bool forceEvenIfNotKnockable) {
    if (!data->canBeKnockback && !forceEvenIfNotKnockable)
        return false;
    // Only the force sets the strength, not the length of the direction: (3, 4, 0) with a force of
    // 2 pushes by (1.2, 1.6, 0).
    movement->Knockback(Normalized(direction) * force);
    return true;
}

void BattleActor::OnHitByProjectile(BattleProjectile& projectile) {
    actionManager->OnHitByProjectile(projectile);
}

void BattleActor::InterruptCasts() {
    actionManager->InterruptCasts();
}

void BattleActor::WhiteFlash() {
    const TweenId flash("WhiteFlash", ID);
    // Ends an earlier flash first; otherwise its fade would go on writing to the value set to 1
    // below.
    tween::Complete(flash);
    sprite->material.flashColor = Color::white;
    sprite->material.flashValue = 1;
    tween::Field(*sprite, sprite->material.flashValue, 0.0f, 0.1f).Id(flash);
}

void BattleActor::Die() {
    // Needed although DelayedDeath has the same test: EndDelayedDeath does not look at this flag,
    // so a second call would cut short a death that is waiting between its halves.
    if (dying)
        return;
    DelayedDeath();
    EndDelayedDeath();
}

void BattleActor::DelayedDeath() {
    if (dying)
        return;
    // The field hears of the death while the unit is not yet marked as dying.
    battle::Field().OnUnitDeath(*this);
    dying = true;
    ui->Hide();
}

void BattleActor::EndDelayedDeath() {
    // The first half has already set dying, so the test for a repeated call has to be whether the
    // object is doomed.
    if (gameObject().IsDoomed())
        return;
    if (data->isBoss)
        battle::Hud().HideBossCont();
    actionManager->OnDeath();
    // Must come before the destruction, which would take an attached effect with it.
    LeaveBehind(*deathFX);
    gameObject().Destroy();
}

void BattleActor::HitPlayerHeart() {
    // Keeps one unit from costing the player life twice. The loss is fixed and does not depend on
    // the unit's own strength.
    if (dying)
        return;
    battle::Field().PlayerTakesHit(damageToBase);
    ShowExit(worldUp);
    Die();
}

void BattleActor::OnGetOutOfField() {
    if (dying)
        return;
    ShowExit(-worldUp);
    Die();
}

void BattleActor::AutoDestroy() {
    // Goes around TakeDamage, so no number floats up, though the actions are still told of damage
    // before the death.
    currentHP = 0;
    actionManager->OnTakeDamage();
    WhiteFlash();
    Die();
}

void BattleActor::ShowExit(Vec3 direction) {
    attackPlayerFX->transform().SetUp(direction);
    LeaveBehind(*attackPlayerFX);
}

void BattleActor::LeaveBehind(FX& effect) {
    // Once detached, the effect no longer shares the unit's fate. It still takes the unit's
    // sorting group, so it is drawn in the same order.
    effect.gameObject().Detach();
    effect.Show();
    effect.SetupUnderGroup(sortingGroup);
    effect.DestroyAfterParentDeath();
}

// Removes the unit without Die, so this path plays no death effect and does not report a death to
// the field.
void BattleActor::OnWaveWon() {
    constexpr float shrinkTime = 0.2f;
    // With nobody left to fight, the unit would otherwise march off in the middle of its cheer.
    celebrating = true;
    animator->SetState(BattleActorState::Idle);
    movement->StartOutsourcingMovement();

    // Random length, height and number of jumps keep a cheering group from moving in step.
    const float duration = cosmeticDice.Range(0.8f, 1.2f);
    const float power = cosmeticDice.Range(0.3f, 0.6f);
    tween::LocalJump(sprite->transform(), Vec3(0), power, cosmeticDice.Range(1, 4), duration).Eased(Ease::Linear);
    // Not the transform's own tween, which a knockback would kill.
    Sequence(*this).Insert(duration - shrinkTime, tween::Scale(transform(), 0, shrinkTime)).OnComplete([this] {
        RemoveShadow();
        gameObject().Destroy();
    });
}

void BattleActor::RemoveShadow() {
    Transform& blot = shadow->transform();
    tween::Complete(blot);
    // The callback holds the shadow's transform and not the unit, because OnWaveWon destroys the
    // unit right after this tween starts.
    tween::Scale(blot, 0, 0.15f).OnComplete([&blot] { blot.gameObject().Destroy(); });
}

void BattleActor::AddStatusAlteration(EnemyStatus status, float duration) {
    alterationManager->AddStatus(status, duration);
}

void BattleActor::AddOrResetBooster(float duration) {
    // Removing the old booster first gives the unit one fresh period. A booster with 3 seconds
    // left is replaced, not lengthened.
    if (alterationManager->HasStatus(EnemyStatus::Booster))
        alterationManager->RemoveStatus(EnemyStatus::Booster);
    const float length =
        R::get->statsManager->GetValue(duration, StatType::BoosterTimeMultiplier, {.faction = faction});
    AddStatusAlteration(EnemyStatus::Booster, length);
}

Ref<FX> BattleActor::EffectOf(EnemyStatus status) const {
    switch (status) {
    case EnemyStatus::Burn: return burnFX;
    case EnemyStatus::Stun: return stunFX;
    case EnemyStatus::Poison: return poisonFX;
    case EnemyStatus::Booster: return boostFX;
    // Slowness has no effect of its own, so the callers must test the result before they use it.
    case EnemyStatus::Slow: break;
    }
    return nullptr;
}

void BattleActor::AddStatusFeedback(EnemyStatus status) {
    if (const Ref<FX> effect = EffectOf(status))
        effect->Show();
    if (status == EnemyStatus::Booster)
        sprite->material.poweredUp = 1;
}

void BattleActor::RemoveStatusFeedback(EnemyStatus status) {
    if (const Ref<FX> effect = EffectOf(status))
        effect->Hide();
    if (status == EnemyStatus::Booster)
        sprite->material.poweredUp = 0;
}

void BattleActor::Stun() {
    stunned = true;
    sprite->color = stunnedTint;
}

void BattleActor::Unstun() {
    OrvaneLogger::Log(fmt::format("{0} {1} gets unstunned.", name(), ID), LogCategory::Battle, this);
    stunned = false;
    actionManager->ChargeAllTimers();
    sprite->color = Color::white;
}

void BattleActor::WaitAndUnstun(float delay) {
    tween::DelayedCall(*this, delay, [this] { Unstun(); });
}

void BattleActor::Boost() {
    // Earlier changes of speed are cleared first, so that a repeated boost does not multiply the
    // last one. A setting of 0.5 gives a factor of 1.5, the same that Haste reports.
    movement->StopSpeedModifications();
    movement->BoostSpeed(1 + R::get->GS->alterationsSettings.boosterSpeedModification);
}

float BattleActor::Haste() const {
    const bool boosted = alterationManager->HasStatus(EnemyStatus::Booster);
    return boosted ? 1 + R::get->GS->alterationsSettings.boosterSpeedModification : 1;
}

bool BattleActor::InAction() const {
    return animator->currentState() == BattleActorState::Casting || IsAttacking();
}

bool BattleActor::IsAttacking() const {
    return animator->currentState() == BattleActorState::Attacking;
}

bool BattleActor::InKnockback() const {
    return animator->currentState() == BattleActorState::Knockback;
}

bool BattleActor::IsWalking() const {
    return animator->currentState() == BattleActorState::Walking;
}

bool BattleActor::CanUseAction() const {
    // Stun is read from the status manager here, while CanMove also looks at the flag set by Stun,
    // so either one holds the unit in place.
    return !InAction() && !InKnockback() && !alterationManager->HasStatus(EnemyStatus::Stun);
}

bool BattleActor::CanMove() const {
    // Because this includes CanUseAction, a unit stands still while it casts, attacks or is being
    // knocked back.
    return IsFighting() && !stunned && CanUseAction() && R::get->game->isOn;
}

Ref<BattleActor> BattleActor::GetClosestEnemy(bool inSweep) const {
    const BattleManager& field = battle::Field();
    const Faction side = BattleManager::GetOpponentFaction(faction);
    // A unit with nothing but area actions skips fliers when it chooses. The swept grid is handed
    // over only when the caller runs within the field's sweep.
    return field.GetClosestTargetableActorInFaction(transform().Position(), side,
                                                    /*ignoreIfFlying=*/actionManager->GetIfAllActionsAreAoe(),
                                                    inSweep ? &field.SweptGrid(side) : nullptr);
}

float BattleActor::GetDistanceWithoutRadiuses(const BattleActor& other) const {
    return GetDistanceWithoutRadiuses(other.collisionCenter->Position(), other.GetRadius());
}

float BattleActor::GetDistanceWithoutRadiuses(Vec3 otherCenter, float otherRadius) const {
    // This is the gap between the edges: centres 3 apart with radii of 0.5 and 1 give 1.5. It
    // turns negative when the two overlap.
    return glm::distance(collisionCenter->Position(), otherCenter) - GetRadius() - otherRadius;
}

float BattleActor::GetLifePercent() const {
    // The casts keep the fraction, so 30 of 40 gives 0.75 and not 0. The test avoids a division by
    // zero.
    return maxHP > 0 ? static_cast<float>(currentHP) / static_cast<float>(maxHP) : 0;
}

int BattleActor::GetBurnStacks() const {
    return alterationManager->burnStacks;
}

Ref<BattleAction> BattleActor::GetAction(int index) const {
    return actionManager->GetAction(index);
}

float BattleActor::GetPrioForDestination(Vec3 position) const {
    return movement->GetPrioForDestination(position);
}

Ref<BattleActorRef> BattleActor::GetRef(BattleActorRefType type) const {
    // The first anchor of the type wins. The list was gathered once in Init, inactive ones
    // included, so an anchor added later is not found.
    const auto found = std::ranges::find(allRefs, type, &BattleActorRef::type);
    return found == allRefs.end() ? nullptr : *found;
}

std::vector<Ref<BattleActorRef>> BattleActor::GetRefs(BattleActorRefType type) const {
    // Works on a copy, so the unit's own list stays whole. The result keeps its order and is empty
    // when no anchor has the type.
    std::vector<Ref<BattleActorRef>> anchors = allRefs;
    std::erase_if(anchors, [type](const Ref<BattleActorRef>& anchor) { return anchor->type != type; });
    return anchors;
}

void BattleActor::ReportMissing(const std::type_info& type, const BattleActorRef& anchor) const {
    OrvaneLogger::LogError(fmt::format("No {} found on {}", TypeName(type), anchor.name()), LogCategory::Minion, this);
}

} // namespace fk
