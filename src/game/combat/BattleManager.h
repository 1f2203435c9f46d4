#pragma once

#include "engine/scene/Template.h"
#include "game/combat/UnitGrid.h"
#include "game/combat/projectiles/BattleProjectileOffensive.h"
#include "game/data/Faction.h"
#include "game/data/ItemEffects.h"

#include <array>
#include <deque>
#include <vector>

namespace fk {

class BackgroundManager;
class BattleActor;
class FX;
class SequencerItem;
class SpriteRenderer;
class WorldText;
struct BattleActorData;
struct ItemData;
struct SpawnData;

/// One projectile of a volley.
struct Shot {
    OffensiveProjectileTemplate projectilePrefab{};
    Faction targetFaction = Faction::Enemy;
    float speed = 0;
    /// 0 for a single target.
    float aoeSize = 0;
    Harm harm{};
};

/// A blow that falls on a circle of the field.
struct AreaStrike {
    /// Where it falls, unless `randomTarget` is set.
    Ref<BattleActor> targetBattleActor{};
    const SequencerItem* source = nullptr;
    Template<GameObject> fxPrefab{};
    /// Without effect: every strike lands at once.
    bool instant = true;
    bool randomTarget = true;
    int baseDamage = 0;
    float aoeSize = 0;
    float kickback = 0;
    bool burn = false;
    bool poison = false;
    bool stun = false;
    Faction targetFaction = Faction::Enemy;
};

/// The battlefield: the strip above the board where minions meet the waves. It holds the units of both sides, plays one
/// wave at a time, keeps the base's life, answers who can be aimed at, and carries out what the bricks do.
/// Those last two jobs have source files of their own.
class BattleManager : public Component {
public:
    using UnitList = std::vector<Ref<BattleActor>>;

    static constexpr float fieldWidth = 12;
    static constexpr float fieldDepth = 13;

    Ref<WorldText> playerHeartsText;
    Ref<FX> playerHeartCurseFX;
    Ref<Transform> playerXPLabel;
    /// Its horizontal scale is the fill.
    Ref<Transform> playerXPFillTransform;
    Ref<Transform> finishLine;
    /// One unit across.
    Template<SpriteRenderer> aoeCirclePrefab;
    Ref<BackgroundManager> backgroundManager;

    /// Of the wave in play, and so also the number of waves cleared.
    int waveIndex = 0;
    int playerHP = 50;
    /// The field's top edge.
    float maxYPos = 0;

    void Init();
    void StartGame() { StartNewWave(); }
    void StartNewWave();
    /// Lets the coming wave's boss, if it has one, ride in on the scroll that has just started.
    void CheckForBossSpawn();
    void ClearField();
    void DebugInterruptAndFinishWave() {}

    BattleActor& SpawnNewUnit(const BattleActorData* data, Vec3 position, Faction faction, bool startBattle);
    /// The boss stands still until a wave starts.
    BattleActor& SpawnBoss(const BattleActorData* data, Vec3 position, Faction faction);
    void OnUnitDeath(BattleActor& actor);
    /// A place for each unit of a group that arrives in formation.
    static std::vector<Vec3> GetBlobSpawnPoints(Vec3 center, int count, float idealRadius, float unitSize);

    void PlayerTakesHit(int damage);
    /// Has no upper limit, and so always acts.
    bool PlayerHeal(int amount);
    void ApplyCurse();
    void UpdateXPFill(float fillValue, bool instant);
    void AddXPVisualFeedback(float amount);
    void FlashAOECircle(Vec3 position, float radius, Faction faction, float duration);

    /// An enemy that gets this far hits the base.
    float playerHeartY() const;
    bool CheckIfPosIsOnField(Vec3 position) const;
    Vec3 GetRandomPosInBattlefield() const;
    Vec3 GetPosClampedInBattlefield(Vec3 position, float radius) const;

    static Faction GetOpponentFaction(Faction faction) {
        return faction == Faction::Player ? Faction::Enemy : Faction::Player;
    }

    /// Indexed by faction.
    const std::array<UnitList, 2>& Units() const { return units; }
    /// The live list, in order of arrival. Whoever kills or spawns while walking it walks a copy.
    const UnitList& GetAllActorsInFaction(Faction faction) const { return units[static_cast<std::size_t>(faction)]; }
    /// A new list of those that have started fighting.
    UnitList GetAllTargetableActorsInFaction(Faction faction) const;
    /// Of two equally close, the one that arrived first. A grid, as with `ForEachStandingNear`, only makes it faster.
    Ref<BattleActor> GetClosestTargetableActorInFaction(Vec3 from, Faction faction, bool ignoreIfFlying,
                                                        const UnitGrid* grid = nullptr) const;
    Ref<BattleActor> GetRandomTargetableActorInFaction(Faction faction, bool ignoreIfFlying = false,
                                                       bool ignoreBoss = false) const;
    /// Where `from` should stand to fight the target, clear of the places that its companions have taken.
    Vec3 GetPositionForTarget(const BattleActor& target, Vec3 currentDestination, float range, const BattleActor& from,
                              const UnitGrid* grid = nullptr) const;
    bool AlreadyAMinionIn(Vec3 position, Faction faction, const BattleActor& exclude,
                          Ref<BattleActor>& otherMinion) const;

