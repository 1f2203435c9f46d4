/*
 * Lays the pages side by side and moves between them, by a glide or at once. A tab click or the
 * end of a drag picks a page; MakeCurrent then settles the old movement and records the new page,
 * after which the view, the tab bar and the page itself are told, in that order. Each frame, the
 * content is also held back from locked pages. Page indices and tab button indices must agree,
 * since locks are looked up by page index.
 */
#include "game/menu/MainMenuHorizontalScroll.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "game/core/R.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuTabBar.h"

#include <limits>

namespace fk {
namespace {

MainMenuTabBar& TabBar() {
    return *R::get->mainMenu->tabBar;
}

/// The length of that many pages.
float Pages(int count) {
    return R::get->mainMenu->ratioWidth * static_cast<float>(count);
}

} // namespace

void MainMenuHorizontalScroll::Init() {
    if (!scrollActive)
        scrollView->SetEnabled(false);

    // The order in which the children are found decides the page ids.
    listTabs = scrollableContent->gameObject().GetComponentsInChildren<MainMenuTab>();
    scrollableContent->SetWidth(Pages(PageCount()));
    for (int i = 0; i < PageCount(); ++i) {
        listTabs[i]->ID = i;
        RectTransform& page = RectOf(*listTabs[i]);
        page.SetWidth(Pages(1));
        page.SetAnchoredX(Pages(i));
    }
}

// Unlike the instant version, this accepts the current page as its destination: a drag that leads
// nowhere relies on that to glide back.
void MainMenuHorizontalScroll::ScrollToScreen(int idDest) {
    if (!scrollActive)
        return ScrollToScreenInstant(idDest);
    if (!HasPage(idDest))
        return;

    MakeCurrent(idDest);
    for (int i = 0; i < PageCount(); ++i)
        listTabs[i]->SetObjectActive(std::abs(i - idDest) <= 1);
    tween::Scroll(*scrollView, CurrentPosition(), 0.25f).Eased(Ease::OutCubic);
    TabBar().UpdateStatus();
    listTabs[idDest]->OnScrollToPanel();
}

void MainMenuHorizontalScroll::ScrollToScreenInstant(int idDest) {
    if (!HasPage(idDest) || idDest == currentID)
        return;

    MakeCurrent(idDest);
    scrollView->SetNormalizedPosition(CurrentPosition());
    TabBar().UpdateStatusInstant();
    listTabs[idDest]->OnScrollToPanel();
}

// Must run before the tab bar updates, because the buttons and the highlighter read currentID.
// Completing the old glide keeps it from pulling the view against the new one.
void MainMenuHorizontalScroll::MakeCurrent(int id) {
    tween::Complete(*scrollView);
    ResetAllTabs();
    currentID = id;
}

// Runs from 0 at the first page to 1 at the last, so page 1 of 3 gives 0.5. A single page would
// divide by zero.
float MainMenuHorizontalScroll::CurrentPosition() const {
    return static_cast<float>(currentID) / static_cast<float>(PageCount() - 1);
}

void MainMenuHorizontalScroll::ResetAllTabs() {
    for (const Ref<MainMenuTab>& tab : listTabs)
        tab->Reset();
}

void MainMenuHorizontalScroll::OnEndDrag(const PointerEvent& event) {
    if (!scrollActive)
        return;

    // A tenth of a page: at a width of 1000, a drag of 100 to the left turns to the next page and
    // one of 99 springs back. A missing or locked neighbour springs back too.
    const float shortestSwipe = Pages(1) / 10;
    const float leftward = event.pressPosition.x - event.position.x;
    int target = currentID;
    if (std::abs(leftward) >= shortestSwipe)
        target += leftward > 0 ? 1 : -1;
    ScrollToScreen(HasPage(target) && !TabBar().IsLocked(target) ? target : currentID);
}

// The content moves left as the page number grows, so locked pages on the right set the lower
// bound. At width 1000 with page 1 current, a locked page 2 keeps x at -1000 or above, and a
// locked page 0 keeps it at -1000 or below.
void MainMenuHorizontalScroll::LimitScrollToLockedScreen() {
    const MainMenuTabBar& bar = TabBar();
    float lowest = std::numeric_limits<float>::lowest();
    float highest = std::numeric_limits<float>::max();
    for (int i = 0; i < bar.NumTabs(); ++i) {
        // Later matches overwrite earlier ones, so the nearest locked page on the left counts; on
        // the right, the first match is the nearest and ends the search. The current page stays
        // within both bounds, which keeps the clamp valid.
        if (bar.IsLocked(i) && i < currentID)
            highest = -Pages(i + 1);
        if (bar.IsLocked(i) && i > currentID) {
            lowest = -Pages(i - 1);
            break;
        }
    }

    const float x = scrollableContent->LocalPosition().x;
    if (x < lowest || x > highest)
        scrollableContent->SetLocalX(std::clamp(x, lowest, highest));
}

MainMenuTab& MainMenuHorizontalScroll::GetTab(int i) const {
    return *listTabs.at(HasPage(i) ? i : 0);
}

MainMenuTab& MainMenuHorizontalScroll::GetTab(MainMenuTabType type) const {
    for (const Ref<MainMenuTab>& tab : listTabs)
        if (tab->type == type)
            return *tab;
    return GetTab(0);
}

} // namespace fk
