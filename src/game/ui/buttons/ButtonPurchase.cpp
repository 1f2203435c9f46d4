/*
 * Turns a price, a currency and a callback into a button that charges the balance and runs the
 * callback. The three setup calls store their values and meet in FinishSetup, which registers for
 * balance changes and draws the button. From then on Refresh compares price and balance to choose
 * the text colour, the icon and whether clicks are taken, while OnClickPurchase makes the
 * comparison again to choose a path. Setup has to come before the first useful Refresh, and Awake
 * before SetCurrencyPrice, which overwrites the label colour that Awake saves.
 */
#include "game/ui/buttons/ButtonPurchase.h"

#include "engine/core/Console.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/EventManager.h"
#include "game/core/R.h"
#include "game/core/U.h"
#include "game/data/ColorScheme.h"
#include "game/ui/widgets/Notification.h"

#include <fmt/core.h>

namespace fk {
namespace {

/// Runs a copy, because the action usually sets the button up again and so replaces itself.
void Run(ButtonPurchase::Action action) {
    // Calling an empty std::function throws, so this test is what lets a screen pass no callback.
    if (action)
        action();
}

} // namespace

void ButtonPurchase::Awake() {
    ButtonCool::Awake();
    originalPriceColor = text->color;
}

void ButtonPurchase::SetCurrencyPrice(int newPrice, CurrencyType currency, Action onSuccess, Action onNotEnough,
                                      std::string before, PlacementTransaction placement) {
    price = newPrice;
    currencyType = currency;
    onClickWithNotEnoughCurrency = std::move(onNotEnough);
    textBefore = std::move(before);
    // The price takes its colour from the tag that Refresh builds with originalPriceColor; the
    // text around it shows in the label's own colour, made white here.
    text->color = Color::white;
    FinishSetup(ButtonPurchaseType::Currency, std::move(onSuccess), placement);
}

void ButtonPurchase::SetToCurrencyRVFallback(int newPrice, CurrencyType currency, Action onSuccess, std::string before,
                                             PlacementTransaction placement) {
    price = newPrice;
    currencyType = currency;
    textBefore = std::move(before);
    FinishSetup(ButtonPurchaseType::CurrencyRVFallback, std::move(onSuccess), placement);
}

void ButtonPurchase::SetRV(Action onSuccess, std::string displayedMessage, PlacementTransaction placement) {
    Enable();
    SetText(std::move(displayedMessage));
    FinishSetup(ButtonPurchaseType::RV, std::move(onSuccess), placement);
}

void ButtonPurchase::FinishSetup(ButtonPurchaseType newType, Action onSuccess, PlacementTransaction placement) {
    type = newType;
    onPurchaseSuccessful = std::move(onSuccess);
    transactionPlacement = placement;
    RVIcon->SetObjectActive(type == ButtonPurchaseType::RV);
    // Screens may set the button up again, even from its own success callback. Testing setupDone
    // before it is raised registers the handler at the first setup only, so repeated setups don't
    // pile up refreshes.
    if (autoRefresh && !setupDone)
        R::get->eventManager->AddCallbackToEvent(ActionType::onCurrencyValueChanged, *this,
                                                 &ButtonPurchase::FollowBalance);
    setupDone = true;
    Refresh();
}

void ButtonPurchase::FollowBalance() {
    Refresh();
    // The badge hides on a disabled button, so it has to decide again after the button has.
    if (notif && notif->IsSetUp())
        notif->Refresh();
}

void ButtonPurchase::Refresh() {
    ButtonCool::Refresh();
    // OnEnable also lands here, possibly before any setup, when price and type still hold their
    // defaults.
    if (!setupDone) {
        console::Warning("Trying to refresh a purchase button that's not setup");
        return;
    }
    if (type == ButtonPurchaseType::RV)
        return;

    const bool affordable = CanPurchase();
    const std::string tooExpensive = U::ColorToHex(R::get->colors->priceTooExpensiveColor);
    // The fallback button stays enabled when the player is short of currency, and shows the video
    // icon instead. An empty colour leaves the affordable price in the label's own colour.
    if (type == ButtonPurchaseType::CurrencyRVFallback) {
        SetPriceText(textBefore, price, currencyType, affordable ? "" : tooExpensive);
        Enable();
        RVIcon->SetObjectActive(!affordable);
    } else if (affordable) {
        SetPriceText(textBefore, price, currencyType, U::ColorToHex(originalPriceColor));
        Enable();
    } else {
        SetPriceText(textBefore, price, currencyType, tooExpensive);
        Disable();
    }
}

void ButtonPurchase::SetPriceText(const std::string& before, int shownPrice, CurrencyType priceType,
                                  const std::string& colorText) {
    // The space belongs to the amount, so "Buy" with a price of 50 reads "Buy 50" followed by the
    // currency's sprite. A non-empty colorText wraps only the number, not the text before it.
    const std::string amount = colorText.empty() ? fmt::format(" {}", shownPrice)
                                                 : fmt::format("<color=#{}> {}</color>", colorText, shownPrice);
    const Currency currency = R::get->economyManager->GetCurrency(priceType);
    SetText(fmt::format("{}{}<sprite name={}>", before, amount, currency.currencySpriteAtlasSpriteName));
}

void ButtonPurchase::OnClickPurchase() {
    if (!setupDone)
        console::Warning("This button isnt setup!" + name());

    // Asked again at the click, since with autoRefresh off the drawn state can lag behind the
    // balance.
    const bool affordable = CanPurchase();
    if (type == ButtonPurchaseType::RV || (type == ButtonPurchaseType::CurrencyRVFallback && !affordable))
        OnWatchedRVToTheEnd();
    else if (affordable)
        DoPurchase();
    else
        Run(onClickWithNotEnoughCurrency);
}

bool ButtonPurchase::CanPurchase() const {
    // An exact match is enough: a balance of 10 pays a price of 10.
    return R::get->economyManager->GetValue(currencyType) >= price;
}

void ButtonPurchase::DoPurchase() {
    // Both the payment type and the charge are settled before the callback, which may read them or
    // give the button a new price.
    lastPurchasePaymentType = LastPurchasePaymentType::Currency;
    R::get->economyManager->AddCurrency(currencyType, -price, transactionPlacement);
    Run(onPurchaseSuccessful);
}

void ButtonPurchase::OnWatchedRVToTheEnd() {
    lastPurchasePaymentType = LastPurchasePaymentType::RV;
    Run(onPurchaseSuccessful);
}

void ButtonPurchase::FailFeedback() {
    // Finishes a shake still running, so that the new one doesn't start from a tilted pose.
    tween::Complete(transform());
    tween::ShakeRotation(transform(), {0, 0, 45}, 0.5f, {.vibrato = 5, .randomness = 45});
}

} // namespace fk
