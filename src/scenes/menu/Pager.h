#pragma once

#include "game/menu/MainMenuHorizontalScroll.h"
#include "game/menu/MainMenuTabBar.h"
#include "scenes/theme/Pieces.h"

namespace fk {

/// What the tab bar covers at the bottom of every page.
inline constexpr float tabBarHeight = 230;

/// Covers its parent, and has no pages yet.
MainMenuHorizontalScroll& BuildPager(Parent parent);
/// An empty page to the right of the others.
GameObject& AddPage(MainMenuHorizontalScroll& pager, std::string name);

/// Along its parent's bottom, with no buttons yet.
MainMenuTabBar& BuildTabBar(Parent parent);
/// The button of the next page.
void AddTab(MainMenuTabBar& bar, std::string name, std::string icon);

} // namespace fk
