/*
 * Matches the enemies of the selected level against the pictures laid out in the scene. EnemiesOf
 * gathers them without nulls or repeats, and Init switches on the picture of each.
 */
#include "game/menu/level/MapEnemiesPreviewReference.h"

#include "game/core/Lists.h"
#include "game/core/R.h"
#include "game/data/LevelData.h"

#include <algorithm>

namespace fk {

void MapEnemiesPreviewReference::Init() {
    // Everything goes off first, or the enemies of the level shown before would stay on the page.
    for (const EnemyRef& picture : refs)
        if (picture.transform)
            picture.transform->gameObject().SetActive(false);

    for (const BattleActorData* enemy : EnemiesOf(*R::get->GetNextLevelData())) {
        const auto picture = std::ranges::find(refs, enemy, &EnemyRef::enemyData);
        // An enemy without a picture is passed over.
        if (picture != refs.end() && picture->transform)
            picture->transform->gameObject().SetActive(true);
    }
}

std::vector<const BattleActorData*> MapEnemiesPreviewReference::EnemiesOf(const LevelData& level) {
    std::vector<const BattleActorData*> enemies;
    const auto add = [&enemies](const BattleActorData* enemy) {
        if (enemy && !Contains(enemies, enemy))
            enemies.push_back(enemy);
    };
    for (const auto* pool : {&level.enemiesTier1, &level.enemiesTier2, &level.enemiesTier3})
        for (const EnemyWaveInfo& entry : *pool)
            add(entry.enemyData);
    // A wave for which HasBoss gives null adds nothing, as add drops nulls.
    for (const WaveData& wave : level.waves)
        add(wave.HasBoss());
    return enemies;
}

} // namespace fk
