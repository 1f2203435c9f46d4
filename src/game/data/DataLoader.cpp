/*
 * Turns the data files into one GameData, or into a list of problems and no data. A set of
 * Describe overloads says which keys a record has and which field each one fills, and Loader walks
 * the files and hands each parsed node to a DataReader that uses those overloads. LoadGameData
 * drives it in stages: the authored files, the checks on them, then on request the generated waves
 * and their check. The stages share one problems list, and a stage starts only while that list is
 * empty. FromFolder builds a DataSource that reads its files from a folder on disk.
 */
#include "game/data/DataLoader.h"

#include "engine/draw/Atlas.h"
#include "engine/storage/Files.h"
#include "game/data/DataChecks.h"
#include "game/data/DataReader.h"

namespace fk {

// The format of the files. These are static, and not in an unnamed namespace, for the reader's templates to find them.

static void Describe(Fields& fields, BattleMovementData& movement) {
    // Here and in the other overloads the string is the key as written in the data files and the
    // second argument is the field it fills. Renaming the member leaves the files valid, while
    // changing the string changes the file format.
    fields.Optional("type", movement.type);
    fields.Optional("movementSpeed", movement.movementSpeed);
    fields.Optional("canBeInterrupted", movement.canBeInterrupted);
    fields.Optional("minTargetDistance", movement.minTargetDistance);
    fields.Optional("maxTargetDistance", movement.maxTargetDistance);
    fields.Optional("preferredTargetDistance", movement.preferredTargetDistance);
    fields.Optional("fly", movement.fly);
}

static void Describe(Fields& fields, BattleActionData& action) {
    // Comes first because the RequiredIf conditions further down question the action itself, and
    // they must see the values read from the file.
    fields.Optional("type", action.type);
    fields.Optional("canBeInterrupted", action.canBeInterrupted);
    fields.Optional("cooldown", action.cooldown);
    fields.Optional("castTime", action.castTime);
    fields.Optional("actionAnimDuration", action.actionAnimDuration);
    fields.Optional("actionRange", action.actionRange);
    fields.Optional("damageBase", action.damageBase);
    fields.Optional("knockback", action.knockback);
    fields.Optional("attacksBeforeCooldown", action.attacksBeforeCooldown);
    // The condition is an ordinary argument, worked out at the moment this line runs. Whatever
    // HasOffensiveProjectile and IsSummon look at has to be described above the line that asks.
    fields.RequiredIf(action.HasOffensiveProjectile(), "projectile", action.projectile);
    fields.Optional("projectileSpeed", action.projectileSpeed);
    fields.Optional("AOERange", action.AOERange);
    fields.RequiredIf(action.IsSummon(), "summon", action.summon);
    fields.Optional("orientateSummon", action.orientateSummon);
    fields.Optional("attackFX", action.attackFX);
    fields.Optional("cantUseWhenActionInCooldown", action.cantUseWhenActionInCooldown);
    fields.Optional("poisons", action.poisons);
    fields.Optional("burns", action.burns);
    fields.Optional("stuns", action.stuns);
    fields.Optional("autoDestroys", action.autoDestroys);
    fields.Optional("specialMovement", action.specialMovement);
    fields.Optional("hasDamageTypes", action.hasDamageTypes);
}

// Identity, name and prefab are demanded of each unit; the remaining keys may be left out. The id
// is described here as well, although Loader has already registered the unit under the id that
// Definitions gave.
static void Describe(Fields& fields, BattleActorData& unit) {
    fields.Required("id", unit.id);
    fields.Required("fullName", unit.fullName);
    fields.Optional("description", unit.description);
    fields.Optional("isBoss", unit.isBoss);
    fields.Optional("showAboveBattle", unit.showAboveBattle);
    fields.Optional("maxHPBase", unit.maxHPBase);
    fields.Optional("movementData", unit.movementData);
    fields.Optional("actionDatas", unit.actionDatas);
    fields.Required("prefab", unit.prefab);
    fields.Optional("canBeKnockback", unit.canBeKnockback);
    fields.Optional("radius", unit.radius);
    fields.Optional("animationType", unit.animationType);
    fields.Optional("blobber", unit.blobber);
    fields.Optional("onFloor", unit.onFloor);
    fields.Optional("spawnsAtRandomPosition", unit.spawnsAtRandomPosition);
}

// The part shared by volleys, clones, stims and boosts, whose overloads call this one first. The
// prefab is not in it: each of the four demands its own.
static void Describe(Fields& fields, ProjectileItemDataBase& thrown) {
    fields.Optional("speed", thrown.speed);
    fields.Optional("aoeSize", thrown.aoeSize);
}

static void Describe(Fields& fields, OffensiveProjectileItemData& volley) {
    // The cast picks the overload for the base type. Without it the call would resolve to this
    // same function and recurse without end. The base keys end up beside the volley's own keys in
    // the same block, not in a nested one.
    Describe(fields, static_cast<ProjectileItemDataBase&>(volley));
    fields.Required("prefab", volley.prefab);
    fields.Optional("numberOfProjectiles", volley.numberOfProjectiles);
    fields.Optional("baseDamage", volley.baseDamage);
    fields.Optional("kickback", volley.kickback);
    fields.Optional("burn", volley.burn);
    fields.Optional("poison", volley.poison);
    fields.Optional("stun", volley.stun);
    fields.Optional("scalesWith", volley.scalesWith);
    fields.Optional("extraPercentPerLevel", volley.extraPercentPerLevel);
}

static void Describe(Fields& fields, CloningData& cloning) {
    // Same base call as for volleys: speed and aoeSize sit next to the cloning keys, and the cast
    // keeps the function from calling itself.
    Describe(fields, static_cast<ProjectileItemDataBase&>(cloning));
    fields.Required("prefab", cloning.prefab);
    fields.Required("fxPrefab", cloning.fxPrefab);
    fields.Optional("nbClones", cloning.nbClones);
    fields.Optional("dividedLife", cloning.dividedLife);
    fields.Optional("extraDividedLifePercentPerLevel", cloning.extraDividedLifePercentPerLevel);
}

static void Describe(Fields& fields, StimData& stim) {
    Describe(fields, static_cast<ProjectileItemDataBase&>(stim));
    fields.Required("prefab", stim.prefab);
    fields.Optional("extraDamagePercent", stim.extraDamagePercent);
    fields.Optional("extraDamagePercentPerLevel", stim.extraDamagePercentPerLevel);
}

static void Describe(Fields& fields, BoostData& boost) {
    Describe(fields, static_cast<ProjectileItemDataBase&>(boost));
    fields.Required("prefab", boost.prefab);
    fields.Optional("baseDuration", boost.baseDuration);
    fields.Optional("extraDurationPercentPerLevel", boost.extraDurationPercentPerLevel);
}

// No key is Required inside this block. Whether the block itself must be there is decided by the
// item, which demands it when its actionType is Currency.
static void Describe(Fields& fields, SpawnCurrencyData& gain) {
    fields.Optional("currency", gain.currency);
    fields.Optional("amount", gain.amount);
    fields.Optional("extraAmountPerLevel", gain.extraAmountPerLevel);
}

static void Describe(Fields& fields, HealHPData& heal) {
    fields.Optional("amount", heal.amount);
    fields.Optional("extraHPPerLevel", heal.extraHPPerLevel);
}

static void Describe(Fields& fields, XPData& gain) {
    fields.Optional("amountInPercent", gain.amountInPercent);
    fields.Optional("extraXPPercentPerLevel", gain.extraXPPercentPerLevel);
}

// Has an aoeSize of its own and does not go through the ProjectileItemDataBase overload, so a key
// added there does not reach this block.
static void Describe(Fields& fields, AoEData& strike) {
    fields.Required("fx", strike.fx);
    fields.Optional("instant", strike.instant);
    fields.Optional("randomTarget", strike.randomTarget);
    fields.Optional("baseDamage", strike.baseDamage);
    fields.Optional("aoeSize", strike.aoeSize);
    fields.Optional("kickback", strike.kickback);
    fields.Optional("burn", strike.burn);
    fields.Optional("poison", strike.poison);
    fields.Optional("stun", strike.stun);
    fields.Optional("extraAOESizePercentPerLevel", strike.extraAOESizePercentPerLevel);
}

// The flags and the counts are read independently: nbKillPlayer is taken from the file whatever
// killPlayer says, and likewise for the opponent pair.
static void Describe(Fields& fields, KillData& sacrifice) {
    fields.Required("fx", sacrifice.fx);
    fields.Optional("killPlayer", sacrifice.killPlayer);
    fields.Optional("nbKillPlayer", sacrifice.nbKillPlayer);
    fields.Optional("killOpponent", sacrifice.killOpponent);
    fields.Optional("nbKillOpponent", sacrifice.nbKillOpponent);
    fields.Optional("cursed", sacrifice.cursed);
}

static void Describe(Fields& fields, ShockwaveData& shockwave) {
    fields.Optional("speed", shockwave.speed);
    fields.Optional("baseDamage", shockwave.baseDamage);
    fields.Optional("knockback", shockwave.knockback);
    fields.Required("prefab", shockwave.prefab);
}

static void Describe(Fields& fields, FretData& fret) {
    fields.Optional("Position", fret.Position);
    fields.Optional("Direction", fret.Direction);
}

// One record serves all kinds of item. The common keys come first, then one block per kind of
// action, demanded only when actionType selects it. A new action type with data of its own needs a
// Describe overload for that data and a RequiredIf line at the end here.
static void Describe(Fields& fields, ItemData& item) {
    fields.Required("id", item.id);
    fields.Required("Name", item.Name);
    fields.Optional("Description", item.Description);
    fields.Optional("unlockedAtStart", item.unlockedAtStart);
    fields.Required("Icon", item.Icon);
    fields.Optional("SlotsTakenPositions", item.SlotsTakenPositions);
    fields.Optional("cursed", item.cursed);
    fields.Optional("GradientTop", item.GradientTop);
    fields.Optional("GradientBot", item.GradientBot);
    fields.Optional("OutlineAndFretColor", item.OutlineAndFretColor);
    fields.Optional("ItemThicknessColor", item.ItemThicknessColor);
    fields.Optional("Price", item.Price);
    fields.Optional("Rarity", item.Rarity);
    fields.Optional("FretsData", item.FretsData);
    // Must stay above the RequiredIf lines, which compare this field as they run. Moved below
    // them, they would judge the value the item had before reading, and demand the wrong block.
    fields.Optional("actionType", item.actionType);
    fields.Optional("projectileTargetFaction", item.projectileTargetFaction);
    fields.Optional("XPUpgradeableTypes", item.XPUpgradeableTypes);
    // Asks the item instead of comparing a single action type, so the rule for which items need a
    // unit lives in SummonsUnit. The unit is named by reference, which is why units are registered
    // before items are read.
    fields.RequiredIf(item.SummonsUnit(), "UnitToSummon", item.UnitToSummon);
    // From here on each line ties one block to one action type. With actionType Heal, for example,
    // the condition for HealData is true and the other nine comparisons are false.
    fields.RequiredIf(item.actionType == ItemActionType::Projectile, "ProjectileData", item.ProjectileData);
    fields.RequiredIf(item.actionType == ItemActionType::Cloning, "CloningData", item.CloningData);
    fields.RequiredIf(item.actionType == ItemActionType::BoostUnitSpeed, "BoostData", item.BoostData);
    fields.RequiredIf(item.actionType == ItemActionType::Stim, "StimData", item.StimData);
    fields.RequiredIf(item.actionType == ItemActionType::Shockwave, "ShockwaveData", item.ShockwaveData);
    fields.RequiredIf(item.actionType == ItemActionType::Currency, "CurrencyData", item.CurrencyData);
    fields.RequiredIf(item.actionType == ItemActionType::Heal, "HealData", item.HealData);
    fields.RequiredIf(item.actionType == ItemActionType::XP, "XPData", item.XPData);
    fields.RequiredIf(item.actionType == ItemActionType::AoE, "AoEData", item.AoEData);
    fields.RequiredIf(item.actionType == ItemActionType::Kill, "KillData", item.KillData);
}

static void Describe(Fields& fields, ColorScheme& colors) {
    fields.Optional("priceTooExpensiveColor", colors.priceTooExpensiveColor);
    fields.Optional("slotOnPlayHeadPass", colors.slotOnPlayHeadPass);
}

static void Describe(Fields& fields, AlterationsSettings& settings) {
    fields.Optional("poisonBaseDamage", settings.poisonBaseDamage);
    fields.Optional("poisonTics", settings.poisonTics);
    fields.Optional("burnBaseDamage", settings.burnBaseDamage);
    fields.Optional("burnBaseDuration", settings.burnBaseDuration);
    fields.Optional("stunBaseDuration", settings.stunBaseDuration);
    fields.Optional("boosterSpeedModification", settings.boosterSpeedModification);
    fields.Optional("cursedColor", settings.cursedColor);
}

// The rarity is demanded because it says which rarity the two percentages belong to; the
// percentages themselves may be left out.
static void Describe(Fields& fields, BrickRarityData& odds) {
    fields.Required("rarity", odds.rarity);
    fields.Optional("startProbaPercent", odds.startProbaPercent);
    fields.Optional("endProbaPercent", odds.endProbaPercent);
}

static void Describe(Fields& fields, BricksSettings& settings) {
    fields.Optional("availableItemsAtStart", settings.availableItemsAtStart);
    fields.Optional("allItemsForCheats", settings.allItemsForCheats);
    fields.Optional("raritiesData", settings.raritiesData);
}

// Covers only the settings file. The members statSettings, progressTrackData and levelsSettings
// are absent here because Loader fills each of them from a separate file.
static void Describe(Fields& fields, GameSettings& settings) {
    fields.Optional("alterationsSettings", settings.alterationsSettings);
    fields.Required("bricksSettings", settings.bricksSettings);
    fields.Optional("PlayheadDefaultSpeed", settings.PlayheadDefaultSpeed);
    fields.Optional("resellPriceMultiplier", settings.resellPriceMultiplier);
    fields.Optional("cameraMovementOnBattle", settings.cameraMovementOnBattle);
    fields.Optional("maxMergeLevel", settings.maxMergeLevel);
    fields.Optional("chanceToGetExtraSlot", settings.chanceToGetExtraSlot);
    fields.Optional("chanceToGetDoubleExtraSlot", settings.chanceToGetDoubleExtraSlot);
    fields.Optional("critDamageMultiplier", settings.critDamageMultiplier);
    fields.Optional("critDamageMultiplierAOEs", settings.critDamageMultiplierAOEs);
    fields.Optional("energyGainPerWave", settings.energyGainPerWave);
    fields.Optional("energyIncreasePerWave", settings.energyIncreasePerWave);
    fields.Optional("basePlayerHP", settings.basePlayerHP);
}

// The type, icon, display name and playerPrefs are demanded, while the localisation key, sound and
// sprite name may be missing.
static void Describe(Fields& fields, Currency& currency) {
    fields.Required("type", currency.type);
    fields.Required("icon", currency.icon);
    fields.Required("fullName", currency.fullName);
    fields.Optional("fullName_key", currency.fullName_key);
    fields.Required("playerPrefs", currency.playerPrefs);
    fields.Optional("soundWhenGained", currency.soundWhenGained);
    fields.Optional("currencySpriteAtlasSpriteName", currency.currencySpriteAtlasSpriteName);
}

static void Describe(Fields& fields, CostsEconomyData& costs) {
    fields.Optional("rerollStartCost", costs.rerollStartCost);
    fields.Optional("rerollXPUpgradeStartCost", costs.rerollXPUpgradeStartCost);
    fields.Optional("extraSlotCost", costs.extraSlotCost);
}

static void Describe(Fields& fields, LootsEconomyData& loots) {
    fields.Optional("maxParticleCurrencyIngame", loots.maxParticleCurrencyIngame);
    fields.Optional("maxParticleCurrencySoft", loots.maxParticleCurrencySoft);
    fields.Optional("maxParticleCurrencyHard", loots.maxParticleCurrencyHard);
    fields.Optional("endGameRewardsRVMultiplier", loots.endGameRewardsRVMultiplier);
    fields.Optional("baseEndGameWinAmount", loots.baseEndGameWinAmount);
    fields.Optional("basePercentOfCurrencyIfLost", loots.basePercentOfCurrencyIfLost);
    fields.Optional("bonusPerChapter", loots.bonusPerChapter);
}

static void Describe(Fields& fields, EconomyGlobalConfig& economy) {
    fields.Optional("LootsEconomyDatas", economy.LootsEconomyDatas);
    fields.Optional("CostsEconomyDatas", economy.CostsEconomyDatas);
    fields.Optional("currenciesSetup", economy.currenciesSetup);
}

static void Describe(Fields& fields, SoundData& sound) {
    fields.Optional("place", sound.place);
    fields.Optional("clips", sound.clips);
    fields.Optional("volume", sound.volume);
    fields.Optional("mixer", sound.mixer);
}

static void Describe(Fields& fields, SoundLists& sounds) {
    fields.Optional("dicoSFX", sounds.dicoSFX);
    fields.Optional("dicoLoops", sounds.dicoLoops);
}

static void Describe(Fields& fields, ProgressTrackReward& reward) {
    // Read first, since the two conditions below depend on it. An Item reward has to name its
    // item, and a Currency reward has to give a quantity.
    fields.Optional("rewardType", reward.rewardType);
    fields.RequiredIf(reward.rewardType == ProgressTrackReward::RewardType::Item, "item", reward.item);
    // Not tied to the reward type: it stays optional even for a Currency reward, where only the
    // quantity is demanded.
    fields.Optional("currency", reward.currency);
    fields.RequiredIf(reward.rewardType == ProgressTrackReward::RewardType::Currency, "currencyQuantity",
                      reward.currencyQuantity);
}

static void Describe(Fields& fields, ProgressTrackData& track) {
    fields.Optional("experiencePerLevelBase", track.experiencePerLevelBase);
    fields.Optional("experiencePerLevelAdvanced", track.experiencePerLevelAdvanced);
    fields.Optional("experiencePerLevelThreshold", track.experiencePerLevelThreshold);
    fields.Optional("levelUnlocks", track.levelUnlocks);
    fields.Optional("unlockAtLevel", track.unlockAtLevel);
    fields.Optional("xpPerWave", track.xpPerWave);
    fields.Optional("xpIncreasePerWave", track.xpIncreasePerWave);
    fields.Optional("showPreviousLevelCount", track.showPreviousLevelCount);
    // The key is spelled exactly like this in the file, so correcting the string alone would stop
    // existing files from matching.
    fields.Optional("showNextLevelCont", track.showNextLevelCont);
}

// The keys common to menu upgrades and XP upgrades. Both overloads below begin with this one, so a
// key added here becomes part of both formats.
static void Describe(Fields& fields, UpgradeData& upgrade) {
    fields.Required("Type", upgrade.Type);
    fields.Required("Name", upgrade.Name);
    fields.Required("Icon", upgrade.Icon);
    fields.Optional("levelMax", upgrade.levelMax);
    fields.Optional("valuePerLevel", upgrade.valuePerLevel);
    fields.Optional("IsPercent", upgrade.IsPercent);
    fields.Optional("Target", upgrade.Target);
}

static void Describe(Fields& fields, MenuUpgradeData& upgrade) {
    // The cast selects the UpgradeData overload; without it this function would call itself
    // forever.
    Describe(fields, static_cast<UpgradeData&>(upgrade));
    fields.Optional("Description", upgrade.Description);
    fields.Optional("UnlockedAtStart", upgrade.UnlockedAtStart);
    fields.Optional("MaxValue", upgrade.MaxValue);
}

static void Describe(Fields& fields, XPUpgradeData& upgrade) {
    Describe(fields, static_cast<UpgradeData&>(upgrade));
    fields.Optional("valueWithNoUpgrades", upgrade.valueWithNoUpgrades);
    // Described separately for menu and XP upgrades because it is not among the shared UpgradeData
    // keys, so a change to it has to be made in both places.
    fields.Optional("UnlockedAtStart", upgrade.UnlockedAtStart);
}

static void Describe(Fields& fields, StatSettings& settings) {
    fields.Optional("xpUpgradeDatas", settings.xpUpgradeDatas);
    fields.Optional("baseXpToLevelUp", settings.baseXpToLevelUp);
    fields.Optional("AvailableMenuUpgrades", settings.AvailableMenuUpgrades);
    fields.Optional("UpgradePriceStepValue", settings.UpgradePriceStepValue);
    fields.Optional("UpgradesPattern", settings.UpgradesPattern);
    fields.Optional("perLevelStatsMultiplier", settings.perLevelStatsMultiplier);
}

static void Describe(Fields& fields, EnemyWaveInfo& entry) {
    fields.Required("enemyData", entry.enemyData);
    fields.Optional("rarityValue", entry.rarityValue);
}

// Only the hand-written half of a level. ID, weigthMax, mapPrefab and waves are left out on
// purpose: they come from the waves file through GeneratedPart, and are still unset when the
// authored data is checked.
static void Describe(Fields& fields, LevelData& level) {
    fields.Optional("levelName", level.levelName);
    fields.Optional("enemiesTier1", level.enemiesTier1);
    fields.Optional("enemiesTier2", level.enemiesTier2);
    fields.Optional("enemiesTier3", level.enemiesTier3);
}

static void Describe(Fields& fields, LevelsSettings& settings) {
    fields.Optional("curveEnemiesHealthOverMeta", settings.curveEnemiesHealthOverMeta);
    fields.Optional("curveEnemiesDamageOverMeta", settings.curveEnemiesDamageOverMeta);
    fields.Optional("curveEnemiesHealthOverLevel", settings.curveEnemiesHealthOverLevel);
    fields.Optional("bosses", settings.bosses);
    fields.Optional("bossEveryXLevel", settings.bossEveryXLevel);
    fields.Optional("waveThatHasBossInLevelPercent", settings.waveThatHasBossInLevelPercent);
    fields.Optional("timeBetweenSpawnsMinMax", settings.timeBetweenSpawnsMinMax);
    fields.Optional("listMaps", settings.listMaps);
    fields.Optional("changeMapEveryXLevel", settings.changeMapEveryXLevel);
    // The number of entries here fixes how many entries the waves file must hold, and their order
    // decides which generated entry goes to which level. Adding, removing or moving a level
    // therefore calls for new waves.
    fields.Optional("levels", settings.levels);
    fields.Optional("waveCompletionBonus", settings.waveCompletionBonus);
    fields.Optional("waveCompletionBonusCurve", settings.waveCompletionBonusCurve);
    fields.Optional("interestPercentageBonus", settings.interestPercentageBonus);
    fields.Optional("baseMaxWeight", settings.baseMaxWeight);
    fields.Optional("levelMaxForCurves", settings.levelMaxForCurves);
    fields.Optional("wavesMaxForCurves", settings.wavesMaxForCurves);
    fields.Optional("maxWeigthCurve", settings.maxWeigthCurve);
    fields.Optional("curveWeigthPerWave", settings.curveWeigthPerWave);
    fields.Optional("curveMaxWaves", settings.curveMaxWaves);
    fields.Optional("ratioTier1", settings.ratioTier1);
    fields.Optional("ratioTier2", settings.ratioTier2);
    fields.Optional("bonusWeigthPerSpawn", settings.bonusWeigthPerSpawn);
    fields.Optional("blobChance", settings.blobChance);
}

static void Describe(Fields& fields, SpawnData& spawn) {
    fields.Optional("blob", spawn.blob);
    // The spelling "weigth" is part of the file format, here as in the level settings and the
    // generated part, so the files and these strings can only change together.
    fields.Optional("spawnWeigth", spawn.spawnWeigth);
    fields.Optional("enemies", spawn.enemies);
}

static void Describe(Fields& fields, WaveData& wave) {
    fields.Optional("tier", wave.tier);
    fields.Optional("spawns", wave.spawns);
}

namespace {

/// The part of a level that the generator writes, which is kept in a file of its own.
struct GeneratedPart {
    // A reference, so that reading a part writes straight into the level already held by the
    // settings and leaves its authored fields alone.
    LevelData& level;
};

// Can live in the unnamed namespace because GeneratedPart does too: argument-dependent lookup
// searches the namespace of the argument's type. The other overloads take types from fk, and
// lookup there would not see into an unnamed namespace.
void Describe(Fields& fields, GeneratedPart& part) {
    fields.Required("ID", part.level.ID);
    fields.Optional("weigthMax", part.level.weigthMax);
    fields.Optional("mapPrefab", part.level.mapPrefab);
    fields.Required("waves", part.level.waves);
}

// Holds references to objects owned by LoadGameData and must not outlive them. ReadAuthoredFiles
// has to run before ReadWaves, which needs the list of levels to exist.
class Loader {
public:
    // The reader is not given the problems list. Problems reach the list through the DataPlace
    // that Open attaches to what it parses.
    Loader(const DataSource& source, GameData& data, std::vector<std::string>& problems)
        : source(source), data(data), problems(problems), reader(source, data) {}

