/*
 * Shows the details sheet for bricks and compares its texts with values worked out from the item's
 * data and track level. UpgradeTrack raises a sample item by two levels, and Show fills either the
 * item rows or the unit rows. TextsOf gathers several labels so one expectation covers a whole
 * sheet. Rows that don't apply must hold a grey placeholder, not a value from the item shown
 * before.
 */
#include "game/ui/popups/TrackDetailsPopup.h"
#include "engine/ui/Label.h"
#include "game/board/LootManager.h"
#include "game/board/SequencerItem.h"
#include "game/progress/SaveManager.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/popups/PopupRefHolder.h"
#include "support/fixtures/HudTest.h"

namespace fk {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

// Stands in the range and specials rows when an item has neither.
const std::string none = "<color=#ABABAB>none</color>";
// Stands in the speed row of items that are not projectiles.
const std::string x = "<color=#ABABAB>x</color>";

class TrackDetailsPopupTest : public HudTest {
protected:
    static TrackDetailsPopup& Popup() { return *Ui().trackDetailPopup; }

    // Keeps the order of the labels, which the expected lists must follow.
    static Texts TextsOf(std::initializer_list<Ref<Label>> labels) {
        Texts texts;
        for (const Ref<Label>& label : labels)
            texts.push_back(label->text);
        return texts;
    }

