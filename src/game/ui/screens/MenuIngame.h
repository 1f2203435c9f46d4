#pragma once

#include "engine/scene/Component.h"

namespace fk {

class BetterFillBar;
class ButtonPurchase;
class CanvasScaler;
class EndOfWavePanel;
class FloatingTextManager;
class Label;
class TutorialScreen;
class XPUpgradeMenu;
struct BattleActorData;

/// The HUD: all that shows over the board and the battlefield while a level is on.
class MenuIngame : public Component {
public:
    /// Not below this object: the HUD hides for a moment at start-up, which would end the tutorial's reveal.
    Ref<TutorialScreen> firstGameTuto;
    Ref<FloatingTextManager> floatingTextManager;
    /// Holds the buttons of the loot phase.
    Ref<GameObject> lootUI;
    Ref<ButtonPurchase> rerollButton;
    Ref<GameObject> bossCont;
    Ref<BetterFillBar> bossLifeBar;
    Ref<Label> bossName;
    Ref<XPUpgradeMenu> xpUpgradeMenu;
    Ref<EndOfWavePanel> endOfWavePanel;
    Ref<CanvasScaler> canvasScaler;

    void Init();
    void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }

    void ShowLootUI();
    void HideLootUI();
    int GetRerollPrice() const;
    void UpdateRerollPrice();
    void OnClickRerollButton();
    void OnClickContinueButton();

    void ShowBossCont(const BattleActorData* data);
    /// The panel stays active, at scale 0.
    void HideBossCont();
    void UpdateBossLifebar(float value);

private:
    void ShowTutorialOnce();
};

} // namespace fk
