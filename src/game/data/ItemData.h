#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "game/data/Faction.h"
#include "game/data/ItemEffects.h"

#include <string>
#include <vector>

namespace fk {

struct BattleActorData;

enum class ItemActionType {
    Undefined = -1,
    Summon,
    Projectile,
    Currency,
    Heal,
    XP,
    Cloning,
    AoE,
    BoostUnitSpeed,
    Kill,
    Stim,
    SummonObject,
    Shockwave,
};

enum class BrickRarity { Common, Uncommon, Rare, Legendary };

/// A horizontal fret is crossed by a playhead that moves along x.
enum class DirectionType { Horizontal, Vertical };

/// The mean of some cells; the origin for none.
Vec2 CenterOf(const std::vector<Vec2i>& cells);

/// The definition of a brick: its shape, its looks and the action that its frets fire. Of the effect records, only
/// the one that matches `actionType` is read.
struct ItemData {
    struct FretData {
        /// A fraction of the brick's width, or of its height for a vertical fret.
        float Position = 0;
        DirectionType Direction = DirectionType::Horizontal;
    };

    std::string Name;
    /// Also the key of its track in the save.
    std::string id;
    std::string Description;
    bool unlockedAtStart = false;
    const Sprite* Icon = nullptr;
    /// The cells it covers, from its origin cell, y pointing up.
    std::vector<Vec2i> SlotsTakenPositions;
    /// Each success of its action costs the base one point of life.
    bool cursed = false;
    Color GradientTop{0, 1, 1, 1};
    Color GradientBot{0, 1, 1, 1};
    Color OutlineAndFretColor{0, 1, 1, 1};
    Color ItemThicknessColor{0, 1, 1, 1};
    int Price = 20;
    BrickRarity Rarity = BrickRarity::Common;
    /// Without effect: the board lays frets out by rule.
    std::vector<FretData> FretsData;

    ItemActionType actionType = ItemActionType::Summon;
    const BattleActorData* UnitToSummon = nullptr;
    OffensiveProjectileItemData ProjectileData;
    Faction projectileTargetFaction = Faction::Enemy;
    fk::CloningData CloningData;
    fk::BoostData BoostData;
    fk::StimData StimData;
    fk::ShockwaveData ShockwaveData;
    SpawnCurrencyData CurrencyData;
    HealHPData HealData;
    fk::XPData XPData;
    fk::AoEData AoEData;
    fk::KillData KillData;
    /// The actions for which a level-up may offer an upgrade of this very brick.
    std::vector<ItemActionType> XPUpgradeableTypes{ItemActionType::Projectile, ItemActionType::Currency,
                                                   ItemActionType::Heal, ItemActionType::XP};

    /// Completes a freshly loaded shape: it always holds its origin.
    void AddOriginCell();

    const std::string& GetDescription() const { return Description; }
    std::string GetMainStatName() const;
    bool canBeUpgradedWithXPUpgrade() const;
    /// True for both summon actions.
    bool SummonsUnit() const;
    /// The level of its track in the save.
    int GetCurrentUpgradeLevel() const;

    int GetItemWidth() const;
    int GetItemHeight() const;
    /// The mean of its cells.
    Vec2 GetItemCenterOffset() const;
    /// Lists and counts the cells of the row that a vertical fret crosses.
    int GetItemWidthAtPosition(float fretPosition, std::vector<Vec2i>& slotsCrossedByFret) const;
    /// Lists and counts the cells of the column that a horizontal fret crosses.
    int GetItemHeightAtPosition(float fretPosition, std::vector<Vec2i>& slotsCrossedByFret) const;
};

using FretData = ItemData::FretData;

} // namespace fk
