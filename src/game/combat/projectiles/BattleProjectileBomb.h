#pragma once

#include "game/combat/projectiles/BattleProjectileOffensive.h"

namespace fk {

/// Lobbed over everyone to where its target will be. Its height is only a picture that swells and a shadow that lags.
class BattleProjectileBomb final : public BattleProjectileOffensive {
public:
    Ref<Transform> shadow;

    bool onlyDoesAOEDamage() const override { return true; }

    using BattleProjectileOffensive::Init;
    void Init(const Flight& flight, const Harm& payload) override;
    void Destroy() override;
    void DestroyOnFinished();

private:
    void FixedUpdate() override {}
    void LateUpdate() override;
    void LaunchAt(Vec3 targetPosition) override;

    Vec3 AimAt(Ref<BattleActor> unit) const;
    void Land();

    float maxHeight = 0;
};

} // namespace fk
