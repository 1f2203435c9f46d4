#pragma once

namespace fk {

class GameData;
class GameObject;
struct LevelData;

void BuildBootScene(GameObject& root, const GameData& data);
void BuildMenuScene(GameObject& root, const GameData& data);
/// `presetLevel` is played when the menu has handed none over.
void BuildBattleScene(GameObject& root, const GameData& data, const LevelData* presetLevel = nullptr);

} // namespace fk
