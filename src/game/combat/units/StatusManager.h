#pragma once

#include "engine/scene/Component.h"
#include "game/combat/units/EnemyStatus.h"

#include <array>
#include <optional>

namespace fk {

class BattleActor;

/// The statuses of one unit. Each has some seconds left and a routine that applies it at a fixed period until they
/// run out.
class StatusManager : public Component {
public:
    /// Every burn the unit ever caught. It never falls, so each later burn hurts more.
    int burnStacks = 0;

    void Init(BattleActor& parent);

    /// Starts the status, with its first tick at once, or extends it. A poison's value also sets its strength.
    void AddStatus(EnemyStatus status, float value);
    void RemoveStatus(EnemyStatus status);
    bool HasStatus(EnemyStatus status) const { return currentStatuses[Slot(status)].has_value(); }

    static float GetTicTime(EnemyStatus status);
    int GetBurnDamage() const;
    int GetPoisonDamage() const;

private:
    static constexpr std::size_t statusCount = 5;

    static constexpr std::size_t Slot(EnemyStatus status) { return static_cast<std::size_t>(status); }

    Routine Tick(EnemyStatus status);
    void Apply(EnemyStatus status);

    Ref<BattleActor> parentEnemy;
    std::array<std::optional<float>, statusCount> currentStatuses;
    std::array<RoutineHandle, statusCount> statusCoroutines;
    int damagePerPoisonTic = 0;
};

} // namespace fk
