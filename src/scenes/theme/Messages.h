#pragma once

#include "scenes/theme/Pieces.h"

namespace fk {

class FloatingTextManager;
class InfoMessage;

/// Covers its parent, which has to cover the screen.
FloatingTextManager& BuildFloatingTexts(Parent parent);
/// On a canvas of its own.
InfoMessage& BuildToast(Parent parent);

} // namespace fk
