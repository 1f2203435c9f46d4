#pragma once

#include "game/combat/units/movement/BattleActorMovement.h"

namespace fk {

/// Stands still. Others walk round it, unless it lies on the floor.
class NoMovement final : public BattleActorMovement {
public:
    void OnInit(BattleActor& owner, const BattleMovementData& record) override;
    void MovementUpdate() override {}
    void Interrupt() override {}
    void OnActorTakeDamage() override {}
};

/// Flies straight along its up direction, and stops for no target.
class MissileMovement final : public BattleActorMovement {
public:
    void OnInit(BattleActor& owner, const BattleMovementData& record) override;
    void MovementUpdate() override;
    bool AtCorrectDistanceFromTarget(Ref<BattleActor> /*target*/) const override { return false; }
    void Interrupt() override {}
    void OnActorTakeDamage() override {}
};

/// Flies to and fro between the edges of the field, and attacks from wherever it is.
class FlyLeftRightMovement final : public BattleActorMovement {
public:
    void OnInit(BattleActor& owner, const BattleMovementData& record) override;
    void MovementUpdate() override;
    bool AtCorrectDistanceFromTarget(Ref<BattleActor> /*target*/) const override { return true; }
    void Interrupt() override {}
    void OnActorTakeDamage() override {}

private:
    float currentDir = 1;
};

} // namespace fk
