/*
 * Goes through the loaded game data and notes each broken rule together with its place, so that
 * one run can show many problems at once. CheckAuthoredData covers units, bricks, settings,
 * economy, sounds, upgrades and level settings, and CheckWaves the waves of the levels. Both hand
 * down a DataPlace, which carries the problem list and grows by a field name or index at each
 * step. Expect also returns whether its condition held, which some checks use to leave out
 * follow-up messages.
 */
#include "game/data/DataChecks.h"

#include "game/data/DataLoader.h"
#include "game/data/DataPlace.h"
#include "game/data/EnumNames.h"

#include <algorithm>
#include <set>

namespace fk {
namespace {

/// The loot odds divide by the number of waves less one.
constexpr int fewestWaves = 2;

void Positive(const DataPlace& place, float value) {
    place.Expect(value > 0, "must be above 0");
}

void AtLeast(const DataPlace& place, float value, int least) {
    if (value < least)
        place.Report(fmt::format("must be at least {}", least));
}

void NotEmpty(const DataPlace& place, const auto& list) {
    place.Expect(!list.empty(), "must not be empty");
}

template <class Entry, Enum E>
void OneOfEach(const DataPlace& place, const std::vector<Entry>& entries, auto key, const std::vector<E>& values) {
    // Going through the wanted values finds missing and repeated entries, but not an entry whose
    // key is not among them. Lists that can hold such strangers need a further test, as in
    // CheckUpgrades.
    for (const E value : values) {
        if (const auto count = std::ranges::count(entries, value, key); count != 1)
            place.Report(fmt::format("must hold one entry for {}, not {}", ToString(value), count));
    }
}

template <class List>
void ForEach(const DataPlace& place, const List& list, auto check) {
    for (std::size_t index = 0; index < list.size(); ++index)
        check(place.At(index), list[index]);
}

void CheckAction(const DataPlace& place, const BattleActionData& action, int index) {
    // BattleActionData::GetPower divides by the cooldown of any damaging action. That is why a
    // HitOnTouch action needs one as well, although it has no timer.
    if (action.HasDamage() || action.HasTimer())
        Positive(place["cooldown"], action.cooldown);
    if (action.HasRange())
        Positive(place["actionRange"], action.actionRange);
    if (action.HasOffensiveProjectile())
        Positive(place["projectileSpeed"], action.projectileSpeed);
    if (action.type == BattleActionType::MeleeAOE)
        Positive(place["AOERange"], action.AOERange);
    AtLeast(place["attacksBeforeCooldown"], action.attacksBeforeCooldown, 1);
    const int blocker = action.cantUseWhenActionInCooldown;
    // Allowing only earlier actions keeps an action from waiting for itself and two from waiting
    // for each other. The first action can therefore hold only -1.
    place["cantUseWhenActionInCooldown"].Expect(blocker >= -1 && blocker < index,
                                                "must be -1 or the index of an earlier action");

    // The unit's sheet would promise the status.
    if (action.poisons || action.burns || action.stuns)
        place.Expect(action.HasDamage() && !action.HasOffensiveProjectile(), "cannot apply a status with this type");
    if (action.summon && action.summon->movementData.type == BattleActorMovementType::Missile)
        place["orientateSummon"].Expect(action.orientateSummon, "must be on to aim a missile");
}

void CheckMovement(const DataPlace& place, const BattleActorData& unit) {
    using enum BattleActorMovementType;
    const BattleMovementData& movement = unit.movementData;
    if (movement.type != NoMovement)
        Positive(place["movementSpeed"], movement.movementSpeed);
    if (movement.type == Missile) {
        // One such action among several is enough.
        const bool hitsOnTouch =
            std::ranges::count(unit.actionDatas, BattleActionType::HitOnTouch, &BattleActionData::type) > 0;
        place["type"].Expect(hitsOnTouch, "a missile needs a HitOnTouch action, or it flies on for ever");
    }

    // The longest range among the attacks that have one; summoning and touching add nothing. It
    // stays 0 for a unit without such attacks, and the distance rules below then do not apply.
    float reach = 0;
    for (const BattleActionData& action : unit.actionDatas)
        reach = std::max(reach, action.HasRange() ? action.actionRange : 0);
    if (reach == 0 || movement.type == Missile || movement.type == FlyLeftAndRight)
        return;
    // The unit is content in [min, max), so equal bounds leave no distance at all that suits it.
    place["maxTargetDistance"].Expect(movement.maxTargetDistance > movement.minTargetDistance,
                                      "must be above minTargetDistance, or the unit never attacks");
    // With ranges of 1 and 6, the maximum may go up to 6. A unit that does not move skips this
    // test, as it never picks a place to stop.
    if (movement.type == PathfindingWithRVO)
        place["maxTargetDistance"].Expect(movement.maxTargetDistance <= reach,
                                          "must not exceed the longest actionRange, or the unit stops out of reach");
}

void CheckUnit(const DataPlace& place, const BattleActorData& unit) {
    Positive(place["maxHPBase"], unit.maxHPBase);
    Positive(place["radius"], unit.radius);
    CheckMovement(place["movementData"], unit);
    // The index goes along because an action may refer only to those before it.
    for (int index = 0; index < std::ssize(unit.actionDatas); ++index)
        CheckAction(place["actionDatas"].At(index), unit.actionDatas[index], index);
}

void CheckSummonedUnit(const DataPlace& place, const BattleActorData& unit, const GameSettings& settings) {
    place.Expect(!unit.actionDatas.empty(), "needs a unit with an action, for its sheet to show");
    for (const BattleActionData& action : unit.actionDatas) {
        // Only the summons of the unit's own actions are looked up here, one level deep.
        if (action.IsSummon() && !settings.GetTrackIDFromSummon(action.summon))
            place.Report(fmt::format("summons \"{}\", which has no track without a start or reward brick of its own",
                                     action.summon->id));
    }
}

void CheckBrick(const DataPlace& place, const ItemData& item, const GameSettings& settings) {
    AtLeast(place["Price"], item.Price, 0);
    for (const Vec2i cell : item.SlotsTakenPositions) {
        // Each copy of a repeated cell would fail this test, so the loop ends at the first and the
        // brick gets one message.
        if (!place["SlotsTakenPositions"].Expect(std::ranges::count(item.SlotsTakenPositions, cell) == 1,
                                                 "lists a cell twice"))
            break;
    }

    using enum ItemActionType;
    // Only the data block that belongs to the brick's type is tested; the others may keep any
    // values. Both summoning types must arrive with UnitToSummon set, since it is dereferenced
    // here.
    switch (item.actionType) {
    case Summon:
    case SummonObject: CheckSummonedUnit(place["UnitToSummon"], *item.UnitToSummon, settings); break;
    case Projectile: Positive(place["ProjectileData"]["speed"], item.ProjectileData.speed); break;
    case Cloning: Positive(place["CloningData"]["speed"], item.CloningData.speed); break;
    case BoostUnitSpeed: Positive(place["BoostData"]["speed"], item.BoostData.speed); break;
    case Stim: Positive(place["StimData"]["speed"], item.StimData.speed); break;
    case Shockwave: Positive(place["ShockwaveData"]["speed"], item.ShockwaveData.speed); break;
    case AoE: Positive(place["AoEData"]["aoeSize"], item.AoEData.aoeSize); break;
    default: break;
    }
}

void CheckLootOdds(const DataPlace& place, const BricksSettings& bricks) {
    OneOfEach(place["raritiesData"], bricks.raritiesData, &BrickRarityData::rarity, EnumValues<BrickRarity>());

    // The chance is rounded to a whole percent first, so a rarity at 0.4 percent counts as one
    // that cannot be drawn. Progress runs from 0 at the start of a level to 1 at its end.
    const auto drawable = [&](const ItemData* item, float progress) {
        return item->unlockedAtStart && RoundToInt(bricks.GetRaritySpawnPercent(item->Rarity, progress)) >= 1;
    };
    const auto opensLevel = [&](const ItemData* item) {
        return item->actionType == ItemActionType::Summon && drawable(item, 0);
    };
    const auto endsLevel = [&](const ItemData* item) { return drawable(item, 1); };
    const DataPlace list = place["availableItemsAtStart"];
    // The second condition is tested only when the first holds, so an empty list gives one message
    // and not two. The opening draw needs a Summon brick, the closing one any brick.
    if (list.Expect(std::ranges::any_of(bricks.availableItemsAtStart, opensLevel),
                    "needs an unlocked Summon brick that can be drawn before the first wave"))
        list.Expect(std::ranges::any_of(bricks.availableItemsAtStart, endsLevel),
                    "needs an unlocked brick that can be drawn before the last wave");
}

void CheckSettings(const DataPlace& place, const GameSettings& settings) {
    Positive(place["PlayheadDefaultSpeed"], settings.PlayheadDefaultSpeed);
    Positive(place["basePlayerHP"], settings.basePlayerHP);
    CheckLootOdds(place["bricksSettings"], settings.bricksSettings);
}

void CheckEconomy(const DataPlace& place, const EconomyGlobalConfig& economy, const SoundLists& sounds) {
    NotEmpty(place["LootsEconomyDatas"], economy.LootsEconomyDatas);
    NotEmpty(place["CostsEconomyDatas"], economy.CostsEconomyDatas);
    OneOfEach(place["currenciesSetup"], economy.currenciesSetup, &Currency::type, EnumValues<CurrencyType>());

    std::set<std::string> saveKeys;
    ForEach(place["currenciesSetup"], economy.currenciesSetup, [&](const DataPlace& entry, const Currency& currency) {
        NotEmpty(entry["playerPrefs"], currency.playerPrefs);
        // insert reports false for a key that is already in the set, so the message lands on the
        // later of two currencies that share one.
        entry["playerPrefs"].Expect(saveKeys.insert(currency.playerPrefs).second, "is used twice");
        const std::string& sound = currency.soundWhenGained;
        // The sound may come from either list, and an empty name passes as no sound.
        if (!sound.empty() && !sounds.dicoSFX.contains(sound) && !sounds.dicoLoops.contains(sound))
            entry["soundWhenGained"].Report(fmt::format("there is no sound \"{}\"", sound));
    });
}

void CheckSounds(const DataPlace& place, const std::map<std::string, SoundData>& sounds, const DataSource& source) {
    for (const auto& [name, sound] : sounds) {
        ForEach(place[name]["clips"], sound.clips, [&](const DataPlace& entry, const std::string& clip) {
            // The data names clips without folder or ending: "hit" stands for "sounds/hit.wav".
            const std::string file = "sounds/" + clip + ".wav";
            entry.Expect(source.readFile(file).has_value(), "there is no file " + file);
        });
    }
}

void CheckWheel(const DataPlace& place, const StatSettings& stats) {
    NotEmpty(place, stats.UpgradesPattern);
    const auto steps = [&](UpgradeType type) { return std::ranges::count(stats.UpgradesPattern, type); };
    place.Expect(steps(UpgradeType::None) == 0, "must not hold None");
    // An upgrade without any levels to buy may be missing from the pattern.
    for (const MenuUpgradeData& upgrade : stats.AvailableMenuUpgrades)
        place.Expect(upgrade.levelMax <= 0 || steps(upgrade.Type) > 0, "never sells " + ToString(upgrade.Type));
    for (const XPUpgradeData& upgrade : stats.xpUpgradeDatas) {
        // The pattern must hold exactly those in-run upgrades that are not unlocked at the start:
        // a locked one left out could not be bought, and an unlocked one would be sold for nothing
        // new.
        if (upgrade.UnlockedAtStart)
            place.Expect(steps(upgrade.Type) == 0, "sells " + ToString(upgrade.Type) + ", which is unlocked at start");
        else
            place.Expect(steps(upgrade.Type) > 0, "never sells " + ToString(upgrade.Type));
    }
}

void CheckUpgrades(const DataPlace& place, const StatSettings& stats) {
    // This relies on the order of the enum: PlayheadSpeed_shop and all values after it count as
    // in-run upgrades. A new permanent type has to stand before it.
    const auto isInRun = [](UpgradeType type) { return type >= UpgradeType::PlayheadSpeed_shop; };
    std::vector<UpgradeType> permanentTypes;
    std::vector<UpgradeType> inRunTypes;
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        if (type != UpgradeType::None)
            (isInRun(type) ? inRunTypes : permanentTypes).push_back(type);
    }

