/*
 * Feeds the data loader with files held in memory and checks what it resolves, what it inherits
 * and which problem it reports. SmallestData builds a set that loads cleanly, and Load presents it
 * as a folder with a tiny catalog of sprites, prefabs and maps. A test changes one place in that
 * set and loads it again, so the set must stay free of problems for the other results to mean
 * anything. The last test loads the real assets instead.
 */
#include "game/data/DataLoader.h"

#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/data/EnumNames.h"
#include "game/data/WavesFile.h"
#include "scenes/Catalog.h"
#include "support/fixtures/EngineTest.h"

#include <nlohmann/json.hpp>

namespace fk {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The least that loads, by file name.
Json SmallestData() {
    // The entries lean on one another: "horn" is the unlocked brick that summons, "sling" is
    // unlocked by the progress track, and "chief" is the boss of the second wave. The faults
    // further down address entries by index, so reordering them here breaks those paths.
    Json files = Json::parse(R"({
        "units": [
            {"id": "grunt", "fullName": "Grunt", "prefab": "figure", "maxHPBase": 10, "radius": 0.5,
             "movementData": {"type": "PathfindingWithRVO", "movementSpeed": 2, "maxTargetDistance": 1},
             "actionDatas": [{"cooldown": 2, "damageBase": 4}, {"type": "StopAllProjectiles"}]},
            {"id": "chief", "basedOn": "grunt", "isBoss": true, "actionDatas": [{"damageBase": 9}]},
            {"id": "pet", "basedOn": "grunt", "movementData": {"type": "FlyLeftAndRight"}}],
        "bricks": [
            {"id": "horn", "Name": "Horn", "Icon": "dot", "unlockedAtStart": true, "UnitToSummon": "grunt",
             "SlotsTakenPositions": [[1, 0]], "GradientTop": "#ff000033"},
            {"id": "sling", "Name": "Sling", "Icon": "dot", "actionType": "Projectile",
             "ProjectileData": {"prefab": "bomb", "speed": 3}}],
        "settings": {"bricksSettings": {"availableItemsAtStart": ["horn"], "raritiesData": [
            {"rarity": "Common", "startProbaPercent": 1, "endProbaPercent": 1},
            {"rarity": "Uncommon"}, {"rarity": "Rare"}, {"rarity": "Legendary"}]}},
        "colors": {},
        "economy": {"LootsEconomyDatas": [{}], "CostsEconomyDatas": [{}]},
        "sounds": {"dicoSFX": {"ding": {"clips": ["ding_1"]}}},
        "upgrades": {"UpgradesPattern": ["ExtraPlayerHP"]},
        "progress_track": {"levelUnlocks": [{"item": "sling"}]},
        "levels": {"bosses": ["chief"], "bossEveryXLevel": 1, "waveThatHasBossInLevelPercent": 0.5,
                   "listMaps": ["road"], "levelMaxForCurves": 1, "wavesMaxForCurves": 10, "baseMaxWeight": 10,
                   "curveMaxWaves": [[0, 2]], "curveWeigthPerWave": [[0, 1]],
                   "levels": [{"enemiesTier1": [{"enemyData": "grunt", "rarityValue": 1}]}]},
        "waves": [{"ID": 0, "waves": [{"spawns": [{"enemies": ["grunt"]}]}, {"spawns": [{"enemies": ["chief"]}]}]}]
    })");

    // The loader wants an entry for each currency, and taking them from the enum covers a newly
    // added one without a change here. The type's name also serves as the storage key, which has
    // to be unique.
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        files["economy"]["currenciesSetup"].push_back(
            {{"type", ToString(type)}, {"icon", "dot"}, {"fullName", "Money"}, {"playerPrefs", ToString(type)}});
    }
    // With a highest level of 0 an upgrade need not appear in UpgradesPattern. That is why the
    // pattern can name a single one, and why a fault that raises a level to 2 is reported as never
    // sold.
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        Json upgrade = {{"Type", ToString(type)}, {"Name", "Upgrade"}, {"Icon", "dot"}, {"levelMax", 0}};
        // The order of the enum decides the list: values from PlayheadSpeed_shop on go to the shop
        // and earlier ones to the menu. A value inserted in between also shifts the indexes that
        // the fault table uses.
        if (type >= UpgradeType::PlayheadSpeed_shop) {
            upgrade.update({{"Target", "Shop"}, {"UnlockedAtStart", true}});
            files["upgrades"]["xpUpgradeDatas"].push_back(upgrade);
        } else if (type != UpgradeType::None) {
            files["upgrades"]["AvailableMenuUpgrades"].push_back(upgrade);
        }
    }
    return files;
}

