/*
 * Answers the battle's spatial questions: where the field lies, which unit can be aimed at, and
 * where a unit may stand beside its target. The target searches read a side's unit list together
 * with its `standings`, matched by index, and take the camera's view once per search. A caller may
 * pass a `UnitGrid` to shorten a search; `SweptGrid` builds one on demand and `NoteMoved` keeps it
 * right between builds. Some const searches refill member buffers, so one must finish before the
 * same search starts again.
 */
#include "game/combat/BattleManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/OrvaneLogger.h"
#include "game/core/R.h"
#include "game/core/U.h"

#include <limits>

namespace fk {
namespace {

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

/// Whether `other` is in the way of `unit` anywhere within `slack` of the position.
bool Crowds(const BattleActor& other, const BattleActor& unit, Vec3 position, float slack = 0) {
    const float room = other.GetRadius() + unit.GetRadius() + slack;
    // Strictly less, so units that just touch do not crowd: radii of 0.5 and 0.5 give a room of 1,
    // and a distance of exactly 1 is free.
    return SquaredDistance(other.transform().Position(), position) < room * room && !other.dying && &other != &unit;
}

// Gives the first in the list's order, not the nearest, and null when the place is free.
Ref<BattleActor> FirstInTheWay(const BattleManager::UnitList& others, const BattleActor& unit, Vec3 position) {
    const auto found =
        std::ranges::find_if(others, [&](const Ref<BattleActor>& other) { return Crowds(*other, unit, position); });
    return found == others.end() ? nullptr : *found;
}

/// What `CheckIfPosIsOnField` asks of the camera, worked out once for a search that tests many places: nothing moves
/// the camera while one runs.
struct FieldView {
    Projection camera;
    float top = 0;

