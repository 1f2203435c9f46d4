#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace fk {

class BattleActor;
class BetterFillBar;
class EffectIcon;
class RectTransform;
enum class UIEffectType;

/// The display over a unit's head: its life bar and a row of status icons. It stays hidden until the first wound.
class DiegeticUI : public Component {
public:
    Ref<BetterFillBar> lifeBar;
    /// Damage numbers start from here.
    Ref<RectTransform> lifeBarCont;
    Ref<BattleActor> parentActor;

    void Init(BattleActor& parent);
    void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }

    /// Tougher units get wider bars, within limits.
    void SetupLifebarSize(float lifeForWidth);
    void UpdateLifebar(float ratio, bool instant = false, bool forceTweenRed = false);

    void SetValue(UIEffectType type, int value);
    void AnimOnValueChange(UIEffectType type);
    void AnimOnApplyEffect(UIEffectType type);
    void SetShield() {}

private:
    void Update() override;

    /// Units of bar width for each point of base life.
    float refRatio() const;

    std::map<UIEffectType, Ref<EffectIcon>> effectIconsDico;
};

} // namespace fk
