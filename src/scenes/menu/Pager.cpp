/*
 * Builds the frame of the menu's sideways paging: a horizontal scroll view for the pages and a bar
 * for their tabs. Both start empty and grow by one call per page and one per tab. AddTab is not
 * told which page it belongs to, so tabs must be added in the order of the pages.
 */
#include "scenes/menu/Pager.h"

#include "engine/ui/RectClip.h"
#include "game/menu/MainMenuButtonTab.h"
#include "scenes/theme/Buttons.h"

namespace fk {

MainMenuHorizontalScroll& BuildPager(Parent parent) {
    GameObject& view = Box(parent, "Pager", Stretch().Pivoted({0, 0.5f}));
    ScrollView& scroll = MakeScrollView(view, Axis::Horizontal);
    // The content must not glide on by itself after a drag.
    scroll.inertia = false;

    auto& pager = view.AddComponent<MainMenuHorizontalScroll>();
    pager.scrollView = scroll;
    pager.scrollableContent = scroll.content;
    return pager;
}

GameObject& AddPage(MainMenuHorizontalScroll& pager, std::string name) {
    // As wide as the screen and as high as the content. It holds no offset for the page's turn, so
    // each page starts at the same left edge until it is laid out.
    const Place fromLeftEdge{.anchorMin{0, 0}, .anchorMax{0, 1}, .size{screenSize.x, 0}, .pivot{0, 0.5f}};
    GameObject& page = Box(*pager.scrollableContent, std::move(name), fromLeftEdge);
    page.AddComponent<RectClip>();
    return page;
}

MainMenuTabBar& BuildTabBar(Parent parent) {
    GameObject& object = Box(parent, "TabBar", BottomBand(tabBarHeight / 2, tabBarHeight));
    Blocker(object, theme::bar);
    Surface(object, "", TopBand(0, 8), theme::ink);

    auto& bar = object.AddComponent<MainMenuTabBar>();
    GameObject& highlighter = Box(object, "Highlighter", Left(0, 0, tabBarHeight, tabBarHeight));
    // It stands out above the bar, and its lower edge lies off the screen.
    Slab(highlighter, Tone::Violet, Stretch(0, -64, 0, -60));
    bar.highlighter = RectOf(highlighter);
    return bar;
}

void AddTab(MainMenuTabBar& bar, std::string name, std::string icon) {
    ButtonCool& button =
        BuildButton(bar, Left(0, 0, 400, tabBarHeight),
                    {.label = std::move(name), .icon = std::move(icon), .textSize = 42, .badge = true, .bare = true});
    button.behaviorOnNotifOnly = true;
    // BuildButton has already placed these parts. The new places put the icon and the smaller
    // padlock on the tab's middle, with the name 92 below.
    Sized(128, 128).ApplyTo(RectOf(*button.icon));
    Sized(96, 96).ApplyTo(RectOf(*button.padlock));
    Centre(0, -92, 300, 60).ApplyTo(RectOf(*button.text));
    Centre(82, 48, 56, 56).ApplyTo(RectOf(*button.notif));

    auto& tab = button.gameObject().AddComponent<MainMenuButtonTab>();
    tab.buttonCool = button;
    tab.rectTransform = RectOf(button);
    tab.iconNameCont = RectOf(Box(button, "Face", Sized(128, 128)));
    button.callback.Add(tab, &MainMenuButtonTab::OnClick);
}

} // namespace fk