    bool Shows(Vec3 position) const {
        // As the camera reckons a viewport point.
        return position.y < top && U::IsViewportPointOnScreen(camera.Point(position) / screenSize);
    }
};

FieldView ViewOfField(float top) {
    return {.camera = R::get->mainCamera->View(), .top = top};
}

/// As `CanBeAimedAt`, told where the unit stands by the side's standings.
inline bool Aimable(const BattleActor& unit, const Transform& place, bool ignoreIfFlying, const FieldView& field) {
    // These conditions must stay in step with `CanBeAimedAt`. `ignoreIfFlying` turns away only
    // units whose `hitByAOE()` is false.
    return unit.Targetable() && !unit.data->onFloor && (unit.hitByAOE() || !ignoreIfFlying) &&
           field.Shows(place.Position());
}

/// From the target to the first place worth trying: where the unit is already heading if that is near, else its side.
Vec3 StartingOffset(const BattleActor& target, Vec3 currentDestination, float range, const BattleActor& from) {
    const float contact = target.GetRadius() + from.GetRadius();
    const Vec3 center = target.transform().Position();
    if (glm::distance(Vec2(currentDestination), Vec2(center)) <= 2 * contact)
        return currentDestination - center;
    const Vec3 away = from.transform().Position() - center;
    // The offset is never longer than the unit's present distance, so the unit is not sent
    // backwards. With contact 1 and range 3, a unit 10 away gets a length of 3, and one 2 away
    // gets 2.
    return Normalized(away) * std::min(std::max(contact, range), glm::length(away));
}

} // namespace

Rect BattleManager::FieldRect() const {
    const Vec2 center = transform().Position();
    const Vec2 half = Vec2(fieldWidth, fieldDepth) / 2.0f;
    return {center - half, center + half};
}

float BattleManager::playerHeartY() const {
    constexpr float belowField = 3;
    return FieldRect().min.y - belowField;
}

bool BattleManager::CheckIfPosIsOnField(Vec3 position) const {
    return position.y < maxYPos && U::CheckIfPosIsOnScreen(position, *R::get->mainCamera);
}

Vec3 BattleManager::GetRandomPosInBattlefield() const {
    // The lowest y is `playerHeartY`, 3 under the field's edge, so the place may lie below
    // `FieldRect`.
    return {dice.Range(-4.5f, 4.5f), dice.Range(playerHeartY(), maxYPos), 0};
}

Vec3 BattleManager::GetPosClampedInBattlefield(Vec3 position, float radius) const {
    const Rect field = FieldRect();
    // The top limit is `maxYPos`, not the rectangle's own. The radius must leave the lower bound
    // below the upper one. With x running from -5 to 5 and a radius of 1, an x of 7 becomes 4.
    return {glm::clamp(Vec2(position), field.min + radius, Vec2(field.max.x, maxYPos) - radius), 0};
}

BattleManager::UnitList BattleManager::GetAllTargetableActorsInFaction(Faction faction) const {
    // This is a copy, so erasing from it leaves the side's own list whole.
    UnitList started = GetAllActorsInFaction(faction);
    std::erase_if(started, [](const Ref<BattleActor>& unit) { return !unit->battleStarted; });
    return started;
}

bool BattleManager::CanBeAimedAt(const BattleActor& unit, bool ignoreIfFlying) const {
    return unit.Targetable() && !unit.data->onFloor && (unit.hitByAOE() || !ignoreIfFlying) &&
           CheckIfPosIsOnField(unit.transform().Position());
}

Ref<BattleActor> BattleManager::GetClosestTargetableActorInFaction(Vec3 from, Faction faction, bool ignoreIfFlying,
                                                                   const UnitGrid* grid) const {
    const UnitList& side = GetAllActorsInFaction(faction);
    const std::vector<Standing>& places = standings[static_cast<std::size_t>(faction)];
    const FieldView field = ViewOfField(maxYPos);
    // The grid must describe this same side, because the index it returns is looked up in `side`.
    // Both ways settle ties alike: the earlier unit in the list wins.
    if (grid) {
        const int found = grid->Closest(
            from, [&](int index) { return Aimable(*side[index], *places[index].place, ignoreIfFlying, field); });
        return found < 0 ? nullptr : side[found];
    }
    // Only a unit closer than all before it is itself looked at.
    Ref<BattleActor> closest;
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < side.size(); ++index) {
        const float distance = SquaredDistance(places[index].place->Position(), from);
        if (distance < least && Aimable(*side[index], *places[index].place, ignoreIfFlying, field)) {
            closest = side[index];
            least = distance;
        }
    }
    return closest;
}

Ref<BattleActor> BattleManager::GetRandomTargetableActorInFaction(Faction faction, bool ignoreIfFlying,
                                                                  bool ignoreBoss) const {
    candidates.clear();
    const UnitList& side = GetAllActorsInFaction(faction);
    const std::vector<Standing>& places = standings[static_cast<std::size_t>(faction)];
    const FieldView field = ViewOfField(maxYPos);
    for (std::size_t index = 0; index < side.size(); ++index)
        if (Aimable(*side[index], *places[index].place, ignoreIfFlying, field) &&
            !(ignoreBoss && side[index]->data->isBoss))
            candidates.push_back(side[index]);
    return candidates.empty() ? nullptr : dice.Pick(candidates);
}

bool BattleManager::SweepGrid::Holds() const {
    // Past this many out of their cells, sorting the side again costs less than looking at each of them in every
    // search.
    constexpr int mostLoose = 32;
    return frame == Time::Frame() && grid.LooseCount() < mostLoose;
}

const UnitGrid& BattleManager::SweptGrid(Faction faction) const {
    SweepGrid& swept = SweepGridOf(faction);
    // The first call in a frame sorts the side, and later calls share the result until too many
    // units are loose. A rebuild happens in place, so a reference handed out earlier then shows
    // the new contents.
    if (!swept.Holds()) {
        swept.grid.Build(GetAllActorsInFaction(faction), standings[static_cast<std::size_t>(faction)]);
        swept.frame = Time::Frame();
    }
    return swept.grid;
}

