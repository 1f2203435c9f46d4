#pragma once

#include "game/combat/units/movement/BattleActorMovement.h"

namespace fk {

class FollowerAgent;

/// Walks a unit of either side through the crowd to a free place beside its target. Without a target, an enemy makes
/// for the base and a minion for the top of the field.
class BasicEnemyMovement final : public BattleActorMovement {
public:
    void OnInit(BattleActor& owner, const BattleMovementData& record) override;
    void MovementUpdate() override;

    Vec3 CurrentDest() const override;
    float GetPrioForDestination(Vec3 dest) const override;
    Vec3 GetNextDest() const;

    void StartOutsourcingMovement() override;
    void StopOutsourcingMovement() override;
    void BoostSpeed(float multiplier) override;
    void StopSpeedModifications() override;
    void Interrupt() override { StopMoving(); }
    void OnActorTakeDamage() override {}

    bool IsMoving() const;
    void StartMoving();
    void StopMoving();
    bool SetAgentDestination(Vec3 point);
    void SetAgentSpeedMutliplier(float multiplier);
    void ResetAgentSpeed() { SetAgentSpeedMutliplier(1); }

private:
    void LateUpdate() override { OrientateRight(); }

    bool IsAtTheBase() const;
    void EnableAgent(bool on);

    Ref<FollowerAgent> ai;
    // What the agent was last told, kept here since every frame asks where the unit is heading.
    bool agentOn = false;
    Vec3 agentDestination{0};
    float timeUntilNextDestinationUpdate = 0;
};

} // namespace fk
