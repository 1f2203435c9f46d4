/*
 * Fills the stat sheet of one brick. Show picks between two sets of rows by the brick's action: a
 * summon brick gets the figures of its unit, any other brick those of its item. The item sheet is
 * written in two passes, first general rows from base figures, then rows that depend on the action
 * and overwrite some of the first. Figures come partly from StatsManager and partly straight from
 * the data.
 */
#include "game/ui/popups/TrackDetailsPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/R.h"
#include "game/core/U.h"
#include "game/data/BattleActorData.h"
#include "game/data/EnumNames.h"
#include "game/data/GameSettings.h"
#include "game/progress/StatsManager.h"
#include "game/ui/widgets/TrackBlockUI.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr char none[] = "<color=#ABABAB>none</color>";
constexpr char notApplicable[] = "<color=#ABABAB>x</color>";

// One entry of a list of specials: the text shows only if `applies` is set.
struct Tag {
    bool applies = false;
    std::string text;
};

// The g format drops trailing zeros, so 2.0 reads "2" and 1.5 reads "1.5". It keeps six
// significant digits, so 1234567 turns into "1.23457e+06".
std::string Decimal(float value) {
    return fmt::format("{:g}", value);
}

// Keeps the order of the tags and puts a comma only between entries that apply: poison and stun
// without burn give "Poison, Stun". With no entry that applies, the grey "none" is returned.
std::string ListOf(const std::vector<Tag>& tags) {
    std::string list;
    for (const Tag& tag : tags)
        if (tag.applies)
            list += (list.empty() ? "" : ", ") + tag.text;
    return list.empty() ? none : list;
}

std::string MinionFigure(MinionStat stat, const BattleActorData& unit) {
    return std::to_string(R::get->statsManager->GetIntMinionStatFromMenu(stat, unit));
}

// Gives a whole number, unlike the area in FillCommonItemRows, which keeps its decimals.
std::string WholeAreaSize(float baseSize) {
    return std::to_string(R::get->statsManager->GetIntValue(baseSize, StatType::AOESize, {.isAOE = true}));
}

// Only the first action decides the class, however many the unit has. A unit without actions has
// none, and the check must come first because front() needs an element.
std::string ClassOf(const BattleActorData& unit) {
    if (unit.actionDatas.empty())
        return none;
    switch (unit.actionDatas.front().type) {
    case BattleActionType::MeleeAttack: return "Melee";
    case BattleActionType::ProjectileAttack:
    case BattleActionType::SpreadProjectilesAttack: return "Shooter";
    case BattleActionType::Summon: return "Summoner";
    case BattleActionType::HitOnTouch: return "Spiky";
    case BattleActionType::StopAllProjectiles: return "BulletProof";
    case BattleActionType::JumpOnTarget: return "Hooper";
    // Leaves the switch for the return at the end, which also serves a type without a case of its
    // own.
    case BattleActionType::MeleeAOE: break;
    }
    return "Meelee AoE";
}

// Poison, burn and stun are read only for projectile and area items, as each keeps them in its own
// data. The curse is added last and for every kind of action, so another item lists either
// "Cursed" or "none".
std::string SpecialsOf(const ItemData& item) {
    std::vector<Tag> tags;
    if (item.actionType == ItemActionType::Projectile) {
        const OffensiveProjectileItemData& shot = item.ProjectileData;
        tags = {{shot.poison, "Poison"}, {shot.burn, "Burn"}, {shot.stun, "Stun"}};
    } else if (item.actionType == ItemActionType::AoE) {
        const AoEData& strike = item.AoEData;
        tags = {{strike.stun, "Stun"}, {strike.burn, "Burn"}, {strike.poison, "Poison"}};
    }
    const std::string curseColor = U::ColorToHex(R::get->GS->alterationsSettings.cursedColor);
    tags.push_back({item.cursed, fmt::format("<color=#{}>Cursed</color>", curseColor)});
    return ListOf(tags);
}

