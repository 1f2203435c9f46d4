/*
 * Ties each tab to its button, so that showing, hiding or locking the tab does the same to the
 * button. A tap travels from the button to the screen's ShowTab, which comes back to the tabs and
 * through them repaints the buttons. Init has to run before a tap, as it sets the links that this
 * path follows.
 */
#include "game/menu/subscreens/MainMenuSubScreenTab.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/menu/subscreens/MainMenuSubScreen.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/widgets/Notification.h"

namespace fk {

void MainMenuSubScreenTabButton::Init(MainMenuSubscreenWithTabs& screen, int tabIndex) {
    if (forceLock)
        Lock();
    buttonCool->notif->Init();
    parent = screen;
    index = tabIndex;
}

void MainMenuSubScreenTabButton::Show(bool instant) {
    Paint(tabButtonEnabledColor, instant);
}

void MainMenuSubScreenTabButton::Hide(bool instant) {
    // Brings a tween on the button's transform to its end, so the button isn't left in mid-motion
    // when its tab closes.
    tween::Complete(buttonCool->transform());
    Paint(tabButtonDisabledColor, instant);
}

void MainMenuSubScreenTabButton::Paint(Color color, bool instant) {
    // An instant change sets the colour outright; otherwise it blends over 0.3 seconds.
    if (instant)
        buttonCool->enabledCont->color = color;
    else
        tween::Tint(*buttonCool->enabledCont, color, 0.3f);
}

void MainMenuSubScreenTabButton::Lock() {
    buttonCool->Lock();
}

void MainMenuSubScreenTabButton::LockWithMessage(std::string text) {
    buttonCool->LockWithMessage(std::move(text));
}

void MainMenuSubScreenTabButton::Unlock() {
    buttonCool->Unlock();
}

void MainMenuSubScreenTabButton::OnClick() {
    // Goes through the screen rather than straight to the tab, because only the screen can hide
    // the others.
    parent->ShowTab(index);
}

void MainMenuSubScreenTab::Init(MainMenuSubscreenWithTabs& screen, MainMenuSubScreenTabButton& button, int tabIndex) {
    parent = screen;
    // Has to be set before Lock, which reaches the button through it.
    tabButton = button;
    index = tabIndex;
    if (forceLock)
        Lock();
    button.Init(screen, tabIndex);
    // Comes after button.Init, which initialises the badge. The check holds a bare pointer to this
    // tab, so the tab must outlive its use by the badge.
    button.buttonCool->notif->Setup([this] { return PlaceholderCheckForNotif(); });
}

void MainMenuSubScreenTab::Show(bool instant) {
    SetObjectActive(true);
    tabButton->Show(instant);
}

void MainMenuSubScreenTab::Hide(bool instant) {
    tabButton->Hide(instant);
    SetObjectActive(false);
}

void MainMenuSubScreenTab::Lock() {
    tabButton->Lock();
    isLocked = true;
}

void MainMenuSubScreenTab::LockWithMessage(std::string popupText) {
    isLocked = true;
    tabButton->LockWithMessage(std::move(popupText));
}

void MainMenuSubScreenTab::Unlock() {
    tabButton->Unlock();
    isLocked = false;
}

} // namespace fk
