#include "scenes/menu/IslandLineup.h"

#include "engine/draw/Sprite.h"
#include "game/data/BattleActorData.h"
#include "game/data/LevelsSettings.h"
#include "game/menu/level/MapEnemiesPreviewReference.h"

#include <algorithm>
#include <span>

namespace fk {
namespace {

constexpr Vec2 bossSpots[] = {{0, 55}};
constexpr Vec2 airSpots[] = {{-370, 310}, {370, 310}};
// Round the front of the grass, then its flanks.
constexpr Vec2 groundSpots[] = {{0, -165}, {-162, -150}, {162, -150}, {-316, -105}, {316, -105},
                                {-415, 5}, {415, 5},     {-275, 45},  {275, 45}};

constexpr float bossScale = 1.32f;
/// Ordinary enemies are shrunk to fit this.
constexpr Vec2 largestOrdinary{176, 180};

// What counts against a stand, for each level that it shows in, in hidden square pixels.
constexpr float costOfSharing = 1e6f;
constexpr float costOfLean = 0.008f;
constexpr float costOfStraying = 300;

constexpr int rounds = 4;

/// The indices of the stands that show in one level.
using Group = std::vector<std::size_t>;

std::span<const Vec2> SpotsFor(const BattleActorData& enemy) {
    if (enemy.isBoss)
        return bossSpots;
    if (enemy.movementData.fly)
        return airSpots;
    return groundSpots;
}

Stand StandAt(const BattleActorData& enemy, Vec2 spot) {
    const Vec2 room = largestOrdinary / enemy.prefab.sprite->size;
    const float scale = enemy.isBoss ? bossScale : std::min({room.x, room.y, 1.05f});
    // Those on the left turn to the middle.
    return {&enemy, spot, {spot.x < 0 ? -scale : scale, scale}};
}

float Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), 0.0f);
    return shared.x * shared.y;
}

/// How bad one stand looks among the others of a level. Those from `placed` on are not there yet.
float Cost(const std::vector<Stand>& stands, std::size_t placed, std::size_t index, const Group& group) {
    const Rect bounds = stands[index].Bounds();
    float hidden = 0;
    float lean = 0;
    for (const std::size_t other : group) {
        if (other >= placed)
            continue;
        lean += stands[other].position.x;
        if (other == index)
            continue;
        const bool sameSpot = stands[other].position == stands[index].position;
        hidden += sameSpot ? costOfSharing : Overlap(bounds, stands[other].Bounds());
    }
    // The smaller the group, the more it should gather at the front.
    const float straying = glm::distance(stands[index].position, groundSpots[0]);
    const auto size = static_cast<float>(group.size());
    return hidden + costOfLean * lean * lean + costOfStraying * straying / (size * size);
}

void MoveToBestSpot(std::vector<Stand>& stands, std::size_t placed, std::size_t index,
                    const std::vector<Group>& groups) {
    const BattleActorData& enemy = *stands[index].enemy;
    std::vector<float> costs;
    for (const Vec2 spot : SpotsFor(enemy)) {
        stands[index] = StandAt(enemy, spot);
        float& cost = costs.emplace_back();
        for (const Group& group : groups)
            if (std::ranges::count(group, index) > 0)
                cost += Cost(stands, placed, index, group);
    }
    stands[index] = StandAt(enemy, SpotsFor(enemy)[std::ranges::min_element(costs) - costs.begin()]);
}

/// Adds a stand for each enemy of the level that has none yet.
Group Enlist(const LevelData& level, std::vector<Stand>& stands) {
    Group group;
    for (const BattleActorData* enemy : MapEnemiesPreviewReference::EnemiesOf(level)) {
        if (!enemy->prefab.sprite)
            continue;
        group.push_back(std::ranges::find(stands, enemy, &Stand::enemy) - stands.begin());
        if (group.back() == stands.size())
            stands.push_back({enemy});
    }
    return group;
}

} // namespace

Rect Stand::Bounds() const {
    const Rect picture = enemy->prefab.sprite->LocalRect();
    const Vec2 a = position + picture.min * scale;
    const Vec2 b = position + picture.max * scale;
    return {glm::min(a, b), glm::max(a, b)};
}

std::vector<Stand> LineUpEnemies(const LevelsSettings& levels) {
    std::vector<Stand> stands;
    std::vector<Group> groups;
    for (const LevelData& level : levels.levels)
        groups.push_back(Enlist(level, stands));

    // The first round places them in order of appearance; in later ones each may move, knowing all the others.
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < stands.size(); ++i)
            MoveToBestSpot(stands, round == 0 ? i + 1 : stands.size(), i, groups);

    std::ranges::stable_sort(stands, std::greater(), [](const Stand& stand) { return stand.position.y; });
    return stands;
}

} // namespace fk
