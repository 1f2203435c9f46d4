#pragma once

#include "engine/scene/Component.h"
#include "game/data/UpgradeData.h"

#include <map>
#include <string>
#include <vector>

namespace fk {

struct ItemData;

/// One offer of a level-up.
struct XPUpgrade {
    UpgradeType type = UpgradeType::None;
    /// The level that the upgrade reaches when picked.
    int level = 0;
    /// The brick of a `SpecificItemEffect` offer.
    const ItemData* itemData = nullptr;
};

/// The experience, levels and upgrades of one run. A level-up stops time and opens the menu of offers; levels gained
/// meanwhile wait their turn, and time comes back a second after the last pick.
///
/// The pause popup stops time too, and whichever of the two lets go last restarts it: this class leaves time stopped
/// while `UIManager::IsPaused`, and the popup does while `IsHoldingTime`.
class ExperienceManager : public Component {
public:
    static constexpr int atCurrentLevel = -1;

    float currentXP = 0;
    /// Lowered by what the last level-up had to spare, and so possibly 0 or less.
    float xpToNextLevel = 0;
    int currentLevel = 0;

    void Init();

    /// Gives at most one level, however large the amount.
    void GainXP(float amount);
    int GetXPToNextLevel() const;

    /// Draws up to three offers.
    std::vector<XPUpgrade> GetNextUpgrades() const;
    /// The menu has taken the price already.
    void OnReroll();
    int GetRerollPrice() const;
    /// Applies a pick, and closes the menu that was waiting for it.
    void LevelUpUpgrade(UpgradeType type, const ItemData* itemData = nullptr);
    /// From a level-up until a second after the last pick.
    bool IsHoldingTime() const { return holdsTime; }

    static std::string GetID(UpgradeType type, const ItemData* itemData = nullptr);
    /// Null for a type without a definition, which gives no bonus.
    const XPUpgradeData* GetData(UpgradeType type) const;
    int GetCurrentBonusLevel(const std::string& key) const;
    float GetBonus(UpgradeType type, const ItemData* itemData = nullptr, int level = atCurrentLevel) const;
    float GetBonusForTypeAndLevel(UpgradeType type, int level) const;

private:
    void OnLevelUp();
    Routine OfferLevels();
    void ShowOffers(const std::vector<XPUpgrade>& offers, bool reroll) const;
    void StopTime();
    void ReleaseTime();
    bool CanGrow(const XPUpgradeData& upgrade, const ItemData* itemData = nullptr) const;

    std::map<std::string, int> upgradeLevels;
    std::map<UpgradeType, const XPUpgradeData*> datasDictionary;
    float lastTimescale = 0;
    int rerollCount = 0;
    /// The last level that had its turn at the menu.
    int offeredLevel = 0;
    bool pickAwaited = false;
    bool holdsTime = false;
};

} // namespace fk
