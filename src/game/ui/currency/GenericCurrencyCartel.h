#pragma once

#include "engine/scene/Component.h"
#include "game/data/CurrencyType.h"

#include <string_view>

namespace fk {

class Image;
class Label;

/// A reward card for an amount of a currency. It is laid down empty, and revealed by `Show`.
class GenericCurrencyCartel : public Component {
public:
    Ref<Image> icon;
    Ref<Label> quantityText;

    void Init(CurrencyType type, int amount, std::string_view textBeforeAmount = "");
    void Refresh(CurrencyType type, int amount, std::string_view textBeforeAmount = "");
    void Show(bool instant = false);
    void Hide() { SetObjectActive(false); }
};

} // namespace fk
