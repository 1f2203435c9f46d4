#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace fk {

class FloatingTextManager;
class RectTransform;
class Text;

enum class FloatingTextType { Normal, Bad, Coin, Heal, BadLuck, NoTarget, Crit, Burn, Poison, XP };

/// A pooled text that pops up, floats away and returns to its manager. It has a label for each style.
class FloatingText : public Component {
public:
    Ref<Text> textNormal;
    Ref<Text> textBad;
    Ref<Text> textCoin;
    Ref<Text> textHeal;
    Ref<Text> textBadLuck;
    Ref<Text> textNotarget;
    Ref<Text> textCrit;
    Ref<Text> textBurn;
    Ref<Text> textPoison;
    Ref<Text> textXP;

    void Init(FloatingTextManager& pool);
    void Show(Vec2 uiWorldPos, std::string value, FloatingTextType type, float delay = 0, float totalDuration = 0.6f);
    void Hide();

private:
    Ref<Text> LabelOf(FloatingTextType type) const;
    TweenId ReturnId() const { return TweenId("FloatingText", ID); }
    void PopInPlace(float duration);

    Ref<FloatingTextManager> manager;
    std::vector<Ref<Text>> allTexts;
    Ref<Text> currentText;
    Ref<RectTransform> rectTransform;
    int ID = 0;
};

} // namespace fk
