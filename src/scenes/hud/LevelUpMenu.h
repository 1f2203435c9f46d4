#pragma once

#include "game/ui/screens/XPUpgradeMenu.h"
#include "scenes/theme/Pieces.h"

namespace fk {

/// Covers its parent, which has to cover the screen. The top bar stays within reach above it.
XPUpgradeMenu& BuildLevelUpMenu(Parent parent);

} // namespace fk
