#pragma once

#include "engine/scene/Component.h"
#include "game/data/EconomyData.h"

#include <map>
#include <string>
#include <vector>

namespace fk {

struct CurrencyWithAmount;

/// The one writer of the player's currencies. Every change is saved at once and shown on the scene's bank. Nothing here
/// throws: a failure is logged, and a change that could not be saved still holds in memory.
class EconomyManager : public Component {
public:
    static constexpr int failed = -1;

    const EconomyGlobalConfig* GlobalConfig = nullptr;

    /// Takes the amounts from the save.
    void Init();

    int GetValue(CurrencyType type) const;
    /// Adds, or spends down to no less than 0, and raises the currency event. `shouldAnalytics` plays the sound of a
    /// gain. Returns the new amount, or `failed`.
    int AddCurrency(CurrencyType type, int amountAdded,
                    PlacementTransaction placement = PlacementTransaction::NotSpecified, bool shouldAnalytics = true);
    /// Sets the amount as given, with no sound and no event. Returns it, or `failed`.
    int ResetCurrency(CurrencyType type, int newValue);

    /// An empty record for a currency that is not set up.
    Currency GetCurrency(CurrencyType type) const;
    std::string GetSoundString(CurrencyType type) const;
    const LootsEconomyData& LootsEconomy() const;
    const CostsEconomyData& CostsEconomy() const;

    void SaveAllCurrencyValues() const;
    /// The amounts by their save keys.
    std::map<std::string, int> GetSavableCurrencyValues() const;
    int CurrencyToHard(const std::vector<CurrencyWithAmount>& amounts) const;

private:
    /// Throws for a currency that is not set up.
    const Currency& RecordOf(CurrencyType type) const;
    void ShowAdded(const Currency& currency, bool gained, PlacementTransaction placement) const;
    void ShowReset(const Currency& currency) const;
};

} // namespace fk
