/*
 * Keeps one tab of a sub-screen showing at a time. Init pairs each tab with the button at the same
 * index, and ShowTab hides every tab before it shows the chosen one, whose index Show uses to
 * reopen the screen.
 */
#include "game/menu/subscreens/MainMenuSubScreen.h"

#include "engine/core/Console.h"
#include "engine/ui/Button.h"
#include "game/menu/subscreens/MainMenuSubScreenTab.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/widgets/Notification.h"

namespace fk {

void MainMenuSubscreenWithTabs::Init() {
    Hide();
    for (int i = 0; i < std::ssize(tabs); ++i)
        tabs[i]->Init(*this, *tabButtons.at(i), i);
    Refresh();
    ShowTab(0);
}

void MainMenuSubscreenWithTabs::Refresh() {
    for (const Ref<MainMenuSubScreenTab>& tab : tabs)
        tab->Refresh();
}

void MainMenuSubscreenWithTabs::Show() {
    MainMenuSubScreen::Show();
    ShowTab(currentTab, /*simulateClick=*/true);
}

void MainMenuSubscreenWithTabs::ShowTab(int tabIndex, bool simulateClick, bool /*instant*/) {
    for (const Ref<MainMenuSubScreenTab>& tab : tabs)
        tab->Hide(/*instant=*/true);

    if (!simulateClick) {
        tabs.at(tabIndex)->Show(/*instant=*/true);
    } else if (tabIndex < std::ssize(tabButtons)) {
        // Runs the button's own handlers in place of a direct Show.
        // MainMenuSubScreenTabButton::OnClick, where it is among them, calls ShowTab again without
        // simulateClick, so the nesting ends there.
        const Button& button = *tabButtons.at(tabIndex)->buttonCool->button;
        button.onClick.Invoke();
        button.listeners.Invoke();
    }
    currentTab = tabIndex;
}

void MainMenuSubscreenWithTabs::SetChildNotifs(Notification& parentNotif) {
    console::Log("SETUP NOTIFS SUBSCREEN TABS");
    for (const Ref<MainMenuSubScreenTab>& tab : tabs)
        parentNotif.SetNewChildNotif(tab->tabButton->buttonCool->notif);
}

} // namespace fk
