#pragma once

namespace fk {

class GameManager;
class GameObject;

/// The sequencer and the loot shop, under the registry's object, with the level flow and the controller that run it. It
/// also puts the registry's camera where a loot phase has it.
GameManager& BuildBoard(GameObject& registry);

} // namespace fk
