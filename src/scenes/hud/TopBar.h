#pragma once

#include "game/core/R.h"
#include "game/ui/screens/MenuTop.h"
#include "scenes/theme/Pieces.h"

namespace fk {

/// On a canvas of its own: the pause or the settings button, the wave panel and the bank. The menu adds its
/// `experienceCartel` under it, at `ProgressCartelPlace`.
MenuTop& BuildTopBar(Parent parent, Mode mode);

/// Between the settings button and the menu's counters.
inline Place ProgressCartelPlace() {
    return TopLeft(370, theme::topBarLine, 400, theme::iconButtonSize);
}

} // namespace fk
