#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace fk {

class ButtonCool;
class Image;
class Label;

/// A bar that counts upgrades toward a goal, and offers a prize once it is full. No scene uses it.
class MainMenuUpgradesItemUnlockBar : public Component {
public:
    Ref<Image> fill;
    Ref<Label> fillText;
    Ref<Label> explanationText;
    Ref<ButtonCool> collectRewardButton;
    Ref<GameObject> glow;
    Ref<GameObject> finishedCont;
    Color completedTextColor;
    Color notCompletedTextColor;
    int currentValue = 0;
    int currentGoal = 0;
    std::string explanationTextString;

    // Nothing reads these.
    Ref<Image> itemImage;
    Ref<GameObject> itemCont;
    Ref<GameObject> barCont;
    int gemsReward = 0;
    bool collectable = false;

    /// Says whether the goal is reached. It is always instant.
    bool SetValue(int upgradesLeft, bool instant);
    void SetBarFill(float fillAmount);
    void SetCollectable();
    void SetUncollectable();
    Transform& GetSkillsFXDestinationAnchor() const;

    void Init() {}
    void RefreshItemUnlockBar() {}
    void SetFinished() {}
    void OnClickBar() {}

private:
    void ShowPrize(bool shown);
};

} // namespace fk
