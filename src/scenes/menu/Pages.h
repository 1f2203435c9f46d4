#pragma once

#include "game/menu/collection/TracksMenu.h"
#include "game/menu/level/MainMenuMap.h"
#include "game/menu/wheel/SkillWheelMenu.h"
#include "scenes/theme/Pieces.h"

// The menu's three pages. Each fills an empty page of the pager.
namespace fk {

struct LevelsSettings;
struct StatSettings;

TracksMenu& BuildTracksPage(GameObject& page);
MainMenuMap& BuildLevelPage(GameObject& page, const LevelsSettings& levels);
SkillWheelMenu& BuildWheelPage(GameObject& page, const StatSettings& upgrades);

} // namespace fk
