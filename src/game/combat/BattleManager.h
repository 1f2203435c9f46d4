#pragma once

#include "engine/scene/Component.h"
#include "game/data/Faction.h"

#include <vector>

namespace fk {

class BattleActor;
struct BattleActorData;

/// The battlefield.
class BattleManager : public Component {
public:
    static constexpr float fieldWidth = 12;

    int waveIndex = 0;

    static Faction GetOpponentFaction(Faction faction) {
        return faction == Faction::Player ? Faction::Enemy : Faction::Player;
    }

    BattleActor& SpawnNewUnit(const BattleActorData* data, Vec3 position, Faction faction, bool startBattle);
    void OnUnitDeath(BattleActor& actor);
    void PlayerTakesHit(int damage);

    const std::vector<Ref<BattleActor>>& GetAllActorsInFaction(Faction faction) const;
    Ref<BattleActor> GetClosestTargetableActorInFaction(Vec3 from, Faction faction, bool ignoreIfFlying) const;
    Vec3 GetPositionForTarget(const BattleActor& target, Vec3 currentDestination, float range,
                              const BattleActor& from) const;

    float playerHeartY() const;
    bool CheckIfPosIsOnField(Vec3 position) const;
    Vec3 GetPosClampedInBattlefield(Vec3 position, float radius) const;
};

} // namespace fk