    const auto checkList = [](const DataPlace& list, const auto& upgrades, const auto& types, UpgradeTarget target) {
        // OneOfEach finds the types that are missing or doubled, and the first test in the loop
        // those that belong in the other list. An upgrade in the wrong list is thus reported in
        // both.
        OneOfEach(list, upgrades, &UpgradeData::Type, types);
        ForEach(list, upgrades, [&](const DataPlace& entry, const UpgradeData& upgrade) {
            entry["Type"].Expect(std::ranges::count(types, upgrade.Type) > 0, "does not belong in this list");
            entry["Target"].Expect(upgrade.Target == target, "must be " + ToString(target));
            // A levelMax of -1 is accepted for in-run upgrades but not for permanent ones.
            AtLeast(entry["levelMax"], upgrade.levelMax, target == UpgradeTarget::Meta ? 0 : -1);
        });
    };
    checkList(place["AvailableMenuUpgrades"], stats.AvailableMenuUpgrades, permanentTypes, UpgradeTarget::Meta);
    checkList(place["xpUpgradeDatas"], stats.xpUpgradeDatas, inRunTypes, UpgradeTarget::Shop);
    Positive(place["baseXpToLevelUp"], stats.baseXpToLevelUp);
    CheckWheel(place["UpgradesPattern"], stats);
}

/// Enemies other than a boss appear above the field, and the wave waits for them.
void CheckWalksIn(const DataPlace& place, const BattleActorData& enemy) {
    if (enemy.movementData.type != BattleActorMovementType::PathfindingWithRVO)
        place.Report(fmt::format("\"{}\" would never come onto the field", enemy.id));
}

void CheckPool(const DataPlace& place, const std::vector<EnemyWaveInfo>& pool, bool isDrawnFrom) {
    ForEach(place, pool, [](const DataPlace& entry, const EnemyWaveInfo& info) {
        // A boss is already reported as misplaced, so its way of moving is not held against it as
        // well.
        if (entry["enemyData"].Expect(!info.enemyData->isBoss, "must not be a boss"))
            CheckWalksIn(entry["enemyData"], *info.enemyData);
        entry["enemyData"].Expect(info.enemyData->GetPower() > 0, "must have a power above 0");
    });
    // An entry with a rarityValue of 0 or less does not count, even if its enemy would do.
    const auto isRegular = [](const EnemyWaveInfo& info) { return info.rarityValue > 0 && !info.enemyData->blobber; };
    // An empty pool fails this test, but only if the level draws from it. The entries above are
    // checked either way.
    if (isDrawnFrom)
        place.Expect(std::ranges::any_of(pool, isRegular), "needs an enemy that is not a blobber");
}

void CheckLevel(const DataPlace& place, const LevelsSettings& settings, int index) {
    const int waveCount = settings.GetWaveCount(index);
    place.Expect(waveCount >= fewestWaves, "gets fewer than two waves from curveMaxWaves");

    // Collects the tiers that the level's waves reach. If all its waves fall into tier 0, the
    // pools of the other two may stay empty.
    std::set<int> tiers;
    for (int wave = 0; wave < waveCount; ++wave)
        tiers.insert(settings.GetWaveTier(wave));
    // Tiers count from 0 in the code and from 1 in the field names, so tier 0 is enemiesTier1.
    for (const int tier : {0, 1, 2})
        CheckPool(place[fmt::format("enemiesTier{}", tier + 1)], settings.levels[index].PoolOfTier(tier),
                  tiers.contains(tier));
}

void CheckLevels(const DataPlace& place, const LevelsSettings& settings) {
    NotEmpty(place["levels"], settings.levels);
    NotEmpty(place["listMaps"], settings.listMaps);
    NotEmpty(place["bosses"], settings.bosses);
    ForEach(place["bosses"], settings.bosses,
            [](const DataPlace& entry, const BattleActorData* boss) { entry.Expect(boss->isBoss, "must be a boss"); });
    Positive(place["bossEveryXLevel"], settings.bossEveryXLevel);
    Positive(place["changeMapEveryXLevel"], settings.changeMapEveryXLevel);
    Positive(place["levelMaxForCurves"], settings.levelMaxForCurves);
    AtLeast(place["wavesMaxForCurves"], settings.wavesMaxForCurves, fewestWaves);
    // These limits are reported by now. Without sound ones the wave counts mean nothing, and each
    // level would add messages about the same mistake.
    if (settings.levelMaxForCurves <= 0 || settings.wavesMaxForCurves < fewestWaves)
        return;
    for (int index = 0; index < settings.GetLevelsCount(); ++index)
        CheckLevel(place["levels"].At(index), settings, index);
}

void CheckWave(const DataPlace& place, const WaveData& wave, bool isFirst) {
    int enemyCount = 0;
    int bossCount = 0;
    ForEach(place["spawns"], wave.spawns, [&](const DataPlace& group, const SpawnData& spawn) {
        // Only a blob must have enemies of its own; another group may be empty as long as the wave
        // has an enemy somewhere.
        group["enemies"].Expect(!spawn.blob || !spawn.enemies.empty(), "must not be empty in a blob");
        ForEach(group["enemies"], spawn.enemies, [&](const DataPlace& entry, const BattleActorData* enemy) {
            ++enemyCount;
            if (!enemy->isBoss)
                CheckWalksIn(entry, *enemy);
            else
                entry.Expect(++bossCount == 1 && !isFirst && !spawn.blob,
                             "a boss rides in alone, from the second wave on, and not in a blob");
        });
    });
    place.Expect(enemyCount > 0, "has no enemies");
}

} // namespace