    /// The side sorted into a grid for searches made during a sweep: from the frame's first physics step to the end
    /// of the routines that follow its frame update. Within one, units join and leave the lists, and move only by
    /// their own walk or, for a boss, onto the scroll it rides in on, and each tells `NoteMoved`; tweens and steering
    /// move them after it, so a search made from a tween's callback or a late update must not use this. The grid is
    /// made anew in each frame that asks for it.
    const UnitGrid& SweptGrid(Faction faction) const;
    void NoteMoved(const BattleActor& unit);
    /// Visits in list order every unit of the side that may stand within `range` of the centre, its radius left out,
    /// and with a grid of the side's list as it is, only those and a few more; without one, all. The visitor is told
    /// where each stands and how wide it is, which it need not then read from the unit. A visitor that returns true
    /// ends the walk, and none may add to the lists or take from them.
    template <class Visitor>
    void ForEachStandingNear(Faction faction, Vec2 center, float range, const UnitGrid* grid,
                             const Visitor& visitor) const {
        const UnitList& side = GetAllActorsInFaction(faction);
        if (grid) {
            grid->ForEachStandingNear(center, range, [&](int index, Vec3 position, float radius) {
                return visitor(side[index], position, radius);
            });
            return;
        }
        const std::vector<Standing>& places = standings[static_cast<std::size_t>(faction)];
        for (std::size_t index = 0; index < side.size(); ++index)
            if (visitor(side[index], places[index].place->Position(), places[index].radius))
                return;
    }

    // What the bricks do. Each says whether it acted; one that finds nobody shows "No target" at the brick.
    Ref<BattleActor> SpawnFromSequencer(const BattleActorData* data, Vec3 worldPosFrom);
    bool ThrowProjectile(Vec3 worldPosFrom, Faction targetFaction, const OffensiveProjectileItemData& projectileData,
                         const SequencerItem& sourceItem);
    bool ThrowCloningProjectile(Vec3 worldPosFrom, Faction targetFaction, const CloningData& cloningData,
                                const SequencerItem& sourceItem);
    bool ThrowBoostProjectile(Vec3 worldPosFrom, Faction targetFaction, const BoostData& boostData,
                              const SequencerItem& sourceItem);
    bool ThrowStimProjectile(Vec3 worldPosFrom, Faction targetFaction, const StimData& stimData,
                             const SequencerItem& sourceItem);
    bool StartAoE(Vec3 worldPosFrom, const AreaStrike& strike);
    bool Kill(Vec3 worldPosFrom, const KillData& killData, const ItemData& sourceItem);
    /// Sweeps the opponents of `faction`.
    bool ThrowShockvave(Faction faction, const ShockwaveData& shockwaveData, const SequencerItem& sourceItem);

    /// The projectiles leave `delay` seconds apart, all at the same unit.
    bool ThrowOffensiveProjectileAtClosestTarget(Vec3 worldPosFrom, const Shot& shot, int numberOfProjectiles,
                                                 float delay);
    void ThrowProjectile(Vec3 worldPosFrom, const Shot& shot, BattleActor& target);
    /// Makes one clone, whatever `clonesNumber`. Both units keep `dividerHP` of their life.
    void CloneUnit(Vec3 worldPosFrom, Ref<BattleActor> targetBattleActor, int clonesNumber, float dividerHP,
                   const Template<GameObject>& fxPrefab);
    void BoostUnitSpeed(Ref<BattleActor> target, Faction targetFaction, float duration);

private:
    /// Told of every unit that joins or leaves the side while it holds, instead of being built again.
    struct SweepGrid {
        UnitGrid grid;
        std::int64_t frame = -1;

        bool Holds() const;
        void Drop() { frame = -1; }
    };

    UnitList& ListOf(Faction faction) { return units[static_cast<std::size_t>(faction)]; }
    std::vector<Standing>& StandingsOf(Faction faction) { return standings[static_cast<std::size_t>(faction)]; }
    SweepGrid& SweepGridOf(Faction faction) const { return sweepGrids[static_cast<std::size_t>(faction)]; }
    /// Reaches as far above the battlefield's position as below it, whatever `maxYPos`.
    Rect FieldRect() const;
    void MeasureField();
    bool CanBeAimedAt(const BattleActor& unit, bool ignoreIfFlying) const;

    Routine PlayWave();
    Routine RideIn(const BattleActorData* bossData);
    void SpawnBlob(const SpawnData& group);
    void SpawnAlone(const BattleActorData* enemy);
    void SpawnWaveEnemy(const BattleActorData* enemy, Vec3 position);
    void ShowProgress() const;
    void OnPlayerHPChanged();

    std::optional<Flight> AimSupport(Vec3 worldPosFrom, Faction targetFaction, float speed) const;
    Routine DelayedThrowingProjectile(Vec3 worldPosFrom, Shot shot, Ref<BattleActor> target, float delay);
    Routine KillAnimation(UnitList unitsToKill, KillData killData);

    std::array<UnitList, 2> units;
    /// Beside each list, in its order.
    std::array<std::vector<Standing>, 2> standings;
    /// Each enemy counts twice: when it arrives and when it dies.
    int progressionToReach = 0;
    int currentProgression = 0;
    std::deque<Ref<SpriteRenderer>> AOECirclesPool;
    /// A companion close enough to the target to keep `GetPositionForTarget` from one of the places it tries, as the
    /// search tests it against each: none of it changes while the search runs.
    struct Neighbour {
        Vec3 position{0};
        float room = 0;
        const BattleActor* unit = nullptr;
    };

    /// Working room of `GetPositionForTarget`, which every walker calls five times a second.
    mutable std::vector<Neighbour> neighbours;
    /// Working room of `GetRandomTargetableActorInFaction`.
    mutable UnitList candidates;
    mutable std::array<SweepGrid, 2> sweepGrids;
};

} // namespace fk
