#pragma once

#include "game/combat/units/actions/BattleAction.h"

#include <string>
#include <vector>

namespace fk {

class FX;

/// The melee attack, and the base of every other attack: a cast, then a volley of one or more blows. As it stands, a
/// blow is a lunge at the target that hits at its far end.
class BattleActionAttack : public BattleAction {
public:
    struct Blow {
        int damage = 0;
        bool crit = false;
    };

    void OnInit(BattleActor& owner, const BattleActionData& record) override;
    bool OnTimerEnd() override;
    /// An attack that has begun runs to its end.
    void Interrupt() override {}
    void OnActorTakeDamage() override {}

    virtual bool CanDoAttack() const;
    virtual void DoAttack(Ref<BattleActor> newTarget);

    Blow CheckForCritAndGetDamage(bool forAOE) const;
    /// With the unit's stims and its side's bonuses.
    int GetDamage(float damageBase, bool forAOE) const;
    void ApplyAlterations(BattleActor& actionTarget) const;
    void ShowAttackFX(const Transform& from) const;
    void ShowAlterationFX(const Transform& from, Ref<FX> alterationFX) const;

protected:
    Routine AttackCoroutine();
    /// Performs one blow of the volley.
    virtual void OnCastOver();
    /// What that blow does when it lands.
    virtual void ApplyAttack();

    /// The radius of the area hit, bonuses included; 0 for an attack without one.
    float AreaSize() const;
    /// The opponents that have started fighting and are no further than `gap`, edge to edge. It is a copy, so the
    /// caller may kill them as it goes. Only a caller in one of the field's sweeps may set `inSweep`.
    std::vector<Ref<BattleActor>> OpponentsWithin(float gap, bool inSweep = false) const;
    void PushAway(BattleActor& other) const;

    /// Fixed when the attack starts, whomever the unit turns to afterwards.
    Ref<BattleActor> target;

private:
    Vec3 DashVector() const;

    /// Logged on every frame of waiting, and so put together once.
    std::string timerEndLine;
};

} // namespace fk
