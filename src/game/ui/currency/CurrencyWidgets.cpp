/*
 * Fills icons and amounts from the economy manager: the icon once at start, the counter's number
 * on every frame, and the element's amount only when Refresh is called.
 */
#include "game/ui/currency/CurrencyWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/R.h"
#include "game/progress/EconomyManager.h"

namespace fk {
namespace {

const Sprite* IconOf(CurrencyType type) {
    return R::get->economyManager->GetCurrency(type).icon;
}

} // namespace

void CurrencyIcon::Start() {
    // Needs an Image on the same object. A type changed after Start has no effect on the picture.
    image = GetComponent<Image>();
    image->sprite = IconOf(type);
}

void SimpleCurrencyCounter::Refresh(CurrencyType currency) {
    Currency = currency;
    Icon->sprite = IconOf(currency);
}

void SimpleCurrencyCounter::Update() {
    QuantityText->text = std::to_string(R::get->economyManager->GetValue(Currency));
}

void SimpleCurrencyElement::Refresh(int amount, CurrencyType currencyType) {
    currentAmount = amount;
    currentCurrencyType = currencyType;
    Refresh(std::to_string(amount), IconOf(currencyType));
}

// Changes only what is displayed; currentAmount and currentCurrencyType keep the values of the
// last refresh by amount.
void SimpleCurrencyElement::Refresh(std::string text, const Sprite* icon) {
    AmountText->text = std::move(text);
    Icon->sprite = icon;
}

} // namespace fk
