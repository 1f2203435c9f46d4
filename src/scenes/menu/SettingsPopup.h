#pragma once

#include "scenes/theme/Pieces.h"

namespace fk {

class PopupSettings;

/// On a canvas of its own, hidden. The version number is its hidden spot.
PopupSettings& BuildSettingsPopup(Parent parent);

} // namespace fk
