/*
 * Declares a reusable text that belongs to a manager's pool: Init ties it to the manager once, and
 * each Show then runs until the text goes back by itself.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace fk {

class FloatingTextManager;
class Label;
class RectTransform;

enum class FloatingTextType { Normal, Bad, Coin, Heal, BadLuck, NoTarget, Crit, Burn, Poison, XP };

/// A pooled text that pops up, floats away and returns to its manager. It has a label for each style.
class FloatingText : public Component {
public:
    Ref<Label> textNormal;
    Ref<Label> textBad;
    Ref<Label> textCoin;
    Ref<Label> textHeal;
    Ref<Label> textBadLuck;
    Ref<Label> textNotarget;
    Ref<Label> textCrit;
    Ref<Label> textBurn;
    Ref<Label> textPoison;
    Ref<Label> textXP;

    void Init(FloatingTextManager& pool);
    // The position is applied as an anchored one. The text is visible at once; the delay holds
    // back the drift and adds to its life, so 0.2 with a duration of 0.6 gives 0.8 s.
    void Show(Vec2 uiWorldPos, std::string value, FloatingTextType type, float delay = 0, float totalDuration = 0.6f);
    void Hide();

private:
    Ref<Label> LabelOf(FloatingTextType type) const;
    // The instance ID keeps texts apart, so stopping one leaves the others moving. Init must have
    // set it.
    TweenId FloatId() const { return TweenId("FloatingText", ID); }
    void PopInPlace(float duration);
    void ReturnToPool();

    Ref<FloatingTextManager> manager;
    std::vector<Ref<Label>> allTexts;
    Ref<Label> currentText;
    Ref<RectTransform> rectTransform;
    int ID = 0;
};

} // namespace fk