void BattleManager::NoteMoved(const BattleActor& unit) {
    // A grid that no longer holds can miss the move, since it will not hold again until `Build`
    // has read every place afresh. `Move` reads the unit's transform, so the new position must be
    // set before this call.
    if (SweepGrid& swept = SweepGridOf(unit.faction); swept.Holds())
        swept.grid.Move(unit);
}

bool BattleManager::AlreadyAMinionIn(Vec3 position, Faction faction, const BattleActor& exclude,
                                     Ref<BattleActor>& otherMinion) const {
    // `exclude` also lends its radius to the test. `otherMinion` is overwritten on every call,
    // with null when nobody is in the way.
    otherMinion = FirstInTheWay(GetAllActorsInFaction(faction), exclude, position);
    return static_cast<bool>(otherMinion);
}

Vec3 BattleManager::GetPositionForTarget(const BattleActor& target, Vec3 currentDestination, float range,
                                         const BattleActor& from, const UnitGrid* grid) const {
    const Vec3 center = target.transform().Position();
    const Vec3 offset = StartingOffset(target, currentDestination, range, from);

    // One pass over the side finds all who can touch the ring, and each place is then tried against those few.
    const float ringRadius = glm::length(offset);
    neighbours.clear();
    ForEachStandingNear(from.faction, center, from.GetRadius() + ringRadius, grid,
                        [&](const Ref<BattleActor>& companion, Vec3 position, float radius) {
                            // As `Crowds` has it, with what the search already knows of the companion.
                            const float room = radius + from.GetRadius() + ringRadius;
                            // A companion this far out cannot overlap any place on the ring. With
                            // a ring of 2 and radii of 0.5 each, those at a distance of 3 or more
                            // drop out.
                            if (SquaredDistance(position, center) < room * room && !companion->dying &&
                                companion.Get() != &from)
                                neighbours.push_back(
                                    {.position = position, .room = radius + from.GetRadius(), .unit = companion.Get()});
                            return false;
                        });

    const FieldView field = ViewOfField(maxYPos);
    const float middle = transform().Position().x;
    const auto canTake = [&](Vec3 place) {
        if (!field.Shows(place) || std::abs(place.x - middle) > fieldWidth / 2)
            return false;
        const auto rival = std::ranges::find_if(neighbours, [&](const Neighbour& neighbour) {
            return SquaredDistance(neighbour.position, place) < neighbour.room * neighbour.room;
        });
        // Only the first rival found is weighed. The place is taken from a rival of equal or lower
        // priority, so a tie favours `from`.
        return rival == neighbours.end() ||
               rival->unit->GetPrioForDestination(place) <= from.GetPrioForDestination(place);
    };

    const float contact = target.GetRadius() + from.GetRadius();
    // Places are counted along the circle of contact, about one radius apart. Two radii of 0.5
    // give 2 * pi * 1 / 0.5, so 12 slots in steps of 30 degrees. A radius of 0 gives no slots,
    // which avoids the division and leads straight to the fallback.
    const int slots = from.GetRadius() > 0 ? FloorToInt(2 * pi * contact / from.GetRadius()) : 0;
    // The two directions meet halfway round; beyond that, each would only try the other's places again.
    for (int i = 0; i < slots && 2 * i <= slots; ++i) {
        // Trying both sides at each step finds a place near the starting one first: 0, then -30
        // and 30, then -60 and 60.
        for (const int sign : {-1, 1}) {
            const Vec3 place = center + AboutZ(static_cast<float>(sign * i * 360) / static_cast<float>(slots)) * offset;
            if (canTake(place))
                return place;
        }
    }
    OrvaneLogger::Log("Already a Minion in all positions, returning startingPoint", LogCategory::Minion);
    // The caller gets a position even when every place was refused, so this one may be occupied or
    // off the field.
    return center + offset;
}

} // namespace fk
