#pragma once

#include "game/ui/widgets/EffectIcon.h"
#include "scenes/theme/Pieces.h"

namespace fk {

class Bank;
class BetterFillBar;
class FloatingTextManager;
class GenericCurrencyCartel;
class InfoMessage;
class TrackBlockUI;

/// A full bar in an ink trough, with a white trail. Any height from 16 up.
BetterFillBar& BuildFillBar(Parent parent, Place place, Color color);
/// The same look for a bar driven by an image's fill amount. Returns that image, empty; the trough is its parent.
Image& BuildProgressBar(Parent parent, Place place, Color color);
/// Hidden. `size` is the side of its square.
EffectIcon& BuildEffectIcon(Parent parent, UIEffectType type, float size);

/// On a canvas of its own, at the right of the top bar. The menu's two counters share that line and take 480 of it;
/// the battle's coins take 230, and what else shows there goes below them.
Bank& BuildBank(Parent parent);
/// Best about 260 x 300.
GenericCurrencyCartel& BuildCurrencyCard(Parent parent, Place place);

/// Covers its parent, which has to cover the screen.
FloatingTextManager& BuildFloatingTexts(Parent parent);
/// On a canvas of its own.
InfoMessage& BuildToast(Parent parent);
/// The place is that of one square cell; a wider brick grows to both sides.
TrackBlockUI& BuildBrickPicture(Parent parent, Place cell);

} // namespace fk
