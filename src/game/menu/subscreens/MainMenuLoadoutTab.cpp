/*
 * Shows or dims a tab and can lock it, at start-up if forceLock is set.
 */
#include "game/menu/subscreens/MainMenuLoadoutTab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/U.h"

namespace fk {

void MainMenuLoadoutTab::Init() {
    if (forceLock)
        Lock();
}

void MainMenuLoadoutTab::Show() {
    cont->gameObject().SetActive(true);
    U::SetAlpha(*background, 1);
    U::SetAlpha(*textName, 1);
}

void MainMenuLoadoutTab::Hide() {
    cont->gameObject().SetActive(false);
    // Only the content is deactivated; background and name stay on screen, faded, so the tab can
    // still be found.
    U::SetAlpha(*background, 0.3f);
    U::SetAlpha(*textName, 0.1f);
}

void MainMenuLoadoutTab::Lock() {
    textName->SetObjectActive(false);
    padlock->SetObjectActive(true);
    // The padlock is only a picture; this is what stops the taps.
    tabBtn->interactable = false;
}

void MainMenuLoadoutTab::SetNotification(bool active) {
    notification->SetObjectActive(active);
}

} // namespace fk