void ShowPortrait(Image& portrait, const Sprite* sprite, float scale, float height) {
    portrait.sprite = sprite;
    portrait.transform().SetLocalScale(scale);
    portrait.transform().SetLocalPosition({0, height, 0});
}

} // namespace

// The base popup opens first, then the sheet is filled. The pointer is kept in correspondingData,
// not a copy, so the item must outlive that use.
void TrackDetailsPopup::Show(const ItemData* itemToShow) {
    PopupBase::Show();
    correspondingData = itemToShow;
    blockVisualisation->CreateItemVisual(itemToShow);
    rarityLabel->text = ToString(itemToShow->Rarity);
    // Levels are stored from 0 and shown from 1, so a stored 0 reads "level 1".
    levelText->text = fmt::format("level {}", SaturatingAdd(itemToShow->GetCurrentUpgradeLevel(), 1));

    // SummonObject also carries a UnitToSummon, but it counts as an item here and takes its
    // figures in FillActionRows.
    const bool isUnit = itemToShow->actionType == ItemActionType::Summon;
    unitStatsContainer->SetActive(isUnit);
    itemStatsContainer->SetActive(!isUnit);
    if (isUnit)
        FillUnitSheet(*itemToShow->UnitToSummon);
    else
        FillItemSheet(*itemToShow);
}

// The first five figures go through StatsManager, while area and kickback are the unit's base
// figures.
void TrackDetailsPopup::FillUnitSheet(const BattleActorData& unit) {
    ShowPortrait(*trackPortrait, unit.prefab.sprite, /*scale=*/1, /*height=*/30);
    itemNameText->text = unit.fullName;
    hPValue->text = MinionFigure(MinionStat::MinionHP, unit);
    unitSpeedValue->text = MinionFigure(MinionStat::MinionSpeed, unit);
    firerateValue->text = MinionFigure(MinionStat::Firerate, unit);
    rangeValue->text = MinionFigure(MinionStat::MinionAoeRange, unit);
    unitDamageValue->text = MinionFigure(MinionStat::MinionDamage, unit);
    unitTypeValue->text = ClassOf(unit);
    // An area of exactly 0 is shown as "none", not as a number.
    unitAoeRangeValue->text = unit.GetBaseAOERange() == 0 ? none : Decimal(unit.GetBaseAOERange());
    kickbackValue->text = Decimal(unit.GetBaseKickback());
    unitSpecialsValue->text =
        ListOf({{unit.HasPoison(), "Poison"}, {unit.HasBurn(), "Burn"}, {unit.HasStun(), "Stun"}});
    descriptionText->text = unit.description;
    typeLabel->text = "Unit";
}

void TrackDetailsPopup::FillItemSheet(const ItemData& item) {
    ShowPortrait(*trackPortrait, item.Icon, /*scale=*/0.6f, /*height=*/0);
    itemNameText->text = item.Name;
    FillCommonItemRows(item);
    // Must follow FillCommonItemRows, since it overwrites some of the same labels. In the other
    // order the base figures would replace those for the current level.
    FillActionRows(item);
    itemSpecialsValue->text = SpecialsOf(item);
    unitTypeValue->text = ToString(item.actionType);
    descriptionText->text = item.Description;
    typeLabel->text = "Item";
}

// Sets the defaults that FillActionRows may replace. Speed is the exception: it is final here, and
// an item that is not a projectile gets the grey "x".
void TrackDetailsPopup::FillCommonItemRows(const ItemData& item) {
    const StatsManager& stats = *R::get->statsManager;
    itemTypeValue->text = ToString(item.actionType);
    const bool flies = item.actionType == ItemActionType::Projectile;
    itemSpeedValue->text = flies ? Decimal(item.ProjectileData.speed) : notApplicable;

    float size = 0;
    // Found before the damage, because `hasArea` also tells StatsManager whether to treat that
    // damage as area damage.
    const bool hasArea = HasAOE(&item, size);
    itemAoeRangeValue->text = hasArea ? Decimal(stats.GetValue(size, StatType::AOESize, {.isAOE = true})) : none;

    float damage = 0;
    const bool hurts = HasDamage(&item, damage);
    itemMainValueLabel->text = "Damage";
    itemMainValue->text = hurts ? Decimal(stats.GetValue(damage, StatType::Attack, {.isAOE = hasArea})) : none;
}

