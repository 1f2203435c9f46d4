/*
 * Brings up the battle scene's interface and answers whether it is paused or under the pointer.
 * Init sets up every screen first and only then decides what shows.
 */
#include "game/ui/screens/UIManager.h"

#include "engine/ui/Pointer.h"
#include "game/ui/popups/PopupPause.h"
#include "game/ui/popups/PopupWinLose.h"
#include "game/ui/popups/TrackDetailsPopup.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/MenuStart.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/tutorial/LoadingScreen.h"

namespace fk {

void UIManager::Init() {
    SetObjectActive(true);
    onStart = true;
    // The top bar sets up its bank before MenuIngame, whose Init leads through XPUpgradeMenu::Hide
    // to battle::TopBank().
    menuTop->Init();
    menuIngame->Init();
    menuWin->Init();
    menuLose->Init();
    menuPause->Init();
    trackDetailPopup->Init();

    menuStart->Show();
    menuTop->Show();
    menuIngame->Hide();
    // Covers the screen at once, then fades after a short delay.
    loadingScreen->Show(/*instant=*/true);
    loadingScreen->Hide(/*instant=*/false, /*delay=*/0.15f);
    isInit = true;
}

bool UIManager::IsPaused() const {
    return menuPause->IsOpen();
}

bool UIManager::IsPointerOverUIObject() const {
    return ui::IsPointerOverInterface();
}

} // namespace fk
