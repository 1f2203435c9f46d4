#pragma once

#include "engine/scene/Component.h"
#include "game/data/CurrencyType.h"

#include <string>

namespace fk {

class Image;
class Label;
struct Sprite;

/// Makes the image on its object show a currency's icon.
class CurrencyIcon : public Component {
public:
    CurrencyType type = CurrencyType::Soft;

private:
    void Start() override;

    Ref<Image> image;
};

/// The live balance of a currency, beside its icon.
class SimpleCurrencyCounter : public Component {
public:
    Ref<Label> QuantityText;
    Ref<Image> Icon;
    CurrencyType Currency = CurrencyType::Soft;

    void Refresh(CurrencyType currency);

private:
    void Start() override { Refresh(Currency); }
    void Update() override;
};

/// A fixed amount beside its icon.
class SimpleCurrencyElement : public Component {
public:
    Ref<Label> AmountText;
    Ref<Image> Icon;

    void Refresh(int amount, CurrencyType currencyType);
    void Refresh(std::string text, const Sprite* icon);

    int GetCurrentAmount() const { return currentAmount; }
    CurrencyType GetCurrentCurrencyType() const { return currentCurrencyType; }

private:
    int currentAmount = 0;
    CurrencyType currentCurrencyType = CurrencyType::Soft;
};

} // namespace fk
