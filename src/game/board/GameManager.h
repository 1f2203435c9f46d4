#pragma once

#include "game/combat/BattleManager.h"

namespace fk {

/// The flow of a level.
class GameManager : public Component {
public:
    Ref<BattleManager> battleManager;

    void Init() {}
    void StartGame() {}
};

} // namespace fk
