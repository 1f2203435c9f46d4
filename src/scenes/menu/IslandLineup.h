#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace fk {

struct BattleActorData;
struct LevelsSettings;

/// Where an enemy's picture stands on the island, in pixels from the middle of the grass, y up.
struct Stand {
    const BattleActorData* enemy = nullptr;
    Vec2 position{0};
    /// Negative in x for one that is turned to face right.
    Vec2 scale{1};

    /// The picture's rectangle.
    Rect Bounds() const;
};

/// A stand for every enemy of the campaign, from back to front. An enemy keeps its stand in all its levels, so they are
/// chosen together: enemies that share a level stay clear of each other, and each level's group is balanced.
std::vector<Stand> LineUpEnemies(const LevelsSettings& levels);

} // namespace fk
