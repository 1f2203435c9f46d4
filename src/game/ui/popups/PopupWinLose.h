#pragma once

#include "game/ui/popups/PopupBase.h"

namespace fk {

class Label;
class RectTransform;

/// The end of a level, won or lost. It counts the reward up, pays it once, plain or multiplied, and leads back to the
/// menu.
class PopupWinLose : public PopupBase {
public:
    Ref<Label> textReward;

    void ShowWithRewards(int reward, bool instantBackground, float globalDelay);
    void OnRewardUpdate();
    void GetSmallReward();
    void GetMultipliedReward();
    virtual void ClickButtonContinue();

    using PopupBase::Hide;
    void Hide() { SetObjectActive(false); }

protected:
    Routine AnimShowContent() override;

private:
    Routine PlayCurrencyAnimAndGoBackToMenu(int reward, Ref<RectTransform> from, bool smallReward);
    void PunchReward(float amount, float duration);

    int currentRewardValue = 0;
    int baseReward = 0;
    int computedReward = 0;
    bool rewardTaken = false;
};

} // namespace fk