    void ReadAuthoredFiles() {
        // Every id is known before anything is read, so a reference may point further down.
        const auto units = Definitions(dataFile::units);
        // Both files are opened before the test below, so a single run reports the problems of
        // both.
        const auto bricks = Definitions(dataFile::bricks);
        if (!problems.empty())
            return;
        // Units and bricks are all registered before the first Read, since an item can refer to a
        // unit and the settings files can refer to items.
        for (const auto& [id, node] : units)
            data.AddUnit(id);
        for (const auto& [id, node] : bricks)
            data.AddItem(id);

        // From here to the end there is no early return: a problem in one file does not keep the
        // others from being read, and the caller gets them all at once.
        for (const auto& [id, node] : units)
            reader.Read(node, data.Unit(id));
        for (const auto& [id, node] : bricks) {
            reader.Read(node, data.Item(id));
            // Runs after the item is read, so it works on the cells from the file. Called earlier,
            // it would act on an item that is still empty.
            data.Item(id).AddOriginCell();
        }
        Read(dataFile::settings, data.settings);
        Read(dataFile::colors, data.colors);
        Read(dataFile::economy, data.economy);
        Read(dataFile::sounds, data.sounds);
        // This file and the next two fill members of data.settings that the settings file does not
        // describe, so none of these reads overwrites another.
        Read(dataFile::upgrades, data.settings.statSettings);
        Read(dataFile::progressTrack, data.settings.progressTrackData);
        Read(dataFile::levels, data.settings.levelsSettings);
    }

