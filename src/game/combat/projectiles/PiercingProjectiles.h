#pragma once

#include "game/combat/projectiles/BattleProjectileOffensive.h"

namespace fk {

struct ShockwaveData;

/// Flies straight on through everyone, hurting each once and shoving them out of its path.
class BattleProjectileCanonball : public BattleProjectileOffensive {
public:
    bool knockbackOnNormal() const override { return true; }

private:
    void LateUpdate() override { FaceCamera(); }
    void LookAtTarget() override {}
    void OnDoneApplyingHit() override {}
};

/// A canonball that goes up the middle of the field, whatever it was aimed at.
class ForwardProjectile final : public BattleProjectileCanonball {
private:
    void LaunchAt(Vec3 targetPosition) override;
};

/// A band as wide as the field that moves up it. It passes under fliers, and deals with one unit at a time.
class Shockwave final : public BattleProjectileOffensive {
public:
    using BattleProjectileOffensive::Init;
    void Init(Faction side, const ShockwaveData& record);

private:
    void FixedUpdate() override;
    void OnDoneApplyingHit() override {}

    const ShockwaveData* data = nullptr;
};

} // namespace fk
