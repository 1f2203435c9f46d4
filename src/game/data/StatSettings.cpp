/*
 * Derives the skill wheel from its repeating pattern, and from the wheel the bonuses, the price
 * and the next upgrade. The order of steps is not stored: it is rebuilt from the pattern on each
 * request, up to the steps bought for a bonus and in full for the next type. The same pattern and
 * caps must therefore give the same order each time, or steps already bought would change their
 * type. A separate pass for editing tools brings the pattern into line with the definitions.
 */
#include "game/data/StatSettings.h"

#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "game/core/OrvaneLogger.h"
#include "game/data/EnumNames.h"

#include <fmt/core.h>

#include <algorithm>

namespace fk {
namespace {

/// How many steps of the wheel an upgrade may take.
int Cap(const UpgradeData& upgrade) {
    // A shop upgrade is a single step, whatever its `levelMax`.
    return upgrade.Target == UpgradeTarget::Shop ? 1 : upgrade.levelMax;
}

/// The first steps of the wheel. Stats ask for the steps bought on every hit, so this goes no further than it must.
std::vector<UpgradeType> Sequence(const StatSettings& settings, int length) {
    // Once every type in the pattern is at its cap, nothing more can be added; this many refusals
    // in a row end the search.
    constexpr int refusalLimit = 200;
    const std::vector<UpgradeType>& pattern = settings.UpgradesPattern;

    std::vector<UpgradeType> steps;
    // A negative length would turn into a huge unsigned size here.
    steps.reserve(std::max(length, 0));
    int refusals = 0;
    // The cursor also moves past refused entries, so it runs ahead of the steps. A pattern of A
    // and B with caps of 1 and 3 gives A, B, B, B for a length of 4.
    for (std::size_t cursor = 0; std::ssize(steps) < length; ++cursor) {
        // The empty test must come before the modulo below, which would divide by zero.
        if (pattern.empty() || refusals == refusalLimit) {
            console::Log("error in GetListOfAllUpgrades");
            break;
        }
        const UpgradeType type = pattern[cursor % pattern.size()];
        const UpgradeData* upgrade = settings.GetUpgrade(type);
        if (!upgrade)
            break;
        if (std::ranges::count(steps, type) < Cap(*upgrade)) {
            steps.push_back(type);
            refusals = 0;
        } else {
            ++refusals;
        }
    }
    return steps;
}

void Warn(const std::string& message) {
    OrvaneLogger::LogWarning(message, LogCategory::System, {}, /*forceLogInConsole=*/true);
}

void FitPattern(std::vector<UpgradeType>& pattern, const UpgradeData& upgrade, bool soldOnWheel) {
    // A type that is not sold on the wheel is allowed no entry, so the trim below removes all of
    // them.
    const int allowance = soldOnWheel ? Cap(upgrade) : 0;
    // Taken before the trim, so a type that is trimmed away is not added back below.
    const auto count = std::ranges::count(pattern, upgrade.Type);
    if (allowance >= 0 && count > allowance) {
        int seen = 0;
        // Keeps the earliest entries: with 2 allowed out of four, the third and fourth go. The
        // counter is captured by reference because the algorithm may copy the predicate.
        std::erase_if(pattern, [&](UpgradeType type) { return type == upgrade.Type && ++seen > allowance; });
        Warn(fmt::format("Too much {0} in UpgradesPattern (max {1})", ToString(upgrade.Type), allowance));
    }
    if (count == 0 && soldOnWheel) {
        pattern.push_back(upgrade.Type);
        Warn(fmt::format("Missed upgrade {0} in UpgradesPattern! Getting added at the end.", ToString(upgrade.Type)));
    }
}

} // namespace

int StatSettings::GetTotalMenuUpgrades() const {
    // An XP upgrade counts as one step, and only if it is not unlocked at the start. Three of
    // those and menu caps of 5 and 10 make 18.
    double total = std::ranges::count(xpUpgradeDatas, false, &XPUpgradeData::UnlockedAtStart);
    for (const MenuUpgradeData& upgrade : AvailableMenuUpgrades)
        total += upgrade.levelMax;
    return SaturateToInt(total);
}

std::vector<UpgradeType> StatSettings::GetListOfAllMenuUpgrades() const {
    return Sequence(*this, GetTotalMenuUpgrades());
}

int StatSettings::GetMenuUpgradesInstancesCount(UpgradeType type) const {
    return static_cast<int>(std::ranges::count(Sequence(*this, GetStepsBought()), type));
}

float StatSettings::GetMenuUpgradeBonusValue(UpgradeType type) const {
    const UpgradeData* upgrade = GetUpgrade(type);
    if (!upgrade)
        return 0;
    // A percent upgrade comes back divided by 100, any other in its own unit.
    return upgrade->valuePerLevel * GetMenuUpgradesInstancesCount(type) / (upgrade->IsPercent ? 100 : 1);
}

int StatSettings::GetCurrentMenuUpgratePrice() const {
    // The price rises by one step value per purchase: with 10, the first costs 10 and the fourth
    // 40.
    return SaturateToInt(UpgradePriceStepValue * (GetStepsBought() + 1.0));
}

UpgradeType StatSettings::GetNextMenuUpgradeType() const {
    const std::vector<UpgradeType> steps = GetListOfAllMenuUpgrades();
    // The number of steps bought is also the index, from 0, of the next one. The bounds test
    // covers a complete wheel and a sequence that ended early.
    const auto next = static_cast<std::size_t>(GetStepsBought());
    return next < steps.size() ? steps[next] : UpgradeType::None;
}

const UpgradeData* StatSettings::GetUpgrade(UpgradeType type) const {
    // Menu upgrades are searched first and so win if a type is in both lists. The pointer refers
    // into the vector and lasts only until that vector is changed.
    for (const UpgradeData& upgrade : AvailableMenuUpgrades) {
        if (upgrade.Type == type)
            return &upgrade;
    }
    for (const UpgradeData& upgrade : xpUpgradeDatas) {
        if (upgrade.Type == type)
            return &upgrade;
    }
    OrvaneLogger::Log(fmt::format("No element matches\n Upgrade Type {0} has not been fouind in data!", ToString(type)),
                      LogCategory::System);
    return nullptr;
}

void StatSettings::OnValidate() {
    // Missing types are appended as they are met, so XP upgrades land before menu upgrades.
    for (const XPUpgradeData& upgrade : xpUpgradeDatas)
        FitPattern(UpgradesPattern, upgrade, /*soldOnWheel=*/!upgrade.UnlockedAtStart);
    for (const MenuUpgradeData& upgrade : AvailableMenuUpgrades)
        FitPattern(UpgradesPattern, upgrade, /*soldOnWheel=*/true);
}

} // namespace fk