    // Completes the levels read earlier. Entries and levels are paired by position, not by ID: the
    // third entry always goes into the third level.
    void ReadWaves() {
        std::vector<LevelData>& levels = data.settings.levelsSettings.levels;
        const std::optional<DataNode> root = Open(dataFile::waves);
        // Stays empty both when the file could not be opened and when the root yields no elements,
        // so the next test handles both cases.
        const auto entries = root ? root->Elements() : std::nullopt;
        // The order matters: entries is tested before its size is taken, and entries that exist
        // imply a root that exists. With 10 levels and 9 entries, Expect gets a false condition
        // and no level is touched, so waves are never shifted onto the wrong level.
        if (!entries || !root->place().Expect(entries->size() == levels.size(),
                                              "must hold one entry for each level; run the level generator"))
            return;
        for (std::size_t index = 0; index < levels.size(); ++index) {
            GeneratedPart part{levels[index]};
            reader.Read((*entries)[index], part);
        }
    }

private:
    // Gives nothing back when the file cannot be read, after noting that under the file's name.
    // Callers need not report it again; they only skip their work.
    std::optional<DataNode> Open(const std::string& file) {
        const DataPlace place(problems, file);
        const std::optional<std::string> text = source.readFile(file);
        if (!place.Expect(text.has_value(), "cannot be read"))
            return std::nullopt;
        // The parser gets the same place, which carries the file name and the problems list along
        // with the node.
        return DataNode::Parse(*text, place);
    }

