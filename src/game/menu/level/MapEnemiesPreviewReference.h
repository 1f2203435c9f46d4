#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fk {

struct BattleActorData;
struct LevelData;

/// The pictures of the enemies on the level page. The scene lays them all out; this only switches them on and off.
class MapEnemiesPreviewReference : public Component {
public:
    struct EnemyRef {
        const BattleActorData* enemyData = nullptr;
        Ref<Transform> transform;
    };

    std::vector<EnemyRef> refs;

    /// Shows the enemies of the selected level.
    void Init();

    /// Those of the level's pools, then its bosses, each once.
    static std::vector<const BattleActorData*> EnemiesOf(const LevelData& level);
};

} // namespace fk
