#pragma once

#include "engine/ui/UiParticles.h"
#include "scenes/theme/Pieces.h"

namespace fk {

/// A burst of stars from the middle of a card that has gained a level.
UiParticles& BuildSparkles(Parent card);

} // namespace fk