// Each case replaces only what differs for its action, and rows it leaves alone keep the text from
// FillCommonItemRows. The level goes to the lookups as stored, counted from 0, without the 1 that
// Show adds for display.
void TrackDetailsPopup::FillActionRows(const ItemData& item) {
    const int level = item.GetCurrentUpgradeLevel();
    const auto showMain = [this](std::string label, std::string value) {
        itemMainValueLabel->text = std::move(label);
        itemMainValue->text = std::move(value);
    };

    switch (item.actionType) {
    case ItemActionType::Projectile:
        // Replaces the value only, so the label still reads "Damage".
        itemMainValue->text = Decimal(item.ProjectileData.GetItemDamageForLevel(level));
        break;
    case ItemActionType::Currency: showMain("Gain", Decimal(item.CurrencyData.GetCurrencyValue(level))); break;
    case ItemActionType::Heal: showMain("Heal", Decimal(item.HealData.GetHealValue(level))); break;
    case ItemActionType::XP: showMain("XP", Decimal(item.XPData.GetXPPercent(level)) + "%"); break;
    case ItemActionType::Cloning:
        // The lookup gives a fraction, so 0.5 is shown as "50%".
        showMain("Clone HP", Decimal(100 * item.CloningData.GetDividedLife(level)) + "%");
        break;
    // Only the area is taken for the current level. The damage row stays as the common pass wrote
    // it.
    case ItemActionType::AoE: itemAoeRangeValue->text = WholeAreaSize(item.AoEData.GetAOESize(level)); break;
    case ItemActionType::BoostUnitSpeed:
        showMain("Duration", Decimal(item.BoostData.GetBoostDuration(level)) + "s");
        itemTypeValue->text = "Boost";
        break;
    case ItemActionType::Kill:
        showMain("Units sacrificed", fmt::format("{} per side", item.KillData.GetOpponentKillAmount(level)));
        break;
    case ItemActionType::Stim: showMain("Damage gain", Decimal(item.StimData.GetDamageBoost(level)) + "%"); break;
    case ItemActionType::SummonObject:
        itemMainValue->text = MinionFigure(MinionStat::MinionDamage, *item.UnitToSummon);
        itemTypeValue->text = "Object";
        itemAoeRangeValue->text = WholeAreaSize(item.UnitToSummon->GetBaseAOERange());
        break;
    case ItemActionType::Shockwave: itemMainValue->text = std::to_string(item.ShockwaveData.baseDamage); break;
    // Empties the main row, which would otherwise read "Damage" and "none" for an action that has
    // neither.
    default: showMain("", "");
    }
}

// `value` is written on every path, so callers need not preset it. Other actions give 0 and thus
// false.
bool TrackDetailsPopup::HasAOE(const ItemData* data, float& value) {
    switch (data->actionType) {
    case ItemActionType::AoE: value = data->AoEData.aoeSize; break;
    case ItemActionType::Projectile: value = data->ProjectileData.aoeSize; break;
    default: value = 0;
    }
    return value > 0;
}

// Shockwave counts here but not in HasAOE, so its damage is looked up without the area flag.
bool TrackDetailsPopup::HasDamage(const ItemData* data, float& value) {
    switch (data->actionType) {
    case ItemActionType::Projectile: value = static_cast<float>(data->ProjectileData.baseDamage); break;
    case ItemActionType::AoE: value = static_cast<float>(data->AoEData.baseDamage); break;
    case ItemActionType::Shockwave: value = static_cast<float>(data->ShockwaveData.baseDamage); break;
    default: value = 0;
    }
    return value > 0;
}

} // namespace fk
