#pragma once

#include "engine/scene/Component.h"

namespace fk {

class FloatingTextManager;
struct BattleActorData;

/// The HUD of the battle scene.
class MenuIngame : public Component {
public:
    Ref<FloatingTextManager> floatingTextManager;

    void ShowBossCont(const BattleActorData* boss);
    void HideBossCont();
    void UpdateBossLifebar(float ratio);
};

} // namespace fk
