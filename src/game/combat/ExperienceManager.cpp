/*
 * Turns experience into levels, and each level into a choice of upgrades made while time stands
 * still. `Init` must come first, since it sets the threshold and indexes the upgrade definitions.
 * `GainXP` raises the level and starts the `OfferLevels` routine, which shows the menu and waits
 * on `pickAwaited`; `LevelUpUpgrade` applies the pick and clears that flag, which lets the routine
 * go on. `offeredLevel` trails `currentLevel`, so levels gained during a wait are offered one
 * after another.
 */
#include "game/combat/ExperienceManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/board/GameManager.h"
#include "game/board/LootManager.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/R.h"
#include "game/data/EnumNames.h"
#include "game/data/GameSettings.h"
#include "game/progress/EconomyManager.h"
#include "game/progress/StatsManager.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/XPUpgradeMenu.h"

namespace fk {
namespace {

constexpr std::size_t mostOffers = 3;
/// Real seconds for which the menu shows the card that was picked.
constexpr float lingerTime = 1;

const StatSettings& Settings() {
    return R::get->GS->statSettings;
}

XPUpgradeMenu& Menu() {
    return *battle::Hud().xpUpgradeMenu;
}

bool LevelIsOn() {
    return R::get->game->isOn;
}

bool IsUnlocked(const XPUpgradeData& upgrade) {
    return upgrade.UnlockedAtStart || Settings().GetMenuUpgradesInstancesCount(upgrade.Type) > 0;
}

} // namespace

void ExperienceManager::Init() {
    currentXP = 0;
    xpToNextLevel = static_cast<float>(GetXPToNextLevel());
    upgradeLevels.clear();
    // The dictionary points into the settings' own list, so that list must not be reallocated or
    // shrunk while this is in use.
    for (const XPUpgradeData& upgrade : Settings().xpUpgradeDatas)
        datasDictionary[upgrade.Type] = &upgrade;
}

int ExperienceManager::GetXPToNextLevel() const {
    // The cost grows by the base each level: with a base of 10, level 0 needs 10 and level 1 needs
    // 20.
    return Settings().baseXpToLevelUp * (currentLevel + 1);
}

void ExperienceManager::GainXP(float amount) {
    currentXP += amount;
    const bool levelledUp = currentXP >= xpToNextLevel;
    if (levelledUp) {
        // The level must rise before the new threshold is worked out. With a base of 10, going
        // from 8 to 13 at level 0 leaves 3 to spare, so the next level needs 20 - 3 = 17, counted
        // from 0.
        OnLevelUp();
        xpToNextLevel = static_cast<float>(GetXPToNextLevel()) - (currentXP - xpToNextLevel);
        currentXP = 0;
    }
    BattleManager& battlefield = battle::Field();
    // A large surplus can push the threshold to 0 or below; the bar then shows full, and the
    // division is avoided.
    battlefield.UpdateXPFill(xpToNextLevel > 0 ? Clamp01(currentXP / xpToNextLevel) : 1, /*instant=*/levelledUp);
    battlefield.AddXPVisualFeedback(amount);
}

void ExperienceManager::OnLevelUp() {
    ++currentLevel;
    // While time is held, the running routine picks up the new level in its own loop, and a second
    // one would compete for the menu.
    if (!holdsTime)
        StartRoutine(OfferLevels());
}

Routine ExperienceManager::OfferLevels() {
    while (offeredLevel < currentLevel && LevelIsOn()) {
        ++offeredLevel;
        const std::vector<XPUpgrade> offers = GetNextUpgrades();
        // With nothing to offer, the level is used up without stopping time.
        if (offers.empty())
            continue;
        StopTime();
        // Set before the menu appears, so that a pick always finds the flag raised.
        pickAwaited = true;
        ShowOffers(offers, /*reroll=*/false);
        co_await While([this] { return pickAwaited && LevelIsOn(); });
        // The kill that brought the level can also win the game, and then nobody will pick.
        if (std::exchange(pickAwaited, false))
            Menu().Hide(/*instant=*/true);
        else
            co_await R::ChangeTimeScale(lastTimescale, lingerTime);
    }
    ReleaseTime();
}

void ExperienceManager::ShowOffers(const std::vector<XPUpgrade>& offers, bool reroll) const {
    // Takes `offeredLevel`, since `currentLevel` may already be further on.
    Menu().Setup(offers, offeredLevel);
    Menu().Show(reroll);
}

void ExperienceManager::StopTime() {
    // The scale is saved only on the first stop. On later rounds of the loop it has been altered
    // by the routine itself, but time must still be set to 0 again.
    if (!std::exchange(holdsTime, true))
        lastTimescale = Time::Scale();
    Time::SetScale(0);
}

void ExperienceManager::ReleaseTime() {
    if (!std::exchange(holdsTime, false))
        return;
    if (R::get->ui->IsPaused())
        Time::SetScale(0);
    // The level came in the very frame in which the game was paused, so the scale saved was 0.
    else if (Time::Scale() == 0)
        R::get->RestoreTimeScale();
}

std::vector<XPUpgrade> ExperienceManager::GetNextUpgrades() const {
    std::vector<UpgradeType> candidates;
    std::vector<const ItemData*> bricks;
    for (const XPUpgradeData& upgrade : Settings().xpUpgradeDatas) {
        if (!IsUnlocked(upgrade))
            continue;
        const bool forBrick = upgrade.Type == UpgradeType::SpecificItemEffect;
        if (forBrick)
            std::ranges::copy_if(
                R::get->game->lootManager->unlockedItems, std::back_inserter(bricks),
                [&](const ItemData* brick) { return brick->canBeUpgradedWithXPUpgrade() && CanGrow(upgrade, brick); });
        // The brick upgrade counts as one candidate however many bricks qualify, and as none when
        // no brick does.
        if (forBrick ? !bricks.empty() : CanGrow(upgrade))
            candidates.push_back(upgrade.Type);
    }

    std::vector<XPUpgrade> offers;
    while (offers.size() < mostOffers && !candidates.empty()) {
        const UpgradeType type = dice.Pick(candidates);
        const ItemData* brick = type == UpgradeType::SpecificItemEffect ? dice.Pick(bricks) : nullptr;
        offers.push_back({type, GetCurrentBonusLevel(GetID(type, brick)) + 1, brick});
        // Each brick is offered at most once, but its type stays in the draw while bricks remain.
        // With two bricks and no other candidate, the result is two offers, not three.
        std::erase(bricks, brick);
        if (!brick || bricks.empty())
            std::erase(candidates, type);
    }
    return offers;
}

bool ExperienceManager::CanGrow(const XPUpgradeData& upgrade, const ItemData* itemData) const {
    // A negative `levelMax` means no limit. With a maximum of 3, an upgrade at level 2 can still
    // grow and one at 3 cannot.
    return upgrade.levelMax < 0 || GetCurrentBonusLevel(GetID(upgrade.Type, itemData)) < upgrade.levelMax;
}

void ExperienceManager::OnReroll() {
    ++rerollCount;
    // `pickAwaited` stays as it is, so the routine goes on waiting for the same level's pick. The
    // draw is fresh and may repeat earlier offers.
    ShowOffers(GetNextUpgrades(), /*reroll=*/true);
}

int ExperienceManager::GetRerollPrice() const {
    // A starting cost of 5 gives 5, 10, 15 and so on; the count carries over from one level-up to
    // the next.
    return R::get->economyManager->CostsEconomy().rerollXPUpgradeStartCost * (rerollCount + 1);
}

void ExperienceManager::LevelUpUpgrade(UpgradeType type, const ItemData* itemData) {
    // Healing acts at once and stores no level, so its bonus level stays 0 and it is offered as
    // level 1 each time.
    if (type != UpgradeType::Heal)
        ++upgradeLevels[GetID(type, itemData)];
    else if (const XPUpgradeData* heal = GetData(type))
        battle::Field().PlayerHeal(R::get->statsManager->GetIntValue(heal->valuePerLevel, StatType::PlayerHPHeal));

    if (std::exchange(pickAwaited, false))
        Menu().Hide(/*instant=*/false, lingerTime);
}

std::string ExperienceManager::GetID(UpgradeType type, const ItemData* itemData) {
    std::string key(ToString(type));
    // Each brick has its own level, kept under its `Name`, so bricks with equal names would share
    // one.
    if (type == UpgradeType::SpecificItemEffect && itemData)
        key += "_" + itemData->Name;
    return key;
}

const XPUpgradeData* ExperienceManager::GetData(UpgradeType type) const {
    const auto found = datasDictionary.find(type);
    return found == datasDictionary.end() ? nullptr : found->second;
}

int ExperienceManager::GetCurrentBonusLevel(const std::string& key) const {
    const auto found = upgradeLevels.find(key);
    return found == upgradeLevels.end() ? 0 : found->second;
}

float ExperienceManager::GetBonus(UpgradeType type, const ItemData* itemData, int level) const {
    return GetBonusForTypeAndLevel(type, level == atCurrentLevel ? GetCurrentBonusLevel(GetID(type, itemData)) : level);
}

float ExperienceManager::GetBonusForTypeAndLevel(UpgradeType type, int level) const {
    const XPUpgradeData* upgrade = GetData(type);
    return upgrade ? upgrade->GetBonus(level) : 0;
}

} // namespace fk
