#pragma once

#include "game/ui/screens/XPUpgradeMenu.h"
#include "scenes/theme/Pieces.h"

namespace fk {

/// Just below the top bar, which stays within reach.
inline constexpr int levelUpOrder = theme::order::topBar - 1;

/// On a canvas of its own.
XPUpgradeMenu& BuildLevelUpMenu(Parent parent);

} // namespace fk