// Adds to the problems already in the list and does not clear it. The unit and level pointers in
// the data must be resolved beforehand, as the checks follow them.
void CheckAuthoredData(const GameData& data, const DataSource& source, std::vector<std::string>& problems) {
    const auto file = [&](const char* name) { return DataPlace(problems, name); };
    // Units and bricks are placed by their id and not by an index, so a message leads straight to
    // the entry.
    for (const BattleActorData& unit : data.units)
        CheckUnit(file(dataFile::units)[unit.id], unit);
    for (const ItemData& item : data.items)
        CheckBrick(file(dataFile::bricks)[item.id], item, data.settings);
    CheckSettings(file(dataFile::settings), data.settings);
    CheckEconomy(file(dataFile::economy), data.economy, data.sounds);
    CheckSounds(file(dataFile::sounds)["dicoSFX"], data.sounds.dicoSFX, source);
    CheckSounds(file(dataFile::sounds)["dicoLoops"], data.sounds.dicoLoops, source);
    CheckUpgrades(file(dataFile::upgrades), data.settings.statSettings);
    CheckLevels(file(dataFile::levels), data.settings.levelsSettings);
}

// Kept apart from CheckAuthoredData, which tests the pools and settings of the levels but never
// looks at their waves.
void CheckWaves(const LevelsSettings& settings, std::vector<std::string>& problems) {
    for (int index = 0; index < settings.GetLevelsCount(); ++index) {
        const DataPlace place = DataPlace(problems, dataFile::waves).At(index);
        const LevelData& level = settings.levels[index];
        // The position in the list and the stored ID must agree, so moving a level means
        // renumbering it.
        place["ID"].Expect(level.ID == index, "must be the level's index");
        place["waves"].Expect(std::ssize(level.waves) >= fewestWaves, "must hold at least two waves");
        // The first wave is marked because a boss may not appear in it.
        for (std::size_t wave = 0; wave < level.waves.size(); ++wave)
            CheckWave(place["waves"].At(wave), level.waves[wave], /*isFirst=*/wave == 0);
    }
}

} // namespace fk
