/*
 * Holds the currency amounts in memory, in GlobalConfig, and passes each change on to the save and
 * to the bank on screen. Init has to fill the amounts before they are read or added to. A change
 * looks up the currency's record, updates memory, writes the save, then refreshes the display; a
 * failed write is held back until the display has followed and is then logged and returned as
 * failed. Display errors are caught separately, so they do not turn a completed change into a
 * failure.
 */
#include "game/progress/EconomyManager.h"

#include "engine/core/Console.h"
#include "game/core/EventManager.h"
#include "game/core/R.h"
#include "game/core/SoundManager.h"
#include "game/data/EnumNames.h"
#include "game/menu/MainMenu.h"
#include "game/progress/SaveManager.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/screens/MenuTop.h"
#include "game/ui/screens/UIManager.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fk {
namespace {

/// Null while the scene is still starting up.
Ref<Bank> BankOfScene() {
    // The bank hangs from a different owner in each mode, and any link of that chain may still be
    // null.
    const R& registry = *R::get;
    Ref<MenuTop> top;
    if (registry.mode == Mode::Game && registry.ui)
        top = registry.ui->menuTop;
    else if (registry.mode == Mode::Menu && registry.mainMenu)
        top = registry.mainMenu->menuTop;
    return top ? top->bank : nullptr;
}

void LogReadFailure(CurrencyType type, const std::exception& failure) {
    console::Log(fmt::format("Error when getting currency {} value. Details : {}", ToString(type), failure.what()));
}

} // namespace

void EconomyManager::Init() {
    // The emplace below does not overwrite, so amounts from an earlier Init would survive without
    // this. For a currency listed twice the first record wins, as it does in RecordOf.
    GlobalConfig->currenciesAmount.clear();
    for (const Currency& currency : GlobalConfig->currenciesSetup)
        GlobalConfig->currenciesAmount.emplace(currency.type, SaveManager::get->GetCurrencyValue(currency.playerPrefs));
}

// A currency that is not set up, or has no amount loaded, reads as 0 and leaves a log line, so the
// result alone does not tell an empty balance from a failed lookup.
int EconomyManager::GetValue(CurrencyType type) const {
    try {
        return GlobalConfig->currenciesAmount.at(RecordOf(type).type);
    } catch (const std::exception& failure) {
        LogReadFailure(type, failure);
        return 0;
    }
}

// A result of failed does not prove that nothing changed: if only the save failed, memory already
// holds the new amount, and calling again would add it twice.
int EconomyManager::AddCurrency(CurrencyType type, int amountAdded, PlacementTransaction placement,
                                bool shouldAnalytics) {
    try {
        const Currency& currency = RecordOf(type);
        int& amount = GlobalConfig->currenciesAmount.at(type);
        // Overspending is not refused: 30 with -50 added ends at 0. As the amount cannot go below
        // 0, a real result is not mistaken for failed.
        amount = std::max(SaturatingAdd(amount, amountAdded), 0);
        const SaveFailure unsaved = SaveManager::get->SetCurrencyValue(currency.playerPrefs, amount);

        // Judged by the sign of the request, so adding 0 is neither a gain nor a reason for the
        // sound or the pulse.
        const bool gained = amountAdded > 0;
        if (gained && shouldAnalytics)
            SoundManager::get->Play(currency.soundWhenGained);
        // Raised after the amount is stored, so that listeners who ask GetValue see the new
        // balance.
        R::get->eventManager->onCurrencyValueChanged.Invoke();
        ShowAdded(currency, gained, placement);

        // Reported last, so that the screen follows the amount in memory all the same.
        if (unsaved)
            throw std::runtime_error(*unsaved);
        return amount;
    } catch (const std::exception& failure) {
        console::Error(fmt::format("Error caught when adding currency. Details: \n{}", failure.what()));
        return failed;
    }
}

