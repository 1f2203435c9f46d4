#pragma once

namespace fk {

/// Despite the name, a status can land on a unit of either side.
enum class EnemyStatus { Burn, Stun, Slow, Poison, Booster };

} // namespace fk
