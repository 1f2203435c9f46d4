#pragma once

#include "scenes/theme/Pieces.h"

namespace fk {

class ProgressTrackCartel;
class ProgressTrackMenu;

/// The level and its bar, for the top bar.
ProgressTrackCartel& BuildProgressCartel(Parent parent, Place place);
/// On a canvas of its own, hidden. It covers the top bar and the canvas of `parent`, but not the bank.
ProgressTrackMenu& BuildProgressTrackScreen(Parent parent);

} // namespace fk