/// A file given as a text is taken byte for byte.
LoadedData Load(const Json& files, StoredWaves waves = StoredWaves::Read) {
    // Static, so that the address given to the catalog and the sprite lookup is still valid after
    // this function returns.
    static const Sprite dot;
    // The clip has no content, as a file of that name is enough for the sound to load without a
    // problem.
    std::map<std::string, std::string> folder{{"sounds/ding_1.wav", ""}};
    // Broken JSON and the output of FormatWavesFile come in as a text, since dumping them would
    // add quotes and escapes.
    for (const auto& [name, content] : files.items())
        folder["data/" + name + ".json"] = content.is_string() ? content.get<std::string>() : content.dump();

    // The check with contains comes first because operator[] would insert a missing path, and a
    // missing file would then read as an empty one.
    DataSource source{
        .readFile =
            [&](const std::string& path) { return folder.contains(path) ? std::optional(folder[path]) : std::nullopt; },
        .findSprite = [](const std::string& name) { return name == "dot" ? &dot : nullptr; },
    };
    // These names are the ones the data refers to as prefabs and maps; a name not listed here is
    // reported as a problem.
    source.catalog.units["figure"] = {.sprite = &dot};
    source.catalog.offensiveProjectiles["bomb"] = {.onlyDoesAOEDamage = true};
    source.catalog.maps["road"] = {};
    return LoadGameData(source, waves);
}

TEST(DataLoaderTest, ResolvesReferencesAndKeepsTheDefaultsOfWhatIsLeftOut) {
    const auto [data, problems] = Load(SmallestData());
    ASSERT_THAT(problems, IsEmpty());

    const ItemData& horn = data->Item("horn");
    EXPECT_EQ(horn.UnitToSummon, data->FindUnit("grunt"));
    // The file lists only (1, 0); the brick's own slot (0, 0) is added behind it.
    EXPECT_THAT(horn.SlotsTakenPositions, ElementsAre(Vec2i(1, 0), Vec2i(0, 0)));
    // The last two digits are the alpha: 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(horn.GradientTop, Color::red.WithAlpha(0.2f));
    // The file gives no price, so this is the default.
    EXPECT_EQ(horn.Price, 20);

    const ItemData* sling = data->settings.progressTrackData.levelUnlocks.at(0).item;
    // Comparing addresses shows that the unlock points to the loaded item itself and not to a
    // copy.
    EXPECT_EQ(sling, data->FindItem("sling"));
    EXPECT_EQ(sling->ProjectileData.speed, 3);
    // The speed comes from the file but this flag from the catalog's "bomb", so the two sources
    // are joined in one projectile.
    EXPECT_TRUE(sling->ProjectileData.prefab.onlyDoesAOEDamage);
    EXPECT_EQ(data->settings.levelsSettings.levels.at(0).waves.at(1).HasBoss(), data->FindUnit("chief"));
}

TEST(DataLoaderTest, AnEntryBasedOnAnotherChangesOnlyWhatItNames) {
    const auto [data, problems] = Load(SmallestData());
    ASSERT_THAT(problems, IsEmpty());

    const BattleActorData& chief = data->Unit("chief");
    // "chief" lists one action and still has two, because lists are merged by position: its first
    // entry changes the damage of the inherited one, and the second is taken over whole.
    ASSERT_EQ(chief.actionDatas.size(), 2u);
    EXPECT_EQ(chief.actionDatas[0].damageBase, 9);
    EXPECT_EQ(chief.actionDatas[0].cooldown, 2);
    EXPECT_EQ(data->Unit("pet").movementData.movementSpeed, 2);
    // The 9 of "chief" must not leak back into the entry it was based on.
    EXPECT_EQ(data->Unit("grunt").actionDatas[0].damageBase, 4);
}

