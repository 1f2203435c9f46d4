#pragma once

#include "scenes/theme/Pieces.h"

namespace fk {

class TrackBlockUI;

/// The place is that of one square cell; a wider brick grows to both sides.
TrackBlockUI& BuildBrickPicture(Parent parent, Place cell);

} // namespace fk
