#pragma once

#include "game/ui/popups/TrackDetailsPopup.h"
#include "scenes/theme/Pieces.h"

namespace fk {

TrackDetailsPopup& BuildDetailsPopup(Parent parent);

} // namespace fk