TEST(DataLoaderTest, EachFaultGivesOneLineThatNamesItsPlace) {
    struct Fault {
        // A JSON pointer into the set, whose first part is the file name without its ending.
        const char* path;
        /// Null takes the field or the file away.
        const char* json;
        // A part of the expected message, long enough to pin down the place and the reason.
        const char* line;
    };
    // Some values are chosen with care. 4294967297 is 2^32 + 1 and would turn into a valid 1 if it
    // were cut to 32 bits. The text for "/units" is itself the content of the file, so it breaks
    // the parser. Replacing a whole brick by 7 leaves no id, so the message falls back on the
    // index [1].
    const Fault faults[] = {
        {"/colors", nullptr, "data/colors.json: cannot be read"},
        {"/units", R"("[{")", "data/units.json: parse error at line 1"},
        {"/colors/slotOnPlayHeadPass", R"("#12345z")", "colors.json: slotOnPlayHeadPass: must read #rrggbb"},
        {"/bricks/1/ProjectileData/sped", "1", "bricks.json: sling.ProjectileData.sped: is not a known field"},
        {"/bricks/1/ProjectileData", nullptr, "sling.ProjectileData: is missing"},
        {"/bricks/1/ProjectileData/prefab", R"("x")", "there is no offensive projectile template \"x\""},
        {"/bricks/1/id", R"("horn")", "horn.id: is used twice"},
        {"/bricks/1", "7", "bricks.json: [1].id: must be a text"},
        {"/bricks/0/Price", "1.5", "horn.Price: must be a whole number"},
        {"/bricks/0/Price", "4294967297", "horn.Price: is too large"},
        {"/bricks/0/Rarity", R"("Epic")", "horn.Rarity: \"Epic\" is not one of: Common Uncommon Rare Legendary"},
        {"/bricks/0/Icon", R"("x")", "horn.Icon: there is no sprite \"x\""},
        {"/bricks/0/UnitToSummon", R"("x")", "horn.UnitToSummon: there is no unit \"x\""},
        {"/bricks/0/UnitToSummon", nullptr, "horn.UnitToSummon: is missing"},
        {"/bricks/0/actionType", R"("SummonObject")", "needs an unlocked Summon brick"},
        {"/units/1/basedOn", R"("pet")", "chief.basedOn: must be the id of an earlier entry"},
        {"/units/1/radius", "0", "units.json: chief.radius: must be above 0"},
        {"/units/1/actionDatas/0/cooldown", "0", "chief.actionDatas[0].cooldown: must be above 0"},
        {"/units/1/actionDatas/0/actionRange", "0.5", "chief.movementData.maxTargetDistance: must not exceed"},
        {"/units/1/actionDatas/0/cantUseWhenActionInCooldown", "0", "the index of an earlier action"},
        {"/units/1/actionDatas/1", R"({"burns": true})", "chief.actionDatas[1]: cannot apply a status"},
        {"/units/2/movementData/type", R"("Missile")", "a missile needs a HitOnTouch action"},
        {"/units/0/actionDatas/1", R"({"type": "Summon", "summon": "pet"})", "summons \"pet\", which has no track"},
        {"/settings/bricksSettings/raritiesData/0/startProbaPercent", "0.5", "needs an unlocked Summon brick"},
        {"/settings/bricksSettings/raritiesData/4", R"({"rarity": "Rare"})", "must hold one entry for Rare, not 2"},
        {"/economy/currenciesSetup/1/playerPrefs", R"("Soft")", "currenciesSetup[1].playerPrefs: is used twice"},
        {"/economy/currenciesSetup/1/soundWhenGained", R"("x")", "there is no sound \"x\""},
        {"/sounds/dicoSFX/ding/clips/0", R"("x")", "dicoSFX.ding.clips[0]: there is no file sounds/x.wav"},
        {"/upgrades/xpUpgradeDatas/3", nullptr, "xpUpgradeDatas: must hold one entry for Heal, not 0"},
        {"/upgrades/AvailableMenuUpgrades/5/levelMax", "2", "UpgradesPattern: never sells CritValue"},
        {"/upgrades/AvailableMenuUpgrades/5/levelMax", "-1", "[5].levelMax: must be at least 0"},
        {"/levels/levels", "[]", "levels.json: levels: must not be empty"},
        {"/levels/bossEveryXLevel", "0", "bossEveryXLevel: must be above 0"},
        {"/levels/curveMaxWaves", "[[1, 2], [0, 2]]", "curveMaxWaves: must list its keys in order"},
        {"/levels/curveMaxWaves", "[[0, 4]]", "levels[0].enemiesTier2: needs an enemy that is not a blobber"},
        {"/levels/levels/0/enemiesTier1/0/enemyData", R"("pet")", "\"pet\" would never come onto the field"},
        {"/waves", "[]", "waves.json: must hold one entry for each level"},
        {"/waves/0/waves/1", nullptr, "waves.json: [0].waves: must hold at least two waves"},
        {"/waves/0/waves/0/spawns/1", R"({"blob": true})", "spawns[1].enemies: must not be empty in a blob"},
        {"/waves/0/waves/0/spawns/0/enemies/0", R"("chief")", "waves[0].spawns[0].enemies[0]: a boss rides in"},
    };

    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.path);
        // Each fault starts from a fresh set, so it cannot hide or cause another.
        Json files = SmallestData();
        // Assigning through a pointer also creates what is not there: index 4 in a list of four
        // rarities adds a fifth. Removing is stricter, as the patch throws when the path does not
        // exist.
        if (fault.json)
            files[Json::json_pointer(fault.path)] = Json::parse(fault.json);
        else
            files.patch_inplace(Json::array({{{"op", "remove"}, {"path", fault.path}}}));

        const auto [data, problems] = Load(files);
        // Exactly one line may come back, so a fault that sets off follow-up messages fails as
        // well.
        EXPECT_THAT(problems, ElementsAre(HasSubstr(fault.line)));
        // One problem is enough to withhold the data altogether.
        EXPECT_FALSE(data);
    }
}

TEST(DataLoaderTest, GeneratedWavesReadBackAsTheyWereWritten) {
    Json files = SmallestData();
    // Without this file an ordinary load would report a problem, hence StoredWaves::Skip below.
    files.erase("waves");
    files["units"].push_back({{"id", "swarm"}, {"basedOn", "grunt"}, {"blobber", true}});
    // With a chance of 100 and a blobber among the enemies, the waves contain a blob, so the
    // written format is tested with that flag too.
    files["levels"]["blobChance"] = 100;
    files["levels"]["levels"][0]["enemiesTier1"].push_back({{"enemyData", "swarm"}, {"rarityValue", 1}});
    const LoadedData authored = Load(files, StoredWaves::Skip);
    ASSERT_THAT(authored.problems, IsEmpty());
    Random random;
    authored.data->settings.levelsSettings.GenerateLevels(random);
    const std::string text = FormatWavesFile(authored.data->settings.levelsSettings);

    // Stored as a text, so the loader gets exactly what was written.
    files["waves"] = text;
    const auto [data, problems] = Load(files);
    ASSERT_THAT(problems, IsEmpty());
    EXPECT_TRUE(data->settings.levelsSettings.levels[0].waves[0].spawns[0].blob);
    // Writing the reloaded levels again must give the same text, which compares all that the
    // format holds without listing fields.
    EXPECT_EQ(FormatWavesFile(data->settings.levelsSettings), text);
}

// Uses the real assets folder and catalog, so a mistake in a data file shows up here with the
// loader's own message.
TEST(ShippedDataTest, LoadsWithoutProblems) {
    const ErrorWatch errors;
    EXPECT_THAT(LoadGameData(DataSource::FromFolder(FRETKEEP_ASSETS, MakeCatalog())).problems, IsEmpty());
}

} // namespace
} // namespace fk
