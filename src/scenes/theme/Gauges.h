#pragma once

#include "game/ui/widgets/EffectIcon.h"
#include "scenes/theme/Pieces.h"

namespace fk {

class BetterFillBar;

/// A full bar in an ink trough, with a white trail. Any height from 16 up.
BetterFillBar& BuildFillBar(Parent parent, Place place, Color color);
/// The same look for a bar driven by an image's fill amount. Returns that image, empty; the trough is its parent.
Image& BuildProgressBar(Parent parent, Place place, Color color);
/// Hidden. `size` is the side of its square.
EffectIcon& BuildEffectIcon(Parent parent, UIEffectType type, float size);

} // namespace fk
