#pragma once

namespace fk {

class BattleManager;
class GameObject;
class Map;

/// The wall and the dark floor below it, on which the board lies, are drawn on the layer `Sequencer` up to this order.
inline constexpr int keepOrder = -100;

/// The road, the finish line and the keep with its hearts and experience bar, around the world's origin.
BattleManager& BuildBattlefield(GameObject& parent);
Map& BuildRoadMap(GameObject& parent);

} // namespace fk
