#pragma once

#include "engine/scene/Component.h"
#include "game/progress/CurrencyWithAmount.h"

#include <vector>

namespace fk {

class ButtonCool;
class GenericCurrencyCartel;
class Image;
class Label;
class RectTransform;
class TrackBlockUI;
struct ItemData;

/// Presents what the progress track has just paid: a brick that jumps out of a gift, or a card for each currency. It is
/// shown once, and waits for its continue button.
class ProgressTrackRewardScreen : public Component {
public:
    Ref<Image> background;
    Ref<RectTransform> giftCont;
    Ref<RectTransform> titleCont;
    Ref<Image> ray;
    Ref<Image> gift;
    Ref<Image> giftTop;
    Ref<Image> giftBottom;
    Ref<Image> giftButton;
    Ref<ButtonCool> buttonContinue;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<TrackBlockUI> itemIcon;
    Ref<Image> itemUnitIcon;
    Ref<Image> leftTitle;
    Ref<Image> rightTitle;
    /// Holds the cards and what goes with them.
    Ref<GameObject> currencyCont;
    std::vector<Ref<GenericCurrencyCartel>> listCurrencyCartels;
    float baseAlphaBackground = 0.9f;

    bool isShowing = false;

    bool HasItem() const { return itemReward != nullptr; }
    bool HasCurrency() const { return !currencyRewards.empty(); }

    /// Moves it under the main menu, hidden.
    void Init();
    void Show(const ItemData* item);
    /// Rewards beyond the number of cards are not shown.
    void Show(std::vector<CurrencyWithAmount> currencies);
    void Hide();
    void ShowBackground(bool instant);

    void ClickButtonContinue() { Hide(); }
    void OnClickGift();

private:
    void StartShowing(Routine sequence);
    void ClearStage();
    bool SummonsMinion() const;

    Routine RevealGift();
    void DrawItem();
    void BringGiftIn();
    void BringTitleIn();

    Routine OpenGift();
    void LiftLid();
    void RevealItem();
    void RevealUnit();

    Routine DealCurrencies();

    std::vector<CurrencyWithAmount> currencyRewards;
    const ItemData* itemReward = nullptr;
    float baseBgAlpha = 0;
};

} // namespace fk
