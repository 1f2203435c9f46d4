#pragma once

#include "engine/core/Color.h"
#include "game/progress/EconomyManager.h"
#include "game/ui/buttons/ButtonCool.h"

#include <functional>

namespace fk {

/// A button that shows a price and spends it. Its screen sets it up in code; it takes no clicks while the player
/// cannot pay.
class ButtonPurchase : public ButtonCool {
public:
    using Action = std::function<void()>;

    /// `RV` is a rewarded video.
    enum class ButtonPurchaseType { Currency, RV, CurrencyRVFallback };
    enum class LastPurchasePaymentType { Currency, RV };

    Ref<Image> RVIcon;
    /// Once set up, the button and its badge follow the balance.
    bool autoRefresh = true;
    ButtonPurchaseType type = ButtonPurchaseType::Currency;
    CurrencyType currencyType = CurrencyType::Soft;
    int price = 10;
    LastPurchasePaymentType lastPurchasePaymentType = LastPurchasePaymentType::Currency;

    virtual void SetCurrencyPrice(int newPrice, CurrencyType currency, Action onSuccess, Action onNotEnough,
                                  std::string before = "",
                                  PlacementTransaction placement = PlacementTransaction::NotSpecified);
    virtual void SetToCurrencyRVFallback(int newPrice, CurrencyType currency, Action onSuccess, std::string before = "",
                                         PlacementTransaction placement = PlacementTransaction::NotSpecified);
    void SetRV(Action onSuccess, std::string displayedMessage = "Continue",
               PlacementTransaction placement = PlacementTransaction::NotSpecified);

    void Refresh() override;
    virtual void OnClickPurchase();
    virtual bool CanPurchase() const;
    virtual void DoPurchase();
    void OnWatchedRVToTheEnd();
    void FailFeedback();
    virtual void SetPriceText(const std::string& before, int shownPrice, CurrencyType priceType,
                              const std::string& colorText = "");

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void FinishSetup(ButtonPurchaseType newType, Action onSuccess, PlacementTransaction placement);
    void FollowBalance();

    bool setupDone = false;
    Action onPurchaseSuccessful;
    Action onClickWithNotEnoughCurrency;
    PlacementTransaction transactionPlacement = PlacementTransaction::NotSpecified;
    Color originalPriceColor = Color::white;
    std::string textBefore;
};

} // namespace fk
