#pragma once

#include <string>

namespace fk {

struct Sprite;

enum class UpgradeType {
    None = -1,
    ExtraPlayerHP,
    PlayheadSpeed_meta,
    ExtraGoldAtWaveEnd,
    ExtraAOEDamage_meta,
    CritChance_meta,
    CritValue,
    MaxSequencerLenght,
    MaxSequencerHeight,
    PlayheadSpeed_shop,
    PlayerMinionAttack,
    SpecificItemEffect,
    Heal,
    ExtraXP,
    AOESize,
    ExtraAOEDamage_shop,
    CritChance_shop,
};

/// `Meta` is a permanent step. `Shop` is an in-run upgrade, which a single step of the skill wheel unlocks.
enum class UpgradeTarget { Meta, Shop };

/// What permanent and in-run upgrades have in common.
struct UpgradeData {
    std::string Name;
    const Sprite* Icon = nullptr;
    /// -1 lets an in-run upgrade grow without end.
    int levelMax = -1;
    float valuePerLevel = 0;
    bool IsPercent = false;
    UpgradeTarget Target = UpgradeTarget::Meta;
    UpgradeType Type = UpgradeType::ExtraPlayerHP;
};

/// A permanent upgrade, bought step by step on the skill wheel.
struct MenuUpgradeData : UpgradeData {
    std::string Description;
    bool UnlockedAtStart = false;
    float MaxValue = 0;

    /// For editing tools; the game never calls it.
    void OnValidate();
};

/// An upgrade offered at level-ups, which lasts until the level ends.
struct XPUpgradeData : UpgradeData {
    /// The figure that a level-up card shows before any level.
    float valueWithNoUpgrades = 100;
    /// Offered without a step of the skill wheel.
    bool UnlockedAtStart = false;

    float GetBonus(int level) const;
};

} // namespace fk
