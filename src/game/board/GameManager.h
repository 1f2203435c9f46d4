#pragma once

#include "game/combat/BattleManager.h"

namespace fk {

struct LevelData;

/// The flow of a level.
class GameManager : public Component {
public:
    Ref<BattleManager> battleManager;
    const LevelData* currentLevelData = nullptr;
    bool isOn = false;

    void Init() {}
    void StartGame() {}
};

} // namespace fk
