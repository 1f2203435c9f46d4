/*
 * Declares the builder of the details popup, which callers may layer themselves.
 */
#pragma once

#include "game/ui/popups/TrackDetailsPopup.h"
#include "scenes/theme/Pieces.h"

namespace fk {

TrackDetailsPopup& BuildDetailsPopup(Parent parent, int order = theme::order::popups);

} // namespace fk
