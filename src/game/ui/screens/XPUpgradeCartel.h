#pragma once

#include "engine/scene/Template.h"
#include "game/combat/ExperienceManager.h"

#include <vector>

namespace fk {

class Image;
class Label;
class RectTransform;
struct XPUpgradeData;

/// One card of the level-up menu: an upgrade, the level it would reach, and its figure before and after.
class XPUpgradeCartel : public Component {
public:
    Ref<Label> nameText;
    Ref<Label> valueAddedText;
    Ref<Label> oldValueText;
    Ref<Label> newValueText;
    /// Grows when the card is chosen, and shrinks when another is.
    Ref<RectTransform> localMoveParent;
    Ref<RectTransform> starsParent;
    /// For the levels beyond the stars that the card was built with.
    Template<Image> starTemplate;
    Ref<Image> icon;
    /// The upgrade's own icon, when `icon` shows the brick that it is for.
    Ref<Image> secondaryIcon;
    Ref<Image> nonChosenMask;
    XPUpgrade currentUpgrade;

    void Init();
    void Setup(const XPUpgrade& upgrade);
    void Show(float delay);
    void Hide(float delay);
    void Highlight();
    void LowLight();
    /// Takes the upgrade, unless a card has been picked already.
    void OnClick();

private:
    void ShowSubject(const XPUpgradeData& data);
    void ShowStars(int count);
    void ShowValues(const XPUpgradeData& data);
    int ValueAt(const XPUpgradeData& data, int level) const;

    std::vector<Ref<Image>> stars;
};

} // namespace fk