    /// Two levels, which add half to a unit's life and damage.
    void UpgradeTrack(const ItemData& item) {
        GameSettings& settings = game.Data().settings;
        // The settings keep a pointer, so the item must outlive every use of them in the test.
        settings.bricksSettings.availableItemsAtStart.push_back(&item);
        // 2 levels * 0.25 = 0.5, the half that is added.
        settings.statSettings.perLevelStatsMultiplier = 0.25f;
        SaveManager::get->Data().Progression->SetTrackLevel(item.id, 2);
    }
};

TEST_F(TrackDetailsPopupTest, ATapOnABrickOpensItsSheetWithoutStoppingTime) {
    // Relies on the first available loot being a brick, as the result of As is dereferenced
    // unchecked.
    const auto& brick = *R::get->game->lootManager->availableItems.front().As<SequencerItem>();
    game.Tap(brick);
    game.RunFor(0.7f);
    EXPECT_EQ(Popup().correspondingData, brick.Data());
    // The sheet counts from 1: an untouched track reads "level 1", and a saved level of 2 reads
    // "level 3".
    EXPECT_TRUE(IsTextShown("level 1"));
    EXPECT_EQ(Time::Scale(), 1);

    game.Tap(*Popup().refHolder->baseButtonClose);
    game.RunFor(0.2f);
    EXPECT_FALSE(IsTextShown("level 1"));
}

TEST_F(TrackDetailsPopupTest, EachActionFillsTheItemSheetAtTheTrackLevel) {
    // A known colour, so the cursed text further down can be compared exactly.
    game.Data().settings.alterationsSettings.cursedColor = Color::red;
    const BattleActorData trap{
        .actionDatas = {{.type = BattleActionType::MeleeAOE, .damageBase = 6, .AOERange = 2.2f}}};
    ItemData item{.id = "sample", .UnitToSummon = &trap};
    item.ProjectileData.speed = 7.5f;
    item.ProjectileData.baseDamage = 10;
    item.ProjectileData.extraPercentPerLevel = 12.5f;
    item.ProjectileData.poison = item.ProjectileData.stun = true;
    item.AoEData = {.baseDamage = 8, .aoeSize = 2, .poison = true, .stun = true, .extraAOESizePercentPerLevel = 20};
    item.CurrencyData.amount = 3;
    item.HealData.amount = 4;
    item.XPData.amountInPercent = 1.5f;
    item.KillData.nbKillOpponent = 1;
    UpgradeTrack(item);

    // Damage and range grow by different rules. The projectile uses its own 12.5% per level: 10 *
    // 1.25 = 12.5. Area damage stays at 8 while its size grows by 20% per level, 2 * 1.4 = 2.8,
    // shown as 3. The summoned object takes the track bonus, 6 * 1.5 = 9, and its range of 2.2 is
    // shown as 2. Currency, heal, XP and kill gain one per level, such as 3 + 2 = 5. Stun and
    // poison are listed in a different order for projectiles and areas.
    const std::pair<ItemActionType, Texts> sheets[] = {
        {ItemActionType::Projectile, {"Projectile", "Damage", "12.5", "7.5", none, "Poison, Stun"}},
        {ItemActionType::Currency, {"Currency", "Gain", "5", x, none, none}},
        {ItemActionType::Heal, {"Heal", "Heal", "6", x, none, none}},
        {ItemActionType::XP, {"XP", "XP", "3.5%", x, none, none}},
        {ItemActionType::Cloning, {"Cloning", "Clone HP", "52%", x, none, none}},
        {ItemActionType::AoE, {"AoE", "Damage", "8", x, "3", "Stun, Poison"}},
        {ItemActionType::BoostUnitSpeed, {"Boost", "Duration", "3.12s", x, none, none}},
        {ItemActionType::Kill, {"Kill", "Units sacrificed", "3 per side", x, none, none}},
        {ItemActionType::Stim, {"Stim", "Damage gain", "7%", x, none, none}},
        {ItemActionType::SummonObject, {"Object", "Damage", "9", x, "2", none}},
        {ItemActionType::Shockwave, {"Shockwave", "Damage", "10", x, none, none}},
    };
    TrackDetailsPopup& sheet = Popup();
    for (const auto& [action, expected] : sheets) {
        item.actionType = action;
        // One sheet is reused without closing it, so each Show must overwrite all six rows.
        sheet.Show(&item);
        EXPECT_EQ(TextsOf({sheet.itemTypeValue, sheet.itemMainValueLabel, sheet.itemMainValue, sheet.itemSpeedValue,
                           sheet.itemAoeRangeValue, sheet.itemSpecialsValue}),
                  expected);
    }

    item.actionType = ItemActionType::Projectile;
    // A projectile with an area size shows that size in place of the placeholder, and 1.5 is not
    // rounded here.
    item.ProjectileData.aoeSize = 1.5f;
    item.cursed = true;
    sheet.Show(&item);
    EXPECT_THAT(TextsOf({sheet.levelText, sheet.itemAoeRangeValue, sheet.itemSpecialsValue}),
                ElementsAre("level 3", "1.5", "Poison, Stun, <color=#FF0000FF>Cursed</color>"));
}

TEST_F(TrackDetailsPopupTest, ASummonBrickShowsItsUnitWithTheTrackBonus) {
    BattleActorData unit{.fullName = "Sprite", .maxHPBase = 40, .movementData = {.movementSpeed = 2}};
    unit.actionDatas = {{.type = BattleActionType::SpreadProjectilesAttack,
                         .cooldown = 3,
                         .actionRange = 6,
                         .damageBase = 10,
                         .knockback = 0.5f,
                         .poisons = true,
                         .burns = true}};
    const ItemData item{.id = "sample", .cursed = true, .UnitToSummon = &unit};
    UpgradeTrack(item);

    TrackDetailsPopup& sheet = Popup();
    sheet.Show(&item);
    // The bonus goes to life and damage alone: 40 * 1.5 = 60 and 10 * 1.5 = 15. Speed, cooldown,
    // range and knockback appear as given.
    EXPECT_THAT(TextsOf({sheet.itemNameText, sheet.hPValue, sheet.unitDamageValue, sheet.unitSpeedValue,
                         sheet.firerateValue, sheet.rangeValue, sheet.kickbackValue}),
                ElementsAre("Sprite", "60", "15", "2", "3", "6", "0.5"));
    // The brick is cursed, but the unit's specials list just what its action does.
    EXPECT_THAT(TextsOf({sheet.unitTypeValue, sheet.unitAoeRangeValue, sheet.unitSpecialsValue}),
                ElementsAre("Shooter", none, "Poison, Burn"));
    EXPECT_FALSE(sheet.itemStatsContainer->IsActiveSelf());
}

} // namespace
} // namespace fk
