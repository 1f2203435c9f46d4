#pragma once

namespace fk {

enum class Faction { Player, Enemy };

} // namespace fk
