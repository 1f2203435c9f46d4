/*
 * Places a new unit of the summoner's faction on the field when the cast ends, at a spawn point
 * looked up once in `OnInit`.
 */
#include "game/combat/units/actions/BattleActionSummon.h"

#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/combat/units/animators/BattleActorAnimator.h"

namespace fk {

void BattleActionSummon::OnInit(BattleActor& owner, const BattleActionData& record) {
    BattleActionAttack::OnInit(owner, record);
    const Ref<BattleActorRef> anchor = owner.GetRef(BattleActorRefType::SummonSpawn);
    // Without a `SummonSpawn` anchor the unit's own `spriteCont` serves, so `Summon` can
    // dereference the point without a test.
    summonSpawn = anchor ? anchor->transform() : *owner.spriteCont;
}

bool BattleActionSummon::CanDoAttack() const {
    return !actor->InAction();
}

void BattleActionSummon::OnCastOver() {
    ApplyAttack();
    ResetTimer();
    actor->animator->DoPunchScaleAnim(worldUp * 0.2f, data->actionAnimDuration);
}

void BattleActionSummon::ApplyAttack() {
    Summon(data->summon);
}

void BattleActionSummon::Summon(const BattleActorData* summonData) {
    BattleActor& unit =
        battle::Field().SpawnNewUnit(summonData, summonSpawn->Position(), actor->faction, /*startBattle=*/true);
    ShowAttackFX(*summonSpawn);
    // Otherwise the new unit keeps the orientation it was spawned with.
    if (data->orientateSummon)
        unit.transform().SetUp(summonSpawn->Up());
}

} // namespace fk
