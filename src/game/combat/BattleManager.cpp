/*
 * Sets up the field, plays the waves and keeps the base's life. StartNewWave launches the PlayWave
 * routine, which spawns enemies with pauses, waits until none is left, clears the field and
 * reports the win before it moves waveIndex on. SpawnNewUnit adds a unit and OnUnitDeath removes
 * it, and both keep the unit list, the standings and any sweep grid that holds in step. Init has
 * to run first, because spawning uses the maxYPos it measures. A boss comes in earlier, through
 * CheckForBossSpawn, and PlayWave merely starts it.
 */
#include "game/combat/BattleManager.h"

#include "engine/core/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "game/board/GameManager.h"
#include "game/board/SequencerManager.h"
#include "game/combat/BackgroundManager.h"
#include "game/combat/ExperienceManager.h"
#include "game/combat/units/BattleActor.h"
#include "game/core/FX.h"
#include "game/core/Map.h"
#include "game/core/R.h"
#include "game/core/U.h"
#include "game/data/GameSettings.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/StatsManager.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/WaveProgressPanel.h"

namespace fk {
namespace {

constexpr int startingCoins = 30;
constexpr float finishLineTime = 0.25f;

WaveProgressPanel& WavePanel() {
    return *R::get->ui->menuTop->wavePanel;
}

// Throws when the index lies past the level's last wave. The reference points into the level data,
// which must outlive the routine that plays the wave.
const WaveData& WaveAt(int index) {
    return R::get->game->currentLevelData->waves.at(static_cast<std::size_t>(index));
}

// Bosses are counted too, although they arrive by another way than the rest of their wave.
int CountEnemies(const WaveData& wave) {
    std::size_t count = 0;
    for (const SpawnData& group : wave.spawns)
        count += group.enemies.size();
    return static_cast<int>(count);
}

Wait SpawnPause() {
    const Vec2 range = R::get->GS->levelsSettings.timeBetweenSpawnsMinMax;
    return Seconds(dice.Range(range.x, range.y));
}

float RandomLane() {
    return static_cast<float>(dice.Range(-4, 4));
}

/// Rings of three or four, each turned half a step against the last. Those left over stand in the middle.
std::vector<Vec3> Rings(Vec3 center, int count, float idealRadius, float unitSize) {
    // Fours are chosen where threes would leave two over and fours leave one at most: for 5, 8, 17
    // or 20 units. Eight then make two full rings.
    const bool inFours = count % 3 > 1 && count % 4 <= 1;
    const int perRing = inFours ? 4 : 3;
    const float spacing = inFours ? 1.5f : 1;
    const int ringCount = count / perRing;
    // Divides by ringCount, so at least one full ring is needed; the caller sends 5 units or more.
    // For 8 units of size 0.5 and an ideal radius of 2 this is max(2 / 2, 1) = 1, and the spacing
    // of 1.5 puts the rings at 1.5 and 2.25.
    const float innermost = std::max(idealRadius / static_cast<float>(ringCount), 2 * unitSize);
    const float halfStep = 180 / static_cast<float>(perRing);

    std::vector<Vec3> points;
    for (int i = 0; i < ringCount; ++i) {
        const auto ring = static_cast<float>(i);
        const float radius = spacing * (innermost + ring * unitSize);
        std::ranges::copy(U::GetPositionsOnCircle(perRing, center, radius, ring * halfStep),
                          std::back_inserter(points));
    }
    // Fills the list up to count: 11 units make three rings of three, and the last two both get
    // the centre point.
    points.resize(static_cast<std::size_t>(count), center);
    return points;
}

} // namespace

void BattleManager::Init() {
    units = {};
    standings = {};
    // The grids hold indices into the lists just emptied, so they must go with them.
    for (SweepGrid& swept : sweepGrids)
        swept.Drop();
    for (const Ref<Map>& map : gameObject().GetComponentsInChildren<Map>(Search::IncludeInactive))
        map->gameObject().Destroy();
    backgroundManager->Init();

    playerHP = R::get->statsManager->GetIntValue(static_cast<float>(R::get->GS->basePlayerHP), StatType::PlayerHP);
    playerHeartsText->text = std::to_string(playerHP);
    R::get->economyManager->AddCurrency(CurrencyType::Ingame, startingCoins, PlacementTransaction::NotSpecified,
                                        /*shouldAnalytics=*/false);
    MeasureField();
    UpdateXPFill(0, /*instant=*/true);
    AOECirclesPool.clear();
}

// Moves the camera to its battle position just long enough to convert a screen height to a world
// height, then puts it back. On a screen 1000 pixels high, the field's top is what the battle view
// shows at pixel 860.
void BattleManager::MeasureField() {
    constexpr Vec2 topOfField{0.5f, 0.86f};
    const Camera& camera = *R::get->mainCamera;
    camera.transform().SetPosition(R::get->game->battleCameraPos());
    maxYPos = camera.ScreenToWorldPoint(topOfField * screenSize).y;
    finishLine->SetPosition({0, maxYPos, 0});
    camera.transform().SetPosition(R::get->game->originalCameraPos);
}

void BattleManager::StartNewWave() {
    WavePanel().SetWave(waveIndex, R::get->game->wavesToWin());
    WavePanel().SetWaveProgress(0, /*instant=*/true);
    R::get->game->sequencerManager->CreatePlayhead(DirectionType::Horizontal);
    tween::Scale(*finishLine, 1, finishLineTime);
    StartRoutine(PlayWave());
}

// Runs over many frames. Its end is reached by the enemy list running empty, not by the progress
// count, which summoned enemies can push past its goal.
Routine BattleManager::PlayWave() {
    const WaveData& wave = WaveAt(waveIndex);
    // Ten listed enemies give a goal of 20: ten arrivals and ten deaths.
    progressionToReach = 2 * CountEnemies(wave);
    currentProgression = 0;
    // Before the first spawn, the enemy list holds just what rode in on the scroll. A boss was not
    // counted when it was spawned, so its arrival is counted here.
    for (const Ref<BattleActor>& boss : ListOf(Faction::Enemy)) {
        boss->StartBattle();
        ++currentProgression;
    }

    // A blob arrives all at once and costs a single pause; the enemies of another group each cost
    // one.
    for (const SpawnData& group : wave.spawns) {
        if (group.blob) {
            SpawnBlob(group);
            co_await SpawnPause();
            continue;
        }
        for (const BattleActorData* enemy : group.enemies) {
            // Already on the field, and started above.
            if (enemy->isBoss)
                continue;
            SpawnAlone(enemy);
            co_await SpawnPause();
        }
    }

    // Checked after the last pause, so a wave cannot end between two spawns, even if the field is
    // empty for a moment.
    co_await Until([this] { return ListOf(Faction::Enemy).empty(); });
    // The game can end while the routine waits. Such a wave is not reported as won, and waveIndex
    // stays.
    if (!R::get->game->isOn)
        co_return;
    tween::Scale(*finishLine, {0, 1, 1}, finishLineTime);
    ClearField();
    // Gets the index of the wave just cleared. The increment follows it, so code that runs within
    // this call still reads the old waveIndex, and CheckForBossSpawn finds the coming wave's boss
    // only after the increment.
    R::get->game->OnWaveComplete(waveIndex);
    ++waveIndex;
}

// Needs at least one enemy in the group, whose first member's radius sets the spacing for all.
void BattleManager::SpawnBlob(const SpawnData& group) {
    const Vec3 center{RandomLane(), maxYPos + 8, 0};
    const float idealRadius = dice.Range(1.0f, 2.5f);
    const std::vector<Vec3> points =
        GetBlobSpawnPoints(center, static_cast<int>(group.enemies.size()), idealRadius, group.enemies.at(0)->radius);
    for (std::size_t i = 0; i < group.enemies.size(); ++i)
        SpawnWaveEnemy(group.enemies[i], points[i]);
}

void BattleManager::SpawnAlone(const BattleActorData* enemy) {
    const float lane = RandomLane();
    const float x = lane + dice.Range(-1.5f, 1.5f);
    SpawnWaveEnemy(enemy, {x, maxYPos + 6 + static_cast<float>(dice.Range(0, 2)), 0});
}

void BattleManager::SpawnWaveEnemy(const BattleActorData* enemy, Vec3 position) {
    const Rect field = FieldRect();
    // Sideways the unit is kept within the field, but upwards it is not held back, because waves
    // start 6 or more units above the top edge.
    position.x = std::clamp(position.x, field.min.x, field.max.x);
    position.y = std::max(position.y, field.min.y);
    SpawnNewUnit(enemy, position, Faction::Enemy, /*startBattle=*/true);
    ++currentProgression;
    ShowProgress();
}

// One unit takes the centre, two to four share a circle, five to twenty stand in rings and larger
// groups are handed to Sunflower. On the single circle the radius is at least 1.1 unit sizes, so
// an ideal of 1 with units of size 2 becomes 2.2.
std::vector<Vec3> BattleManager::GetBlobSpawnPoints(Vec3 center, int count, float idealRadius, float unitSize) {
    constexpr int mostOnOneCircle = 4;
    constexpr int mostOnRings = 20;
    if (count == 1)
        return {center};
    if (count <= mostOnOneCircle)
        return U::GetPositionsOnCircle(count, center, std::max(idealRadius, 1.1f * unitSize));
    if (count <= mostOnRings)
        return Rings(center, count, idealRadius, unitSize);
    return U::Sunflower(center, count, idealRadius, unitSize);
}

// With a goal of 20, ten arrivals and three deaths show 13 / 20 = 0.65. The lower limit of 1 on
// the goal avoids dividing zero by zero for a wave that lists nobody.
void BattleManager::ShowProgress() const {
    // Summoned enemies count when they die although the wave never listed them, so the sum can overshoot.
    WavePanel().SetWaveProgress(
        Clamp01(static_cast<float>(currentProgression) / static_cast<float>(std::max(progressionToReach, 1))));
}

// The scroll must already be under way, or RideIn's wait ends at once and the boss is detached
// where it is.
void BattleManager::CheckForBossSpawn() {
    if (const BattleActorData* boss = WaveAt(waveIndex).HasBoss())
        StartRoutine(RideIn(boss));
}

// Hangs the boss on the scrolling ground and lets go when the ground stops. It is spawned
// unstarted, and PlayWave starts it with its wave.
Routine BattleManager::RideIn(const BattleActorData* bossData) {
    BattleActor& unit = SpawnBoss(bossData, Vec3(0), Faction::Enemy);
    const Ref<GameObject> boss = unit.gameObject();
    boss->SetParent(backgroundManager->bossRef->gameObject());
    boss->transform().SetLocalPosition(Vec3(0));
    // The loot phase that brings it starts from a routine, within the field's sweep.
    NoteMoved(unit);
    co_await While([this] { return backgroundManager->isMoving(); });
    // The boss may be gone after the wait, which is why the reference is tested and `unit` is no
    // longer used.
    if (boss)
        boss->Detach();
}

void BattleManager::ClearField() {
    const auto inFlight = ActiveSet<BattleProjectile>::All();
    // Walks a copy, because destroying a projectile can take it out of the set being walked.
    for (BattleProjectile* projectile : std::vector(inFlight.begin(), inFlight.end()))
        projectile->Destroy();
    SweepGridOf(Faction::Player).Drop();
    StandingsOf(Faction::Player).clear();
    // The list is emptied before the first minion is told, so whatever OnWaveWon calls back finds
    // no player units here. The exchanged list lives until the loop ends.
    for (const Ref<BattleActor>& minion : std::exchange(ListOf(Faction::Player), {}))
        minion->OnWaveWon();
}

// Init comes first, since the radius stored in the standings is read once, here, and not updated
// later. The unit joins the list after it has started.
BattleActor& BattleManager::SpawnNewUnit(const BattleActorData* data, Vec3 position, Faction faction,
                                         bool startBattle) {
    BattleActor& unit = Instantiate(data->prefab.build, position);
    unit.Init(faction, data);
    if (startBattle)
        unit.StartBattle();
    UnitList& side = ListOf(faction);
    side.emplace_back(unit);
    StandingsOf(faction).push_back({.place = &unit.transform(), .radius = unit.GetRadius()});
    // The newcomer is last in the list, so its index is the size less one. A grid that no longer
    // holds needs no telling, as it is built again when asked for.
    if (SweepGrid& swept = SweepGridOf(faction); swept.Holds())
        swept.grid.Join(unit, static_cast<int>(side.size()) - 1);
    return unit;
}

BattleActor& BattleManager::SpawnBoss(const BattleActorData* data, Vec3 position, Faction faction) {
    return SpawnNewUnit(data, position, faction, /*startBattle=*/false);
}

// Takes the unit out of the list, the standings and the grid at one and the same index, which
// keeps the others in order of arrival. A unit no longer listed, such as a minion after
// ClearField, is passed over there, but an enemy still yields its experience and progress.
void BattleManager::OnUnitDeath(BattleActor& actor) {
    UnitList& side = ListOf(actor.faction);
    std::vector<Standing>& places = StandingsOf(actor.faction);
    // Looked for by its place beside the list, which asks nothing of the others' references.
    if (const auto found = std::ranges::find(places, &actor.transform(), &Standing::place); found != places.end()) {
        const int index = static_cast<int>(found - places.begin());
        side.erase(side.begin() + index);
        places.erase(found);
        if (SweepGrid& swept = SweepGridOf(actor.faction); swept.Holds())
            swept.grid.Leave(index);
    }
    if (actor.faction == Faction::Enemy) {
        R::get->xpManager->GainXP(R::get->statsManager->GetValue(actor.GetPower(), StatType::XPGained));
        ++currentProgression;
    }
    ShowProgress();
}

void BattleManager::PlayerTakesHit(int damage) {
    playerHP -= damage;
    OnPlayerHPChanged();
}

bool BattleManager::PlayerHeal(int amount) {
    // Stops at the largest int. A sum that wrapped round to a negative number would lose the game.
    playerHP = SaturatingAdd(playerHP, amount);
    OnPlayerHPChanged();
    return true;
}

void BattleManager::ApplyCurse() {
    // Hidden first, so that a curse that falls while the effect still shows starts it afresh.
    playerHeartCurseFX->Hide();
    playerHeartCurseFX->Show();
    PlayerTakesHit(1);
}

// Every change to the base's life after Init ends here. The life itself may go below zero: 3 less
// a hit of 5 is kept as -2, shown as 0, and loses the game.
void BattleManager::OnPlayerHPChanged() {
    playerHeartsText->text = std::to_string(std::max(playerHP, 0));
    // Brings a punch still running to its end, so that the next one starts from the resting scale
    // and quick hits do not add up.
    tween::Complete(playerHeartsText->transform());
    tween::PunchScale(playerHeartsText->transform(), 0.1f, 0.15f, tween::outAndBack);
    if (playerHP > 0)
        return;
    playerHeartsText->color = Color::red;
    R::get->game->Lose();
}

void BattleManager::UpdateXPFill(float fillValue, bool instant) {
    // An older fill still running would go on writing the scale and fight the new value.
    tween::Kill(*playerXPFillTransform);
    if (instant)
        playerXPFillTransform->SetLocalScale({fillValue, 1, 1});
    else
        tween::ScaleX(*playerXPFillTransform, fillValue, 0.2f);
}

void BattleManager::AddXPVisualFeedback(float /*amount*/) {
    tween::Complete(*playerXPLabel);
    tween::PunchScale(*playerXPLabel, 0.15f, 0.3f).Eased(Ease::OutBack);
}

// Circles are borrowed from the front of the pool and handed back when their fade completes, so
// the pool grows to the largest number shown at once.
void BattleManager::FlashAOECircle(Vec3 position, float radius, Faction /*faction*/, float duration) {
    // Every arrow's hit asks for a circle of no size.
    if (radius <= 0)
        return;
    if (AOECirclesPool.empty())
        AOECirclesPool.emplace_back(Instantiate(aoeCirclePrefab, gameObject()));
    SpriteRenderer& circle = *AOECirclesPool.front();
    AOECirclesPool.pop_front();

    circle.SetObjectActive(true);
    circle.transform().SetPosition({position.x, position.y, 0});
    // The sprite is one unit across, so a radius of 1.5 needs a scale of 3.
    circle.transform().SetLocalScale(2 * radius);
    tween::Fade(U::SetAlpha(circle, 1), 0, duration).OnComplete([this, &circle] {
        circle.SetObjectActive(false);
        AOECirclesPool.emplace_back(circle);
    });
}

} // namespace fk
