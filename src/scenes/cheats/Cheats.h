#pragma once

namespace fk {

class CheatsMenu;
class GameData;
class GameObject;

/// The cheats menu with its button and popups, on canvases of their own. Only the first one built stays.
CheatsMenu& BuildCheatsMenu(GameObject& root, const GameData& data);

} // namespace fk