int EconomyManager::ResetCurrency(CurrencyType type, int newValue) {
    try {
        const Currency& currency = RecordOf(type);
        // A type listed twice has two records but one amount, and only the first record's key
        // would be written. The check comes before any change, so a refusal leaves the balance
        // untouched.
        if (std::ranges::count(GlobalConfig->currenciesSetup, type, &Currency::type) > 1)
            throw std::runtime_error(fmt::format("{} is set up more than once", ToString(type)));
        // Unlike AddCurrency, which needs an existing amount, this creates one if it is absent.
        GlobalConfig->currenciesAmount[type] = newValue;
        const SaveFailure unsaved = SaveManager::get->SetCurrencyValue(currency.playerPrefs, newValue);
        ShowReset(currency);
        if (unsaved)
            throw std::runtime_error(*unsaved);
        return newValue;
    } catch (const std::exception& failure) {
        console::Error(fmt::format("Error caught when resetting currency. Details: \n{}\n", failure.what()));
        return failed;
    }
}

// Has its own catch because the amount is already changed by now: an exception that got out would
// make AddCurrency report failed for a display problem.
void EconomyManager::ShowAdded(const Currency& currency, bool gained, PlacementTransaction placement) const {
    try {
        BankOfScene()->UpdateValue(currency.type, GetValue(currency.type), /*pulse=*/gained);
    } catch (const std::exception& failure) {
        console::Error(fmt::format(
            "Error caught when trying to display currency : {} new amount. \n Mode is {}, placement {}.Details : \n{}",
            currency.fullName, ToString(R::get->mode), ToString(placement), failure.what()));
    }
}

void EconomyManager::ShowReset(const Currency& currency) const {
    try {
        // A reset can come while the scene has no bank yet; then there is nothing to refresh and
        // nothing is logged.
        if (const Ref<Bank> bank = BankOfScene())
            bank->UpdateValue(currency.type, GetValue(currency.type));
    } catch (const std::exception& failure) {
        console::Error(fmt::format("Error caught when trying to display currency : {} new amount. Details : \n{}\n",
                                   currency.fullName, failure.what()));
    }
}

// Returns a reference into the settings list, not a copy, so it holds only as long as that list is
// left alone.
const Currency& EconomyManager::RecordOf(CurrencyType type) const {
    const auto found = std::ranges::find(GlobalConfig->currenciesSetup, type, &Currency::type);
    if (found == GlobalConfig->currenciesSetup.end())
        throw std::runtime_error(fmt::format("{} is not set up", ToString(type)));
    return *found;
}

// The lookup for callers who would rather get an empty record than an exception. It returns a
// copy.
Currency EconomyManager::GetCurrency(CurrencyType type) const {
    const auto found = std::ranges::find(GlobalConfig->currenciesSetup, type, &Currency::type);
    return found == GlobalConfig->currenciesSetup.end() ? Currency{} : *found;
}

std::string EconomyManager::GetSoundString(CurrencyType type) const {
    try {
        return RecordOf(type).soundWhenGained;
    } catch (const std::exception& failure) {
        LogReadFailure(type, failure);
        return {};
    }
}

const LootsEconomyData& EconomyManager::LootsEconomy() const {
    return GlobalConfig->LootsEconomyDatas.at(0);
}

const CostsEconomyData& EconomyManager::CostsEconomy() const {
    return GlobalConfig->CostsEconomyDatas.at(0);
}

// Single changes are saved as they happen. This writes all amounts again from memory, which also
// gives a new chance to one whose own save failed.
void EconomyManager::SaveAllCurrencyValues() const {
    for (const Currency& currency : GlobalConfig->currenciesSetup)
        SaveManager::get->SetCurrencyValue(currency.playerPrefs, GetValue(currency.type));
}

std::map<std::string, int> EconomyManager::GetSavableCurrencyValues() const {
    std::map<std::string, int> values;
    // If two currencies share a save key, the first one listed keeps it.
    for (const Currency& currency : GlobalConfig->currenciesSetup)
        values.emplace(currency.playerPrefs, GetValue(currency.type));
    return values;
}

int EconomyManager::CurrencyToHard(const std::vector<CurrencyWithAmount>& /*amounts*/) const {
    // The price does not depend on the amounts; an empty list costs the same.
    constexpr int flatPrice = 100;
    return flatPrice;
}

} // namespace fk