    // An unreadable file and a file without definitions both give an empty list. The caller tells
    // them apart by looking at problems, not at the list.
    std::vector<std::pair<std::string, DataNode>> Definitions(const std::string& file) {
        if (const std::optional<DataNode> root = Open(file))
            return root->Definitions();
        return {};
    }

    // For files that hold a single record. If the file cannot be opened the record keeps the
    // values it had, which does no harm because the noted problem makes LoadGameData drop the data
    // in the end.
    template <class Record>
    void Read(const std::string& file, Record& record) {
        if (const std::optional<DataNode> root = Open(file))
            reader.Read(*root, record);
    }

    const DataSource& source;
    GameData& data;
    // The same list that LoadGameData tests between stages, so a problem added anywhere during
    // loading stops the next stage.
    std::vector<std::string>& problems;
    DataReader reader;
};

} // namespace

DataSource DataSource::FromFolder(std::string assetsFolder, TemplateCatalog catalog) {
    // The folder is moved into the lambda, which therefore owns it and stays valid after
    // FromFolder returns. Folder "assets" and path "a/b" give "assets/a/b", so the folder is
    // passed without a trailing slash.
    const auto readFile = [folder = std::move(assetsFolder)](const std::string& path) -> std::optional<std::string> {
        try {
            return files::Read(folder + "/" + path);
        } catch (const std::exception&) {
            // Turns a failed read into an empty result, which Open reports as an unreadable file.
            // The exception's own message is dropped, and anything not derived from std::exception
            // passes through.
            return std::nullopt;
        }
    };
    return {.readFile = readFile, .findSprite = atlas::Find, .catalog = std::move(catalog)};
}

// Returns either data and an empty problems list, or null data and at least one problem, so
// testing one of them is enough. With any value other than StoredWaves::Read the waves file is not
// opened, which lets the data load when that file is absent or out of step with the levels; the
// generated fields then stay unfilled.
LoadedData LoadGameData(const DataSource& source, StoredWaves waves) {
    auto data = std::make_unique<GameData>();
    std::vector<std::string> problems;
    // Declared after the data and the list it refers to, so it is destroyed before them.
    Loader loader(source, *data, problems);

    // Each stage leans on the one before, and would only echo its problems.
    loader.ReadAuthoredFiles();
    if (problems.empty())
        CheckAuthoredData(*data, source, problems);
    // Tested anew because CheckAuthoredData may have added problems since the previous test.
    if (problems.empty() && waves == StoredWaves::Read) {
        loader.ReadWaves();
        if (problems.empty())
            CheckWaves(data->settings.levelsSettings, problems);
    }

    // Partly filled data never leaves this function: a single problem from any stage discards all
    // of it.
    if (!problems.empty())
        data.reset();
    // Both are moved out, so ownership of the data passes to the caller.
    return {.data = std::move(data), .problems = std::move(problems)};
}

} // namespace fk
