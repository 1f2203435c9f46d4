#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace fk {

class MainMenuButtonTab;

enum class MainMenuTabType { Main, SkillWheel, Tracks };

/// One of the pages that lie side by side in the menu.
class MainMenuTab : public Component {
public:
    /// Its place in the pager.
    int ID = 0;
    MainMenuTabType type = MainMenuTabType::Main;
    /// Raised each time the pager arrives here.
    Event<> onScrollToPanel;

    /// May run again while the menu lives.
    virtual void Init() { SetupNotifs(); }
    virtual void LockWithMessage(std::string text);
    virtual void OnScrollToPanel() { onScrollToPanel.Invoke(); }
    virtual bool PlaceholderCheckForNotif() const { return false; }
    virtual void Reset() {}
    virtual void SetupNotifs() {}

    /// The page's button in the tab bar, under whose badge the page hangs its own.
    MainMenuButtonTab& GetButtonTab() const;
};

} // namespace fk
