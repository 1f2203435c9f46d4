#pragma once

#include "game/ui/tutorial/LoadingScreen.h"
#include "scenes/theme/Pieces.h"

namespace fk {

/// The emblem and the game's name over the whole screen, on a canvas of its own. It starts out shown.
LoadingScreen& BuildLoadingCover(Parent parent);

} // namespace fk
