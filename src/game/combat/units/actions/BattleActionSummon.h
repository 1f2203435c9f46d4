#pragma once

#include "game/combat/units/actions/BattleActionAttack.h"

namespace fk {

struct BattleActorData;

/// Calls another unit to the summoner's side. It needs no target, and not even a stun stops it.
class BattleActionSummon final : public BattleActionAttack {
public:
    void OnInit(BattleActor& owner, const BattleActionData& record) override;
    bool CanDoAttack() const override;

    void Summon(const BattleActorData* summonData);

private:
    void OnCastOver() override;
    void ApplyAttack() override;

    Ref<Transform> summonSpawn;
};

} // namespace fk
