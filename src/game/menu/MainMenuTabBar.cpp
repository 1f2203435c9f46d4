/*
 * Sets up the tab buttons and keeps them and the highlighter in step with the pager. Buttons are
 * reached in two ways: by index, which matches the pages and serves layout and locks, and by type,
 * through a dictionary, which serves the pages' locks and badges. The pager calls the status
 * updates after it has changed its current page, and they read that page back from it.
 */
#include "game/menu/MainMenuTabBar.h"

#include "engine/ui/UiTweens.h"
#include "game/core/Lists.h"
#include "game/core/R.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuButtonTab.h"
#include "game/menu/MainMenuHorizontalScroll.h"
#include "game/ui/widgets/Notification.h"

namespace fk {
namespace {

MainMenuHorizontalScroll& Pager() {
    return *R::get->mainMenu->horizontalScroll;
}

} // namespace

void MainMenuTabBar::Init() {
    // Filled before the loop, because each button's Init asks for the number of tabs.
    listButtonTabs = gameObject().GetComponentsInChildren<MainMenuButtonTab>();
    const float tabWidth = R::get->mainMenu->ratioWidth / static_cast<float>(NumTabs());
    for (int i = 0; i < NumTabs(); ++i) {
        MainMenuButtonTab& button = *listButtonTabs[i];
        button.ID = i;
        button.Init(tabWidth);
        // Arriving by a swipe acknowledges the badge as well.
        Pager().GetTab(i).onScrollToPanel.Add(*button.notif, &Notification::OnClick);
        // Comes after the button's Init, which moves the padlock into the raised part.
        if (Contains(forceLockTabs, i))
            button.Lock();
    }
    _firstTab = listButtonTabs.at(0);
    PopulateTabsDictionary();
}

// Ties each type to a fixed position, which differs from the order of the enum. Reordering the
// buttons means changing this too, and fewer than three make at() throw.
void MainMenuTabBar::PopulateTabsDictionary() {
    _tabsDictionary = {{MainMenuTabType::Tracks, listButtonTabs.at(0)},
                       {MainMenuTabType::Main, listButtonTabs.at(1)},
                       {MainMenuTabType::SkillWheel, listButtonTabs.at(2)}};
}

void MainMenuTabBar::UpdateStatus() {
    for (const Ref<MainMenuButtonTab>& button : listButtonTabs) {
        if (button->ID == Pager().currentID)
            button->Highlight();
        else
            button->Lowlight();
    }
    // Stops the previous slide, so that quick changes of page don't leave two tweens moving the
    // highlighter.
    tween::Kill(*highlighter);
    tween::SizeDelta(*highlighter, _firstTab->highlightSize, 0.3f);
    tween::AnchoredMoveX(*highlighter, HighlighterX(), 0.4f);
}

void MainMenuTabBar::UpdateStatusInstant() {
    for (const Ref<MainMenuButtonTab>& button : listButtonTabs) {
        if (button->ID == Pager().currentID)
            button->HighlightInstant();
        else
            button->LowlightInstant();
    }
    tween::Kill(*highlighter);
    highlighter->SetSizeDelta(_firstTab->highlightSize);
    highlighter->SetAnchoredX(HighlighterX());
}

// The same sum as a current button's centre, so the highlighter lands right under it. The first
// button's widths can stand for all, since every button is given the same tab width.
float MainMenuTabBar::HighlighterX() const {
    return _firstTab->lowlightSize.x * static_cast<float>(Pager().currentID) + _firstTab->highlightSize.x / 2;
}

// Tolerates a type without a button, whereas Tab throws for one. Before Init the dictionary is
// empty, so the calls below that go through Tab must wait for it.
MainMenuButtonTab& MainMenuTabBar::GetButton(MainMenuTabType type) const {
    return _tabsDictionary.contains(type) ? Tab(type) : *listButtonTabs.at(0);
}

// The range test comes first, so that an index beyond the list never reaches it.
bool MainMenuTabBar::IsLocked(int tabIndex) const {
    return tabIndex < 0 || tabIndex >= NumTabs() || listButtonTabs[tabIndex]->IsLocked();
}

void MainMenuTabBar::LockWithMessage(MainMenuTabType type, std::string popupText) {
    Tab(type).LockWithMessage(std::move(popupText));
}

void MainMenuTabBar::Unlock(MainMenuTabType type) {
    Tab(type).Unlock();
}

void MainMenuTabBar::SetNotificationChild(MainMenuTabType type, Ref<Notification> child) {
    Tab(type).SetNotificationChild(child);
}

void MainMenuTabBar::RefreshNotifications(MainMenuTabType type) {
    Tab(type).notif->Refresh();
}

void MainMenuTabBar::SetNotificationChecker(MainMenuTabType type, std::function<bool()> checker) {
    Tab(type).notif->Setup(std::move(checker));
}

} // namespace fk
