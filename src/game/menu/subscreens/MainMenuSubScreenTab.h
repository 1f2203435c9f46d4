/*
 * Declares a sub-screen's tab and the button that opens it, two components that the screen links
 * at run time. The tab drives its button's look and lock, while the button knows only the screen
 * and its own index, and asks the screen to switch tabs.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace fk {

class ButtonCool;
class MainMenuSubscreenWithTabs;

/// The button of a sub-screen's tab. Its colour tells whether the tab shows.
class MainMenuSubScreenTabButton : public Component {
public:
    Ref<ButtonCool> buttonCool;
    bool forceLock = false;
    Color tabButtonEnabledColor = Color::Hex(0x3a68e1);
    Color tabButtonDisabledColor = Color::Hex(0x607fcd);
    // The tab's position in the screen's list, handed back to ShowTab on a tap.
    int index = 0;

    virtual void Init(MainMenuSubscreenWithTabs& screen, int tabIndex);
    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    virtual void Lock();
    virtual void LockWithMessage(std::string text);
    virtual void Unlock();

    void OnClick();
    bool PlaceholderCheckForNotif() const { return false; }

private:
    void Paint(Color color, bool instant);

    // Set by Init; OnClick follows it without a check.
    Ref<MainMenuSubscreenWithTabs> parent;
};

/// One tab of a sub-screen, which keeps its button in step.
class MainMenuSubScreenTab : public Component {
public:
    Ref<MainMenuSubScreenTabButton> tabButton;
    bool forceLock = false;
    // Follows only the locks made through the tab. Locking the button directly, as its own
    // forceLock does, leaves this false.
    bool isLocked = false;
    Ref<MainMenuSubscreenWithTabs> parent;
    int index = 0;

    virtual void Init(MainMenuSubscreenWithTabs& screen, MainMenuSubScreenTabButton& button, int tabIndex);
    virtual void Show(bool instant);
    virtual void Refresh() {}
    virtual void Hide(bool instant);
    virtual void Lock();
    virtual void LockWithMessage(std::string popupText);
    virtual void Unlock();

    // Not virtual, so the badge check set up in Init calls this version even for a derived tab.
    bool PlaceholderCheckForNotif() const { return false; }
};

} // namespace fk
