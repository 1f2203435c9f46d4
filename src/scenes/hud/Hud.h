#pragma once

namespace fk {

class GameData;
class GameObject;
class UIManager;

/// The battle scene's whole interface.
UIManager& BuildHud(GameObject& root, const GameData& data);

} // namespace fk
