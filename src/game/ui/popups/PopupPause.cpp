/*
 * Freezes game time while the pause popup is up, relying on the base popup's real-time tweens to
 * animate it.
 */
#include "game/ui/popups/PopupPause.h"

#include "engine/core/Time.h"
#include "game/combat/ExperienceManager.h"
#include "game/core/R.h"

namespace fk {

void PopupPause::Show(PopupShowOptions options) {
    PopupBase::Show(options);
    open = true;
    SetPause();
}

void PopupPause::Hide(bool instant) {
    open = false;
    PopupBase::Hide(instant);
}

void PopupPause::SetPause() {
    Time::SetScale(0);
}

void PopupPause::ResumeGame() {
    // When the experience manager is holding time, the scale is left alone and closing this popup
    // doesn't restart the game.
    if (!R::get->xpManager->IsHoldingTime())
        R::get->RestoreTimeScale();
    Hide(/*instant=*/false);
}

void PopupPause::GoToMenu() {
    R::get->LoadMainMenu();
}

} // namespace fk
