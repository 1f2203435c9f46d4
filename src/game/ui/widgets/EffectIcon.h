#pragma once

#include "engine/scene/Component.h"

namespace fk {

class DiegeticUI;
class Image;
class Label;

enum class UIEffectType { Poison, Slow, Freeze, Shield, Barrier };

/// One status, with its stack count, in a unit's overhead display. It shows while the count is above 0.
class EffectIcon : public Component {
public:
    Ref<Image> icon;
    Ref<Label> valueText;
    UIEffectType type = UIEffectType::Poison;
    int currentValue = 0;

    void Init(DiegeticUI& display);
    void Show();
    void Hide() { SetObjectActive(false); }
    void Refresh(int value);
    void OnIncrease();
    void OnEffectApplied();

private:
    Ref<DiegeticUI> parentUI;
};

} // namespace fk
