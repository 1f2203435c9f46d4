#pragma once

#include "game/ui/popups/PopupPause.h"
#include "game/ui/popups/PopupWinLose.h"
#include "scenes/theme/Pieces.h"

// The popups that interrupt or end a level.
namespace fk {

PopupPause& BuildPausePopup(Parent parent);
/// `multiplier` is what its big button promises.
PopupWinLose& BuildWinPopup(Parent parent, int multiplier);
PopupWinLose& BuildLosePopup(Parent parent, int multiplier);

} // namespace fk
