#pragma once

#include "game/menu/MainMenuTab.h"

#include <functional>
#include <map>
#include <vector>

namespace fk {

class Notification;
class RectTransform;

/// The row of buttons below the pages, one for each page and in the same order, with a highlighter that slides under
/// the current one.
class MainMenuTabBar : public Component {
public:
    Ref<RectTransform> highlighter;
    /// The indices of the buttons that start out locked.
    std::vector<int> forceLockTabs;
    std::vector<Ref<MainMenuButtonTab>> listButtonTabs;

    /// After the pager's, and before the pages'.
    void Init();
    void PopulateTabsDictionary();
    void UpdateStatus();
    void UpdateStatusInstant();

    int NumTabs() const { return static_cast<int>(listButtonTabs.size()); }
    MainMenuButtonTab& Tab(MainMenuTabType type) const { return *_tabsDictionary.at(type); }
    /// The first button for a type that has none.
    MainMenuButtonTab& GetButton(MainMenuTabType type) const;
    /// What lies beyond either end counts as locked.
    bool IsLocked(int tabIndex) const;

    void LockWithMessage(MainMenuTabType type, std::string popupText);
    void Unlock(MainMenuTabType type);
    void SetNotificationChild(MainMenuTabType type, Ref<Notification> child);
    void RefreshNotifications(MainMenuTabType type);
    void SetNotificationChecker(MainMenuTabType type, std::function<bool()> checker);

private:
    float HighlighterX() const;

    std::map<MainMenuTabType, Ref<MainMenuButtonTab>> _tabsDictionary;
    Ref<MainMenuButtonTab> _firstTab;
};

} // namespace fk
