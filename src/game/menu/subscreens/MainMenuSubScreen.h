#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fk {

class MainMenuSubScreenTab;
class MainMenuSubScreenTabButton;
class Notification;

/// A screen that opens over the menu's pages. No scene has one yet.
class MainMenuSubScreen : public Component {
public:
    virtual void Init() { Hide(); }
    virtual void Refresh() {}
    virtual void Show() { SetObjectActive(true); }
    virtual void Hide() { SetObjectActive(false); }
    virtual bool PlaceholderCheckForNotif() const { return false; }
    /// Hangs the screen's badges under that of the button that opens it.
    virtual void SetChildNotifs(Notification& /*parentNotif*/) {}
};

/// A sub-screen that shows one of several tabs, and reopens on the one shown last.
class MainMenuSubscreenWithTabs : public MainMenuSubScreen {
public:
    std::vector<Ref<MainMenuSubScreenTab>> tabs;
    /// In the order of the tabs.
    std::vector<Ref<MainMenuSubScreenTabButton>> tabButtons;
    int currentTab = 0;

    void Init() override;
    void Refresh() override;
    void Show() override;
    void SetChildNotifs(Notification& parentNotif) override;

    /// A simulated click leaves showing the tab to the handlers of its button. It is always instant.
    void ShowTab(int tabIndex, bool simulateClick = false, bool instant = false);
};

} // namespace fk
