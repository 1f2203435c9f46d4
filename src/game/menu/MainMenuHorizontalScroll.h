#pragma once

#include "engine/ui/Pointer.h"
#include "game/menu/MainMenuTab.h"

#include <vector>

namespace fk {

class RectTransform;
class ScrollView;

/// The pager. It shares its object with a scroll view, which follows the finger; when the finger lifts, it glides to a
/// whole page. Only the current page and its neighbours stay active.
class MainMenuHorizontalScroll : public Component, public DragHandler {
public:
    /// Holds two pages or more, and shows page k when its local x is -k page widths.
    Ref<RectTransform> scrollableContent;
    Ref<ScrollView> scrollView;
    /// Off, nothing follows a swipe and pages change at once.
    bool scrollActive = true;
    int currentID = 0;
    std::vector<Ref<MainMenuTab>> listTabs;

    void Init();
    void ScrollToScreen(int idDest);
    void ScrollToScreenInstant(int idDest);
    void ResetAllTabs();
    /// Keeps a drag from uncovering a locked page.
    void LimitScrollToLockedScreen();

    // Both give the first page when there is no such page.
    MainMenuTab& GetTab(int i) const;
    MainMenuTab& GetTab(MainMenuTabType type) const;

private:
    void Update() override { LimitScrollToLockedScreen(); }
    void OnEndDrag(const PointerEvent& event) override;

    int PageCount() const { return static_cast<int>(listTabs.size()); }
    bool HasPage(int id) const { return id >= 0 && id < PageCount(); }
    float CurrentPosition() const;
    void MakeCurrent(int id);
};

} // namespace fk
