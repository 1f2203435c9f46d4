#pragma once

#include "engine/scene/Component.h"
#include "game/data/CurrencyType.h"

namespace fk {

class Label;
class RectTransform;

/// The bank's counter of one currency.
class RessourcePanel : public Component {
public:
    Ref<Label> text;
    /// Where this currency's coins fly to.
    Ref<RectTransform> animAnchor;
    CurrencyType type = CurrencyType::Soft;

    void Init() {}
    void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }
    /// Shows the balance.
    void Refresh();
    void UpdateValue(int newValue, bool pulse = false);
};

} // namespace fk
